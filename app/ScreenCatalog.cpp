#include "ScreenCatalog.h"
#include "ScreenLoader.h"

#include <QUrl>

void registerGameScreens(ScreenLoader &loader)
{
    const auto qml = [](const char *module, const char *file) {
        return QUrl(QStringLiteral("qrc:/qt/qml/Velmo/%1/%2").arg(QLatin1String(module), QLatin1String(file)));
    };
    loader.registerScreen("Loader", qml("Loader", "LoaderScreen.qml"), "Scenes/NewScene/Loader");
    loader.registerScreen("Player_New", qml("Players", "PlayerNewScreen.qml"), "Scenes/NewScene/Player_New");
    loader.registerScreen("Level", qml("Categories", "LevelScreen.qml"), "Scenes/NewScene/Level");
    loader.registerScreen("Gameplay", qml("Gameplay", "GameplayScreen.qml"), "Scenes/NewScene/Gameplay");
    // "LevelSelection" was the category choice of the earlier screens; a push
    // action still names it, so it opens today's category screen.
    loader.registerAlias("LevelSelection", "Level");
}
