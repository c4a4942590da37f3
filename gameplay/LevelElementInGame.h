#pragma once
// One tile of the in-game category strip: the category's name, icon and
// colour, slightly tilted; a tap makes its category the turn's category. The
// turn's tile is opaque and glowing, the others dimmed under a grey veil.
#include "Category.h"
#include "PanelGroup.h"
#include "ScreenComponent.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class LevelElementInGame : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelGroup *thisGroup MEMBER thisGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *levelName MEMBER LevelName NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *icon MEMBER Icon NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *btnArea MEMBER btnArea NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *background MEMBER background NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *highLight MEMBER highLight NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *grayBlock MEMBER grayBlock NOTIFY referencesChanged)
    Q_PROPERTY(bool isCurrentCat READ isCurrentCat NOTIFY isCurrentCatChanged)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY categoryChanged)
public:
    explicit LevelElementInGame(QQuickItem *parent = nullptr);

    // Counter-clockwise as the player sees it; Qt turns positive angles clockwise.
    static constexpr double TiltDegrees = 5.2;
    // The icon of the outdoor category (old_id 6) sits this much lower, in
    // reference units.
    static constexpr double OutdoorIconDrop = 40.0;

    // QML names properties in lower case: levelName, icon, isCurrentCat.
    QPointer<PanelGroup> thisGroup;
    QPointer<QQuickItem> LevelName;
    QPointer<QQuickItem> Icon;
    QPointer<QQuickItem> btnArea;
    QPointer<QQuickItem> background;
    QPointer<QQuickItem> highLight;
    QPointer<PanelGroup> grayBlock;

    CategoryPtr Category;
    bool IsCurrentCat = false;

    void Init(const CategoryPtr &cat);
    void SetTransparency();
    void SelectCatInGame();

    bool isCurrentCat() const { return IsCurrentCat; }
    void setIsCurrentCat(bool on);
    QString categoryName() const { return Category ? Category->name : QString(); }

signals:
    void referencesChanged();
    void isCurrentCatChanged();
    void categoryChanged();
};
