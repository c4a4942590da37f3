#include "GameData.h"
#include "JsonHelper.h"
#include "Logging.h"
#include "Platform.h"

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
        if (auto stored = JsonHelper::readBackList<QString, QList<QString>>(prefs.getString(SessionListKey)))
            sessions = std::move(*stored);
        else
            qCWarning(lcStore) << "start times unreadable, starting a new list";
    }
    sessions.append(Platform::current().localTime().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    prefs.setString(SessionListKey, JsonHelper::ToJson(sessions));
}

bool GameData::SavePlayers()
{
    if (!s.PlayerList) {
        qCWarning(lcStore) << "no player list to save";
        return false;
    }
    return Platform::current().dataFolder().writeText(PlayerListFile, JsonHelper::ToJson(*s.PlayerList));
}

void GameData::LoadPlayerList()
{
    s.PlayerList = std::make_shared<QList<PlayerPtr>>();
    const auto &folder = Platform::current().dataFolder();
    if (!folder.exists(PlayerListFile))
        return;
    const auto text = folder.readText(PlayerListFile);
    if (!text) {
        qCWarning(lcStore) << "player list unreadable" << folder.filePath(PlayerListFile);
        return;
    }
    if (auto players = JsonHelper::readBackList<PlayerPtr, QList<PlayerPtr>>(*text))
        *s.PlayerList = std::move(*players);
}

void GameData::resetForTests()
{
    s = GameDataState{};
}
