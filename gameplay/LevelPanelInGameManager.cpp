#include "LevelPanelInGameManager.h"
#include "GameplayManager.h"
#include "LevelElementInGame.h"
#include "Platform.h"
#include "Ui.h"
#include "ZibPanelManager.h"

#include <QMetaObject>
#include <QQuickWindow>
#include <algorithm>

LevelPanelInGameManager::LevelPanelInGameManager(QQuickItem *parent) : ScreenComponent(parent) {}

void LevelPanelInGameManager::SetupScrollViewPosition(const CategoryPtr &selectedCategory)
{
    auto *game = GameplayManager::Instance.data();
    if (!game || !game->zibPanelManager)
        return;
    ZibPanelManager *panel = game->zibPanelManager;
    levelElementList = panel->levelElementList;

    LevelElementInGame *target = nullptr;
    for (const auto &tile : std::as_const(levelElementList))
        if (tile && tile->Category == selectedCategory)
            target = tile;

    const bool scrolls = panel->lvlContainerParent && panel->lvlContainerParent->property("fitToContent").toBool();
    if (scrolls && target)
        SnapTo(target);
}

namespace {
// Lays out the positioners on the way from `item` up to the screen now,
// rather than at the next polish.
void layOutNow(QQuickItem *item)
{
    for (auto *i = item; i; i = i->parentItem())
        if (i->metaObject()->indexOfMethod("forceLayout()") >= 0)
            QMetaObject::invokeMethod(i, "forceLayout");
}
}  // namespace

void LevelPanelInGameManager::SnapTo(QQuickItem *target)
{
    if (!target || !scrollRect || !contentPanel)
        return;
    layOutNow(target);

    // World (scene) positions of the content and the target; then both in
    // the scroll view's own coordinates.
    const QPointF c = contentPanel->mapToScene(QPointF(0, 0));
    const QPointF p = target->mapToScene(QPointF(0, 0));
    const QPointF v = scrollRect->mapFromScene(QPointF(c.x(), 0));
    const QPointF q = scrollRect->mapFromScene(p);

    QPointF anchored(v.x() - q.x(), v.y() - q.y());
    if (c.x() < p.x())
        anchored.rx() += Platform::current().metrics().px(SnapInset);
    m_lastAnchored = anchored;
    ++m_snaps;

    // The content moves horizontally only (its vertical offset becomes 0);
    // the scroll view keeps it within its bounds, as a scroll rect does.
    const double contentWidth = scrollRect->property("contentWidth").toDouble();
    const double maxX = std::max(0.0, contentWidth - scrollRect->width());
    const double contentX = std::clamp(-anchored.x(), 0.0, maxX);
    ui::setProperty(scrollRect, "contentX", contentX);
    ui::setProperty(scrollRect, "contentY", 0.0);
}
