#pragma once
// One tile of the in-game category strip: the category's name, icon and
// colour, slightly tilted; a tap makes its category the turn's category. The
// turn's tile is opaque and glowing, the others dimmed under a grey veil.
// Tiles are rows of the strip's model (LevelElementList); StripTile.qml draws
// one from the roles below. Only the tile's picture is tilted: the tappable
// area stays upright over the picture's bounding box, so that a screen reader
// is told where it lies.
#include "Category.h"
#include "RowModel.h"

#include <QColor>
#include <QString>
#include <QUrl>

struct LevelElementInGame {
    // Counter-clockwise as the player sees it; Qt turns positive angles clockwise.
    static constexpr double TiltDegrees = 5.2;
    // The icon of the outdoor category (old_id 6) sits this much lower, in
    // reference units.
    static constexpr double OutdoorIconDrop = 40.0;
    // The contrast the name band gives its text at full opacity: enough that
    // a dimmed tile's name still reads at 4.5:1.
    static constexpr double BandContrast = 7.0;

    CategoryPtr Category;
    bool IsCurrentCat = false;
    // What SetTransparency last set: the glow, the tile's and the veil's opacity.
    bool glowOn = false;
    double tileOpacity = 1.0;
    double veilOpacity = 0.0;
    // The name band: the category colour under as much of `shade` as the
    // dimmed tile's name (in `text`) needs.
    QColor bandColor;

    // Fills the tile for `cat`; `shade` and `text` are the band's colours.
    void Init(const CategoryPtr &cat, const QColor &shade, const QColor &text);
    // Shows the tile as current or not, after IsCurrentCat was set.
    void SetTransparency();

    // "Category Party" or "Category Party, current", from the terms.
    QString accessibleName() const;
    // "lvl_" followed by the category's old_id.
    QString tileName() const;
    QString name() const { return Category ? Category->name : QString(); }
    QUrl sprite() const { return Category ? QUrl(Category->sprite.source) : QUrl(); }
    QColor color() const { return Category ? Category->color.toQColor() : QColor(); }
    // How far (in reference units) the icon sits lower than on other tiles.
    double iconDrop() const { return Category && Category->old_id == 6 ? OutdoorIconDrop : 0.0; }

    static auto roles()
    {
        using RowModel::role;
        return std::tuple{role("name", &LevelElementInGame::name),
                          role("sprite", &LevelElementInGame::sprite),
                          role("color", &LevelElementInGame::color),
                          role("bandColor", &LevelElementInGame::bandColor),
                          role("iconDrop", &LevelElementInGame::iconDrop),
                          role("tilt", [](const LevelElementInGame &) { return TiltDegrees; }),
                          role("isCurrentCat", &LevelElementInGame::IsCurrentCat),
                          role("glowOn", &LevelElementInGame::glowOn),
                          role("tileOpacity", &LevelElementInGame::tileOpacity),
                          role("veilOpacity", &LevelElementInGame::veilOpacity),
                          role("accessibleName", &LevelElementInGame::accessibleName),
                          role("tileName", &LevelElementInGame::tileName)};
    }
};
