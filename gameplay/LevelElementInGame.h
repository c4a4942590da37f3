#pragma once
// One tile of the in-game category strip: the category's name, icon and
// colour, slightly tilted; a tap makes its category the turn's category. The
// turn's tile is opaque and glowing, the others dimmed under a grey veil.
// Only the tile's picture is tilted: the tappable area stays upright over the
// picture's bounding box, so that a screen reader is told where it lies.
#include "Category.h"
#include "PanelGroup.h"
#include "ScreenComponent.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class LevelElementInGame : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelGroup *thisGroup MEMBER thisGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *picture MEMBER picture NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *btnArea MEMBER btnArea NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *grayBlock MEMBER grayBlock NOTIFY referencesChanged)
    // The colours the name band is made readable with (see ZibPanelManager).
    Q_PROPERTY(QColor shadeColor MEMBER shadeColor NOTIFY referencesChanged)
    Q_PROPERTY(QColor textColor MEMBER textColor NOTIFY referencesChanged)

    // What the tile shows.
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY categoryChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource NOTIFY categoryChanged)
    Q_PROPERTY(QColor categoryColor READ categoryColor NOTIFY categoryChanged)
    // The name band: the category colour under as much shade as the dimmed
    // tile's name needs.
    Q_PROPERTY(QColor bandColor READ bandColor NOTIFY categoryChanged)
    // How far (in window pixels) the icon sits lower than on other tiles.
    Q_PROPERTY(qreal iconDrop READ iconDrop NOTIFY categoryChanged)
    Q_PROPERTY(bool isCurrentCat READ isCurrentCat NOTIFY isCurrentCatChanged)
    // What SetTransparency last set: the glow, the tile's and the veil's opacity.
    Q_PROPERTY(bool glowOn READ glowOn NOTIFY transparencyChanged)
    Q_PROPERTY(qreal tileOpacity READ tileOpacity NOTIFY transparencyChanged)
    Q_PROPERTY(qreal veilOpacity READ veilOpacity NOTIFY transparencyChanged)
    // "Category Party" or "Category Party, current", from the terms.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY accessibleNameChanged)
public:
    explicit LevelElementInGame(QQuickItem *parent = nullptr);

    // Counter-clockwise as the player sees it; Qt turns positive angles clockwise.
    static constexpr double TiltDegrees = 5.2;
    // The icon of the outdoor category (old_id 6) sits this much lower, in
    // reference units.
    static constexpr double OutdoorIconDrop = 40.0;
    // The contrast the name band gives its text at full opacity: enough that
    // a dimmed tile's name still reads at 4.5:1.
    static constexpr double BandContrast = 7.0;

    QPointer<PanelGroup> thisGroup;
    // The tilted part of the tile (the tile itself when the layout has none).
    QPointer<QQuickItem> picture;
    QPointer<QQuickItem> btnArea;
    QPointer<PanelGroup> grayBlock;
    QColor shadeColor = QColor(0x1B, 0x15, 0x30);
    QColor textColor = Qt::white;

    CategoryPtr Category;
    bool IsCurrentCat = false;

    void Init(const CategoryPtr &cat);
    void SetTransparency();
    void SelectCatInGame();

    bool isCurrentCat() const { return IsCurrentCat; }
    void setIsCurrentCat(bool on);
    QString categoryName() const { return Category ? Category->name : QString(); }
    QUrl iconSource() const;
    QColor categoryColor() const;
    QColor bandColor() const { return m_bandColor; }
    qreal iconDrop() const { return m_iconDrop; }
    bool glowOn() const { return m_glowOn; }
    qreal tileOpacity() const { return m_tileOpacity; }
    qreal veilOpacity() const { return m_veilOpacity; }
    QString accessibleName() const;

signals:
    void referencesChanged();
    void isCurrentCatChanged();
    void categoryChanged();
    void transparencyChanged();
    void accessibleNameChanged();

private:
    QColor m_bandColor;
    qreal m_iconDrop = 0.0;
    bool m_glowOn = false;
    qreal m_tileOpacity = 1.0;
    qreal m_veilOpacity = 0.0;
};
