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
    // A challenge of `cat` in place of `current`, the turn's: of the same
    // kind and content set, for the same players, never `current` itself;
    // null when the category holds no other. It goes into the seen list
    // but is no new draw of the game (the turn's choice was counted).
    ChalengePtr GETAnotherChallenge(const CategoryPtr &cat, const ChalengePtr &current);
    // Whether GETAnotherChallenge would find one.
    bool HasAnotherChallenge(const CategoryPtr &cat, const ChalengePtr &current) const;
    static bool QuestionIsOk(const ChalengePtr &q, const PlayerPtr &p1, const PlayerPtr &p2);
    // Whether some two different players of the list can be given `q`.
    static bool FitsSomePair(const ChalengePtr &q, const PlayerListPtr &players);

    // The preference key of a category's seen list.
    static QString SeenKey(int categoryId);
    QString SeenKeyOf(const CategoryPtr &cat) const;
    // The stored seen list of `cat`, oldest first (empty when absent or unreadable).
    std::vector<int> SeenList(const CategoryPtr &cat) const;

private:
    // The challenges of `cat` a draw of kind `isleft` takes from: those that
    // fit the turn (see GETNextChallenge), without `instead`. For a draw in
    // place of `instead` the kind and the content set never give way, nor
    // the genders when `instead` met them.
    QList<ChalengePtr> Fitting(const CategoryPtr &cat, bool isleft, bool soft, const ChalengePtr &instead) const;
    // The least seen of the fitting challenges, at random; the one seen list
    // of the category records it.
    ChalengePtr Draw(const CategoryPtr &cat, bool isleft, const ChalengePtr &instead);
    // Whether a draw from `cat` takes the soft set.
    bool SoftFor(const CategoryPtr &cat) const;
    // Forgets the cycles of `seen` whose every challenge was seen.
    void ForgetFinishedCycles(std::vector<int> &seen, const CategoryPtr &cat, bool soft) const;

    CategoryPtr m_own;
};
