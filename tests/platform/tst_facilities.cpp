// Localisation, the push client record, browsers and the device settings.
#include "Browsers.h"
#include "Device.h"
#include "Localisation.h"
#include "PushClient.h"
#include "Settings.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

#ifndef Q_MOC_RUN  // moc takes "struct stat" for a class of its own
ino_t inode(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
#endif

// Turns each record into "call:key". A call without a key gives an empty second half, as in
// "endSetup:", so the order and the keys can be compared in one list.
QStringList callNames(const QJsonArray &calls)
{
    QStringList seen;
    for (const auto &c : calls)
        seen << c.toObject().value("call").toString() + ":" + c.toObject().value("key").toString();
    return seen;
}
}  // namespace

class TestFacilities : public QObject {
    Q_OBJECT
private slots:
    void localisationHasTheFiveLanguages()
    {
        QTemporaryDir dir;
        // Nothing has been stored in the new directory yet, so this also shows the language of a
        // first start.
        Localisation loc(dir.filePath("language.json"));
        QCOMPARE(loc.languages(), (QStringList{"English", "French", "German", "Italian", "Spanish"}));
        QCOMPARE(loc.currentLanguage(), QStringLiteral("English"));
    }

    void termsByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("English name") << "English" << "Settings/language support" << "English";
        QTest::newRow("French name") << "French" << "Settings/language support" << "French";
        QTest::newRow("Italian truth on the right") << "Italian" << "right zib" << "Verità";
        QTest::newRow("Spanish name") << "Spanish" << "Settings/language support" << "Spanish";
        QTest::newRow("Spanish truth on the left") << "Spanish" << "left zib" << "Verdad";
        QTest::newRow("German name") << "German" << "Settings/language support" << "German";
        QTest::newRow("German dare on the right") << "German" << "right zib" << "Pflicht";
        QTest::newRow("missing term") << "French" << "No/such term" << "";
        QTest::newRow("empty key") << "English" << "" << "";
    }
    void termsByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QTemporaryDir dir;
        Localisation loc(dir.filePath("language.json"));
        QVERIFY(loc.setCurrentLanguage(language));
        QCOMPARE(loc.term(key), text);
        // QCOMPARE treats a null and an empty QString as equal, so the rows with no text need this
        // check to show that term() returns an empty string and not a null one.
        QVERIFY(!loc.term(key).isNull());
    }

    void languageIsKeptAcrossStartsAndUnknownNamesIgnored()
    {
        QTemporaryDir dir;
        {
            Localisation loc(dir.filePath("language.json"));
            QVERIFY(loc.setCurrentLanguage("Italian"));
            // A refused name returns false and leaves the language set before it in place.
            QVERIFY(!loc.setCurrentLanguage("Klingon"));
            QCOMPARE(loc.currentLanguage(), QStringLiteral("Italian"));
        }
        // The first object is gone by now, so the language can only come from the file.
        Localisation again(dir.filePath("language.json"));
        QCOMPARE(again.currentLanguage(), QStringLiteral("Italian"));
    }

    // One JSON object per line, appended: earlier lines are never rewritten,
    // so the record file stays the same file and only grows at its end.
    void pushClientRecordsEveryCallInOrder()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("push-client.json");
        ino_t first = 0;
        QByteArray afterSetup;
        {
            PushClient push(file);
            push.beginSetup("app-id");
            push.endSetup();
            afterSetup = readFile(file);
            first = inode(file);
            push.sendTag("Version", "2.5.1");
            push.addTrigger("RateClicked", "1");
            push.deleteTag("iOS");
            bool answered = false;
            push.promptForPermission([&](bool) { answered = true; });
            QVERIFY(answered);
        }
        PushClient second(file);  // a second start appends
        for (int i = 0; i < 3000; ++i)
            second.addTrigger("TotalChallengeCount", QString::number(i + 1));
        second.sendTag("Soft", "0");
        QCOMPARE(inode(file), first);
        const QByteArray bytes = readFile(file);
        QVERIFY(bytes.startsWith(afterSetup));
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 6 + 3000 + 1 + 1);  // the last line ends with its line break
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(QJsonDocument::fromJson(lines.at(2)).object().value("value").toString(), QStringLiteral("2.5.1"));
        QCOMPARE(QJsonDocument::fromJson(lines.at(6 + 2999)).object().value("value").toString(), QStringLiteral("3000"));

        const QJsonArray calls = second.calls();
        QCOMPARE(calls.size(), 6 + 3000 + 1);
        QCOMPARE(callNames(calls).mid(0, 6), (QStringList{"beginSetup:", "endSetup:", "tag:Version", "trigger:RateClicked", "deleteTag:iOS", "permissionPrompt:"}));
        QCOMPARE(callNames(calls).last(), QStringLiteral("tag:Soft"));
    }

    // The array record of earlier versions becomes lines once; a line cut off
    // by a killed write is skipped and the next call starts a line of its own.
    void pushClientRecordOfEarlierFormsAndCutLines()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("push-client.json");
        QVERIFY(writeFile(file, "[\n    {\"call\": \"setup\", \"appId\": \"a\"},\n"
                          "    {\"call\": \"tag\", \"key\": \"Version\", \"value\": \"2.5.0\"}\n]"));
        {
            PushClient push(file);
            push.sendTag("Soft", "1");
            QCOMPARE(callNames(push.calls()), (QStringList{"setup:", "tag:Version", "tag:Soft"}));
        }
        QFile cut(file);
        QVERIFY(cut.open(QIODevice::Append));
        cut.write("{\"call\":\"tag\",\"ke");
        cut.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("1 unreadable lines"));
        PushClient again(file);
        again.deleteTag("iOS");
        QCOMPARE(callNames(again.calls()), (QStringList{"setup:", "tag:Version", "tag:Soft", "deleteTag:iOS"}));

        // An array record that does not read is kept aside, and a new record begins.
        QVERIFY(writeFile(file, "[{\"call\": \"setup\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept the unreadable .*push-client.json"));
        PushClient fresh(file);
        fresh.sendTag("Version", "2.5.1");
        QCOMPARE(callNames(fresh.calls()), QStringList{"tag:Version"});
        const QStringList kept = QDir(dir.path()).entryList({"push-client.json.unreadable-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(dir.filePath(kept.first())), QByteArray("[{\"call\": \"setup\""));
    }

    // A language file that does not read is logged, the game runs in the
    // fallback language, and the file is kept aside when a language is set.
    void unreadableLanguageFileIsLoggedAndKeptAside()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("language.json");
        QVERIFY(writeFile(file, "{\"language\": \"Ital"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable file .*language.json"));
        Localisation loc(file);
        QCOMPARE(loc.currentLanguage(), QStringLiteral("English"));
        QCOMPARE(readFile(file), QByteArray("{\"language\": \"Ital"));
        QVERIFY(loc.setCurrentLanguage("French"));
        const QStringList kept = QDir(dir.path()).entryList({"language.json.unreadable-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(Localisation(file).currentLanguage(), QStringLiteral("French"));

        // A language the table does not hold is named in the log.
        QVERIFY(writeFile(file, R"({"language":"Klingon"})"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stored language .*Klingon"));
        QCOMPARE(Localisation(file).currentLanguage(), QStringLiteral("English"));
    }

    void pushClientHandsOverNotifications()
    {
        // What is handed over before the end of set-up arrives at its end.
        QTemporaryDir dir;
        PushClient push(dir.filePath("push-client.json"));
        // Optional, so that "nothing delivered yet" differs from a notification with an empty map.
        std::optional<QVariantMap> got;
        QStringList clicks;
        // The two early deliveries differ in order: this one comes before set-up begins and before
        // a handler exists, the click below after its handler is set. Both have to wait for
        // endSetup().
        push.deliverNotification(QVariantMap{{"action", "rateapp"}});
        push.beginSetup("id");
        push.handleNotificationOpened([&](const std::optional<QVariantMap> &d, const QString &, const QString &) { got = d; });
        push.handleInAppMessageClicked([&](const QString &name) { clicks << name; });
        push.deliverInAppClick("early");
        QVERIFY(!got && clicks.isEmpty());
        push.endSetup();
        QVERIFY(got);
        QCOMPARE(got->value("action").toString(), QStringLiteral("rateapp"));
        QCOMPARE(clicks, QStringList{"early"});
        // After set-up there is no holding back: the click reaches the handler within the call,
        // and the early one is not delivered again.
        push.deliverInAppClick("contactus");
        QCOMPARE(clicks, (QStringList{"early", "contactus"}));
    }

    void pushClientAnswersThePermissionPrompt()
    {
        QTemporaryDir dir;
        PushClient push(dir.filePath("push-client.json"));
        QList<bool> answers;
        // No answer has been set yet, so this prompt gets the default, which is acceptance.
        // setPermissionAnswer() changes the answer for the prompt that follows.
        push.promptForPermission([&](bool accepted) { answers << accepted; });
        push.setPermissionAnswer(false);
        push.promptForPermission([&](bool accepted) { answers << accepted; });
        QCOMPARE(answers, (QList<bool>{true, false}));
        QCOMPARE(push.calls().at(1).toObject().value("answer").toBool(), false);
    }

    void browsersRecordWhatTheyOpen()
    {
        Browsers b(false);
        // The address holds lower-case percent escapes. It must be recorded exactly as given,
        // neither decoded nor with its escapes put in upper case.
        b.openInApp("http://127.0.0.1:1/support/x/Zo%c3%ab", "Orvane Support");
        b.openSystem("http://127.0.0.1:1/store");
        QCOMPARE(b.opened().size(), 2);
        QVERIFY(b.opened().at(0).inApp);
        QCOMPARE(b.opened().at(0).title, QStringLiteral("Orvane Support"));
        QCOMPARE(b.opened().at(0).address, QStringLiteral("http://127.0.0.1:1/support/x/Zo%c3%ab"));
        QVERIFY(!b.opened().at(1).inApp);
    }

    void deviceComesFromTheSettings()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("s.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[device]\npreset=tablet\nmodel=Test Pad\n");
        // Closing flushes QFile's buffer, so the settings are on disk before they are read by name
        // below.
        f.close();
        const DeviceInfo d = deviceFromSettings(Settings(f.fileName()));
        // The width comes from the tablet preset, while the model is given by its own key beside
        // it.
        QCOMPARE(d.widthPx, 1600);
        QCOMPARE(d.model, QStringLiteral("Test Pad"));
        // Settings without a file give the default device, 1080 pixels wide.
        QCOMPARE(deviceFromSettings(Settings()).widthPx, 1080);
    }
};

QTEST_GUILESS_MAIN(TestFacilities)
#include "tst_facilities.moc"
