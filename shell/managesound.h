#pragma once
// The sound switch: a button whose picture says whether the game's sounds are
// on, and the audio sources of its screen that it mutes and unmutes. Its state
// is the typed preference "zibsoundon" (GamePreferences.soundOn): a press
// stores the other state there, and every switch, on this screen or another,
// follows the stored value, so two switches never disagree.
#include "AudioSource.h"
#include "GamePreferences.h"
#include "ScreenComponent.h"
#include "ShellKeys.h"

#include <QList>
#include <QQmlListProperty>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class managesound : public ScreenComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(Managesound)
    Q_PROPERTY(QUrl spriteon MEMBER spriteon NOTIFY referencesChanged)
    Q_PROPERTY(QUrl spriteoff MEMBER spriteoff NOTIFY referencesChanged)
    Q_PROPERTY(QQmlListProperty<AudioSource> objsound READ objsoundList NOTIFY referencesChanged)

    Q_PROPERTY(bool sound READ sound NOTIFY soundChanged)
    // The picture the switch shows: spriteon or spriteoff.
    Q_PROPERTY(QUrl picture READ picture NOTIFY soundChanged)
public:
    explicit managesound(QQuickItem *parent = nullptr);

    static inline const QString &SoundKey = ShellKeys::SoundOn;

    QUrl spriteon;
    QUrl spriteoff;
    QList<AudioSource *> objsound;

    bool sound() const { return m_preferences.soundOn(); }
    QUrl picture() const { return sound() ? spriteon : spriteoff; }

    // The switch's press: the other state is stored and shown.
    Q_INVOKABLE void clicksound();

signals:
    void referencesChanged();
    void soundChanged();

protected:
    void firstRun() override;

private:
    QQmlListProperty<AudioSource> objsoundList() { return {this, &objsound}; }
    // Mutes or unmutes every source as the stored state says.
    void apply();

    GamePreferences m_preferences;
};
