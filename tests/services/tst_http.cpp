// The content server, storage, geolocation, soft-mode, support and store
// endpoints of velmo-services, over real HTTP against the real program.

#include "ServicesHttp.h"
#include "ServicesProcess.h"
#include "FixtureContent.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

using namespace ServicesHttp;
using namespace FixtureContent;

namespace {

// Opens a successful load answer. The document follows as the value of data, and one closing brace
// ends the answer.
const QByteArray kPrefix = R"({"result":"ok","data":)";
// 65,536 bytes, the largest body the server still reads; bodyLimit() builds one of exactly this
// size.
constexpr int kBodyLimit = 64 * 1024;

} // namespace

class TestServicesHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void health();
    void contentLoad_data();
    void contentLoad();
    void contentLoadRejectsIncompleteForms_data();
    void contentLoadRejectsIncompleteForms();
    void reviewRequestIsRecorded();
    void reviewsOfAnOlderDataFolderAreCounted();
    void reviewErrorsChangeNothing_data();
    void reviewErrorsChangeNothing();
    void icons_data();
    void icons();
    void iconDelayBlocksNothingElse();
    void geolocation_data();
    void geolocation();
    void geolocationKeySetting();
    void softModeRequestErrors_data();
    void softModeRequestErrors();
    void supportPage_data();
    void supportPage();
    void storePage();
    void unknownPathsAndMethods_data();
    void unknownPathsAndMethods();
    void bodyLimit();
    void bodyRefusedByItsLengthBeforeItIsRead();
    void largeBodyIsNotHeld();
    void headerBlockIsCapped();
    void malformedEscapes_data();
    void malformedEscapes();
    void idleConnectionsAreClosed_data();
    void idleConnectionsAreClosed();
    void heldBackAnswerOutlivesTheIdleTime();
    void http10AnswersCloseTheConnection_data();
    void http10AnswersCloseTheConnection();
    void keepAliveAnswersSeveralRequests();
    void acceptingResumesWhenFilesRunOut();
    void connectionCapMakesRoomForNewClients();
    void tooDeepDocumentIsLeftOut();
    void requestLog();
    void metrics();
    void ensureRunningStartsOnlyOnce();

private:
    // A second server with a short idle time, started by the first test that needs it.
    ServicesProcess &idleServices();

    // Only constructed here; initTestCase() starts it, and it then serves the tests until this
    // object is destroyed.
    ServicesProcess m_services{fixtureArgs()};
    std::unique_ptr<ServicesProcess> m_idleServices;
    // Parses in QUrl's tolerant mode, which repairs stray percent signs. Tests whose escapes must
    // reach the server as written build their URL in strict mode or send raw bytes.
    QUrl url(const QString &path) const { return QUrl(m_services.baseUrl() + path); }
};

void TestServicesHttp::initTestCase()
{
    // When this fails, Qt Test runs none of the test functions, so they need not check that the
    // shared server started.
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
}

void TestServicesHttp::health()
{
    const Response r = get(url("/health"));
    QCOMPARE(r.status, 200);
    QCOMPARE(r.body, QByteArray("ok"));
}

void TestServicesHttp::contentLoad_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("document");
    QTest::newRow("English") << "English" << "English";
    QTest::newRow("French") << "French" << "French";
    QTest::newRow("German falls back to English") << "German" << "English";
    // Taken as part of a file path, this name could lead to the French document. Getting the
    // English one shows that it is treated as an unknown language.
    QTest::newRow("path-like name falls back to English") << "../fixtures/content/French" << "English";
}

void TestServicesHttp::contentLoad()
{
    QFETCH(QString, language);
    QFETCH(QString, document);
    const Response r = post(url("/api/zib/load"), loadForm(language));
    QCOMPARE(r.status, 200);
    QVERIFY2(r.body.startsWith(kPrefix), r.body.left(40).constData());
    // The bracket ends the document, which is an array, and the brace ends the object that the
    // prefix opened.
    QVERIFY(r.body.endsWith("]}"));
    // Nothing has been reviewed on this server, so the document comes back as stored.
    QCOMPARE(t(unwrap(r.body)), t(fixtureDocument(document)));
}

void TestServicesHttp::contentLoadRejectsIncompleteForms_data()
{
    QTest::addColumn<QByteArray>("body");
    // Each of the five fields gives two rows, one without the field and one with it empty, while
    // the other four hold x. With the five rows after the loop that makes 15.
    const QStringList fields{"app", "version", "language", "platform", "user"};
    for (const QString &left : fields) {
        QList<QPair<QString, QString>> missing, empty;
        for (const QString &f : fields) {
            if (f != left)
                missing.append({f, "x"});
            empty.append({f, f == left ? QString() : QStringLiteral("x")});
        }
        QTest::newRow(qPrintable("without " + left)) << form(missing);
        QTest::newRow(qPrintable("empty " + left)) << form(empty);
    }
    // Both values would be accepted alone, so the repetition is what gets refused.
    QTest::newRow("field twice") << QByteArray(loadForm("English") + "&language=French");
    // The 7 is a hex digit and the g is not. The row depends on loadForm() writing Velmo into the
    // form; without it the replacement would change nothing and the load would succeed.
    QTest::newRow("escape with a letter that is no hex digit") << QByteArray(loadForm("English").replace("Velmo", "Vel%7gmo"));
    QTest::newRow("escape cut off at the end") << QByteArray(loadForm("English") + "%");
    QTest::newRow("escape with one digit at the end") << QByteArray(loadForm("English") + "%4");
    QTest::newRow("no body") << QByteArray();
}

void TestServicesHttp::contentLoadRejectsIncompleteForms()
{
    QFETCH(QByteArray, body);
    const Response r = post(url("/api/zib/load"), body);
    QCOMPARE(r.status, 400);
    // The status alone would not show a document sent along with the error.
    QVERIFY(!r.body.startsWith(kPrefix));
}

void TestServicesHttp::reviewRequestIsRecorded()
{
    // The request log names the method and the two headers the game sends,
    // so tests of the game can check its review requests.
    ServicesProcess services(fixtureArgs());
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    const QString base = services.baseUrl();
    // A GET with the override header is accepted as a review, and so is the plain POST after it,
    // which sends neither of the logged headers.
    QCOMPARE(get(QUrl(base + "/api/zib/review/101/Velmo/great"),
                 {{"Accept", "application/json"}, {"X-HTTP-Method-Override", "POST"}})
                 .status,
             200);
    QCOMPARE(post(QUrl(base + "/api/zib/review/102/Velmo/bad"), QByteArray()).status, 200);
    QCOMPARE(get(QUrl(base + "/api/zib/review/999/Velmo/bad"), {{"Accept", "text/html\x01"}}).status, 404);
    // The answer can arrive before its log line does. Waiting for the line of the last request
    // means that the two earlier ones are in the log as well when it is copied.
    QTRY_VERIFY_WITH_TIMEOUT(services.log().contains("/api/zib/review/999/"), 5000);
    const QByteArray log = services.log();
    QVERIFY2(log.contains("GET /api/zib/review/101/Velmo/great 200 [Accept: application/json] "
                          "[X-HTTP-Method-Override: POST]\n"),
             log.constData());
    // The line break straight after the status shows that a header which was not sent leaves no
    // empty brackets.
    QVERIFY2(log.contains("POST /api/zib/review/102/Velmo/bad 200\n"), log.constData());
    // What a client sends is logged printable.
    QVERIFY2(log.contains("GET /api/zib/review/999/Velmo/bad 404 [Accept: text/html%01]\n"), log.constData());
}

void TestServicesHttp::reviewsOfAnOlderDataFolderAreCounted()
{
    // A data folder written before the counts were kept holds only the
    // reviews themselves; they are counted once at start.
    ServicesProcess services(fixtureArgs());
    // The folder is made before the start, so that the process finds the database below already in
    // it.
    const QString dataDir = services.makeDataDir();
    QVERIFY(!dataDir.isEmpty());
    {
        // The inner block ends the handle and the query before removeDatabase(), which warns about
        // a connection still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(dataDir + QStringLiteral("/velmo-services.sqlite"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE reviews (id INTEGER PRIMARY KEY AUTOINCREMENT, challenge_id INTEGER NOT NULL,"
                       " verdict TEXT NOT NULL CHECK (verdict IN ('great', 'bad')), created_at TEXT NOT NULL)"));
        // Challenge 101 gets two great and one bad, 201 gets one bad. The 7 and 4 expected below
        // for 101 are therefore the fixture's 5 and 3 plus these rows, and the 7 and 2 for 201 are
        // its 7 and 1 plus one bad.
        for (const char *row : {"(101, 'great', '2024-05-01T10:00:00.000Z')", "(101, 'great', '2024-05-01T10:00:01.000Z')",
                                "(101, 'bad', '2024-05-01T10:00:02.000Z')", "(201, 'bad', '2024-05-01T10:00:03.000Z')"})
            QVERIFY(q.exec(QStringLiteral("INSERT INTO reviews (challenge_id, verdict, created_at) VALUES %1").arg(row)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    // Asks for the base address on every call, so it stays right if the restart below changes it.
    // A failed load gives a null value, which cannot match the expected counts.
    auto load = [&](const QString &language) {
        const Response r = post(QUrl(services.baseUrl() + "/api/zib/load"), loadForm(language));
        return r.status == 200 ? unwrap(r.body) : json();
    };
    QCOMPARE(counts(load("English"), 101), qMakePair(7, 4));
    QCOMPARE(counts(load("French"), 201), qMakePair(7, 2));
    QCOMPARE(get(QUrl(services.baseUrl() + "/api/zib/review/101/Velmo/bad")).status, 200);
    // Counted once: a restart does not count them again.
    QVERIFY2(services.restart(), qPrintable(services.errorString()));
    // The review sent above turns 4 bad into 5. If the restart added the stored rows again, the
    // two great ones would also raise 7 to 9.
    QCOMPARE(counts(load("English"), 101), qMakePair(7, 5));
}

void TestServicesHttp::reviewErrorsChangeNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("unknown challenge") << "/api/zib/review/999/Velmo/great" << 404;
    // A parser that stops at the first letter would read this as 10; the whole part has to be a
    // number.
    QTest::newRow("id that is no number") << "/api/zib/review/10a/Velmo/great" << 404;
    QTest::newRow("negative id") << "/api/zib/review/-101/Velmo/great" << 404;
    QTest::newRow("other app") << "/api/zib/review/101/Other/great" << 404;
    // A verdict that is present but not known gives 400. A path with no verdict at all, as in the
    // last row, matches no endpoint and gives 404.
    QTest::newRow("unknown verdict") << "/api/zib/review/101/Velmo/meh" << 400;
    QTest::newRow("verdict in other case") << "/api/zib/review/101/Velmo/Great" << 400;
    QTest::newRow("missing verdict") << "/api/zib/review/101/Velmo" << 404;
}

void TestServicesHttp::reviewErrorsChangeNothing()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    const Response r = get(url(path), {{"Accept", "application/json"}, {"X-HTTP-Method-Override", "POST"}});
    QCOMPARE(r.status, status);
    const Response load = post(url("/api/zib/load"), loadForm("English"));
    // Compares with the fixture itself and not with an earlier load, so this also fails if any
    // test before it had a review accepted by the shared server.
    QCOMPARE(t(unwrap(load.body)), t(fixtureDocument("English")));
}

void TestServicesHttp::icons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("file");
    QTest::newRow("icon 1") << "icon_new_1.png" << 200 << "icon_new_1.png";
    QTest::newRow("icon 2") << "icon_new_2.png" << 200 << "icon_new_2.png";
    QTest::newRow("unknown old_id") << "icon_new_3.png" << 404 << "";
    QTest::newRow("old_id that is no number") << "icon_new_x.png" << 404 << "";
    QTest::newRow("other extension") << "icon_new_1.jpg" << 404 << "";
    // With %2F decoded to a slash this name climbs out of the icons folder towards English.json.
    // It has to end as an unknown icon.
    QTest::newRow("path outside the icons") << "icon_new_..%2F..%2FEnglish.json" << 404 << "";
}

void TestServicesHttp::icons()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, file);
    // Strict mode keeps %2F as it stands, so the server receives the escape and not a path already
    // changed by the client.
    const Response r = get(QUrl(m_services.baseUrl() + "/Zib/Velmo/" + name, QUrl::StrictMode));
    QCOMPARE(r.status, status);
    if (status == 200) {
        QCOMPARE(r.contentType, QByteArray("image/png"));
        QCOMPARE(r.body, readFile(fixtureDirectory() + "/icons/" + file));
    }
}

void TestServicesHttp::iconDelayBlocksNothingElse()
{
    ServicesProcess services(fixtureArgs() + QStringList{"--icon-delay-ms", "1500"});
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    const QUrl iconUrl(services.baseUrl() + "/Zib/Velmo/icon_new_1.png");

    // A client that gives up (as the loader does after 3 s) must not harm the server.
    const Response abandoned = get(iconUrl, {}, 300);
    // The client gives up after 300 ms of the 1500 ms delay, so no status line has arrived and the
    // status stays 0.
    QCOMPARE(abandoned.status, 0);
    QVERIFY(!abandoned.error.isEmpty());

    // While an icon is held back, other requests are answered at once.
    QNetworkAccessManager nam;
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *slow = nam.get(QNetworkRequest(iconUrl));
    const Response quick = get(QUrl(services.baseUrl() + "/health"));
    QCOMPARE(quick.status, 200);
    // Were the server blocked by the held-back icon, this answer would take about 1500 ms. The
    // limit of 700 ms leaves room for a slow machine and still tells the two apart.
    QVERIFY2(quick.elapsedMs < 700, qPrintable(QString::number(quick.elapsedMs)));
    QVERIFY(!slow->isFinished());
    QTRY_VERIFY_WITH_TIMEOUT(slow->isFinished(), 5000);
    // Proves that the delay was really applied. The bound is 100 ms below it, so a timer that
    // fires slightly early does not fail the test.
    QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(slow->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(slow->readAll(), readFile(fixtureDirectory() + "/icons/icon_new_1.png"));
    slow->deleteLater();

    // The abandoned answer's delay has long passed: the server is still up.
    QVERIFY(services.isRunning());
    QCOMPARE(get(QUrl(services.baseUrl() + "/health")).status, 200);
}

void TestServicesHttp::geolocation_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    QTest::newRow("right key") << "?key=VELMOLOCALKEY01" << 200;
    QTest::newRow("wrong key") << "?key=VELMOLOCALKEY02" << 401;
    // The key is compared with regard to case, so the right letters in lower case are refused like
    // a wrong key.
    QTest::newRow("key in other case") << "?key=velmolocalkey01" << 401;
    QTest::newRow("empty key") << "?key=" << 401;
    QTest::newRow("no key") << "" << 401;
}

void TestServicesHttp::geolocation()
{
    QFETCH(QString, query);
    QFETCH(int, status);
    const Response r = post(url("/json/" + query), QByteArray());
    QCOMPARE(r.status, status);
    // The refused rows end here, because parsing a body that is not JSON would throw.
    if (status != 200)
        return;
    const json answer = json::parse(r.body.toStdString());
    QCOMPARE(t(answer["status"]), QString("success"));
    QCOMPARE(t(answer["country"]), QString("Switzerland"));
    QCOMPARE(t(answer["countryCode"]), QString("CH"));
    QCOMPARE(t(answer["city"]), QString("Zurich"));
}

void TestServicesHttp::geolocationKeySetting()
{
    ServicesProcess services(fixtureArgs() + QStringList{"--geo-key", "OTHERKEY1234567"});
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    // The option replaces the built-in key and does not add a second one, so the key that the
    // shared server accepts is refused here.
    QCOMPARE(post(QUrl(services.baseUrl() + "/json/?key=VELMOLOCALKEY01"), QByteArray()).status, 401);
    QCOMPARE(post(QUrl(services.baseUrl() + "/json/?key=OTHERKEY1234567"), QByteArray()).status, 200);
}

void TestServicesHttp::softModeRequestErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    const QString softQuery = "Select soft from Soft_manager where app = 'Velmo' AND version = '2.5.1' AND platform = 1";
    // The query is a valid one in this row and the next, so the 400 comes from rownbr, which has
    // to be present and 1.
    QTest::newRow("no rownbr") << "/Zib/getcategorycontentpost.php" << form({{"query", softQuery}});
    QTest::newRow("rownbr 2") << "/Zib/getcategorycontentpost.php" << form({{"query", softQuery}, {"rownbr", "2"}});
    QTest::newRow("no query") << "/Zib/getcategorycontentpost.php" << form({{"rownbr", "1"}});
    // The same query that the other endpoint understands is refused here: each endpoint takes its
    // own kind of statement.
    QTest::newRow("soft select on the select endpoint") << "/Zib/jsonselect.php" << form({{"query", softQuery}});
    // Differs from the valid query only in the selected column, so matching just the table and the
    // conditions would not be enough to refuse it.
    QTest::newRow("other column")
        << "/Zib/getcategorycontentpost.php"
        << form({{"query", "Select app from Soft_manager where app = 'Velmo' AND version = '2.5.1' AND platform = 1"},
                 {"rownbr", "1"}});
}

void TestServicesHttp::softModeRequestErrors()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QCOMPARE(post(url(path), body).status, 400);
}

void TestServicesHttp::supportPage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("device");
    // Each %20%20 must come out as two spaces. The expected text would not match if runs of spaces
    // were merged.
    QTest::newRow("as the game opens it") << "/support/new_ticket/English/10/Phone%20A1%20%20Android%20OS%2013%20%20API33"
                                          << "English" << "Phone A1  Android OS 13  API33";
    QTest::newRow("non-ASCII") << "/support/new_ticket/Fran%c3%a7ais/10/T%c3%a9l%c3%a9phone" << "Français"
                               << "Téléphone";
    // The device decodes to a&b"</span>. Its %2F must not split the path, so the path is cut into
    // parts before decoding, and the text is escaped for HTML only after that.
    QTest::newRow("markup is escaped") << "/support/new_ticket/%3Cscript%3E/10/a%26b%22%3C%2Fspan%3E"
                                       << "&lt;script&gt;" << "a&amp;b&quot;&lt;/span&gt;";
    QTest::newRow("empty language") << "/support/new_ticket//10/Phone" << "" << "Phone";
    QTest::newRow("empty device") << "/support/new_ticket/Italiano/10/" << "Italiano" << "";
}

void TestServicesHttp::supportPage()
{
    QFETCH(QString, path);
    QFETCH(QString, language);
    QFETCH(QString, device);
    // Strict mode sends the escapes as the row writes them, including the %2F inside the device.
    const Response r = get(QUrl(m_services.baseUrl() + path, QUrl::StrictMode));
    QCOMPARE(r.status, 200);
    QVERIFY(r.contentType.startsWith("text/html"));
    const QString page = QString::fromUtf8(r.body);
    QVERIFY(page.contains("<title>Orvane Support</title>"));
    QVERIFY2(page.contains("<span id=\"language\">" + language + "</span>"), qPrintable(page));
    QVERIFY2(page.contains("<span id=\"device\">" + device + "</span>"), qPrintable(page));
    // For the markup row this shows that the tag from the path did not reach the page unescaped;
    // in the other rows it holds because the page has no plain script tag of its own.
    QVERIFY(!page.contains("<script>"));
}

void TestServicesHttp::storePage()
{
    const Response r = get(url("/store/velmo"));
    QCOMPARE(r.status, 200);
    QVERIFY(r.contentType.startsWith("text/html"));
    QVERIFY(r.body.contains("Velmo"));
}

void TestServicesHttp::unknownPathsAndMethods_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("unknown path") << QByteArray("GET") << "/nothing/here" << 404;
    QTest::newRow("support page without /10/") << QByteArray("GET") << "/support/new_ticket/English/11/x" << 404;
    QTest::newRow("store page of another app") << QByteArray("GET") << "/store/other" << 404;
    // From here on the paths exist but the method is wrong, which gives 405. The rows above name
    // no endpoint and give 404.
    QTest::newRow("load by GET") << QByteArray("GET") << "/api/zib/load" << 405;
    QTest::newRow("question server by GET") << QByteArray("GET") << "/Zib/jsonselect.php" << 405;
    // Carries the right key, so the refusal can only be about the method; a wrong key would give
    // 401 on a POST.
    QTest::newRow("geolocation by GET") << QByteArray("GET") << "/json/?key=VELMOLOCALKEY01" << 405;
    QTest::newRow("icon by POST") << QByteArray("POST") << "/Zib/Velmo/icon_new_1.png" << 405;
}

void TestServicesHttp::unknownPathsAndMethods()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(int, status);
    // Anything but GET is sent as a POST, so a row with a third method would not test that method.
    const Response r = method == "GET" ? get(url(path)) : post(url(path), QByteArray());
    QCOMPARE(r.status, status);
}

void TestServicesHttp::bodyLimit()
{
    // The limit is on the whole body: 64 KiB still gets read (and rejected
    // for what it says), one byte more is refused unread.
    const QByteArray head = "query=";
    // The name and the equals sign take 6 bytes, so 65,530 letters bring the body to exactly
    // 65,536. That is still read, and its text is no known statement, hence 400. One more letter
    // gives 413.
    const QByteArray atLimit = head + QByteArray(kBodyLimit - head.size(), 'a');
    QCOMPARE(post(url("/Zib/jsonselect.php"), atLimit).status, 400);
    QCOMPARE(post(url("/Zib/jsonselect.php"), atLimit + 'a').status, 413);
    // The form in front is complete and would load on its own; the 70,000 bytes of padding alone
    // take it over the limit, so size counts before content.
    QCOMPARE(post(url("/api/zib/load"), loadForm("English") + "&pad=" + QByteArray(70000, 'x')).status, 413);
}

void TestServicesHttp::bodyRefusedByItsLengthBeforeItIsRead()
{
    // 20 MB announced and not a byte of it sent: the answer comes anyway.
    RawConnection connection(m_services.port());
    // The announced length is 20 x 1024 x 1024 bytes. The blank line ends the header block, so the
    // server has all it needs to decide.
    QVERIFY(connection.send("POST /api/zib/load HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 20971520\r\n\r\n"));
    const Response r = connection.readAnswer();
    QCOMPARE(r.status, 413);
    // The connection cannot be kept: whatever the client sent next would be the refused body and
    // would be read as a new request.
    QCOMPARE(r.header("Connection"), QByteArray("close"));
    QVERIFY(connection.waitClosedByServer());
}

void TestServicesHttp::largeBodyIsNotHeld()
{
    // A client that sends its 20 MB body anyway gets the 413 too, and the
    // server never holds the body: its peak memory stays well below it.
    ServicesProcess services(fixtureArgs());
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    // Reads the peak resident memory that Linux keeps for the process, so a line ending in 5120 kB
    // gives 5120. The peak never falls, so memory taken and freed during the request still shows.
    // A missing file or line gives -1, which the check on the first reading catches.
    auto peakKiB = [&services] {
        QFile status(QStringLiteral("/proc/%1/status").arg(services.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
        return qint64(-1);
    };
    const qint64 before = peakKiB();
    QVERIFY(before > 0);
    const Response r = post(QUrl(services.baseUrl() + "/api/zib/load"), QByteArray(20 * 1024 * 1024, 'x'));
    QCOMPARE(r.status, 413);
    const qint64 grown = peakKiB() - before;
    // 4096 KiB against a body of 20,480 KiB: ordinary growth from handling a request fits, holding
    // even a quarter of the body does not.
    QVERIFY2(grown < 4 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 KiB").arg(grown)));
    QCOMPARE(get(QUrl(services.baseUrl() + "/health")).status, 200);
}

void TestServicesHttp::headerBlockIsCapped()
{
    RawConnection connection(m_services.port());
    // The lines sent next are 66 bytes each (10 for the name, 54 letters, 2 for the line end), so
    // 1024 of them make 67,584 bytes. No blank line follows, so the server has to answer without
    // ever seeing the end of the headers.
    QVERIFY(connection.send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    // 64 KiB of header fields and no end to them.
    QVERIFY(connection.send(QByteArray("X-Filler: " + QByteArray(54, 'a') + "\r\n").repeated(1024)));
    const Response r = connection.readAnswer();
    QCOMPARE(r.status, 431);
    QVERIFY(connection.waitClosedByServer());
    // The refusal ended one connection only; the shared server must still answer the tests that
    // follow.
    QCOMPARE(get(url("/health")).status, 200);
}

void TestServicesHttp::malformedEscapes_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    // A complete statement, so that in the question rows the broken escape is the one thing left
    // to refuse.
    const QByteArray select = "SELECT * FROM ZIBFromUser WHERE language='English' AND user='1'";
    QTest::newRow("load form, %7g") << QByteArray("POST") << "/api/zib/load"
                                    << QByteArray(loadForm("English").replace("Velmo", "Vel%7gmo"));
    QTest::newRow("load form, cut %") << QByteArray("POST") << "/api/zib/load" << QByteArray(loadForm("English") + "%");
    QTest::newRow("question form, %G0") << QByteArray("POST") << "/Zib/jsonselect.php"
                                        << QByteArray("query=" + QUrl::toPercentEncoding(select) + "%G0");
    // Here the field name is broken: the percent sign is followed by r and the equals sign. Names
    // have to be checked as well as values.
    QTest::newRow("question form, name with cut %") << QByteArray("POST") << "/Zib/jsonselect.php"
                                                    << QByteArray("que%r=" + QUrl::toPercentEncoding(select));
    QTest::newRow("support page path, %zz") << QByteArray("GET") << "/support/new_ticket/Eng%zzlish/10/Phone"
                                            << QByteArray();
}

void TestServicesHttp::malformedEscapes()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    // Sent over a raw connection, because QUrl in tolerant mode would turn a stray percent sign
    // into %25 and the server would get a well-formed escape.
    RawConnection connection(m_services.port());
    QVERIFY(connection.send(method + ' ' + path.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            + "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                            + QByteArray::number(body.size()) + "\r\n\r\n" + body));
    const Response r = connection.readAnswer();
    QCOMPARE(r.status, 400);
    // Other faults in a form give 400 too; the message shows that the escape was the reason.
    QVERIFY2(r.body.contains("malformed %-escape"), r.body.constData());
}

// Starts the server on the first call and returns the same one afterwards. QVERIFY cannot be used
// here, since it returns without a value, so a failed start only warns. The object is kept even
// then and the start is not tried again; callers must check isRunning().
ServicesProcess &TestServicesHttp::idleServices()
{
    if (!m_idleServices) {
        // The icon delay of 800 ms has to stay longer than the idle time of 200 ms, or
        // heldBackAnswerOutlivesTheIdleTime() would prove nothing.
        m_idleServices = std::make_unique<ServicesProcess>(
            fixtureArgs() + QStringList{"--idle-timeout-ms", "200", "--icon-delay-ms", "800"});
        if (!m_idleServices->start())
            qWarning("%s", qPrintable(m_idleServices->errorString()));
    }
    return *m_idleServices;
}

void TestServicesHttp::idleConnectionsAreClosed_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("answer"); // status of the answer that comes first; 0 for none
    QTest::newRow("nothing sent") << QByteArray() << 0;
    QTest::newRow("half a request line") << QByteArray("GET /hea") << 0;
    QTest::newRow("header block without its end") << QByteArray("GET /health HTTP/1.1\r\nHost: x\r\n") << 0;
    // Two of the ten announced bytes are sent, so the request never becomes complete and no answer
    // is due before the close.
    QTest::newRow("body never sent") << QByteArray("POST /api/zib/load HTTP/1.1\r\nContent-Length: 10\r\n\r\nab")
                                     << 0;
    QTest::newRow("kept alive after an answer") << QByteArray("GET /health HTTP/1.1\r\nHost: x\r\n\r\n") << 200;
}

void TestServicesHttp::idleConnectionsAreClosed()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, answer);
    ServicesProcess &services = idleServices();
    QVERIFY2(services.isRunning(), qPrintable(services.errorString()));
    RawConnection connection(services.port());
    QVERIFY(connection.isConnected());
    if (!sent.isEmpty())
        QVERIFY(connection.send(sent));
    // The answer is taken first where one is due. In the other rows the close is all the client
    // gets to see.
    if (answer != 0)
        QCOMPARE(connection.readAnswer().status, answer);
    QVERIFY(connection.waitClosedByServer());
}

void TestServicesHttp::heldBackAnswerOutlivesTheIdleTime()
{
    // Waiting for the server's own held-back answer is no idleness.
    ServicesProcess &services = idleServices();
    QVERIFY2(services.isRunning(), qPrintable(services.errorString()));
    // The icon is held back for four times the idle time. If that wait counted as idleness, the
    // connection would close before the answer and the status would not be 200.
    const Response r = get(QUrl(services.baseUrl() + "/Zib/Velmo/icon_new_1.png"));
    QCOMPARE(r.status, 200);
    QCOMPARE(r.body, readFile(fixtureDirectory() + "/icons/icon_new_1.png"));
}

void TestServicesHttp::http10AnswersCloseTheConnection_data()
{
    QTest::addColumn<QByteArray>("request");
    // HTTP/1.0 closes after the answer unless something else is agreed, and the next row shows
    // that even an explicit keep-alive is not taken up. HTTP/1.1 keeps the connection by default,
    // so its row has to ask for the close.
    QTest::newRow("HTTP/1.0") << QByteArray("GET /health HTTP/1.0\r\n\r\n");
    QTest::newRow("HTTP/1.0 asking for keep-alive") << QByteArray("GET /health HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
    QTest::newRow("HTTP/1.1 asking to close") << QByteArray("GET /health HTTP/1.1\r\nConnection: close\r\n\r\n");
}

void TestServicesHttp::http10AnswersCloseTheConnection()
{
    QFETCH(QByteArray, request);
    RawConnection connection(m_services.port());
    QVERIFY(connection.send(request));
    const Response r = connection.readAnswer();
    QCOMPARE(r.status, 200);
    QCOMPARE(r.body, QByteArray("ok"));
    QCOMPARE(r.header("Connection"), QByteArray("close"));
    QVERIFY(connection.waitClosedByServer());
}

void TestServicesHttp::keepAliveAnswersSeveralRequests()
{
    // Three requests in one write, answered in order on the one connection.
    RawConnection connection(m_services.port());
    const QByteArray load = loadForm("French");
    // The length must match the form exactly: the third request begins right behind it, and a
    // wrong count would move the point where the server starts reading it.
    QVERIFY(connection.send("GET /health HTTP/1.1\r\nHost: x\r\n\r\n"
                            "POST /api/zib/load HTTP/1.1\r\nHost: x\r\nContent-Length: "
                            + QByteArray::number(load.size()) + "\r\n\r\n" + load
                            + "GET /nothing HTTP/1.1\r\nHost: x\r\n\r\n"));
    // Each call takes one answer off the connection, so the order of the calls is the order of the
    // requests.
    const Response first = connection.readAnswer();
    const Response second = connection.readAnswer();
    const Response third = connection.readAnswer();
    QCOMPARE(first.status, 200);
    QCOMPARE(first.header("Connection"), QByteArray("keep-alive"));
    QCOMPARE(second.status, 200);
    QCOMPARE(t(unwrap(second.body)), t(fixtureDocument("French")));
    QCOMPARE(third.status, 404);
    // An ordinary 404 leaves the connection open, unlike the refusals for a body or header block
    // that is too large.
    QVERIFY(connection.isConnected());
}

void TestServicesHttp::acceptingResumesWhenFilesRunOut()
{
    // Idle connections take every file the program may open; once they are
    // closed for idleness, other clients get in again.
    // (A connection cap above the limit, so that the files do run out.)
    ServicesProcess services(fixtureArgs() + QStringList{"--idle-timeout-ms", "300", "--max-connections", "1000"});
    services.setFileLimit(64);
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 80; ++i)
        idle.push_back(std::make_unique<RawConnection>(services.port(), 2000));
    QTRY_VERIFY_WITH_TIMEOUT(services.log().contains("cannot accept a connection"), 10000);
    bool answered = false;
    for (int attempt = 0; attempt < 15 && !answered; ++attempt)
        answered = get(QUrl(services.baseUrl() + "/health"), {}, 2000).status == 200;
    QVERIFY2(answered, services.log().right(2000).constData());
    QVERIFY(services.isRunning());
}

void TestServicesHttp::connectionCapMakesRoomForNewClients()
{
    // Far more half-sent requests than the cap: each new client takes the
    // place of the one idle longest, and a normal request is answered.
    constexpr int kCap = 40;
    ServicesProcess services(fixtureArgs() + QStringList{"--threads", "2", "--max-connections", QString::number(kCap)});
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 3 * kCap; ++i) {
        idle.push_back(std::make_unique<RawConnection>(services.port()));
        QVERIFY(idle.back()->send("GET /health HTTP/1.1\r\nHost: x\r\n"));
    }
    const Response normal = get(QUrl(services.baseUrl() + "/health"));
    QCOMPARE(normal.status, 200);
    QVERIFY(idle.front()->waitClosedByServer());
    // The newest of them still has its place and is answered once it ends its request.
    QVERIFY(idle.back()->send("\r\n"));
    QCOMPARE(idle.back()->readAnswer().status, 200);
    QVERIFY(services.isRunning());
}

void TestServicesHttp::metrics()
{
    // Answers by route and status (a review counts under its route, whatever
    // its id), the time histogram, and the review writer's figures.
    ServicesProcess services(fixtureArgs());
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    const QString base = services.baseUrl();
    QCOMPARE(post(QUrl(base + "/api/zib/load"), loadForm("English")).status, 200);
    QCOMPARE(get(QUrl(base + "/api/zib/review/101/Velmo/great")).status, 200);
    QCOMPARE(get(QUrl(base + "/api/zib/review/102/Velmo/bad")).status, 200);
    QCOMPARE(get(QUrl(base + "/api/zib/review/999/Velmo/bad")).status, 404);
    QCOMPARE(get(QUrl(base + "/no/such/path")).status, 404);
    const Response r = get(QUrl(base + "/metrics"));
    QCOMPARE(r.status, 200);
    QVERIFY(r.contentType.startsWith("text/plain; version=0.0.4"));
    // The health checks of start() count too: only what this test sent is compared.
    for (const char *line : {
             "velmo_requests_total{path=\"/api/zib/load\",status=\"200\"} 1\n",
             "velmo_requests_total{path=\"/api/zib/review\",status=\"200\"} 2\n",
             "velmo_requests_total{path=\"/api/zib/review\",status=\"404\"} 1\n",
             "velmo_requests_total{path=\"other\",status=\"404\"} 1\n",
             "# TYPE velmo_request_duration_seconds histogram\n",
             "velmo_review_batches_committed_total 2\n",
             "velmo_review_queue_depth 0\n",
             "velmo_database_node_moves_total 0\n",
         })
        QVERIFY2(r.body.contains(line), qPrintable(QString::fromLatin1(line) + "\nin:\n" + QString::fromUtf8(r.body)));
    // Every answer falls in the last bucket; the count is the sum of the requests.
    qint64 requests = 0;
    qint64 infinite = -1, count = -2;
    for (const QByteArray &line : r.body.split('\n')) {
        if (line.startsWith("velmo_requests_total{"))
            requests += line.mid(line.lastIndexOf(' ') + 1).toLongLong();
        if (line.startsWith("velmo_request_duration_seconds_bucket{le=\"+Inf\"}"))
            infinite = line.mid(line.lastIndexOf(' ') + 1).toLongLong();
        if (line.startsWith("velmo_request_duration_seconds_count "))
            count = line.mid(line.lastIndexOf(' ') + 1).toLongLong();
    }
    QCOMPARE(infinite, requests);
    QCOMPARE(count, requests);
}

void TestServicesHttp::tooDeepDocumentIsLeftOut()
{
    // German nests 100,000 arrays: left out at start with a message, so a
    // German load gets the English document instead of taking the server down.
    QTemporaryDir content;
    QVERIFY(content.isValid());
    // The English document has to be in the folder as well, since it is what the German load falls
    // back to.
    QVERIFY(QFile::copy(fixtureDirectory() + "/English.json", content.filePath("English.json")));
    QFile deep(content.filePath("German.json"));
    QVERIFY(deep.open(QIODevice::WriteOnly));
    // All brackets are matched, so this is valid JSON and its depth is the only reason to leave it
    // out.
    deep.write(QByteArray(100000, '[') + QByteArray(100000, ']'));
    // Closing writes out what is still buffered; the server must find the whole file when it reads
    // the folder at start.
    deep.close();
    ServicesProcess services({"--content-dir", content.path()});
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    // The message names the file and the limit, so whoever runs the server can tell why a language
    // is missing.
    QVERIFY2(services.log().contains("German.json: nested deeper than 64 levels; left out"), services.log().constData());
    const Response r = post(QUrl(services.baseUrl() + "/api/zib/load"), loadForm("German"));
    QCOMPARE(r.status, 200);
    QCOMPARE(t(unwrap(r.body)), t(fixtureDocument("English")));
    QVERIFY(services.isRunning());
}

void TestServicesHttp::requestLog()
{
    get(url("/health"));
    // An empty form is refused, which puts a status other than 200 into the log for a known path.
    post(url("/api/zib/load"), QByteArray());
    get(url("/nothing/here"));
    // The last request is waited for, so the lines of the two before it are there when the log is
    // copied. The log is shared with earlier tests, hence the search for single lines and not a
    // comparison of the whole.
    QTRY_VERIFY_WITH_TIMEOUT(m_services.log().contains("GET /nothing/here 404"), 3000);
    const QByteArray log = m_services.log();
    QVERIFY(log.contains("GET /health 200\n"));
    QVERIFY(log.contains("POST /api/zib/load 400\n"));
}

void TestServicesHttp::ensureRunningStartsOnlyOnce()
{
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    // Both runs must get the same port, because the second has to find the server that the first
    // one started.
    const quint16 port = ServicesProcess::freePort();
    const QStringList args{"--ensure-running", "--port", QString::number(port), "--data-dir", dataDir.path(),
                           "--content-dir", fixtureDirectory()};
    // Runs the program as a launcher and waits for it to end, replacing the contents of both
    // buffers. A launcher that crashes or takes over 15 seconds gives -1, so it cannot pass for
    // the exit code 0 that the test expects.
    auto run = [&](QByteArray *out, QByteArray *err) {
        QProcess p;
        p.start(ServicesProcess::binaryPath(), args);
        const bool finished = p.waitForFinished(15000);
        *out = p.readAllStandardOutput();
        *err = p.readAllStandardError();
        return finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };

    QByteArray out, err;
    QCOMPARE(run(&out, &err), 0);
    bool ok = false;
    // The first run must print nothing but the process id of the server on its standard output, or
    // this conversion fails.
    const qint64 pid = out.trimmed().toLongLong(&ok);
    QVERIFY2(ok && pid > 0, (out + err).constData());
    // The detached server outlives this test's process tree unless ended here.
    const auto endServer = qScopeGuard([pid] { ::kill(pid_t(pid), SIGTERM); });
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    // Asked once and without waiting, so the launcher may exit with 0 only when the server is
    // ready to answer.
    QCOMPARE(get(QUrl(base + "/health")).status, 200);
    QCOMPARE(get(QUrl(base + "/Zib/Velmo/icon_new_1.png")).status, 200); // the options reached the server

    // Finding the server already there counts as success too. The second run says so on the error
    // output and prints no process id, so a caller can tell that it started nothing.
    QCOMPARE(run(&out, &err), 0);
    QVERIFY2(err.contains("already running"), err.constData());
    QVERIFY(out.trimmed().isEmpty());
}

// Runs the tests with an event loop, which the network classes and the timed waits need, but
// without a display.
QTEST_GUILESS_MAIN(TestServicesHttp)
#include "tst_http.moc"
