#include "TextContrast.h"
#include "GameHarness.h"
#include "LayoutCheck.h"

#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <functional>

namespace textcontrast {
namespace {

void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &fn)
{
    fn(item);
    for (auto *c : item->childItems())
        walk(c, fn);
}

double effectiveOpacity(const QQuickItem *item)
{
    double o = 1;
    for (auto *i = item; i; i = i->parentItem())
        o *= i->opacity();
    return o;
}

// Where the text's letters are drawn, in scene coordinates, cut to what its
// clipping ancestors let through.
QRectF letterBox(QQuickItem *text)
{
    const double w = text->width(), h = text->height();
    const double cw = text->property("contentWidth").toDouble();
    const double ch = text->property("contentHeight").toDouble();
    const double left = text->property("leftPadding").toDouble();
    const double right = text->property("rightPadding").toDouble();
    const double top = text->property("topPadding").toDouble();
    const double bottom = text->property("bottomPadding").toDouble();
    const int ha = text->property("effectiveHorizontalAlignment").toInt();
    const int va = text->property("verticalAlignment").toInt();
    double x = left;
    if (ha & Qt::AlignHCenter)
        x = left + (w - left - right - cw) / 2;
    else if (ha & Qt::AlignRight)
        x = w - right - cw;
    double y = top;
    if (va & Qt::AlignVCenter)
        y = top + (h - top - bottom - ch) / 2;
    else if (va & Qt::AlignBottom)
        y = h - bottom - ch;
    QRectF box = text->mapRectToScene(QRectF(x, y, cw, ch));
    for (auto *a = text->parentItem(); a; a = a->parentItem())
        if (a->clip())
            box = box.intersected(a->mapRectToScene(QRectF(0, 0, a->width(), a->height())));
    return box;
}

bool isLarge(const QQuickItem *text)
{
    const QFont font = text->property("font").value<QFont>();
    // A text that shrinks to fit may be drawn at its smallest size.
    const int fitMode = text->property("fontSizeMode").toInt();
    const double px = fitMode != 0 ? text->property("minimumPixelSize").toDouble() : font.pixelSize();
    return px >= 24 || (font.bold() && px >= 18.66);
}

}  // namespace

QList<Reading> read(QQuickWindow *window, QQuickItem *within)
{
    struct Probe {
        QQuickItem *item;
        QRect box;
        QColor colour;
        double opacity;
    };
    QList<Probe> probes;
    const QRect screen(QPoint(0, 0), window->size());
    walk(within ? within : window->contentItem(), [&](QQuickItem *item) {
        if (!item->inherits("QQuickText") || !GameHarness::shown(item))
            return;
        if (item->property("text").toString().trimmed().isEmpty())
            return;
        // Whole pixels inside the box only: a pixel half under a clipping
        // edge belongs to what lies beyond it.
        const QRectF f = letterBox(item);
        const QRect box = QRect(QPoint(int(std::ceil(f.left())), int(std::ceil(f.top()))),
                                QPoint(int(std::floor(f.right())) - 1, int(std::floor(f.bottom())) - 1))
                              .intersected(screen);
        if (box.width() < 2 || box.height() < 2)
            return;
        QColor colour = item->property("color").value<QColor>();
        probes.push_back({item, box, colour, effectiveOpacity(item)});
    });

    // Drawn as they are, then with every text hidden: the pixels that differ
    // are where letters are drawn, and what the second shows there lies behind them.
    const QImage drawn = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    QList<double> kept;
    for (const auto &p : probes) {
        kept.push_back(p.item->opacity());
        p.item->setOpacity(0);
    }
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    for (qsizetype i = 0; i < probes.size(); ++i)
        probes[i].item->setOpacity(kept[i]);

    QList<Reading> out;
    const double scale = image.width() / double(window->width());
    for (const auto &p : probes) {
        Reading r;
        r.item = p.item;
        r.text = p.item->property("text").toString();
        r.needed = isLarge(p.item) ? 3.0 : 4.5;
        QColor fg = p.colour;
        fg.setAlphaF(float(fg.alphaF() * p.opacity));
        const QRect px = QRect(QPoint(int(p.box.left() * scale), int(p.box.top() * scale)),
                               QPoint(int(p.box.right() * scale), int(p.box.bottom() * scale)))
                             .intersected(image.rect());
        // Under the letters only; a text that draws no pixel of its own (its
        // colour is what lies behind it) is measured over its whole box.
        bool lettersDrawn = false;
        for (int y = px.top(); y <= px.bottom() && !lettersDrawn; ++y)
            for (int x = px.left(); x <= px.right() && !lettersDrawn; ++x)
                lettersDrawn = drawn.pixel(x, y) != image.pixel(x, y);
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x) {
                if (lettersDrawn && drawn.pixel(x, y) == image.pixel(x, y))
                    continue;
                const QColor behind(image.pixel(x, y));
                const double ratio = layoutcheck::contrast(fg, behind);
                if (ratio < r.ratio) {
                    r.ratio = ratio;
                    r.where = QPoint(x, y);
                    r.backdrop = behind;
                }
            }
        out.push_back(r);
    }
    return out;
}

QString describe(const Reading &r)
{
    return QStringLiteral("\"%1\": %2:1 (needs %3:1) at %4,%5")
        .arg(r.text.left(60))
        .arg(r.ratio, 0, 'f', 2)
        .arg(r.needed, 0, 'f', 1)
        .arg(r.where.x())
        .arg(r.where.y());
}

QStringList failures(const QList<Reading> &readings)
{
    QStringList out;
    for (const auto &r : readings)
        if (r.ratio < r.needed)
            out << describe(r);
    return out;
}

}  // namespace textcontrast
