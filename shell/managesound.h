#pragma once
// The sound switch: a button whose picture says whether the game's sounds are
// on, and the audio sources of its screen that it mutes and unmutes. The
// state is kept in the preference "zibsoundon" (1 on, 0 off); every switch
// reads it when its screen starts, and a press on one switch is followed by
// every other live switch, so two switches never disagree.
#include "AudioSource.h"
#include "ScreenComponent.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class managesound : public ScreenComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(Managesound)
    Q_PROPERTY(QUrl spriteon MEMBER spriteon NOTIFY referencesChanged)
    Q_PROPERTY(QUrl spriteoff MEMBER spriteoff NOTIFY referencesChanged)
    Q_PROPERTY(QQmlListProperty<AudioSource> objsound READ objsoundList NOTIFY referencesChanged)
    // The control that presses the switch.
    Q_PROPERTY(QQuickItem *button MEMBER button NOTIFY referencesChanged)

    Q_PROPERTY(bool sound READ sound NOTIFY soundChanged)
    // The picture the switch shows: spriteon or spriteoff.
    Q_PROPERTY(QUrl picture READ picture NOTIFY soundChanged)
public:
    explicit managesound(QQuickItem *parent = nullptr);
    ~managesound() override;

    static inline const QString SoundKey = QStringLiteral("zibsoundon");

    QUrl spriteon;
    QUrl spriteoff;
    QPointer<QQuickItem> button;
    QList<AudioSource *> objsound;

    bool sound() const { return m_sound; }
    QUrl picture() const { return m_sound ? spriteon : spriteoff; }

    Q_INVOKABLE void clicksound();

signals:
    void referencesChanged();
    void soundChanged();

protected:
    void created() override;
    void firstRun() override;

private:
    QQmlListProperty<AudioSource> objsoundList() { return {this, &objsound}; }
    // Shows the picture of `sound` and mutes or unmutes every source.
    void apply(bool sound);

    bool m_sound = true;
};
