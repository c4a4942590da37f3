#pragma once
// The root item of a screen's QML layout; carries the screen's name and the
// sound its buttons make when pressed (none on a screen without sounds).
#include "AudioSource.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Screen : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // Played by the shared buttons of the screen (see ClickSound); the
    // screen's sound switch mutes it with the screen's other sources.
    Q_PROPERTY(AudioSource *tapSound READ tapSound WRITE setTapSound NOTIFY tapSoundChanged)
public:
    explicit Screen(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    QString name() const { return m_name; }
    void setName(const QString &n)
    {
        if (n == m_name)
            return;
        m_name = n;
        emit nameChanged();
    }
    AudioSource *tapSound() const { return m_tapSound; }
    void setTapSound(AudioSource *sound)
    {
        if (sound == m_tapSound)
            return;
        m_tapSound = sound;
        emit tapSoundChanged();
    }

    // The screen loader has started the screen's components: one that QML
    // makes from now on starts itself (see ScreenComponent).
    bool componentsStarted() const { return m_componentsStarted; }
    void setComponentsStarted() { m_componentsStarted = true; }

    // The screen an item is drawn on; null for an item outside any screen.
    static Screen *of(const QQuickItem *item)
    {
        for (auto *i = item; i; i = i->parentItem())
            if (auto *screen = qobject_cast<Screen *>(const_cast<QQuickItem *>(i)))
                return screen;
        return nullptr;
    }

signals:
    void nameChanged();
    void tapSoundChanged();

private:
    QString m_name;
    QPointer<AudioSource> m_tapSound;
    bool m_componentsStarted = false;
};
