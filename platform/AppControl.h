#pragma once
// Quitting the app, and muting audio sources.
#include <QObject>

class AppControl : public QObject {
    Q_OBJECT
public:
    explicit AppControl(bool reallyQuit, QObject *parent = nullptr) : QObject(parent), m_reallyQuit(reallyQuit) {}
    void quit();
    bool quitRequested() const { return m_quitRequested; }
    // Mutes or unmutes an audio source (any object with a "muted" property).
    static void setMuted(QObject *audioSource, bool muted);

signals:
    void quitting();

private:
    bool m_reallyQuit;
    bool m_quitRequested = false;
};
