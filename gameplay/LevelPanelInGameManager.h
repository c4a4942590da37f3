#pragma once
// The in-game strip's scroll view: when the strip scrolls, it jumps so that
// the tile of the marked category comes into view.
#include "Category.h"
#include "ScreenComponent.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class LevelElementInGame;

class LevelPanelInGameManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    // A Flickable; its contentX is the negated anchored x of the content.
    Q_PROPERTY(QQuickItem *scrollRect MEMBER scrollRect NOTIFY referencesChanged)
    // The item the scroll view moves (the Flickable's content item).
    Q_PROPERTY(QQuickItem *contentPanel MEMBER contentPanel NOTIFY referencesChanged)
public:
    explicit LevelPanelInGameManager(QQuickItem *parent = nullptr);

    // The target tile sits this far (in reference units) from the strip's
    // left edge after a jump to a tile right of the content's origin.
    static constexpr double SnapInset = 400.0;

    QPointer<QQuickItem> scrollRect;
    QPointer<QQuickItem> contentPanel;
    QList<QPointer<LevelElementInGame>> levelElementList;

    void SetupScrollViewPosition(const CategoryPtr &selectedCategory);
    void SnapTo(QQuickItem *target);

    // The anchored position the last SnapTo gave the content, before the
    // scroll view kept it within its bounds.
    QPointF lastAnchoredPosition() const { return m_lastAnchored; }
    int snapCount() const { return m_snaps; }

signals:
    void referencesChanged();

private:
    QPointF m_lastAnchored;
    int m_snaps = 0;
};
