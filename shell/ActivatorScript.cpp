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
    if (m_awake)
        return;
    m_awake = true;
    emit awakeChanged();
}
