#pragma once
// Reads the content document (the bare category array of the content answer,
// or of a backup) straight into category records, in one pass over the UTF-8
// bytes: no JSON tree is built, so the document is never held twice.
//
// The document counts as readable only when it is a JSON array holding at
// least one category object with a challenge. Elements of the array (and of a
// category's "challenges") that are not objects are left out, never turned
// into blank records. Members are read as the JSON field mapper reads them:
// unknown members are ignored, a missing member or one of the wrong type
// leaves the field at its default.
#include "Category.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

struct ContentRead {
    std::optional<QList<CategoryPtr>> categories;  // nullopt: the document does not read
    QString why;                                   // the reason when it does not
    int droppedElements = 0;                       // array elements that were no objects
};

namespace ContentReader {
ContentRead read(QByteArrayView utf8);
}
