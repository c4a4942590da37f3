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
#include <QStringList>
#include <optional>

struct ContentRead {
    std::optional<QList<CategoryPtr>> categories;  // nullopt: the document does not read
    QString why;                                   // the reason when it does not
    int droppedElements = 0;                       // array elements that were no objects
    int cutTexts = 0;                              // texts cut to their field's limit
    int droppedChallenges = 0;                     // challenges left out for a text over its limit
    QStringList examples;                          // the first few of those, for the debug log
};

namespace ContentReader {
// The longest text each field keeps, in characters. Far above any real text
// (the shipped content's longest name has 14 characters, its longest
// description 46 and its longest challenge 135), far below what holds a
// screen in text layout. A longer name, description or other text is cut to
// its limit; a challenge whose text is longer is left out, since a task cut
// short may no longer say what to do or name the second player.
constexpr qsizetype MaxName = 120;
constexpr qsizetype MaxDescription = 600;
constexpr qsizetype MaxChallengeText = 1500;
constexpr qsizetype MaxOtherText = 200;  // image, colour, group, title, genders

ContentRead read(QByteArrayView utf8);
}
