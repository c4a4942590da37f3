#pragma once
// The contrast of every text as it is drawn: the text's colour (faded by the
// opacity of everything around it) against the colour that surrounds it on
// the rendered window, the most frequent colour in its rectangle other than
// the text's own. Checks what a person sees, gradients, shades and button
// fills included.
#include "Contrast.h"
#include "GameHarness.h"

#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

namespace textcontrast {

struct Measure {
    QString text;
    QColor colour;    // as drawn, opacity applied
    QColor backdrop;  // the commonest colour of its rectangle but its own
    double ratio = 0;
    double needed = 4.5;
};

inline void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &fn)
{
    fn(item);
    for (auto *c : item->childItems())
        walk(c, fn);
}

// Every shown, non-empty text under `root` (the whole window when null).
inline QList<Measure> measure(QQuickWindow *window, const QImage &shot, QQuickItem *root = nullptr)
{
    QList<Measure> out;
    if (!window)
        return out;
    const qreal dpr = shot.width() / qreal(window->width());
    walk(root ? root : window->contentItem(), [&](QQuickItem *item) {
        if (!item->inherits("QQuickText") || !GameHarness::shown(item))
            return;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty())
            return;
        QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        qreal opacity = 1;
        for (auto *a = item; a; a = a->parentItem()) {
            opacity *= a->opacity();
            if (a != item && a->clip())
                r = r.intersected(a->mapRectToScene(QRectF(0, 0, a->width(), a->height())));
        }
        const QRect px = QRectF(r.topLeft() * dpr, r.size() * dpr).toRect().intersected(shot.rect());
        if (px.width() < 2 || px.height() < 2)
            return;
        // Pixels in coarse buckets (a gradient's rows fall in one); the
        // commonest bucket that is not the text's own colour is the backdrop,
        // taken as the mean of its pixels.
        QColor c = item->property("color").value<QColor>();
        c.setAlphaF(c.alphaF() * opacity);
        auto bucket = [](QRgb p) { return ((qRed(p) >> 4) << 8) | ((qGreen(p) >> 4) << 4) | (qBlue(p) >> 4); };
        const int own = bucket(c.rgb());
        struct Sum { int n = 0; qint64 r = 0, g = 0, b = 0; };
        QHash<int, Sum> sums;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x) {
                const QRgb p = shot.pixel(x, y);
                Sum &sum = sums[bucket(p)];
                ++sum.n;
                sum.r += qRed(p);
                sum.g += qGreen(p);
                sum.b += qBlue(p);
            }
        Sum best;
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            if (it.key() != own && it.value().n > best.n)
                best = it.value();
        if (best.n == 0)
            return;
        const QColor backdrop(int(best.r / best.n), int(best.g / best.n), int(best.b / best.n));
        Measure m;
        m.text = text;
        m.backdrop = backdrop;
        m.colour = c;
        m.ratio = Contrast::ratio(c, m.backdrop);
        const QFont font = item->property("font").value<QFont>();
        const int size = font.pixelSize();
        m.needed = (size >= 24 || (font.bold() && size >= 19)) ? Contrast::LargeText : Contrast::SmallText;
        out << m;
    });
    return out;
}

// The texts below their needed ratio, described.
inline QStringList problems(QQuickWindow *window, const QImage &shot, QQuickItem *root = nullptr)
{
    QStringList out;
    for (const Measure &m : measure(window, shot, root))
        if (m.ratio < m.needed)
            out << QStringLiteral("text \"%1\" (%2 on %3) reaches %4:1 of %5:1")
                       .arg(m.text.left(40), m.colour.name(QColor::HexArgb), m.backdrop.name())
                       .arg(m.ratio, 0, 'f', 2).arg(m.needed);
    return out;
}

}  // namespace textcontrast
