/*
 * Announces a quit request before optionally ending the application, and mutes objects through
 * their "muted" property.
 */
#include "AppControl.h"
#include "Logging.h"

#include <QCoreApplication>
#include <QVariant>

void AppControl::quit()
{
    qCInfo(lcScreens) << "app quits";
    m_quitRequested = true;
    emit quitting();
    if (m_reallyQuit)
        QCoreApplication::quit();
}

void AppControl::setMuted(QObject *audioSource, bool muted)
{
    // setProperty() also returns false for an undeclared property, which it then adds as a dynamic
    // one.
    if (audioSource && !audioSource->setProperty("muted", muted))
        qCWarning(lcScreens) << "object is no audio source" << audioSource;
}
