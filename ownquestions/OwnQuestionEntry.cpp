#include "OwnQuestionEntry.h"

int OwnQuestionList::indexOf(int id) const
{
    for (int i = 0; i < size(); ++i)
        if (at(i).q->id == id)
            return i;
    return -1;
}

QList<cOwnQuestionPtr> OwnQuestionList::questions() const
{
    QList<cOwnQuestionPtr> out;
    out.reserve(size());
    for (const auto &row : rows())
        out << row.q;
    return out;
}
