#include "Partners.h"
#include "JsonHelper.h"
#include "JsonMapper.h"
#include "Logging.h"

#include <algorithm>

namespace {

// One couple as it is stored: each player by name and place among the
// players of that name, first in list order.
struct StoredCouple {
    QString name;
    int nth = 0;
    QString partner;
    int partnerNth = 0;

    static constexpr auto jsonFields()
    {
        using JsonMapper::field;
        return std::tuple{field("name", &StoredCouple::name), field("nth", &StoredCouple::nth),
                          field("partner", &StoredCouple::partner), field("partnerNth", &StoredCouple::partnerNth)};
    }
};

// The place of `player` among the players named like it; -1 when not listed.
int placeAmongSameNames(const QList<PlayerPtr> &players, const PlayerPtr &player)
{
    int nth = 0;
    for (const auto &p : players) {
        if (p == player)
            return nth;
        if (p && p->strname == player->strname)
            ++nth;
    }
    return -1;
}

PlayerPtr findByName(const QList<PlayerPtr> &players, const QString &name, int nth)
{
    for (const auto &p : players)
        if (p && p->strname == name && nth-- == 0)
            return p;
    return nullptr;
}

}  // namespace

PlayerPtr Partners::of(const PlayerPtr &player) const
{
    if (!player)
        return nullptr;
    for (const auto &[a, b] : m_couples) {
        if (a == player)
            return b;
        if (b == player)
            return a;
    }
    return nullptr;
}

void Partners::unmark(const PlayerPtr &player)
{
    m_couples.removeIf([&](const auto &c) { return c.first == player || c.second == player; });
}

void Partners::mark(const PlayerPtr &player, const PlayerPtr &partner)
{
    if (!player)
        return;
    unmark(player);
    if (!partner || partner == player)
        return;
    unmark(partner);
    m_couples.append({player, partner});
}

void Partners::keepOnly(const QList<PlayerPtr> &players)
{
    m_couples.removeIf([&](const auto &c) { return !players.contains(c.first) || !players.contains(c.second); });
}

QString Partners::toText(const QList<PlayerPtr> &players) const
{
    QList<StoredCouple> stored;
    for (const auto &[a, b] : m_couples) {
        const int an = placeAmongSameNames(players, a);
        const int bn = placeAmongSameNames(players, b);
        if (an >= 0 && bn >= 0)
            stored.append({a->strname, an, b->strname, bn});
    }
    return JsonHelper::ToJson(stored);
}

Partners Partners::fromText(const QString &text, const QList<PlayerPtr> &players)
{
    Partners out;
    if (text.isEmpty())
        return out;
    const auto stored = JsonHelper::readBackList<StoredCouple, QList<StoredCouple>>(text);
    if (!stored) {
        qCWarning(lcStore) << "the partners of the players do not read; nobody has a partner";
        return out;
    }
    for (const auto &c : *stored) {
        const PlayerPtr a = findByName(players, c.name, c.nth);
        const PlayerPtr b = findByName(players, c.partner, c.partnerNth);
        if (!a || !b || a == b || out.of(a) || out.of(b)) {
            qCWarning(lcStore) << "left out the partners" << c.name << c.nth << "and" << c.partner << c.partnerNth
                               << "(not both listed, or already taken)";
            continue;
        }
        out.m_couples.append({a, b});
    }
    return out;
}
