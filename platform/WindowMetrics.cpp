/*
 * Derives the layout scale from the window size and announces it only when something changed.
 */
#include "WindowMetrics.h"
#include "Platform.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <algorithm>

WindowMetrics::WindowMetrics(QObject *parent) : QObject(parent) {}

qreal WindowMetrics::pixelRatio() const
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

WindowMetrics *WindowMetrics::create(QQmlEngine *, QJSEngine *)
{
    auto *metrics = &Platform::current().metrics();
    // The platform owns it; the engine must not delete it with itself.
    QQmlEngine::setObjectOwnership(metrics, QQmlEngine::CppOwnership);
    return metrics;
}

void WindowMetrics::setWindowSize(int width, int height)
{
    // At least 1, so the unit stays above zero and widthUnits() and heightUnits() can divide by
    // it.
    width = std::max(1, width);
    height = std::max(1, height);
    // 432 × 936 gives min(0.4, 0.4875) = 0.4: the width decides.
    const qreal unit = std::min(width / ReferenceWidth, height / ReferenceHeight);
    if (width == m_width && height == m_height && unit == m_unit)
        return;
    m_width = width;
    m_height = height;
    m_unit = unit;
    emit changed();
}
