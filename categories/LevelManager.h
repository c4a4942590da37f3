#pragma once
// The category selection screen "Level": builds one block per category group
// in content order, restores and saves the selection ("CategoriesSelected"),
// shows the couple and outdoor warnings once per visit, and hands the
// selected categories to the game.
//
// The blocks are a model (`levelGroups`), each with the model of its tiles;
// the selection lives in those tiles and is changed only here, by a tap on a
// tile, by select-all of a block or by an accepted warning. The layout binds
// what this exposes and calls its operations; the own-question editor is
// opened by the layout itself.
#include "Category.h"
#include "LevelGroupList.h"
#include "LevelTileList.h"
#include "PanelState.h"
#include "ScreenComponent.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class LevelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LevelGroupList *levelGroups READ levelGroups CONSTANT)
    // Play is offered: the layout shows it until the first change of the
    // selection, then while something is selected.
    Q_PROPERTY(bool canPlay READ canPlay NOTIFY canPlayChanged)
    // The warning overlay, and the couple and outdoor warnings inside it.
    Q_PROPERTY(PanelState *warningGroup READ warningGroup CONSTANT)
    Q_PROPERTY(PanelState *coupleWarningGroup READ coupleWarningGroup CONSTANT)
    Q_PROPERTY(PanelState *outdoorWarningGroup READ outdoorWarningGroup CONSTANT)
    // The picture each warning shows: the category's.
    Q_PROPERTY(QUrl couplePicture READ couplePicture NOTIFY warningChanged)
    Q_PROPERTY(QUrl outdoorPicture READ outdoorPicture NOTIFY warningChanged)
    // The inks the layout offers for text on a category colour, and the
    // opaque colour that a translucent category colour is drawn over.
    Q_PROPERTY(QColor lightInk READ lightInk WRITE setLightInk NOTIFY inkChanged)
    Q_PROPERTY(QColor darkInk READ darkInk WRITE setDarkInk NOTIFY inkChanged)
    Q_PROPERTY(QColor baseColor READ baseColor WRITE setBaseColor NOTIFY inkChanged)
public:
    explicit LevelManager(QQuickItem *parent = nullptr);

    static inline QPointer<LevelManager> Instance;

    // The categories that warn before they are first switched on in a visit.
    static constexpr int CoupleOldId = ZibClass::Category::CoupleOldId;
    static constexpr int OutdoorOldId = ZibClass::Category::OutdoorOldId;

    LevelGroupList _levelGroups{this};
    QList<int> listPreselected;
    bool coupleWarningHasBeenShown = false;
    bool outdoorWarningHasBeenShown = false;

    void LoadLevelSelected();
    void InitLevelScreen();
    void InitGroup(const QString &group, const QList<CategoryPtr> &catList, bool canSelectAll);
    void SaveLevelSelected();
    void CheckSelectedCat();
    void SelectThisCat(const CategoryPtr &cat, bool select);
    bool IsInSelectedList(const CategoryPtr &cat) const;
    // Whether a tap on `tile` opens its content warning instead of switching it on.
    bool WarningApplies(const LevelElement &tile) const;
    void ShowWarning(const LevelElement &lvlElement);

    // A tap on tile `tile` of block `group`: switches it, or opens its warning.
    Q_INVOKABLE void ClickOnCat(int group, int tile);
    // Selects every tile of block `group` (no warning).
    Q_INVOKABLE void SelectAll(int group);
    // Tile `tile` of block `group` is (or is not) selected; the selection is saved.
    void ForceSelect(int group, int tile, bool select);
    // The open warning's OK: selects its category, then closes the overlay.
    Q_INVOKABLE void AcceptWarning();
    Q_INVOKABLE void CloseWarning();
    Q_INVOKABLE void GoGame();
    Q_INVOKABLE void Back();

    LevelGroupList *levelGroups() { return &_levelGroups; }
    bool canPlay() const { return m_canPlay; }
    PanelState *warningGroup() { return &m_warningGroup; }
    PanelState *coupleWarningGroup() { return &m_coupleWarningGroup; }
    PanelState *outdoorWarningGroup() { return &m_outdoorWarningGroup; }
    QUrl couplePicture() const { return m_couplePicture; }
    QUrl outdoorPicture() const { return m_outdoorPicture; }
    QColor lightInk() const { return m_lightInk; }
    void setLightInk(const QColor &colour);
    QColor darkInk() const { return m_darkInk; }
    void setDarkInk(const QColor &colour);
    QColor baseColor() const { return m_baseColor; }
    void setBaseColor(const QColor &colour);

    // Every tile of the screen in screen order: blocks top to bottom, rows in
    // build order, tiles left to right.
    QList<LevelElement> allTiles() const;

signals:
    void canPlayChanged();
    void warningChanged();
    void inkChanged();

protected:
    void created() override;
    void firstRun() override;

private:
    LevelTileList *tilesOf(int group) const;
    void chooseInk();

    bool m_canPlay = true;
    PanelState m_warningGroup{PanelState::Start::Hidden, this};
    PanelState m_coupleWarningGroup{PanelState::Start::Hidden, this};
    PanelState m_outdoorWarningGroup{PanelState::Start::Hidden, this};
    // The category of the open couple or outdoor warning.
    CategoryPtr m_warned;
    QUrl m_couplePicture;
    QUrl m_outdoorPicture;
    QColor m_lightInk = Qt::white;
    QColor m_darkInk = Qt::black;
    QColor m_baseColor = Qt::black;
};
