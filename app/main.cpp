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
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMO_VERSION));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Velmo, a truth-or-dare party game"));
    cli.addHelpOption();
    cli.addVersionOption();
    QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Folder for preferences and game files."), QStringLiteral("DIR"));
    QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Settings file (INI)."), QStringLiteral("FILE"));
    QCommandLineOption pushOpen(QStringLiteral("push-notification"),
                                QStringLiteral("Hand the push client an opened notification whose additional data is this JSON object; "
                                               "it reaches the game once the push client is set up."),
                                QStringLiteral("JSON"));
    QCommandLineOption pushClick(QStringLiteral("push-click"),
                                 QStringLiteral("Hand the push client an in-app message click with this click name."),
                                 QStringLiteral("NAME"));
    QCommandLineOption pushPermission(QStringLiteral("push-permission"),
                                      QStringLiteral("How the desktop push client answers the notification permission prompt: "
                                                     "yes (the default) or no."),
                                      QStringLiteral("yes|no"));
    cli.addOptions({dataDir, settings, pushOpen, pushClick, pushPermission});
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

    // The push client keeps these until the game has set it up.
    if (cli.isSet(pushPermission)) {
        const QString answer = cli.value(pushPermission);
        if (answer == QLatin1String("yes") || answer == QLatin1String("no"))
            platform.push().setPermissionAnswer(answer == QLatin1String("yes"));
        else
            qCWarning(lcPush) << "--push-permission takes yes or no, not" << answer << "- the prompt is answered yes";
    }
    if (cli.isSet(pushOpen)) {
        QJsonParseError error;
        const QJsonDocument data = QJsonDocument::fromJson(cli.value(pushOpen).toUtf8(), &error);
        if (data.isObject())
            platform.push().deliverNotification(data.object().toVariantMap());
        else
            qCWarning(lcPush) << "--push-notification needs a JSON object:" << error.errorString();
    }
    if (cli.isSet(pushClick))
        platform.push().deliverInAppClick(cli.value(pushClick));
    return app.exec();
}
