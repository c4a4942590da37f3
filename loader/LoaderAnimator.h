#pragma once
// The animation controller of the loader screen. A trigger moves it to another
// pose: "ShowSecond" sets secondShown and runs `pose` from 0 to 1 on the
// platform clock, which the layout turns into the logo's second pose.
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class LoaderAnimator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool secondShown READ secondShown NOTIFY secondShownChanged)
    Q_PROPERTY(double pose READ pose NOTIFY poseChanged)
    Q_PROPERTY(double duration MEMBER m_duration NOTIFY durationChanged)
    Q_PROPERTY(QStringList triggers READ triggers NOTIFY triggered)
public:
    explicit LoaderAnimator(QObject *parent = nullptr) : QObject(parent) {}

    // The trigger that moves the logo into its second pose.
    static inline const QString ShowSecond = QStringLiteral("ShowSecond");

    // Fires a trigger; triggers the controller has no pose for are only recorded.
    Q_INVOKABLE void SetTrigger(const QString &name);

    bool secondShown() const { return m_secondShown; }
    double pose() const { return m_pose; }
    QStringList triggers() const { return m_triggers; }

signals:
    void secondShownChanged();
    void poseChanged();
    void durationChanged();
    void triggered(const QString &name);

private:
    void setPose(double p);

    bool m_secondShown = false;
    double m_pose = 0.0;
    double m_duration = 0.8;
    QStringList m_triggers;
};
