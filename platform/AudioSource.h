#pragma once
// An audio source of a screen layout: one named sound effect (see Sound) that
// the screen's code plays and its sound switch mutes and unmutes. A muted
// source plays nothing.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AudioSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The effect's name: "tap" plays :/resources/Sounds/tap.wav.
    Q_PROPERTY(QString sound READ sound WRITE setSound NOTIFY soundChanged)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
public:
    explicit AudioSource(QObject *parent = nullptr) : QObject(parent) {}

    QString sound() const { return m_sound; }
    bool muted() const { return m_muted; }
    void setMuted(bool muted);
    void setSound(const QString &sound);

    Q_INVOKABLE void play();

signals:
    void soundChanged();
    void mutedChanged();

private:
    QString m_sound;
    bool m_muted = false;
};
