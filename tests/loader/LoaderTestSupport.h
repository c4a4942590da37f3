#pragma once
// Small helpers of the loader tests: a bare platform (no window) on a fresh
// data folder, and the push client's record as readable lines.
#include "GameHarness.h"
#include "Platform.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

struct BarePlatform {
    explicit BarePlatform(const DeviceInfo &device = DeviceInfo::phone(), const QString &language = QStringLiteral("English"),
                          const QString &folder = {})
    {
        path = folder.isEmpty() ? tmp.path() : folder;
        QFile lang(path + QStringLiteral("/language.json"));
        if (lang.open(QIODevice::WriteOnly | QIODevice::Truncate))
            lang.write(QStringLiteral("{\"language\":\"%1\"}").arg(language).toUtf8());
        lang.close();
        PlatformOptions o;
        o.dataDir = path;
        o.settingsFile = writeTestSettings(path, QStringLiteral("http://127.0.0.1:9"));
        o.virtualClock = true;
        o.seed = 3;
        o.device = device;
        platform = std::make_unique<Platform>(o);
    }
    Platform &operator*() { return *platform; }
    Platform *operator->() { return platform.get(); }

    QTemporaryDir tmp;
    QString path;
    std::unique_ptr<Platform> platform;
};

// "trigger Key=1", "tag Key=1", "deleteTag Key", "setup appId", ... in order.
inline QStringList pushLines(const QJsonArray &calls)
{
    QStringList out;
    for (const auto &v : calls) {
        const QJsonObject o = v.toObject();
        const QString call = o.value(QStringLiteral("call")).toString();
        if (o.contains(QStringLiteral("value")))
            out << call + u' ' + o.value(QStringLiteral("key")).toString() + u'=' + o.value(QStringLiteral("value")).toString();
        else if (o.contains(QStringLiteral("key")))
            out << call + u' ' + o.value(QStringLiteral("key")).toString();
        else
            out << call;
    }
    return out;
}

inline QStringList pushLines(const QString &recordFile)
{
    return pushLines(PushClient::readRecord(recordFile));
}

// The tags, deleted tags and triggers among the calls, without the client's set-up.
inline QStringList tagLines(const QJsonArray &calls)
{
    QStringList out;
    for (const QString &line : pushLines(calls))
        if (line.startsWith(QLatin1String("tag ")) || line.startsWith(QLatin1String("deleteTag "))
            || line.startsWith(QLatin1String("trigger ")))
            out << line;
    return out;
}
