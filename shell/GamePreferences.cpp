#include "GamePreferences.h"
#include "Platform.h"
#include "ShellKeys.h"

GamePreferences::GamePreferences(QObject *parent) : QObject(parent)
{
    if (!Platform::exists())
        return;
    m_store = &Platform::current().preferences();
    connect(m_store, &Preferences::changed, this, [this](const QString &key) {
        if (key == ShellKeys::SoundOn)
            emit soundOnChanged();
        else if (key == ShellKeys::WarningShownDate)
            emit dateLastWaringChanged();
        else if (key == ShellKeys::TipShownDate)
            emit dateLastTipsChanged();
    });
}

bool GamePreferences::soundOn() const
{
    // Only 1 is on; any other stored value counts as off.
    return !m_store || !m_store->hasKey(ShellKeys::SoundOn) || m_store->getInt(ShellKeys::SoundOn) == 1;
}

void GamePreferences::setSoundOn(bool on)
{
    if (m_store)
        m_store->setInt(ShellKeys::SoundOn, on ? 1 : 0);
}

bool GamePreferences::soundStored() const
{
    return m_store && m_store->hasKey(ShellKeys::SoundOn);
}

QString GamePreferences::dateLastWaring() const
{
    return m_store ? m_store->getString(ShellKeys::WarningShownDate) : QString();
}

void GamePreferences::setDateLastWaring(const QString &day)
{
    if (m_store)
        m_store->setString(ShellKeys::WarningShownDate, day);
}

QString GamePreferences::dateLastTips() const
{
    return m_store ? m_store->getString(ShellKeys::TipShownDate) : QString();
}

void GamePreferences::setDateLastTips(const QString &day)
{
    if (m_store)
        m_store->setString(ShellKeys::TipShownDate, day);
}
