#include "LevelElementList.h"

int LevelElementList::lastIndexOf(const CategoryPtr &cat) const
{
    for (int i = size() - 1; i >= 0; --i)
        if (at(i).Category == cat)
            return i;
    return -1;
}

int LevelElementList::currentIndex() const
{
    for (int i = 0; i < size(); ++i)
        if (at(i).IsCurrentCat)
            return i;
    return -1;
}
