#pragma once
// One row of the avatar table as the loader screen's layout declares it: the
// small picture (lists, picker), the full-size picture and the disc colour.
// Pictures are app resources named by path without extension
// ("Avatars/Fox_small" is :/resources/Avatars/Fox_small.svg).
#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AvatarEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString picture MEMBER picture NOTIFY changed)
    Q_PROPERTY(QString fullPicture MEMBER fullPicture NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
public:
    explicit AvatarEntry(QObject *parent = nullptr) : QObject(parent) {}

    QString picture;
    QString fullPicture;
    QColor color;

signals:
    void changed();
};
