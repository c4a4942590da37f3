#pragma once
// The root item of a screen's QML layout; carries the screen's name.
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Screen : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
public:
    explicit Screen(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    QString name() const { return m_name; }
    void setName(const QString &n)
    {
        if (n == m_name)
            return;
        m_name = n;
        emit nameChanged();
    }
signals:
    void nameChanged();

private:
    QString m_name;
};
