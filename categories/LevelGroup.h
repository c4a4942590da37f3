#pragma once
// One block of the category screen: a localised title, an optional
// select-all control and the block's categories as rows of one or two tiles.
// The rows cycle Top, Middle, Bottom; how many tiles a Top or Bottom row takes
// is drawn at random each time the block is built.
#include "Category.h"
#include "LevelObjType.h"
#include "LevelStorege.h"
#include "ScreenComponent.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>
#include <functional>

class LevelStorageManager;
#include "PanelGroup.h"

class LevelGroup : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *titleText MEMBER titleText NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *selectAllButton MEMBER selectAllButton NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *groupRect MEMBER groupRect NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *bookMockupGroup MEMBER bookMockupGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *gradientObj MEMBER gradientObj NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *topSingle MEMBER topSingle NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *topPair MEMBER topPair NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *middlePair MEMBER middlePair NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *middleSingle MEMBER middleSingle NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *bottomSingle MEMBER bottomSingle NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *bottomPair MEMBER bottomPair NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *singleStorage MEMBER singleStorage NOTIFY referencesChanged)
    // What the block shows, bound in QML: its title, whether it offers
    // select-all, whether the decoration is drawn (phones only) and the height
    // of its row area in reference units.
    Q_PROPERTY(QString groupTitle READ groupTitle NOTIFY groupChanged)
    Q_PROPERTY(bool canSelectAll READ canSelectAll NOTIFY groupChanged)
    Q_PROPERTY(bool decorated READ decorated NOTIFY groupChanged)
    Q_PROPERTY(int blockHeight READ blockHeight NOTIFY groupChanged)
public:
    explicit LevelGroup(QQuickItem *parent = nullptr);

    QQuickItem *titleText = nullptr;
    QQuickItem *selectAllButton = nullptr;
    QQuickItem *groupRect = nullptr;
    PanelGroup *bookMockupGroup = nullptr;
    QQuickItem *gradientObj = nullptr;
    QQmlComponent *topSingle = nullptr;
    QQmlComponent *topPair = nullptr;
    QQmlComponent *middlePair = nullptr;
    // A Middle row with one tile: only the last row of a block can be one (see PlanRows).
    QQmlComponent *middleSingle = nullptr;
    QQmlComponent *bottomSingle = nullptr;
    QQmlComponent *bottomPair = nullptr;
    QQmlComponent *singleStorage = nullptr;

    QList<CategoryPtr> categoriesInGroup;
    QList<LevelStorege> _levelStoreges;
    QList<QPointer<LevelStorageManager>> LevelStorageManagers;

    QString groupTitle() const { return m_title; }
    bool canSelectAll() const { return m_canSelectAll; }
    bool decorated() const { return m_decorated; }
    int blockHeight() const { return m_blockHeight; }

    void InitLevelInsideGroup(const QString &group, const QList<CategoryPtr> &list, bool canSelectAll);
    void InitLevelForGroupContainJustOneCat();
    void SelectAll();

    // Layout numbers, in reference units (Theme.px() turns them into window
    // pixels).
    static constexpr int RowHeight = 507;
    static constexpr int HeightMargin = 120;
    static constexpr int FirstRowY = -450;
    static constexpr int SingleBlockHeight = 680;
    static constexpr int SingleRowY = -400;

    // The row plan of a block of `n` categories (n >= 2); `randomCount` gives
    // 1 or 2 each time a row's tile count is left to chance.
    static QList<LevelStorege> PlanRows(int n, const std::function<int()> &randomCount);
    // How far below a row of `kind` the next row of `next` sits.
    static int RowStep(ZibClass::LevelObjType kind, ZibClass::LevelObjType next);
    // The y of each plan entry, from FirstRowY downward.
    static QList<int> RowPositions(const QList<LevelStorege> &plan);
    static int BlockHeight(int planEntries) { return planEntries * RowHeight + HeightMargin; }

signals:
    void referencesChanged();
    void groupChanged();

private:
    QQmlComponent *templateFor(const LevelStorege &entry) const;
    void placeRows();
    void setBlockHeight(int units);
    LevelStorageManager *copyRow(QQmlComponent *tmpl, const QList<CategoryPtr> &cats, int y);

    QString m_title;
    bool m_canSelectAll = false;
    bool m_decorated = true;
    int m_blockHeight = 0;
};
