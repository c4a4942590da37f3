/*
 * Holds one weakly referenced game object with its callback, and runs the callback while that
 * object is live.
 */
#include "GameLink.h"
#include "Ui.h"

#include <QPointer>

namespace OwnQuestionGameLink {
namespace {
QPointer<QObject> g_game;
std::function<void()> g_reload;
}  // namespace

void registerGame(QObject *game, std::function<void()> reload)
{
    g_game = game;
    g_reload = std::move(reload);
}

bool gameIsLive()
{
    // An empty callback also counts as not live, so reloadGame never calls an empty function.
    return g_game && !ui::isRemoved(g_game) && g_reload;
}

void reloadGame()
{
    if (gameIsLive())
        g_reload();
}

}  // namespace OwnQuestionGameLink
