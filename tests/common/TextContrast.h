#pragma once
// The contrast of every text as a person sees it, for every screen test: the
// window is grabbed as drawn and again with each shown text hidden, and the
// text's colour (faded by the opacity around it) is compared with every pixel
// behind its letters, the pixels the two grabs differ in. What lies behind a
// text (gradients, translucent colours, covers, sheens) is measured, not
// assumed.
#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QQuickItem;
class QQuickWindow;

namespace textcontrast {

struct Reading {
    QString text;
    double ratio = 21;   // the lowest contrast against the pixels behind it
    double needed = 4.5; // 3 for large text (24 px, or bold from 18.7 px)
    QPoint where;        // the pixel of that lowest contrast, in the window
    QColor backdrop;     // that pixel's colour, the text hidden
    QQuickItem *item = nullptr;
};

// Every shown text in the window (optionally only those under `within`)
// whose letters lie inside the window.
QList<Reading> read(QQuickWindow *window, QQuickItem *within = nullptr);

QString describe(const Reading &r);
// The readings below the ratio they need, described.
QStringList failures(const QList<Reading> &readings);

}  // namespace textcontrast
