#pragma once
// A player list screen on the test harness: an avatar table of drawn
// pictures, a saved player list, and stand-ins for the screens it leads to
// ("Level") or lives in ("Gameplay" holding the player canvas).
#include "GameData.h"
#include "GameHarness.h"
#include "PanelGroup.h"
#include "JsonHelper.h"
#include "PlayerEntry.h"
#include "PlayerScreenManager.h"
#include "Ui.h"

#include <QAccessible>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <QBuffer>
#include <optional>

namespace players_test {

inline PlayerPtr player(const QString &name, const QString &gender = QStringLiteral("W"), int iavatar = 0)
{
    auto p = std::make_shared<ZibClass::Player>();
    p->strname = name;
    p->gender = gender;
    p->iavatar = iavatar;
    return p;
}

// The disc colours of the test avatars, one per avatar.
inline const QList<QColor> &avatarColours()
{
    static const QList<QColor> colours{QColor("#FF6B6B"), QColor("#4ECDC4"), QColor("#FFD166"), QColor("#7B61FF"),
                                       QColor("#06D6A0"), QColor("#F78C6B"), QColor("#118AB2"), QColor("#EF476F")};
    return colours;
}

// A small smiling face, different for each index, as PNG bytes.
inline QByteArray drawnFace(int i)
{
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#FFE0B8"));
    p.drawEllipse(QRectF(40, 48, 176, 176));
    const QColor hair = QList<QColor>{QColor("#3B2A20"), QColor("#E8B04A"), QColor("#C2452D"), QColor("#1E1E2E")}[i % 4];
    p.setBrush(hair);
    if (i % 3 == 0)
        p.drawChord(QRectF(36, 30, 184, 150), 0, 180 * 16);
    else if (i % 3 == 1)
        p.drawPie(QRectF(30, 26, 196, 170), 20 * 16, 140 * 16);
    else
        p.drawRoundedRect(QRectF(52, 28, 152, 58), 26, 26);
    p.setBrush(QColor("#2B1D4F"));
    p.drawEllipse(QRectF(92, 122, 20, 26));
    p.drawEllipse(QRectF(144, 122, 20, 26));
    QPen smile(QColor("#2B1D4F"), 10, Qt::SolidLine, Qt::RoundCap);
    p.setPen(smile);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(94, 138, 68, 50), 200 * 16, 140 * 16);
    p.end();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// The game's own avatar pictures (resources/Avatars), in a fixed order.
inline AvatarListPtr makeAvatars(Platform &platform, int count)
{
    static const QStringList names{"Fox", "Cat", "Bear", "Panda", "Frog", "Owl", "Lion", "Bunny",
                                   "Penguin", "Monkey", "Robot", "Alien", "Unicorn", "Ghost"};
    auto list = std::make_shared<QList<AvatarPtr>>();
    for (int i = 0; i < count; ++i) {
        auto a = std::make_shared<ZibClass::Avatar>();
        a->avatarIndex = i;
        const QString name = names.at(i % names.size());
        a->avatarSprite = platform.pictures().resource(QStringLiteral("Avatars/") + name + QStringLiteral("_small"));
        a->fullSizeAvatarSprite = platform.pictures().resource(QStringLiteral("Avatars/") + name);
        if (a->avatarSprite.isNull())  // keeps the tests meaningful should the pictures move
            a->avatarSprite = a->fullSizeAvatarSprite = platform.pictures().fromBytes(drawnFace(i));
        a->avatarBgColor = Colour::fromQColor(avatarColours()[i % avatarColours().size()]);
        list->append(a);
    }
    return list;
}

// The picture a button draws (the first image inside it).
inline QUrl drawnPicture(QQuickItem *button)
{
    if (!button)
        return {};
    for (auto *child : button->findChildren<QQuickItem *>())
        if (child->inherits("QQuickImage"))
            return child->property("source").toUrl();
    return {};
}

// The fill of the disc a button draws behind its picture.
inline QColor drawnDisc(QQuickItem *button)
{
    auto *disc = button ? qvariant_cast<QQuickItem *>(button->property("background")) : nullptr;
    return disc ? disc->property("color").value<QColor>() : QColor();
}

// The panel group drawn for a panel state.
inline PanelGroup *panelOf(QQuickItem *item, const PanelState *state)
{
    if (auto *group = qobject_cast<PanelGroup *>(item); group && group->panelState() == state)
        return group;
    for (auto *child : item->childItems())
        if (auto *found = panelOf(child, state))
            return found;
    return nullptr;
}
inline PanelGroup *panelOf(QQuickWindow *window, const PanelState *state)
{
    return panelOf(window->contentItem(), state);
}

// Presses a control through its accessible press action, as a screen reader
// does (the text focus stays where it is).
inline bool accessiblePress(QQuickItem *control)
{
    QAccessibleInterface *iface = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    auto *action = iface ? iface->actionInterface() : nullptr;
    if (!action)
        return false;
    action->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

struct PlayersScreen {
    struct Setup {
        // `{players}` sets the saved list and leaves the rest as below.
        Setup(std::optional<QList<PlayerPtr>> saved = std::nullopt) : savedPlayers(std::move(saved)) {}
        std::optional<QList<PlayerPtr>> savedPlayers;  // nullopt: no player-list file
        // Couples stored before the screen opens, by the first players of these names.
        QList<std::pair<QString, QString>> partners;
        int avatars = 8;
        GameHarness::Options options;
        bool open = true;
    };

    explicit PlayersScreen(const Setup &setup) : h(setup.options)
    {
        GameData::resetForTests();
        GameData::setAvatarList(makeAvatars(h.platform(), setup.avatars));
        if (setup.savedPlayers)
            h.platform().dataFolder().writeText(GameData::PlayerListFile, JsonHelper::ToJson(*setup.savedPlayers));
        QStringList couples;
        for (const auto &[a, b] : setup.partners)
            couples << QStringLiteral(R"({"name":"%1","nth":0,"partner":"%2","partnerNth":0})").arg(a, b);
        if (!couples.isEmpty())
            h.platform().preferences().setString(GameData::PartnersKey,
                                                 QStringLiteral(R"({"array":[%1]})").arg(couples.join(u',')));
        registerStub(QStringLiteral("Level"), QStringLiteral("Scenes/NewScene/Level"),
                     QStringLiteral("import QtQuick\nimport Velmo.Platform\nScreen { name: \"Level\"; anchors.fill: parent }\n"));
        // The game screen's part that matters here: the player canvas it holds.
        registerStub(QStringLiteral("Gameplay"), QStringLiteral("Scenes/NewScene/Gameplay"),
                     QStringLiteral("import QtQuick\nimport Velmo.Platform\nimport Velmo.Players\n"
                                    "Screen { name: \"Gameplay\"; anchors.fill: parent\n"
                                    "  PlayerCanvas { id: playerCanvas; anchors.fill: parent } }\n"));
        if (setup.open)
            h.open(QStringLiteral("Player_New"));
    }

    void registerStub(const QString &name, const QString &path, const QString &qml)
    {
        const QString file = stubs.filePath(name + QStringLiteral("Stub.qml"));
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(qml.toUtf8());
        h.platform().screens().registerScreen(name, QUrl::fromLocalFile(file), path);
    }

    PlayerScreenManager *screen() const { return PlayerScreenManager::instance.data(); }

    // The rows that are not deleted, in screen order.
    QList<PlayerEntry *> rows() const { return screen() ? screen()->playerEntryList() : QList<PlayerEntry *>(); }

    PlayerEntry *row(const QString &name) const
    {
        for (auto *r : rows())
            if (r->thisPlayer && r->thisPlayer->strname == name)
                return r;
        return nullptr;
    }

    // Presses the control named `name` inside the panel drawn for `panel`
    // (where the list beneath may show the same name).
    bool pressIn(const PanelState *panel, const QString &name)
    {
        const QQuickItem *group = panelOf(h.window(), panel);
        for (QQuickItem *item : h.findAll(name))
            for (const QQuickItem *i = item; i && group; i = i->parentItem())
                if (i == group)
                    return h.pressItem(item);
        qWarning().noquote() << "no control named" << name << "on the panel";
        return false;
    }
    // Opens the partner picker of `player` and lets the fade end.
    bool openPartners(const QString &player, const QString &shownPartner)
    {
        if (!h.press(QStringLiteral("Partner of %1: %2").arg(player, shownPartner)))
            return false;
        h.step(0.25);
        return true;
    }
    PanelState *partnerPanel() const { return screen()->partnerPanelManager->thisGroup; }

    // The drawn row of the player named `name` ("new player" for an unnamed
    // one): the delegate of the list that holds its delete button.
    QQuickItem *rowItem(const QString &name) const
    {
        auto *view = listView();
        auto *content = view ? qvariant_cast<QQuickItem *>(view->property("contentItem")) : nullptr;
        for (QQuickItem *i = h.find(QStringLiteral("Delete ") + name); i && content; i = i->parentItem())
            if (i->parentItem() && i->parentItem()->parentItem() == content)
                return i;
        return nullptr;
    }

    // The list's scrolling viewport as drawn.
    QQuickItem *listView() const { return ui::findChildItem(h.window()->contentItem(), QStringLiteral("playerList")); }

    // The player-list file as read back; nullopt when there is none.
    std::optional<QList<PlayerPtr>> saved()
    {
        const auto text = h.platform().dataFolder().readText(GameData::PlayerListFile);
        if (!text)
            return std::nullopt;
        return JsonHelper::readBackList<PlayerPtr, QList<PlayerPtr>>(*text);
    }

    QStringList savedNames()
    {
        QStringList names;
        if (const auto list = saved())
            for (const auto &p : *list)
                names << p->strname;
        return names;
    }

    QTemporaryDir stubs;
    GameHarness h;
};

}  // namespace players_test
