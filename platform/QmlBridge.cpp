/*
 * Passes questions from QML on to the live platform and the rich text helpers, and keeps no state
 * of its own.
 */
#include "QmlBridge.h"
#include "Platform.h"
#include "RichText.h"
#include "ScreenLoader.h"

QmlBridge::QmlBridge(QObject *parent) : QObject(parent)
{
    // The connection is tried only here, so a platform built after the bridge does not announce
    // its screens through it.
    if (Platform::exists())
        connect(&Platform::current().screens(), &ScreenLoader::screenOpened, this, &QmlBridge::missingScreenChanged);
}

QString QmlBridge::language() const
{
    return Platform::current().localisation().currentLanguage();
}

QString QmlBridge::missingScreen() const
{
    // Answers even without a platform, unlike language() and term(), which need a live one.
    return Platform::exists() ? Platform::current().screens().missingName() : QString();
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
