#pragma once
// A picture the screens can show: an image source URL (a resource, or an image
// decoded at run time and served by the picture store). Empty means no picture.
#include <QString>
#include <QSize>

struct Picture {
    QString source;  // URL usable as an Image.source in QML
    QSize size;      // pixel size when known

    bool isNull() const { return source.isEmpty(); }
    bool operator==(const Picture &) const = default;
};
