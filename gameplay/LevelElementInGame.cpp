/*
 * Turns a category into what one strip tile shows and passes taps on to the game screen. Init
 * stores the category, which the getters read on demand. Marking a tile takes two calls in order:
 * setIsCurrentCat records the mark, then SetTransparency derives glow and opacities from it.
 */
#include "LevelElementInGame.h"
#include "GameplayManager.h"
#include "Platform.h"
#include "ReadableShade.h"
#include "Ui.h"

LevelElementInGame::LevelElementInGame(QQuickItem *parent) : ScreenComponent(parent) {}

void LevelElementInGame::Init(const CategoryPtr &cat)
{
    Category = cat;
    if (cat) {
        m_bandColor = readable::backdrop(cat->color.toQColor(), shadeColor, textColor, BandContrast);
        // Set to 0 for other categories, so a tile given a new one loses an earlier drop.
        m_iconDrop = cat->old_id == 6 ? Platform::current().metrics().px(OutdoorIconDrop) : 0.0;
    }
    emit categoryChanged();
    emit accessibleNameChanged();
    // Null has already been signalled by now, so bound name and icon turn empty.
    if (!cat)
        return;
    ui::onClick(btnArea, [this] { SelectCatInGame(); });
    (picture ? picture.data() : this)->setRotation(-TiltDegrees);
}

QUrl LevelElementInGame::iconSource() const
{
    return Category ? QUrl(Category->sprite.source) : QUrl();
}

QColor LevelElementInGame::categoryColor() const
{
    return Category ? Category->color.toQColor() : QColor();
}

QString LevelElementInGame::accessibleName() const
{
    const auto &loc = Platform::current().localisation();
    return loc.term(IsCurrentCat ? QStringLiteral("Gameplay/tile current") : QStringLiteral("Gameplay/tile"))
        .arg(categoryName());
}

void LevelElementInGame::setIsCurrentCat(bool on)
{
    if (IsCurrentCat == on)
        return;
    IsCurrentCat = on;
    emit isCurrentCatChanged();
    emit accessibleNameChanged();
}

void LevelElementInGame::SetTransparency()
{
    m_glowOn = IsCurrentCat;
    m_tileOpacity = IsCurrentCat ? 1.0 : 0.75;
    m_veilOpacity = IsCurrentCat ? 0.0 : 1.0;
    emit transparencyChanged();
}

void LevelElementInGame::SelectCatInGame()
{
    // The QPointer reads null once the game screen is destroyed; the tap then does nothing.
    if (GameplayManager::Instance)
        GameplayManager::Instance->SelectCatInGame(Category);
}
