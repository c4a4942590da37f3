#pragma once
// What QML layouts may ask of the platform: localised terms for the fixed
// texts of a layout, and text that renders only <b>/</b> or nothing at all.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QmlBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Velmo)
    QML_SINGLETON
    Q_PROPERTY(QString language READ language CONSTANT)
public:
    explicit QmlBridge(QObject *parent = nullptr);
    QString language() const;
    Q_INVOKABLE QString term(const QString &key) const;
    Q_INVOKABLE QString bold(const QString &text) const;
    Q_INVOKABLE QString literal(const QString &text) const;
};
