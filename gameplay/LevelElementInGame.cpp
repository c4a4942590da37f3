#include "LevelElementInGame.h"
#include "Platform.h"
#include "ReadableShade.h"

void LevelElementInGame::Init(const CategoryPtr &cat, const QColor &shade, const QColor &text)
{
    Category = cat;
    if (cat)
        bandColor = readable::backdrop(cat->color.toQColor(), shade, text, BandContrast);
}

void LevelElementInGame::SetTransparency()
{
    glowOn = IsCurrentCat;
    tileOpacity = IsCurrentCat ? 1.0 : 0.75;
    veilOpacity = IsCurrentCat ? 0.0 : 1.0;
}

QString LevelElementInGame::accessibleName() const
{
    const auto &loc = Platform::current().localisation();
    return loc.term(IsCurrentCat ? QStringLiteral("Gameplay/tile current") : QStringLiteral("Gameplay/tile")).arg(name());
}

QString LevelElementInGame::tileName() const
{
    return QStringLiteral("lvl_") + QString::number(Category ? Category->old_id : 0);
}
