// The shared screen helpers: localised terms, the rating page and the support
// page with the cleaned and escaped device text.
#include "LoaderTestSupport.h"
#include "SpecialText.h"

#include <QTest>

class TestSpecialHelpers : public QObject {
    Q_OBJECT
private slots:
    void locText_data();
    void locText();
    void escape_data();
    void escape();
    void deviceTextCleaning_data();
    void deviceTextCleaning();
    void contactPage_data();
    void contactPage();
    void rateUsCountsEveryPress();
};

void TestSpecialHelpers::locText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("English language name") << "English" << "Settings/language support" << "English";
    QTest::newRow("French language name") << "French" << "Settings/language support" << "French";
    QTest::newRow("Italian language name") << "Italian" << "Settings/language support" << "Italian";
    QTest::newRow("Italian flag") << "Italian" << "Settings/flagname" << "Italian";
    QTest::newRow("Spanish language name") << "Spanish" << "Settings/language support" << "Spanish";
    QTest::newRow("Spanish flag") << "Spanish" << "Settings/flagname" << "Spanish";
    QTest::newRow("German language name") << "German" << "Settings/language support" << "German";
    QTest::newRow("German flag") << "German" << "Settings/flagname" << "German";
    QTest::newRow("English retry") << "English" << "Loader/retry" << "Try again";
    QTest::newRow("French retry") << "French" << "Loader/retry" << "Réessayer";
    QTest::newRow("Italian error title") << "Italian" << "Loader/error title" << "Nessuna connessione";
    QTest::newRow("Spanish retry") << "Spanish" << "Loader/retry" << "Reintentar";
    QTest::newRow("German error title") << "German" << "Loader/error title" << "Keine Verbindung";
    // An unknown key gives empty text, not the key itself or the English wording.
    QTest::newRow("unknown key") << "French" << "Loader/no such term" << "";
    QTest::newRow("empty key") << "English" << "" << "";
}

void TestSpecialHelpers::locText()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, text);
    // GetLocText is given only a key, so the language has to come from the platform set up here
    // before the call.
    BarePlatform p(DeviceInfo::phone(), language);
    QCOMPARE(p->localisation().currentLanguage(), language);
    const QString got = Special::GetLocText(key);
    QCOMPARE(got, text);
    QVERIFY(!got.isNull() || text.isEmpty());
}

void TestSpecialHelpers::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("blank") << "a b" << "a%20b";
    QTest::newRow("two blanks") << "A  B" << "A%20%20B";
    QTest::newRow("kept marks") << "()*-._~" << "()*-._~";
    QTest::newRow("letters and digits") << "Az09" << "Az09";
    QTest::newRow("plus") << "a+b" << "a%2bb";
    // The percent sign is escaped as well, so escaping twice changes the text: a blank gives "%20"
    // and then "%2520".
    QTest::newRow("slash and percent") << "/%" << "%2f%25";
    // Escaping works on the UTF-8 bytes, not on characters: this one letter is the two bytes C3 A9
    // and gives two escapes.
    QTest::newRow("e acute, lower-case hex") << "é" << "%c3%a9";
    QTest::newRow("three-byte letter") << "日" << "%e6%97%a5";
    QTest::newRow("empty") << "" << "";
}

void TestSpecialHelpers::escape()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(Special::MyEscapeURL(text), escaped);
    // The helper can be reached under two names, and both must give the same result.
    QCOMPARE(SpecialHelper::ContactUs::MyEscapeURL(text), escaped);
}

// One character between two letters: kept or removed by its Unicode category.
void TestSpecialHelpers::deviceTextCleaning_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("kept");
    QTest::newRow("ASCII letter") << "x" << true;
    QTest::newRow("letter outside ASCII (L)") << "é" << true;
    QTest::newRow("CJK letter (L)") << "日" << true;
    QTest::newRow("combining acute after e (Mn)") << QString(QChar(0x0301)) << true;
    QTest::newRow("decimal digit") << "7" << true;
    QTest::newRow("Arabic-Indic digit (Nd)") << QString(QChar(0x0664)) << true;
    QTest::newRow("underscore (Pc)") << "_" << true;
    QTest::newRow("undertie (Pc)") << QString(QChar(0x203F)) << true;
    QTest::newRow("dot") << "." << true;
    QTest::newRow("blank") << " " << true;
    QTest::newRow("superscript two (No)") << "²" << false;
    QTest::newRow("roman numeral twelve (Nl)") << "Ⅻ" << false;
    QTest::newRow("spacing mark (Mc)") << QString(QChar(0x0903)) << false;
    QTest::newRow("enclosing circle (Me)") << QString(QChar(0x20DD)) << false;
    QTest::newRow("hyphen") << "-" << false;
    QTest::newRow("slash") << "/" << false;
    QTest::newRow("plus") << "+" << false;
    QTest::newRow("tab") << "\t" << false;
    QTest::newRow("no-break space") << QString(QChar(0x00A0)) << false;
}

void TestSpecialHelpers::deviceTextCleaning()
{
    QFETCH(QString, character);
    QFETCH(bool, kept);
    const QString model = QStringLiteral("e") + character + QStringLiteral("e");
    QCOMPARE(Special::CleanDeviceText(model, QStringLiteral("OS")),
             (kept ? model : QStringLiteral("ee")) + QStringLiteral("  OS"));
}

void TestSpecialHelpers::contactPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("tail");  // what follows the support base address
    QTest::newRow("phone A1")
        << "English" << "Phone A1" << "Android OS 13 / API-33"
        << "/support/new_ticket/English/10/Phone%20A1%20%20Android%20OS%2013%20%20API33";
    QTest::newRow("French, letter outside ASCII")
        << "French" << "Télé" << "OS_2.1" << "/support/new_ticket/French/10/T%c3%a9l%c3%a9%20%20OS_2.1";
    QTest::newRow("combining mark kept, escaped byte by byte")
        << "English" << QStringLiteral("Te") + QChar(0x0301) << "OS²" << "/support/new_ticket/English/10/Te%cc%81%20%20OS";
    QTest::newRow("plus removed before escaping")
        << "Italian" << "Phone+Pro" << "Android" << "/support/new_ticket/Italian/10/PhonePro%20%20Android";
    // Model and system of removed characters only: just the two joining blanks remain.
    QTest::newRow("nothing but removed characters")
        << "English" << "+/-#" << "!?@" << "/support/new_ticket/English/10/%20%20";
}

void TestSpecialHelpers::contactPage()
{
    QFETCH(QString, language);
    QFETCH(QString, model);
    QFETCH(QString, os);
    QFETCH(QString, tail);
    DeviceInfo device;
    device.model = model;
    device.os = os;
    BarePlatform p(device, language);
    const QString base = p->settings().supportBase();
    // Compared as plain text, so the lower-case hex counts here, unlike in the QUrl comparisons
    // below.
    QCOMPARE(Special::SupportAddress(), base + tail);

    // Both ways to the support page are used, so two identical entries are expected in the browser
    // record.
    Special::ContactUs();
    SpecialHelper::ContactUs::ContactDev();
    const auto &opened = p->browsers().opened();
    QCOMPARE(opened.size(), 2);
    for (const auto &o : opened) {
        QVERIFY(o.inApp);
        QCOMPARE(o.title, QStringLiteral("Orvane Support"));
        // QUrl writes percent escapes in upper case; the address is the same.
        QCOMPARE(o.url, QUrl(base + tail));
        // The tail goes through QUrl as well, so both sides have their escapes written the same
        // way before they are compared.
        QVERIFY(o.url.toString(QUrl::FullyEncoded).endsWith(QUrl(tail).toString(QUrl::FullyEncoded)));
    }
    // The contact pages count nothing.
    QVERIFY(p->push().calls().isEmpty());
}

void TestSpecialHelpers::rateUsCountsEveryPress()
{
    BarePlatform p;
    Special::RateUs();
    QCOMPARE(pushLines(p->push().calls()), (QStringList{"trigger RateClicked=1", "tag RateClicked=1"}));
    QCOMPARE(p->browsers().opened().size(), 1);
    Special::RateUs();
    // The first press left two entries, trigger and tag; mid(2) skips them and leaves those of the
    // second press.
    QCOMPARE(pushLines(p->push().calls()).mid(2), (QStringList{"trigger RateClicked=2", "tag RateClicked=2"}));
    const auto &opened = p->browsers().opened();
    QCOMPARE(opened.size(), 2);
    for (const auto &o : opened) {
        // The store page opens outside the app, while the support page opens inside it.
        QVERIFY(!o.inApp);
        QCOMPARE(o.url, QUrl(p->settings().storeUrl()));
    }
}

VELMO_TEST_MAIN(TestSpecialHelpers)
#include "tst_special_helpers.moc"
