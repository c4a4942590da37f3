#pragma once
// The in-game strip's scroll view: whether the strip scrolls (its tiles are
// wider than the view leaves them) and how its tiles are spaced, and, when it
// scrolls, which tile to bring into view each time the marked category
// changes. The view's width and a tile's width are bound from the layout, so
// the strip follows every resize, every added or removed tile; the layout
// moves the view when asked (snapRequested). Sizes the layout gives are in window
// pixels; spacings and the inset this gives back are in reference units.
#include "Category.h"
#include "LevelElementList.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class LevelPanelInGameManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The choice panel owns its strip")
    Q_PROPERTY(qreal viewWidth READ viewWidth WRITE setViewWidth NOTIFY sizesChanged)
    Q_PROPERTY(qreal tileWidth READ tileWidth WRITE setTileWidth NOTIFY sizesChanged)
    // On: the tile container is as wide as its tiles and the strip scrolls;
    // off: it is as wide as the view and centres its tiles.
    Q_PROPERTY(bool fitToContent READ fitToContent NOTIFY layoutChanged)
    Q_PROPERTY(qreal spacing READ spacing NOTIFY layoutChanged)
    Q_PROPERTY(qreal sidePadding READ sidePadding NOTIFY layoutChanged)
    // A tile right of the content's start comes to rest this far from the
    // view's left edge.
    Q_PROPERTY(qreal snapInset READ snapInset CONSTANT)
public:
    // The tile container's own layout: spacing and side padding while the
    // strip scrolls, and the spacing of tiles that fit.
    static constexpr double LayoutSpacing = 24.0;
    static constexpr double LayoutPadding = 40.0;
    static constexpr double FittingSpacing = 30.0;
    // The room the tiles must leave in the view not to scroll.
    static constexpr double ScrollMargin = 200.0;
    static constexpr double SnapInset = 400.0;

    LevelPanelInGameManager(LevelElementList *tiles, QObject *parent);

    qreal viewWidth() const { return m_viewWidth; }
    void setViewWidth(qreal width);
    qreal tileWidth() const { return m_tileWidth; }
    void setTileWidth(qreal width);
    bool fitToContent() const { return m_fitToContent; }
    qreal spacing() const { return m_spacing; }
    qreal sidePadding() const { return m_sidePadding; }
    qreal snapInset() const { return SnapInset; }

    // Brings the tile of `selectedCategory` into view when the strip scrolls.
    void SetupScrollViewPosition(const CategoryPtr &selectedCategory);
    // Asks the layout to move the strip's content so that tile `tile` comes
    // into view.
    void SnapTo(int tile);

signals:
    void sizesChanged();
    void layoutChanged();
    // The layout moves the view: see SnapTo.
    void snapRequested(int tile);

private:
    // Decides from the sizes and the number of tiles whether the strip
    // scrolls; `resized`: the sizes changed rather than the tiles.
    void FitStrip(bool resized);

    QPointer<LevelElementList> m_tiles;
    qreal m_viewWidth = 0.0;
    qreal m_tileWidth = 0.0;
    bool m_fitToContent = false;
    qreal m_spacing = LayoutSpacing;
    qreal m_sidePadding = LayoutPadding;
};
