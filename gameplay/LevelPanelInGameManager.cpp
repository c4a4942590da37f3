#include "LevelPanelInGameManager.h"
#include "Platform.h"

LevelPanelInGameManager::LevelPanelInGameManager(LevelElementList *tiles, QObject *parent)
    : QObject(parent), m_tiles(tiles)
{
    // Every tile added or removed decides again, so each stays reachable.
    const auto refit = [this] { FitStrip(false); };
    connect(tiles, &QAbstractItemModel::rowsInserted, this, refit);
    connect(tiles, &QAbstractItemModel::rowsRemoved, this, refit);
    connect(tiles, &QAbstractItemModel::modelReset, this, refit);
}

void LevelPanelInGameManager::setViewWidth(qreal width)
{
    if (qFuzzyCompare(width, m_viewWidth))
        return;
    m_viewWidth = width;
    emit sizesChanged();
    FitStrip(true);
}

void LevelPanelInGameManager::setTileWidth(qreal width)
{
    if (qFuzzyCompare(width, m_tileWidth))
        return;
    m_tileWidth = width;
    emit sizesChanged();
    FitStrip(true);
}

void LevelPanelInGameManager::FitStrip(bool resized)
{
    if (!m_tiles)
        return;
    // w the width of a tile, n the number of tiles, s the container's own
    // spacing, W the width the view gives the container.
    const auto &metrics = Platform::current().metrics();
    const double w = m_tileWidth;
    const int n = m_tiles->size();
    const double s = metrics.px(LayoutSpacing);
    const double W = m_viewWidth;
    const bool fit = W < w * n + s * (n - 1) + metrics.px(ScrollMargin);
    double spacing = LayoutSpacing;
    double padding = LayoutPadding;
    // Tiles that fit with room to spare sit a little further apart, without
    // side padding.
    if (!fit && W > w * n + s * n) {
        spacing = FittingSpacing;
        padding = 0.0;
    }
    const bool changed = fit != m_fitToContent || spacing != m_spacing || padding != m_sidePadding;
    m_fitToContent = fit;
    m_spacing = spacing;
    m_sidePadding = padding;
    if (changed)
        emit layoutChanged();
    // A strip that scrolls keeps the marked tile in view through a resize
    // and when it starts to scroll.
    if (fit && (resized || changed)) {
        const int marked = m_tiles->currentIndex();
        if (marked >= 0)
            SnapTo(marked);
    }
}

void LevelPanelInGameManager::SetupScrollViewPosition(const CategoryPtr &selectedCategory)
{
    if (!m_tiles)
        return;
    // The last tile of the category in list order; when the tiles fit
    // without scrolling nothing moves.
    const int target = m_tiles->lastIndexOf(selectedCategory);
    if (m_fitToContent && target >= 0)
        SnapTo(target);
}

void LevelPanelInGameManager::SnapTo(int tile)
{
    emit snapRequested(tile);
}
