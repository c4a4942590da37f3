#pragma once
// Who is with whom in the group: couples of players, each player in at most
// one couple, marked on the player list and looked up by the game's turn.
//
// Players carry no id of their own, so a couple is written down by the two
// names, each with its place among the listed players of that name ("the
// second Sam" is Sam #1). That survives any reordering of the list; a player
// cannot be renamed on the player list (a new name is a deleted and an added
// player, and a deleted player's couple goes with them). A couple that names
// a player the list no longer holds is left out when it is read or written.
#include "Player.h"

#include <QList>
#include <QString>
#include <utility>

class Partners {
public:
    // The player marked as `player`'s partner, or null.
    PlayerPtr of(const PlayerPtr &player) const;
    // Marks the two as partners of each other; whoever either was with
    // before has no partner any more. Marking a player with themself, or with
    // nobody, only unmarks them.
    void mark(const PlayerPtr &player, const PlayerPtr &partner);
    // `player` and whoever was with them have no partner any more.
    void unmark(const PlayerPtr &player);
    // Leaves out the couples of players that `players` does not hold.
    void keepOnly(const QList<PlayerPtr> &players);
    bool isEmpty() const { return m_couples.isEmpty(); }

    // The stored form for `players` (the couples of players it holds), in the
    // game's JSON list form: {"array":[{"name":..,"nth":..,"partner":..,"partnerNth":..}]}.
    QString toText(const QList<PlayerPtr> &players) const;
    // The couples of a stored text among `players`. A text that does not
    // read gives no couples; a couple naming a player that is not listed, a
    // player with themself or a player already taken is left out. Each is
    // written to the debug log.
    static Partners fromText(const QString &text, const QList<PlayerPtr> &players);

private:
    QList<std::pair<PlayerPtr, PlayerPtr>> m_couples;
};
