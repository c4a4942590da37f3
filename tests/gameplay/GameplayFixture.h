#pragma once
// Small builders for the game-screen tests: categories and challenges made by
// hand, the shipped content, players (saved to the player-list file, since the
// in-game player canvas reloads it) and an avatar table from the app's pictures.
#include "BarePlatform.h"
#include "Category.h"
#include "ChallengePicker.h"
#include "Chalenge.h"
#include "GameData.h"
#include "GameplayManager.h"
#include "JsonHelper.h"
#include "Platform.h"
#include "Player.h"
#include "SpecialColours.h"
#include "Ui.h"

#include <QFile>
#include <QQuickItem>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace fixture {

inline ChalengePtr challenge(int id, bool truth, const QString &text = {}, bool soft = false, const QString &p1 = {},
                             const QString &p2 = {}, int like = 10, int dislike = 2)
{
    auto c = std::make_shared<ZibClass::Chalenge>();
    c->id = id;
    c->truth = truth;
    c->soft = soft;
    c->p1 = p1;
    c->p2 = p2;
    c->like = like;
    c->dislike = dislike;
    c->text = text.isEmpty() ? QStringLiteral("Challenge %1").arg(id) : text;
    return c;
}

inline CategoryPtr category(int id, int oldId, const QString &name, const QString &colour,
                            QList<ChalengePtr> challenges = {})
{
    auto c = std::make_shared<ZibClass::Category>();
    c->id = id;
    c->old_id = oldId;
    c->name = name;
    c->color_code = colour;
    c->color = Special::GetColorFromString(colour);
    c->group = QStringLiteral("party");
    c->challenges = std::move(challenges);
    return c;
}

// `truths` truths with ids base+1.., then `dares` dares, all plain.
inline QList<ChalengePtr> plainChallenges(int base, int truths, int dares)
{
    QList<ChalengePtr> out;
    for (int i = 1; i <= truths; ++i)
        out << challenge(base + i, true);
    for (int i = 1; i <= dares; ++i)
        out << challenge(base + truths + i, false);
    return out;
}

// The shipped content document of a language, with colours and icons set as
// the loader sets them.
inline CategoryListPtr shippedContent(const QString &language = QStringLiteral("English"))
{
    const QString folder = QStringLiteral(VELMO_SHIPPED_CONTENT);
    QFile f(folder + QLatin1Char('/') + language + QStringLiteral(".json"));
    if (!f.open(QIODevice::ReadOnly))
        return std::make_shared<QList<CategoryPtr>>();
    auto list = JsonHelper::getJsonArray<CategoryPtr, QList<CategoryPtr>>(QString::fromUtf8(f.readAll()));
    auto out = std::make_shared<QList<CategoryPtr>>(list ? *list : QList<CategoryPtr>{});
    for (auto &c : *out) {
        c->color = Special::GetColorFromString(c->color_code);
        QFile icon(folder + QStringLiteral("/icons/icon_new_%1.png").arg(c->old_id));
        if (Platform::exists() && icon.open(QIODevice::ReadOnly))
            c->sprite = Platform::current().pictures().fromBytes(icon.readAll());
    }
    return out;
}

inline void installAvatars()
{
    auto table = std::make_shared<QList<AvatarPtr>>();
    const QStringList names{"Fox", "Bear", "Cat", "Frog", "Lion", "Monkey"};
    const QStringList colours{"#FFB74D", "#A1887F", "#90CAF9", "#A5D6A7", "#FFE082", "#CE93D8"};
    for (int i = 0; i < names.size(); ++i) {
        auto a = std::make_shared<ZibClass::Avatar>();
        a->avatarIndex = i;
        a->avatarSprite = Platform::current().pictures().resource(QStringLiteral("Avatars/") + names[i] + "_small");
        a->fullSizeAvatarSprite = Platform::current().pictures().resource(QStringLiteral("Avatars/") + names[i]);
        a->avatarBgColor = Colour::fromQColor(QColor(colours[i]));
        *table << a;
    }
    GameData::setAvatarList(table);
}

inline PlayerPtr player(const QString &name, const QString &gender = {}, int avatar = 0)
{
    auto p = std::make_shared<ZibClass::Player>();
    p->strname = name;
    p->gender = gender;
    p->iavatar = avatar;
    const auto table = GameData::AvatarList();
    if (table && avatar < table->size())
        p->avatar = table->at(avatar);
    return p;
}

// Sets the players and writes them to the player-list file.
inline void setPlayers(const QList<PlayerPtr> &players)
{
    GameData::setPlayerList(std::make_shared<QList<PlayerPtr>>(players));
    GameData::SavePlayers();
}

inline void setCategories(const QList<CategoryPtr> &levels, const QList<CategoryPtr> &selected)
{
    GameData::setLevels(std::make_shared<QList<CategoryPtr>>(levels));
    GameData::setSelectedCategories(std::make_shared<QList<CategoryPtr>>(selected));
}

// The smallest playable game: the avatar table, Ann and Bob, and one
// selected category "Warm-up" of six truths and six dares.
inline void twoPlayersOneCategory()
{
    installAvatars();
    setPlayers({player(QStringLiteral("Ann"), QStringLiteral("W"), 0), player(QStringLiteral("Bob"), QStringLiteral("M"), 1)});
    auto cat = category(1, 1, QStringLiteral("Warm-up"), QStringLiteral("4FC3F7"), plainChallenges(0, 6, 6));
    setCategories({cat}, {cat});
}

// A platform without a window for the picker and the turn rules: GameData
// afresh, Ann (a woman) and Bob (a man) the turn's players.
inline std::unique_ptr<BarePlatform> pickingPlatform(const QString &language = QStringLiteral("English"), quint32 seed = 3)
{
    auto platform = std::make_unique<BarePlatform>(language, seed);
    GameData::resetForTests();
    GameData::setCurrentPlayer(player(QStringLiteral("Ann"), QStringLiteral("W")));
    GameData::setSecondPlayer(player(QStringLiteral("Bob"), QStringLiteral("M")));
    return platform;
}

// The stored seen list of a category, oldest first.
inline std::vector<int> storedSeen(int categoryId)
{
    const QString text = Platform::current().preferences().getString(ChallengePicker::SeenKey(categoryId));
    return JsonHelper::readBackList<int>(text).value_or(std::vector<int>{});
}

// A component of the open game screen (its choice or challenge panel).
template<class T>
T *gameComponent()
{
    auto *game = GameplayManager::Instance.data();
    return game && game->parentItem() ? game->parentItem()->findChild<T *>() : nullptr;
}

// The strip's view and the tiles it shows, in the strip's order.
inline QQuickItem *stripView()
{
    auto *game = GameplayManager::Instance.data();
    return game ? ui::findChildItem(game->parentItem(), QStringLiteral("stripView")) : nullptr;
}
inline QList<QQuickItem *> stripTiles()
{
    QList<QQuickItem *> out;
    if (QQuickItem *container = ui::findChildItem(stripView(), QStringLiteral("stripTiles")))
        for (QQuickItem *row : container->childItems())
            for (QQuickItem *tile : row->childItems())
                if (tile->objectName().startsWith(QLatin1String("lvl_")))
                    out << tile;
    return out;
}
// Swipes the strip to its end, as a finger would.
inline void swipeStripToEnd()
{
    if (QQuickItem *view = stripView())
        view->setProperty("contentX", std::max(0.0, view->property("contentWidth").toDouble() - view->width()));
}

}  // namespace fixture
