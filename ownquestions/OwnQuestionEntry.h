#pragma once
// One question row of the own-question editor, and the editor's list of them
// as a model. A row holds its question's record, which the row's switches
// change before the row is drawn again, and what the editor drew from it: the
// text as shown and as a screen reader speaks it, and the type button's
// caption and colours.
//
// The roles carry the record's field names ("content", "type", "onn", "id"),
// then what is drawn. A delegate cannot declare a property named "id" and
// reaches its row through its index instead.
#include "RowModel.h"
#include "cOwnQuestion.h"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct OwnQuestionEntry {
    cOwnQuestionPtr q;
    // The content as rich text, the placeholders as chips (PlaceholderChips).
    QString shownContent;
    // The content as a screen reader speaks it: the chips' words, no tags.
    QString spokenContent;
    QString typeCaption;
    QColor typeColor;
    QColor captionColor;

    static auto roles()
    {
        return std::tuple{
            RowModel::role("id", [](const OwnQuestionEntry &r) { return r.q->id; }),
            RowModel::role("content", [](const OwnQuestionEntry &r) { return r.q->content; }),
            RowModel::role("type", [](const OwnQuestionEntry &r) { return r.q->type; }),
            RowModel::role("onn", [](const OwnQuestionEntry &r) { return r.q->onn; }),
            RowModel::role("shownContent", &OwnQuestionEntry::shownContent),
            RowModel::role("spokenContent", &OwnQuestionEntry::spokenContent),
            RowModel::role("typeCaption", &OwnQuestionEntry::typeCaption),
            RowModel::role("typeColor", &OwnQuestionEntry::typeColor),
            RowModel::role("captionColor", &OwnQuestionEntry::captionColor),
        };
    }
};

class OwnQuestionList : public RowList<OwnQuestionEntry> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using RowList::RowList;

    // The row of the question with this id; -1 when there is none.
    int indexOf(int id) const;
    // The records of the rows, in list order.
    QList<cOwnQuestionPtr> questions() const;
};
