#include "ZibPanelManager.h"
#include "GameData.h"
#include "Platform.h"
#include "PlayerAvatar.h"
#include "ReadableShade.h"
#include "SpecialText.h"

ZibPanelManager::ZibPanelManager(QQuickItem *parent) : ScreenComponent(parent)
{
    connect(&m_strip, &LevelPanelInGameManager::snapRequested, this, &ZibPanelManager::snapRequested);
}

bool ZibPanelManager::DareOnLeft(const QString &language)
{
    return language == QLatin1String("French") || language == QLatin1String("Italian");
}

void ZibPanelManager::setGame(GameplayManager *game)
{
    if (game == m_game)
        return;
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    if (m_game) {
        connect(m_game, &GameplayManager::turnStarted, this, &ZibPanelManager::ShowZibPanel);
        connect(m_game, &GameplayManager::challengeDrawn, this, &ZibPanelManager::HideZibPanel);
        connect(m_game, &GameplayManager::categorySelected, this, &ZibPanelManager::HighlightCat);
        connect(m_game, &GameplayManager::panelBgColorChanged, this, &ZibPanelManager::ChangeBackgroundColorFromCat);
        connect(m_game, &GameplayManager::ownCategoryChanged, this, &ZibPanelManager::ShowOwnCategory);
    }
    emit gameChanged();
}

void ZibPanelManager::created()
{
    m_dareOnLeft = DareOnLeft(Platform::current().localisation().currentLanguage());
    // The actions follow the term, the tints the language name: the table
    // keeps the two in step.
    m_leftDrawsTruth = Special::GetLocText(QStringLiteral("Settings/server left")) == QLatin1String("Truth");
    m_leftLabel = Special::GetLocText(QStringLiteral("left zib"));
    m_rightLabel = Special::GetLocText(QStringLiteral("right zib"));
    emit sidesChanged();
}

void ZibPanelManager::firstRun()
{
    InitCategoryListUI();
}

void ZibPanelManager::InitCategoryListUI()
{
    const auto selected = GameData::selectedCategories();
    const auto levels = GameData::levels();
    if (selected && levels) {
        for (const auto &cat : std::as_const(*selected))
            if (cat && levels->contains(cat))
                InstantCat(cat);
    }
    m_stripBuilt = true;
    if (m_ownCategory && !m_ownCategory->challenges.isEmpty())
        InstantCat(m_ownCategory);
}

void ZibPanelManager::InstantCat(const CategoryPtr &cat)
{
    LevelElementInGame tile;
    tile.Init(cat, shadeColor, textColor);
    m_tiles.append(tile);
}

void ZibPanelManager::ShowOwnCategory(const CategoryPtr &cat)
{
    m_ownCategory = cat;
    if (!m_stripBuilt)
        return;  // the strip puts it at its end when it is built
    const int tile = m_tiles.lastIndexOf(cat);
    const bool playable = cat && !cat->challenges.isEmpty();
    if (playable && tile < 0) {
        InstantCat(cat);
        const bool current = m_game && m_game->currentCat == cat;
        m_tiles.update(m_tiles.size() - 1, [&](LevelElementInGame &t) {
            t.IsCurrentCat = current;
            if (m_tiles.size() >= 2)
                t.SetTransparency();
        });
    } else if (!playable && tile >= 0) {
        m_tiles.removeAt(tile);
    }
}

void ZibPanelManager::SelectCatInGame(int tile)
{
    if (m_game && tile >= 0 && tile < m_tiles.size())
        m_game->SelectCatInGame(m_tiles.at(tile).Category);
}

void ZibPanelManager::ShowZibPanel()
{
    SetupScreen();
    m_panel.openInteractive(0.1);
}

void ZibPanelManager::SetupScreen()
{
    const PlayerPtr player = GameData::CurrentPlayer();
    const AvatarPtr avatar = avatarOf(player);
    m_avatarSource = avatar ? QUrl(avatar->fullSizeAvatarSprite.source) : QUrl();
    if (avatar)
        m_avatarColor = avatar->avatarBgColor.toQColor();
    m_playerName = player ? player->strname : QString();
    emit playerChanged();
    if (m_game)
        ChangeBackgroundColorFromCat(m_game->currentCat);
    routine::launch(DelayShowZib());
}

routine::Task ZibPanelManager::DelayShowZib()
{
    co_await routine::wait(this, 0.1);
    if (m_game)
        HighlightCat(m_game->currentCat);
}

void ZibPanelManager::HideZibPanel()
{
    // At once: the challenge panel takes over in the same frame.
    m_panel.hideAtOnce();
}

void ZibPanelManager::HighlightCat(const CategoryPtr &cat)
{
    if (m_tiles.size() < 2)
        return;
    for (int i = 0; i < m_tiles.size(); ++i)
        m_tiles.update(i, [&](LevelElementInGame &tile) {
            tile.IsCurrentCat = tile.Category == cat;
            tile.SetTransparency();
        });
    if (!m_game)
        return;
    // A turn whose category is the previous one's, or a tap on the tile
    // already current, leaves the strip where it is.
    if (m_game->previousCat != m_game->currentCat || !m_game->currentCat)
        m_strip.SetupScrollViewPosition(cat);
}

void ZibPanelManager::ChangeBackgroundColorFromCat(const CategoryPtr &cat)
{
    if (!cat)
        return;
    m_backgroundColor = cat->color.toQColor();
    // The shade and text colours are read at this moment, so a later change to them shows with the
    // next call. An opaque colour on which the text already reaches the ratio comes back
    // unchanged.
    m_backdropColor = readable::backdrop(m_backgroundColor, shadeColor, textColor);
    emit backgroundChanged();
}
