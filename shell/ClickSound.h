#pragma once
// The one place a press sounds: the shared buttons (IconButton, ActionButton)
// call ClickSound.play(control, ownSound) from their own click handler, so a
// button laid out anywhere sounds without its screen naming it. A button
// with a sound of its own (like, dislike) plays that; any other plays the tap
// of the screen it is drawn on, and nothing on a screen without a tap.
#include "AudioSource.h"

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ClickSound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ClickSound(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void play(QQuickItem *control, AudioSource *ownSound = nullptr) const;
};
