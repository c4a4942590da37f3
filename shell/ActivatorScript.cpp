/*
 * The first run starts a coroutine that waits Delay seconds and then makes each non-null listed
 * item visible.
 */
#include "ActivatorScript.h"

void ActivatorScript::firstRun()
{
    routine::launch(wakeUpLater());
}

routine::Task ActivatorScript::wakeUpLater()
{
    co_await routine::wait(this, Delay);
    WakeUp();
}

void ActivatorScript::WakeUp()
{
    for (QQuickItem *item : std::as_const(obj))
        if (item)
            item->setVisible(true);
}
