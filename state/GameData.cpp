#include "GameData.h"
#include "JsonHelper.h"
#include "JsonMapper.h"
#include "Logging.h"
#include "Platform.h"

#include <QFileInfo>

QString GameData::GetAppUrl()
{
    return Platform::exists() ? Platform::current().settings().storeUrl() : QString();
}

QString GameData::SessionsList()
{
    return Platform::current().preferences().getString(SessionListKey);
}

void GameData::NewSessionStarting()
{
    auto &prefs = Platform::current().preferences();
    QList<QString> sessions;
    if (prefs.hasKey(SessionListKey)) {
        // A value that does not read costs only the earlier entries: `sessions` stays empty, and
        // the write below replaces the value with this start alone.
        if (auto stored = JsonHelper::readBackList<QString, QList<QString>>(prefs.getString(SessionListKey)))
            sessions = std::move(*stored);
        else
            qCWarning(lcStore) << "start times unreadable, starting a new list";
    }
    sessions.append(Platform::current().localTime().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    prefs.setString(SessionListKey, JsonHelper::ToJson(sessions));
}

PlayerPtr GameData::PartnerOf(const PlayerPtr &player)
{
    if (!s.PlayerList || !s.PlayerList->contains(player))
        return nullptr;
    return s.partners.of(player);
}

void GameData::SetPartner(const PlayerPtr &player, const PlayerPtr &partner)
{
    s.partners.mark(player, partner);
}

namespace {
void savePartners(Partners &partners, const QList<PlayerPtr> &players)
{
    auto &prefs = Platform::current().preferences();
    partners.keepOnly(players);
    if (partners.isEmpty()) {
        if (prefs.hasKey(GameData::PartnersKey))
            prefs.deleteKey(GameData::PartnersKey);
        return;
    }
    const QString text = partners.toText(players);
    if (prefs.getString(GameData::PartnersKey) != text)
        prefs.setString(GameData::PartnersKey, text);
}
}  // namespace

bool GameData::SavePlayers()
{
    if (!s.PlayerList) {
        qCWarning(lcStore) << "no player list to save";
        return false;
    }
    const bool written = Platform::current().dataFolder().writeText(PlayerListFile, JsonHelper::ToJson(*s.PlayerList));
    // The partners name players by their place in the file: they follow it.
    if (written)
        savePartners(s.partners, *s.PlayerList);
    return written;
}

namespace {
// The players of a player-list text, or nullopt with the reason when the text
// is not a list of player objects. Elements that are not players are left out
// and named in `dropped`.
std::optional<QList<PlayerPtr>> readPlayers(const QString &text, QString *why, int *dropped)
{
    // The list becomes the value of a known key, so one lookup below finds it and can tell a list
    // from other JSON.
    const QString wrapped = QStringLiteral("{ \"array\": ") + JsonHelper::stripArrayWrapper(text) + QStringLiteral("}");
    QString error;
    const auto json = JsonMapper::parse(wrapped, &error);
    if (!json) {
        *why = error;
        return std::nullopt;
    }
    const auto array = json->find("array");
    if (array == json->end() || !array->is_array()) {
        *why = QStringLiteral("no list of players");
        return std::nullopt;
    }
    QList<PlayerPtr> players;
    for (const auto &element : *array) {
        // end() stands for "no name". An object without strname is kept, as is one with a null
        // name; a number as strname drops the element before fromJson sees it.
        const auto name = element.is_object() ? element.find("strname") : element.end();
        if (!element.is_object() || (name != element.end() && !name->is_string() && !name->is_null())) {
            ++*dropped;
            continue;
        }
        auto player = std::make_shared<ZibClass::Player>();
        JsonMapper::fromJson(element, *player);
        players.append(player);
    }
    return players;
}
}  // namespace

void GameData::LoadPlayerList()
{
    s.PlayerList = std::make_shared<QList<PlayerPtr>>();
    s.partners = Partners();
    const auto &folder = Platform::current().dataFolder();
    if (!folder.exists(PlayerListFile)) {
        // Something that is no file (a folder) stands in its place: like an
        // unreadable file, it is logged and kept aside at the next save.
        if (const QString path = folder.filePath(PlayerListFile); !path.isEmpty() && QFileInfo::exists(path))
            folder.markUnreadable(PlayerListFile, QStringLiteral("not a file"));
        return;
    }
    const auto text = folder.readText(PlayerListFile);
    if (!text) {
        folder.markUnreadable(PlayerListFile, QStringLiteral("cannot be opened"));
        return;
    }
    if (text->trimmed().isEmpty()) {
        qCWarning(lcStore) << "the player list" << folder.filePath(PlayerListFile) << "is empty";
        return;
    }
    QString why;
    int dropped = 0;
    auto players = readPlayers(*text, &why, &dropped);
    if (!players) {
        // The group starts without players; the file is kept aside at the next save.
        folder.markUnreadable(PlayerListFile, why);
        return;
    }
    if (dropped > 0)
        folder.markUnreadable(PlayerListFile, QStringLiteral("%1 elements are no players").arg(dropped));
    *s.PlayerList = std::move(*players);
    s.partners = Partners::fromText(Platform::current().preferences().getString(PartnersKey), *s.PlayerList);
}

void GameData::resetForTests()
{
    s = GameDataState{};
}
