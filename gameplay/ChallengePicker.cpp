#include "ChallengePicker.h"
#include "GameData.h"
#include "GameplayKeys.h"
#include "JsonHelper.h"
#include "OwnQuestionsInPlay.h"
#include "Platform.h"
#include "SpecialText.h"
#include "UsageCounters.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <limits>

namespace {
// How often each challenge id stands in a seen list.
QHash<int, int> countIds(const std::vector<int> &seen)
{
    QHash<int, int> count;
    for (int id : seen)
        ++count[id];
    return count;
}
}  // namespace

QString ChallengePicker::SeenKey(int categoryId)
{
    return GameplayKeys::SeenListPrefix + QString::number(categoryId);
}

QString ChallengePicker::SeenKeyOf(const CategoryPtr &cat) const
{
    return cat && cat == m_own ? OwnQuestionsInPlay::SeenKey : SeenKey(cat ? cat->id : 0);
}

std::vector<int> ChallengePicker::SeenList(const CategoryPtr &cat) const
{
    auto &prefs = Platform::current().preferences();
    const QString key = SeenKeyOf(cat);
    if (!prefs.hasKey(key))
        return {};
    return JsonHelper::readBackList<int>(prefs.getString(key)).value_or(std::vector<int>{});
}

bool ChallengePicker::SoftFor(const CategoryPtr &cat) const
{
    // Own questions belong to no soft set.
    if (cat == m_own)
        return false;
    return Special::GetLocText(QStringLiteral("Settings/language support")) == QLatin1String("English") ? GameData::Soft()
                                                                                                       : false;
}

QList<ChalengePtr> ChallengePicker::Fitting(const CategoryPtr &cat, bool isleft, bool soft,
                                            const ChalengePtr &instead) const
{
    // The challenges that fit: of the chosen kind and content set, asking no
    // gender the two players lack. Only when the category has none of those,
    // the genders are let go, then the content set, then the kind.
    const auto player1 = GameData::CurrentPlayer();
    const auto player2 = GameData::SecondPlayer();
    const std::function<bool(const ChalengePtr &)> tiers[] = {
        [&](const ChalengePtr &c) { return c->truth == isleft && c->soft == soft && QuestionIsOk(c, player1, player2); },
        [&](const ChalengePtr &c) { return c->truth == isleft && c->soft == soft; },
        [&](const ChalengePtr &c) { return c->truth == isleft; },
        [](const ChalengePtr &) { return true; },
    };
    // In place of a challenge the turn keeps its kind and content set, and
    // fits its players no less than the challenge it replaces.
    int tierCount = 4;
    if (instead)
        tierCount = tiers[0](instead) ? 1 : 2;
    QList<ChalengePtr> fitting;
    for (int tier = 0; tier < tierCount && fitting.isEmpty(); ++tier)
        for (const ChalengePtr &c : std::as_const(cat->challenges))
            if (c && c != instead && tiers[tier](c))
                fitting << c;
    return fitting;
}

ChalengePtr ChallengePicker::Draw(const CategoryPtr &cat, bool isleft, const ChalengePtr &instead)
{
    if (!cat || cat->challenges.isEmpty())
        return nullptr;
    auto &platform = Platform::current();
    const bool soft = SoftFor(cat);
    std::vector<int> seen = SeenList(cat);
    // The challenge drawn last in this category: a new cycle does not begin
    // with it while another one fits as well.
    const bool anyDrawn = !seen.empty();
    const int last = anyDrawn ? seen.back() : 0;
    ForgetFinishedCycles(seen, cat, soft);

    const QList<ChalengePtr> fitting = Fitting(cat, isleft, soft, instead);
    if (fitting.isEmpty())
        return nullptr;

    // The seen list may hold an id more than once: a challenge is drawn
    // uniformly among the fitting ones seen least often, so none comes again
    // before every fitting one was shown, whoever the players of the turn.
    const QHash<int, int> count = countIds(seen);
    int fewest = std::numeric_limits<int>::max();
    for (const ChalengePtr &c : std::as_const(fitting))
        fewest = std::min(fewest, count.value(c->id));
    QList<ChalengePtr> candidates;
    for (const ChalengePtr &c : std::as_const(fitting))
        if (count.value(c->id) == fewest)
            candidates << c;
    if (candidates.size() > 1 && anyDrawn)
        candidates.removeIf([last](const ChalengePtr &c) { return c->id == last; });
    const ChalengePtr found = candidates.at(platform.random().range(0, int(candidates.size())));

    seen.push_back(found->id);
    // The list never outgrows four times the category (the oldest go first).
    const std::size_t cap = std::size_t(4 * cat->challenges.size());
    if (seen.size() > cap)
        seen.erase(seen.begin(), seen.begin() + std::ptrdiff_t(seen.size() - cap));
    platform.preferences().setString(SeenKeyOf(cat), JsonHelper::ToJson(seen));
    return found;
}

ChalengePtr ChallengePicker::GETNextChallenge(const CategoryPtr &cat, bool isleft)
{
    const ChalengePtr found = Draw(cat, isleft, nullptr);
    if (!found)
        return nullptr;
    GameData::setTotalQuestion(GameData::TotalQuestion() + 1);
    Special::IncreaseAmountForPushTrigger(GameplayKeys::ChallengeProgressInGame);
    Special::IncreaseAmountForPushTrigger(GameplayKeys::TotalChallengeCount);
    return found;
}

ChalengePtr ChallengePicker::GETAnotherChallenge(const CategoryPtr &cat, const ChalengePtr &current)
{
    return current ? Draw(cat, current->truth, current) : nullptr;
}

bool ChallengePicker::HasAnotherChallenge(const CategoryPtr &cat, const ChalengePtr &current) const
{
    return cat && current && !Fitting(cat, current->truth, SoftFor(cat), current).isEmpty();
}

void ChallengePicker::ForgetFinishedCycles(std::vector<int> &seen, const CategoryPtr &cat, bool soft) const
{
    // A cycle of each kind: every challenge of that kind that this group can
    // be given (of the content set in use, with genders some two players
    // have). Once each of a cycle was seen, each is forgotten once, which
    // keeps how often each was seen against the others.
    PlayerListPtr group = GameData::PlayerList();
    if (!group || group->size() < 2)
        group = std::make_shared<QList<PlayerPtr>>(QList<PlayerPtr>{GameData::CurrentPlayer(), GameData::SecondPlayer()});
    for (const bool truth : {true, false}) {
        QSet<int> ids;
        for (const ChalengePtr &c : std::as_const(cat->challenges))
            if (c && c->truth == truth && c->soft == soft && FitsSomePair(c, group))
                ids.insert(c->id);
        if (ids.isEmpty())
            continue;
        for (;;) {
            const QHash<int, int> now = countIds(seen);
            if (!std::all_of(ids.cbegin(), ids.cend(), [&](int id) { return now.value(id) > 0; }))
                break;
            for (int id : std::as_const(ids))
                seen.erase(std::find(seen.begin(), seen.end(), id));
        }
    }
}

bool ChallengePicker::FitsSomePair(const ChalengePtr &q, const PlayerListPtr &players)
{
    if (!q || !players)
        return false;
    for (qsizetype a = 0; a < players->size(); ++a)
        for (qsizetype b = 0; b < players->size(); ++b)
            if (a != b && QuestionIsOk(q, players->at(a), players->at(b)))
                return true;
    return false;
}

bool ChallengePicker::QuestionIsOk(const ChalengePtr &q, const PlayerPtr &p1, const PlayerPtr &p2)
{
    if (!q)
        return false;
    if (q->id == -1)
        return true;
    const auto demands = [](const QString &wanted, const PlayerPtr &p) {
        const QString gender = p ? p->gender : QString();
        if (wanted == QLatin1String("M") && gender != QLatin1String("M"))
            return false;
        if (wanted == QLatin1String("W") && gender != QLatin1String("W"))
            return false;
        return true;
    };
    return demands(q->p1, p1) && demands(q->p2, p2);
}
