#pragma once
// The choice panel of a turn: the current player's name and large avatar on
// the category colour, the truth and dare buttons, and the in-game category
// strip, built once when the screen first runs and marked every turn.
#include "Category.h"
#include "LevelElementInGame.h"
#include "LevelPanelInGameManager.h"
#include "PanelGroup.h"
#include "Routine.h"
#include "ScreenComponent.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ZibPanelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelGroup *thisGroup MEMBER thisGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *tmpPlayerName MEMBER tmpPlayerName NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *avatarImage MEMBER avatarImage NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *backgroundColor MEMBER backgroundColor NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *leftBtn MEMBER leftBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *rightBtn MEMBER rightBtn NOTIFY referencesChanged)
    Q_PROPERTY(QColor truthColor MEMBER truthColor NOTIFY referencesChanged)
    Q_PROPERTY(QColor dareColor MEMBER dareColor NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *leftText MEMBER leftText NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *rightText MEMBER rightText NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *levelList MEMBER LevelList NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *levellistparent MEMBER levellistparent NOTIFY referencesChanged)
    Q_PROPERTY(LevelPanelInGameManager *levelPanelManager MEMBER levelPanelManager NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *lvlContainerParent MEMBER lvlContainerParent NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *lvlChild MEMBER lvlChild NOTIFY referencesChanged)
public:
    explicit ZibPanelManager(QQuickItem *parent = nullptr);

    QPointer<PanelGroup> thisGroup;
    QPointer<QQuickItem> tmpPlayerName;
    QPointer<QQuickItem> avatarImage;
    QPointer<QQuickItem> backgroundColor;
    QPointer<QQuickItem> leftBtn;
    QPointer<QQuickItem> rightBtn;
    QColor truthColor;
    QColor dareColor;
    QPointer<QQuickItem> leftText;
    QPointer<QQuickItem> rightText;
    QPointer<QQuickItem> LevelList;  // "levelList" in QML, which names properties in lower case
    QPointer<QQuickItem> levellistparent;
    QPointer<LevelPanelInGameManager> levelPanelManager;
    // The tile container: a row with `spacing`, `leftPadding`, `rightPadding`,
    // the fit-to-content switch `fitToContent`, and `holder`, the item the
    // tiles go under (the container itself when it has none).
    QPointer<QQuickItem> lvlContainerParent;
    QPointer<QQmlComponent> lvlChild;

    QList<QPointer<LevelElementInGame>> levelElementList;

    void ShowZibPanel();
    void HideZibPanel();
    void SetupScreen();
    void HighlightCat(const CategoryPtr &cat);
    void ChangeBackgroundColorFromCat(const CategoryPtr &cat);
    void InstantCat(const CategoryPtr &cat);
    void InitCategoryListUI();
    void SetupLevelListPosition();
    // Keeps the tile of "Our questions" at the end of the strip while the
    // category holds challenges, and no tile otherwise.
    void ShowOwnCategory(const CategoryPtr &cat);

    // The item under which the tiles are put.
    QQuickItem *tileHolder() const;

signals:
    void referencesChanged();

protected:
    void created() override;
    void firstRun() override;

private:
    routine::Task DelayShowZib();
    // Whether the strip scrolls (fit to content) or centres its tiles.
    void FitStrip();
    CategoryPtr m_ownCategory;
    bool m_stripBuilt = false;
};
