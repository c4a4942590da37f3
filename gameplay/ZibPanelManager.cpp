/*
 * Fills the choice panel for the current player and turns its two buttons into truth or dare calls
 * on GameplayManager. firstRun() builds the category strip, and ShowOwnCategory() may later add or
 * remove one tile; new tiles go through InstantCat() into levelElementList, which highlighting and
 * layout then work from. Showing the panel runs SetupScreen(), which refreshes name, avatar and
 * colours at once and leaves the marking of the tiles to a short delayed routine. The layout's
 * items and the game manager can be absent, so the steps test for them before use.
 */
#include "ZibPanelManager.h"
#include "ContentPanelManager.h"
#include "GameData.h"
#include "GameplayManager.h"
#include "Logging.h"
#include "Platform.h"
#include "PlayerAvatar.h"
#include "ReadableShade.h"
#include "SpecialText.h"
#include "Ui.h"

ZibPanelManager::ZibPanelManager(QQuickItem *parent) : ScreenComponent(parent) {}

bool ZibPanelManager::DareOnLeft(const QString &language)
{
    return language == QLatin1String("French") || language == QLatin1String("Italian");
}

void ZibPanelManager::created()
{
    m_dareOnLeft = DareOnLeft(Platform::current().localisation().currentLanguage());

    // The actions follow the term, the tints the language name: the table
    // keeps the two in step.
    const bool truthOnLeft = Special::GetLocText(QStringLiteral("Settings/server left")) == QLatin1String("Truth");
    // Both handlers capture the side by value and keep it as found here. With "Truth" on the left,
    // the left button calls ClickZib(true) and the right one ClickZib(false); any other term swaps
    // the two.
    ui::onClick(leftBtn, [truthOnLeft] {
        if (GameplayManager::Instance)
            GameplayManager::Instance->ClickZib(truthOnLeft);
    });
    ui::onClick(rightBtn, [truthOnLeft] {
        if (GameplayManager::Instance)
            GameplayManager::Instance->ClickZib(!truthOnLeft);
    });

    m_leftLabel = Special::GetLocText(QStringLiteral("left zib"));
    m_rightLabel = Special::GetLocText(QStringLiteral("right zib"));
    // One signal serves dareOnLeft and both labels, so it goes out only after all three are set.
    emit sidesChanged();
}

void ZibPanelManager::firstRun()
{
    SetupLevelListPosition();
    InitCategoryListUI();
}

void ZibPanelManager::SetupLevelListPosition()
{
    if (!levellistparent || !LevelList)
        return;
    levellistparent->setY(0);
    levellistparent->setSize(QSizeF(LevelList->width(), levellistparent->height()));
}

QQuickItem *ZibPanelManager::tileHolder() const
{
    if (!lvlContainerParent)
        return nullptr;
    // Without a `holder` property the variant is invalid and the cast gives nullptr, so the
    // container itself is returned.
    if (auto *holder = qvariant_cast<QQuickItem *>(lvlContainerParent->property("holder")))
        return holder;
    return lvlContainerParent;
}

void ZibPanelManager::InitCategoryListUI()
{
    // The template is a Component outside the container, so it is never shown.
    const auto selected = GameData::selectedCategories();
    const auto levels = GameData::levels();
    if (selected && levels) {
        for (const auto &cat : std::as_const(*selected))
            if (cat && levels->contains(cat))
                InstantCat(cat);
    }
    // From here on ShowOwnCategory() changes the strip itself. A category it received earlier was
    // only stored, and gets its tile just below, after the selected ones.
    m_stripBuilt = true;
    if (m_ownCategory && !m_ownCategory->challenges.isEmpty())
        InstantCat(m_ownCategory);
    FitStrip();
}

void ZibPanelManager::FitStrip()
{
    if (!lvlContainerParent)
        return;
    const auto selected = GameData::selectedCategories();

    QQuickItem *holder = tileHolder();
    // The first tile's width stands for all of them; an empty strip counts as width 0.
    const double w = levelElementList.isEmpty() || !levelElementList.first() ? 0.0 : levelElementList.first()->width();
    // The tiles of the selected categories and of "Our questions".
    const int n = (selected ? int(selected->size()) : 0)
                  + (m_ownCategory && !m_ownCategory->challenges.isEmpty() ? 1 : 0);
    // Read back from the container, so once a centred layout has been set this is the spacing
    // written at the end of this method.
    const double s = lvlContainerParent->property("spacing").toDouble();
    const double W = lvlContainerParent->width();
    // The widths are window pixels; the strip's own margins are reference units.
    const auto &metrics = Platform::current().metrics();
    // Five tiles 100 wide with a spacing of 30 need 5 * 100 + 4 * 30 = 620, plus 200 reference
    // units turned into pixels. A container narrower than that sum fits to content.
    if (W < w * n + s * (n - 1) + metrics.px(200)) {
        ui::setProperty(lvlContainerParent, "fitToContent", true);
    } else {
        ui::setProperty(lvlContainerParent, "fitToContent", false);
        // Counting the template as a child of the container, c - 1 is the
        // number of tiles and w0 the width of one.
        const int tiles = holder ? int(holder->childItems().size()) : 0;
        const double w0 = w;
        if (W > w0 * tiles + s * tiles) {
            ui::setProperty(lvlContainerParent, "spacing", 0);
            ui::setProperty(lvlContainerParent, "leftPadding", 0);
            ui::setProperty(lvlContainerParent, "rightPadding", 0);
            ui::setProperty(lvlContainerParent, "spacing", metrics.px(30));
        }
    }
}

void ZibPanelManager::InstantCat(const CategoryPtr &cat)
{
    // `cat` must not be null, since its old_id names the tile. When the template yields no tile,
    // nothing is appended, so callers cannot assume that the list grew.
    auto *tile = ui::instantiateAs<LevelElementInGame>(lvlChild, tileHolder());
    if (!tile) {
        qCWarning(lcGame) << "the strip tile template does not make a LevelElementInGame";
        return;
    }
    tile->setVisible(true);
    tile->setScale(1.0);
    tile->setObjectName(QStringLiteral("lvl_") + QString::number(cat->old_id));
    tile->Init(cat);
    levelElementList.append(tile);
}

// Compares the strip with what the category now calls for: challenges without a tile add one, a
// tile without challenges goes. In the other cases the strip is already right and is not fitted
// again.
void ZibPanelManager::ShowOwnCategory(const CategoryPtr &cat)
{
    m_ownCategory = cat;
    if (!m_stripBuilt)
        return;  // the strip puts it at its end when it is built
    LevelElementInGame *tile = nullptr;
    for (const auto &t : std::as_const(levelElementList))
        if (t && t->Category == cat)
            tile = t;
    const bool playable = cat && !cat->challenges.isEmpty();
    if (playable && !tile) {
        InstantCat(cat);
        if (!levelElementList.isEmpty() && levelElementList.last()) {
            auto *game = GameplayManager::Instance.data();
            // The tile may arrive after this turn's HighlightCat(), so it is marked here. The test
            // for two tiles matches the one there: a lone tile is not given its transparency.
            levelElementList.last()->setIsCurrentCat(game && game->currentCat == cat);
            if (levelElementList.size() >= 2)
                levelElementList.last()->SetTransparency();
        }
    } else if (!playable && tile) {
        // Taken off the list first, so that FitStrip() does not measure a tile that is being
        // removed.
        levelElementList.removeAll(tile);
        ui::removeObject(tile);
    } else {
        return;
    }
    FitStrip();
}

void ZibPanelManager::ShowZibPanel()
{
    // Runs before the group is tested and opened, so the panel's data is fresh when it appears and
    // is refreshed even without a group.
    SetupScreen();
    if (!thisGroup)
        return;
    thisGroup->openInteractive(0.1);
}

void ZibPanelManager::SetupScreen()
{
    const PlayerPtr player = GameData::CurrentPlayer();
    const AvatarPtr avatar = avatarOf(player);
    m_avatarSource = avatar ? QUrl(avatar->fullSizeAvatarSprite.source) : QUrl();
    // Without an avatar the picture is cleared, but the disc colour stays that of the last avatar
    // shown.
    if (avatar)
        m_avatarColor = avatar->avatarBgColor.toQColor();
    m_playerName = player ? player->strname : QString();
    emit playerChanged();
    if (GameplayManager::Instance)
        ChangeBackgroundColorFromCat(GameplayManager::Instance->currentCat);
    routine::launch(DelayShowZib());
}

routine::Task ZibPanelManager::DelayShowZib()
{
    co_await routine::wait(this, 0.1);
    // The category is read after the wait, so the tile marked is that of the category current by
    // then, not when the panel was set up.
    if (GameplayManager::Instance)
        HighlightCat(GameplayManager::Instance->currentCat);
}

void ZibPanelManager::HideZibPanel()
{
    if (thisGroup)
        thisGroup->hideAtOnce();
    if (GameplayManager::Instance && GameplayManager::Instance->contentPanelManager)
        GameplayManager::Instance->contentPanelManager->ShowResultPanel();
}

void ZibPanelManager::HighlightCat(const CategoryPtr &cat)
{
    if (levelElementList.size() < 2)
        return;
    for (const auto &tile : std::as_const(levelElementList)) {
        if (!tile)
            continue;
        tile->setIsCurrentCat(tile->Category == cat);
        tile->SetTransparency();
    }
    auto *game = GameplayManager::Instance.data();
    if (!game)
        return;
    // The strip is scrolled only when the category differs from the previous one or none is
    // current; a repeated category leaves the position alone.
    if (game->previousCat != game->currentCat || !game->currentCat) {
        if (levelPanelManager)
            levelPanelManager->SetupScrollViewPosition(cat);
    }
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
