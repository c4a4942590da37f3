// Localisation, the push client record, browsers and the device settings.
#include "Browsers.h"
#include "Device.h"
#include "Localisation.h"
#include "PushClient.h"
#include "Settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

class TestFacilities : public QObject {
    Q_OBJECT
private slots:
    void localisationHasTheFiveLanguages()
    {
        QTemporaryDir dir;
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
        QVERIFY(!loc.term(key).isNull());
    }

    void languageIsKeptAcrossStartsAndUnknownNamesIgnored()
    {
        QTemporaryDir dir;
        {
            Localisation loc(dir.filePath("language.json"));
            QVERIFY(loc.setCurrentLanguage("Italian"));
            QVERIFY(!loc.setCurrentLanguage("Klingon"));
            QCOMPARE(loc.currentLanguage(), QStringLiteral("Italian"));
        }
        Localisation again(dir.filePath("language.json"));
        QCOMPARE(again.currentLanguage(), QStringLiteral("Italian"));
    }

    void pushClientRecordsEveryCallInOrder()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("push-client.json");
        {
            PushClient push(file);
            push.setup("app-id", nullptr, nullptr);
            push.sendTag("Version", "2.5.1");
            push.addTrigger("RateClicked", "1");
            push.deleteTag("iOS");
            bool answered = false;
            push.promptForPermission([&](bool) { answered = true; });
            QVERIFY(answered);
        }
        PushClient second(file);  // a second start appends
        second.sendTag("Soft", "0");
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonArray calls = QJsonDocument::fromJson(f.readAll()).array();
        QStringList seen;
        for (const auto &c : calls)
            seen << c.toObject().value("call").toString() + ":" + c.toObject().value("key").toString();
        QCOMPARE(seen, (QStringList{"setup:", "tag:Version", "trigger:RateClicked", "deleteTag:iOS", "permissionPrompt:", "tag:Soft"}));
        QCOMPARE(calls.at(1).toObject().value("value").toString(), QStringLiteral("2.5.1"));
    }

    void pushClientHandsOverNotifications()
    {
        QTemporaryDir dir;
        PushClient push(dir.filePath("push-client.json"));
        QVariantMap got;
        QString click;
        push.setup("id", [&](const QVariantMap &d, const QString &, const QString &) { got = d; },
                   [&](const QString &name) { click = name; });
        push.deliverNotification({{"action", "rateapp"}});
        push.deliverInAppClick("contactus");
        QCOMPARE(got.value("action").toString(), QStringLiteral("rateapp"));
        QCOMPARE(click, QStringLiteral("contactus"));
    }

    void browsersRecordWhatTheyOpen()
    {
        Browsers b(false);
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
        f.close();
        const DeviceInfo d = deviceFromSettings(Settings(f.fileName()));
        QCOMPARE(d.widthPx, 1600);
        QCOMPARE(d.model, QStringLiteral("Test Pad"));
        QCOMPARE(deviceFromSettings(Settings()).widthPx, 1080);
    }
};

QTEST_GUILESS_MAIN(TestFacilities)
#include "tst_facilities.moc"
