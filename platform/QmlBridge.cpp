#include "QmlBridge.h"
#include "Platform.h"
#include "RichText.h"

QmlBridge::QmlBridge(QObject *parent) : QObject(parent) {}

QString QmlBridge::language() const
{
    return Platform::current().localisation().currentLanguage();
}

QString QmlBridge::term(const QString &key) const
{
    return Platform::current().localisation().term(key);
}

QString QmlBridge::bold(const QString &text) const
{
    return richtext::boldOnly(text);
}

QString QmlBridge::literal(const QString &text) const
{
    return richtext::literal(text);
}
