#pragma once
// The rows of the player list as a model, in screen order: the saved players
// first, then the rows added since. A deleted row stays while it fades out.
// The roles are the player record's fields and what the row shows of them;
// `entry` is the row itself, for the operations its controls call.
#include "PlayerEntry.h"
#include "RowModel.h"

#include <QtQml/qqmlregistration.h>

struct PlayerRow {
    PlayerEntry *entry = nullptr;

    static auto roles()
    {
        return std::tuple{RowModel::role("entry", [](const PlayerRow &r) { return r.entry; }),
                          RowModel::role("strname", [](const PlayerRow &r) { return r.entry->playerName(); }),
                          RowModel::role("gender", [](const PlayerRow &r) { return r.entry->thisPlayer ? r.entry->thisPlayer->gender : QString(); }),
                          RowModel::role("genderSign", [](const PlayerRow &r) { return r.entry->genderSign(); }),
                          RowModel::role("iavatar", [](const PlayerRow &r) { return r.entry->thisPlayer ? r.entry->thisPlayer->iavatar : 0; }),
                          RowModel::role("avatarSprite", [](const PlayerRow &r) { return r.entry->avatarSource(); }),
                          RowModel::role("avatarBgColor", [](const PlayerRow &r) { return r.entry->avatarColor(); }),
                          RowModel::role("partner", [](const PlayerRow &r) { return r.entry->partnerName(); }),
                          RowModel::role("hasBeenDelete", [](const PlayerRow &r) { return r.entry->hasBeenDelete; })};
    }
};

class PlayerRows : public RowList<PlayerRow> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using RowList::RowList;

    int indexOf(const PlayerEntry *entry) const
    {
        for (int i = 0; i < size(); ++i)
            if (at(i).entry == entry)
                return i;
        return -1;
    }
};
