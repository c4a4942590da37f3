#pragma once
// The sounds of the game's moments: the truth or the dare revealed, a new
// turn, the end of a challenge's countdown. Each plays one audio source of the
// screen layout, which the screen's sound switch mutes and unmutes. Taps,
// likes and dislikes are sounded by ClickSound on their buttons.
#include "AudioSource.h"
#include "ContentPanelManager.h"
#include "GameplayManager.h"
#include "ScreenComponent.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class GameSounds : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameplayManager *game MEMBER game NOTIFY referencesChanged)
    Q_PROPERTY(ContentPanelManager *content MEMBER content NOTIFY referencesChanged)
    Q_PROPERTY(AudioSource *truthSound MEMBER truthSound NOTIFY referencesChanged)
    Q_PROPERTY(AudioSource *dareSound MEMBER dareSound NOTIFY referencesChanged)
    Q_PROPERTY(AudioSource *turnSound MEMBER turnSound NOTIFY referencesChanged)
    Q_PROPERTY(AudioSource *countdownSound MEMBER countdownSound NOTIFY referencesChanged)
public:
    explicit GameSounds(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    QPointer<GameplayManager> game;
    QPointer<ContentPanelManager> content;
    QPointer<AudioSource> truthSound;
    QPointer<AudioSource> dareSound;
    QPointer<AudioSource> turnSound;
    QPointer<AudioSource> countdownSound;

    // The end of the challenge panel's countdown (its countdownFinished()).
    Q_INVOKABLE void CountdownEnded();

signals:
    void referencesChanged();

protected:
    void created() override;

private:
    static void play(AudioSource *source);
};
