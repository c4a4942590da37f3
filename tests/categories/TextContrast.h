#pragma once
// The contrast of every text as a person sees it: each shown text is hidden
// for one frame, the window is grabbed, and the text's colour is compared
// with every pixel that was drawn where its letters go. What lies behind a
// text (gradients, translucent colours, covers, sheens) is measured, not
// assumed.
#include <QList>
#include <QPoint>
#include <QString>
#include <functional>

class QQuickItem;
class QQuickWindow;

namespace textcontrast {

struct Reading {
    QString text;
    double ratio = 21;   // the lowest contrast against the pixels behind it
    double needed = 4.5; // 3 for large text (24 px, or bold from 18.7 px)
    QPoint where;        // the pixel of that lowest contrast, in the window
    QQuickItem *item = nullptr;
};

// Every shown text in the window (optionally only those under `within`)
// whose letters lie inside the window.
QList<Reading> read(QQuickWindow *window, QQuickItem *within = nullptr);

QString describe(const Reading &r);

}  // namespace textcontrast
