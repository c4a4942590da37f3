// velmo: the game. `velmo --data-dir DIR --settings FILE`
#include "BenchProbe.h"
#include "GameWindow.h"
#include "Logging.h"
#include "Platform.h"
#include "VelmoPlugins.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velmo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5.1"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Velmo, a truth-or-dare party game"));
    cli.addHelpOption();
    cli.addVersionOption();
    QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Folder for preferences and game files."), QStringLiteral("DIR"));
    QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Settings file (INI)."), QStringLiteral("FILE"));
    QCommandLineOption pushOpen(QStringLiteral("push-notification"),
                                QStringLiteral("After start-up, hand the push client an opened notification whose additional data is this JSON object."),
                                QStringLiteral("JSON"));
    QCommandLineOption pushClick(QStringLiteral("push-click"), QStringLiteral("After start-up, hand the push client an in-app message click."), QStringLiteral("NAME"));
    cli.addOptions({dataDir, settings, pushOpen, pushClick});
    cli.process(app);

    PlatformOptions options;
    options.dataDir = cli.isSet(dataDir) ? cli.value(dataDir)
                                         : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (cli.isSet(settings)) {
        options.settingsFile = cli.value(settings);
    } else {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/velmo.ini");
        options.settingsFile = QFileInfo::exists(beside) ? beside : QStringLiteral(":/velmo.ini");
    }
    options.launchBrowsers = true;
    options.reallyQuit = true;
    Platform platform(options);

    GameWindow window(platform);
    const int width = platform.settings().value("window/width", "432").toInt();
    const int height = platform.settings().value("window/height", "936").toInt();
    if (!window.create(width, height))
        return 1;
    const auto benchProbe = BenchProbe::fromEnvironment(window.window(), platform.screens());
    platform.screens().openNow(QStringLiteral("Loader"));

    if (cli.isSet(pushOpen) || cli.isSet(pushClick)) {
        const QString data = cli.value(pushOpen), click = cli.value(pushClick);
        // Handed over a few seconds in, once the push client is set up.
        platform.clock().callAfter(4.0, [&platform, data, click] {
            if (!data.isEmpty())
                platform.push().deliverNotification(QJsonDocument::fromJson(data.toUtf8()).object().toVariantMap());
            if (!click.isEmpty())
                platform.push().deliverInAppClick(click);
        });
    }
    return app.exec();
}
