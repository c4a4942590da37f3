// The language of a start on the real loader against the reference services:
// a first start (no language stored) comes up in the system's language when
// the game has it and in English otherwise, and keeps it; a stored language
// always wins over the system's.
#include "GameData.h"
#include "GameHarness.h"
#include "ServicesProcess.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kPlayerNew = QStringLiteral("Player_New");

QString storedLanguage(const QString &dataDir)
{
    QFile f(dataDir + QStringLiteral("/language.json"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<none>");
    return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("language")).toString();
}
}  // namespace

class TestFirstLanguage : public QObject {
    Q_OBJECT

    ServicesProcess m_services;

    GameHarness::Options start(const QString &locale, const QString &stored, const QString &dataDir)
    {
        GameHarness::Options o;
        o.servicesBase = m_services.baseUrl();
        o.device.locale = locale;
        o.language = stored;
        o.dataDir = dataDir;
        return o;
    }

private slots:
    void initTestCase() { QVERIFY2(m_services.start(), qPrintable(m_services.errorString())); }
    void init() { GameData::resetForTests(); }

    // From the loader to the player list: the loader's own texts, the content
    // it asks for and the player list, all in the language of the start.
    void startRunsInItsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");  // "" for none
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstCategory");
        QTest::addColumn<QString>("title");
        QTest::newRow("German system, nothing stored") << "de_DE" << "" << "German" << "Aufwärmrunde" << "Wer spielt mit?";
        QTest::newRow("Canadian French system, nothing stored") << "fr_CA" << "" << "French" << "Échauffement" << "Qui joue\u00A0?";
        QTest::newRow("Brazilian Portuguese system, nothing stored") << "pt_BR" << "" << "English" << "Warm-up" << "Who's playing?";
        QTest::newRow("German system, English stored") << "de_DE" << "English" << "English" << "Warm-up" << "Who's playing?";
        QTest::newRow("Brazilian Portuguese system, Italian stored") << "pt_BR" << "Italian" << "Italian" << "Riscaldamento" << "Chi gioca?";
    }
    void startRunsInItsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(QString, language);
        QFETCH(QString, firstCategory);
        QFETCH(QString, title);
        QTemporaryDir data;
        GameHarness h(start(locale, stored, data.path()));
        QVERIFY(h.open(QStringLiteral("Loader")));
        QCOMPARE(h.platform().localisation().currentLanguage(), language);
        const QString loading = h.platform().localisation().term(QStringLiteral("Loader/progress"));
        QVERIFY2(h.find(loading), qPrintable(h.accessibleNames().join(QStringLiteral(" | "))));
        QVERIFY(h.runUntil([&] { return h.screenName() == kPlayerNew; }, 60.0, 30000));
        QVERIFY(GameData::levels() && !GameData::levels()->isEmpty());
        QCOMPARE(GameData::levels()->first()->name, firstCategory);
        QVERIFY2(h.find(title), qPrintable(h.accessibleNames().join(QStringLiteral(" | "))));
        QCOMPARE(storedLanguage(data.path()), language);
    }

    // The language a first start took holds on the next start, whatever the
    // system's language has become meanwhile.
    void firstStartsLanguageIsKept()
    {
        QTemporaryDir data;
        {
            GameHarness first(start(QStringLiteral("es_MX"), QString(), data.path()));
            QCOMPARE(first.platform().localisation().currentLanguage(), QStringLiteral("Spanish"));
        }
        GameHarness next(start(QStringLiteral("de_DE"), QString(), data.path()));
        QCOMPARE(next.platform().localisation().currentLanguage(), QStringLiteral("Spanish"));
        QVERIFY(next.open(QStringLiteral("Loader")));
        QVERIFY(next.runUntil([&] { return next.screenName() == kPlayerNew; }, 60.0, 30000));
        QVERIFY(next.find(QStringLiteral("¿Quién juega?")));
    }
};

VELMO_TEST_MAIN(TestFirstLanguage)
#include "tst_first_language.moc"
