#pragma once
// The challenge picker: draws a fitting challenge of a category for the
// current and the second player, and keeps each category's seen list in the
// preferences store ("Ids_Seen_" + id), so no challenge comes again before
// every fitting one was shown as often, across games. It honours the truth or
// dare choice, the soft set and the genders a challenge asks of the players.
//
// It reads the players of the turn from GameData and counts every draw there
// and in the usage counters. It holds no screen and needs no window.
#include "Category.h"
#include "Chalenge.h"
#include "GameData.h"
#include "Player.h"

#include <QString>
#include <vector>

class ChallengePicker {
public:
    // `own`: the category of the group's own questions, which belongs to no
    // soft set and keeps its seen list under a key of its own.
    explicit ChallengePicker(CategoryPtr own = nullptr) : m_own(std::move(own)) {}

    // Null only when `cat` is absent or holds no challenge.
    ChalengePtr GETNextChallenge(const CategoryPtr &cat, bool isleft);
    static bool QuestionIsOk(const ChalengePtr &q, const PlayerPtr &p1, const PlayerPtr &p2);
    // Whether some two different players of the list can be given `q`.
    static bool FitsSomePair(const ChalengePtr &q, const PlayerListPtr &players);

    // The preference key of a category's seen list.
    static QString SeenKey(int categoryId);
    QString SeenKeyOf(const CategoryPtr &cat) const;
    // The stored seen list of `cat`, oldest first (empty when absent or unreadable).
    std::vector<int> SeenList(const CategoryPtr &cat) const;

private:
    // Forgets the cycles of `seen` whose every challenge was seen.
    void ForgetFinishedCycles(std::vector<int> &seen, const CategoryPtr &cat, bool soft) const;

    CategoryPtr m_own;
};
