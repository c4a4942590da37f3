#pragma once
// What QML layouts may ask of the platform: localised terms for the fixed
// texts of a layout, text that renders only <b>/</b> or nothing at all, and
// the name of a screen that was asked for but is not built.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QmlBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Velmo)
    QML_SINGLETON
    Q_PROPERTY(QString language READ language CONSTANT)
    // The name asked for last when no such screen is built ("" otherwise).
    Q_PROPERTY(QString missingScreen READ missingScreen NOTIFY missingScreenChanged)
public:
    explicit QmlBridge(QObject *parent = nullptr);
    QString language() const;
    QString missingScreen() const;
    Q_INVOKABLE QString term(const QString &key) const;
    Q_INVOKABLE QString bold(const QString &text) const;
    Q_INVOKABLE QString literal(const QString &text) const;

signals:
    void missingScreenChanged();
};
