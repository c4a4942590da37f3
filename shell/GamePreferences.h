#pragma once
// The preferences that screens show, typed: each is a property whose setter
// stores it and whose change signal fires whoever wrote the key, so every
// control bound to one (every sound switch, on every screen) agrees. The
// stored keys and values are the preferences store's: "zibsoundon" holds 1
// for on and 0 for off, the dates are "yyyy-MM-dd" texts.
//
// Any number of these may exist (the QML singleton of an engine, a member of
// a component): they all read and write the one store of the live platform.
#include "Preferences.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class GamePreferences : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The game's sounds are on: "zibsoundon" is 1, or absent.
    Q_PROPERTY(bool soundOn READ soundOn WRITE setSoundOn NOTIFY soundOnChanged)
    // The day the daily warning's OK was last pressed ("" before the first).
    Q_PROPERTY(QString dateLastWaring READ dateLastWaring WRITE setDateLastWaring NOTIFY dateLastWaringChanged)
    // The day the daily tip was last shown or closed ("" before the first).
    Q_PROPERTY(QString dateLastTips READ dateLastTips WRITE setDateLastTips NOTIFY dateLastTipsChanged)
public:
    explicit GamePreferences(QObject *parent = nullptr);

    bool soundOn() const;
    void setSoundOn(bool on);
    // Whether "zibsoundon" holds anything yet (a first start has nothing).
    bool soundStored() const;
    QString dateLastWaring() const;
    void setDateLastWaring(const QString &day);
    QString dateLastTips() const;
    void setDateLastTips(const QString &day);

signals:
    void soundOnChanged();
    void dateLastWaringChanged();
    void dateLastTipsChanged();

private:
    QPointer<Preferences> m_store;
};
