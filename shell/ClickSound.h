#pragma once
// Plays an audio source whenever one of its controls is pressed (the tap of
// a screen's buttons). It listens to the controls' clicked() signal beside the
// handlers game code binds, so rebinding those never drops the sound.
#include "AudioSource.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class ClickSound : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AudioSource *source MEMBER source NOTIFY referencesChanged)
    Q_PROPERTY(QQmlListProperty<QObject> controls READ controlList NOTIFY referencesChanged)
public:
    explicit ClickSound(QObject *parent = nullptr) : QObject(parent) {}

    QPointer<AudioSource> source;
    QList<QObject *> controls;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void referencesChanged();

private slots:
    void pressed();

private:
    QQmlListProperty<QObject> controlList() { return {this, &controls}; }
};
