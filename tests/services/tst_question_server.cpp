// The question-server endpoints of velmo-services over real HTTP, on each
// store (SQLite and MariaDB): the game's statements round-trip, writers keep
// to their own rows, and everything else is refused without touching the
// tables.

#include "ServicesHttp.h"
#include "ServicesProcess.h"
#include "TestStore.h"

#include <QSet>
#include <QTest>

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

using namespace ServicesHttp;
using json = nlohmann::json;

namespace {

// The writer of the rows that other tests try to change. Tests that count rows use numbers of
// their own, from 1000000000000000001 on, because all tests on one store share its tables.
const QString kWriter = QStringLiteral("1234567801234567801");
const QString kOther = QStringLiteral("8888888888888888888");

// A JSON value as text for QCOMPARE: a string as it is, anything else dumped.
QString t(const json &j)
{
    // The number 1 and the string "1" both become the text 1, so a test that cares about the JSON
    // type has to check it separately.
    return QString::fromStdString(j.is_string() ? j.get<std::string>() : j.dump());
}

// The game's literal rule plus the backslash escape: every value stays one literal.
QString literal(const QString &value)
{
    // Both characters are doubled, so neither can end the literal early. A backslash followed by a
    // quote becomes two backslashes and two quotes, which reads back as the original pair.
    QString v = value;
    v.replace(u'\\', QStringLiteral("\\\\"));
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

QString insertStatement(const QString &language, const QString &user, const QString &content, const QString &type)
{
    // All four values go into one call of arg(), which replaces the markers in a single pass. A
    // percent sign with digits inside the content is therefore not taken for a marker, as it could
    // be with chained calls.
    return QStringLiteral("INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`type`) VALUES (%1,%2,'1',%3,%4);")
        .arg(literal(language), literal(user), literal(content), literal(type));
}

// Language and user are put between quotes as they are, without literal(), so callers must pass
// text without quotes and backslashes. The switch adds the condition and the random order to the
// same statement.
QString selectStatement(const QString &language, const QString &user, bool switchedOnRandom = false)
{
    return QStringLiteral("SELECT * FROM ZIBFromUser WHERE language='%1' AND user='%2'%3")
        .arg(language, user, switchedOnRandom ? QStringLiteral(" AND onn = 1 ORDER BY RAND()") : QString());
}

} // namespace

// The tests of one store share one running services process and its tables. They stay independent
// by using different writers, by finding rows by id, or by comparing the tables before and after.
class TestQuestionServer : public QObject
{
    Q_OBJECT
private slots:
    // Global rows: every test function runs once for each store, and a function with a table of
    // its own runs all its rows on each store.
    void initTestCase_data() { TestStore::addRows(); }
    void init();
    void cleanupTestCase();

    void contentRoundTrips_data();
    void contentRoundTrips();
    void blanksWrittenAsPlus();
    void bothInsertEndpointsHandOutNewIds();
    void emptySelectIsEmptyArray();
    void writerChangesOwnRows();
    void otherWritersRowsStayUnchanged_data();
    void otherWritersRowsStayUnchanged();
    void switchedOnSelectIsShuffled();
    void rejectedStatementsChangeNothing_data();
    void rejectedStatementsChangeNothing();
    void oversizedInsertDoesNotRun();
    void rowsSurviveRestart();

private:
    // One store and one services process on it per row of the store table,
    // made by the first test on that row.
    struct Fixture
    {
        // Declared before the services, because members are destroyed in reverse order: the
        // services object goes first, while its store still exists.
        std::unique_ptr<TestStore> store;
        ServicesProcess services;
    };

    // Needs m_current, so it works from init() on, not before.
    QUrl url(const QString &path) const { return QUrl(m_current->services.baseUrl() + path); }
    Response send(const QString &path, const QString &query) { return post(url(path), form({{"query", query}})); }
    // Returns the id of the new row, or -1 when the answer is not 200 or its body is not a number.
    qint64 insert(const QString &language, const QString &user, const QString &content,
                  const QString &type = QStringLiteral("Truth"));
    // Returns the array of rows. For any status but 200 it returns a JSON string with the status
    // and the body, so a failed comparison shows what the services answered.
    json select(const QString &language, const QString &user, bool switchedOnRandom = false);
    // Every row of every table of the store.
    QStringList tableDump() { return m_current->store->dump(m_current->services); }

    std::map<QString, std::unique_ptr<Fixture>> m_fixtures;
    // Points into m_fixtures, which owns the fixture; init() sets it anew before every test row.
    Fixture *m_current = nullptr;
};

// Runs before every row of every test. The first row on a store makes its fixture and the later
// ones reuse it, so data written by one test is still there for the next.
void TestQuestionServer::init()
{
    QFETCH_GLOBAL(QString, store);
    // A store that cannot be used here skips the tests on it, while those on the other store still
    // run.
    const QString skip = TestStore::skipReason(store);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    // A reference to the entry in the map, which is empty on the first visit; the assignment below
    // fills that entry directly.
    auto &fixture = m_fixtures[store];
    if (!fixture) {
        fixture = std::make_unique<Fixture>();
        fixture->store = std::make_unique<TestStore>(store);
        QVERIFY2(fixture->store->isValid(), qPrintable(fixture->store->errorString()));
        // The services have to know their store before they start.
        fixture->store->use(fixture->services);
        QVERIFY2(fixture->services.start(), qPrintable(fixture->services.errorString()));
    }
    m_current = fixture.get();
    // A fixture whose setup failed stays in the map and is not made again, so later tests on that
    // store stop here. The same check catches services that ended during an earlier test.
    QVERIFY2(m_current->services.isRunning(), qPrintable(m_current->services.errorString()));
}

void TestQuestionServer::cleanupTestCase()
{
    // Ends the services and stores while the test application is still running. m_current points
    // to nothing valid afterwards.
    m_fixtures.clear();
}

qint64 TestQuestionServer::insert(const QString &language, const QString &user, const QString &content,
                                  const QString &type)
{
    const Response r = send("/Orvane/insertpostgetid.php", insertStatement(language, user, content, type));
    if (r.status != 200)
        return -1;
    // The whole body has to be a number. An error text that came with status 200 gives -1 and not
    // 0.
    bool ok = false;
    const qint64 id = r.body.toLongLong(&ok);
    return ok ? id : -1;
}

json TestQuestionServer::select(const QString &language, const QString &user, bool switchedOnRandom)
{
    const Response r = send("/Zib/jsonselect.php", selectStatement(language, user, switchedOnRandom));
    if (r.status != 200)
        return json("HTTP " + std::to_string(r.status) + ": " + r.body.toStdString());
    return json::parse(r.body.toStdString());
}

void TestQuestionServer::contentRoundTrips_data()
{
    QTest::addColumn<QString>("content");
    QTest::newRow("placeholders in bold") << "Ask <b>{Player2}</b> about <b>{Player1}</b>'s secret";
    QTest::newRow("quotes") << "It's \"fine\", isn't it? ''";
    // The last backslash stands right before the closing quote of the literal. Without doubling it
    // would escape that quote and leave the statement open.
    QTest::newRow("backslashes") << "C:\\party\\ and a trailing \\";
    QTest::newRow("backslash before a quote") << "\\' still one value";
    // These characters have a meaning in form data, so they arrive unchanged only if encoding and
    // decoding match.
    QTest::newRow("plus, ampersand, equals, percent") << "1+1=2 & 100% + %20";
    // The emoji takes four bytes in UTF-8, more than MariaDB's three-byte utf8 character set can
    // store.
    QTest::newRow("non-ASCII") << "Über café, ¿sí? 🎉 日本";
    QTest::newRow("line breaks and tabs") << "line one\nline two\ttab";
    // Looks like the end of the literal and a second statement, but has to come back as plain
    // content.
    QTest::newRow("statement text as content") << "'); DROP TABLE ZIBFromUser; -- {Values} {Fields}";
}

void TestQuestionServer::contentRoundTrips()
{
    QFETCH(QString, content);
    const QString writer = QStringLiteral("1000000000000000001");
    const qint64 id = insert("English", writer, content, "Dare");
    QVERIFY(id > 0);
    const json rows = select("English", writer);
    QVERIFY2(rows.is_array(), rows.dump().c_str());
    // All rows of this table use the same writer, so the answer grows from row to row; the id
    // picks the one just written.
    const auto row = std::find_if(rows.begin(), rows.end(), [id](const json &r) { return r["id"] == id; });
    QVERIFY(row != rows.end());
    QCOMPARE(t((*row)["content"]), content);
    // The statement sends onn as the quoted text '1', yet the answer has to carry a JSON number.
    // t() would hide the difference.
    QVERIFY((*row)["id"].is_number_integer());
    QVERIFY((*row)["onn"].is_number_integer());
    QCOMPARE(t((*row)["onn"]), QString("1"));
    QCOMPARE(t((*row)["type"]), QString("Dare"));
    QCOMPARE(t((*row)["user"]), writer);
    QCOMPARE(t((*row)["language"]), QString("English"));
}

void TestQuestionServer::blanksWrittenAsPlus()
{
    // HTML-form encoding writes a blank as "+", and a plus sign as %2B.
    const QString writer = QStringLiteral("1000000000000000002");
    const QByteArray body = form({{"query", insertStatement("French", writer, "a b+c", "Truth")}}, true);
    // Makes sure that the body really contains both forms; otherwise the test would pass without
    // trying the decoding of "+".
    QVERIFY(body.contains('+') && body.contains("%2B"));
    const Response r = post(url("/Tool/inserting.php"), body);
    QCOMPARE(r.status, 200);
    const json rows = select("French", writer);
    // Exactly one row, because no other test writes for this writer.
    QCOMPARE(rows.size(), size_t(1));
    QCOMPARE(t(rows[0]["content"]), QString("a b+c"));
}

void TestQuestionServer::bothInsertEndpointsHandOutNewIds()
{
    const QString writer = QStringLiteral("1000000000000000003");
    const Response first = send("/Orvane/insertpostgetid.php", insertStatement("Italian", writer, "one", "Truth"));
    const Response second = send("/Tool/inserting.php", insertStatement("Italian", writer, "two", "Dare"));
    QCOMPARE(first.status, 200);
    QCOMPARE(second.status, 200);
    bool ok1 = false, ok2 = false;
    const qint64 id1 = first.body.toLongLong(&ok1);
    const qint64 id2 = second.body.toLongLong(&ok2);
    QVERIFY2(ok1 && ok2, (first.body + " / " + second.body).constData());
    // Both endpoints draw from one sequence of ids, so the later insert has the higher one.
    QVERIFY(id2 > id1);
    const json rows = select("Italian", writer);
    QCOMPARE(rows.size(), size_t(2));
    // Without the random order the rows come back in the order of their ids.
    QCOMPARE(t(rows[0]["id"]), QString::number(id1));
    QCOMPARE(t(rows[1]["id"]), QString::number(id2));
}

void TestQuestionServer::emptySelectIsEmptyArray()
{
    const Response list = send("/Zib/jsonselect.php", selectStatement("English", "0000000000000000000"));
    QCOMPARE(list.status, 200);
    // Compared as raw bytes, so an empty body, null or extra blanks would fail as well.
    QCOMPARE(list.body, QByteArray("[]"));
    const Response on = send("/Zib/jsonselect.php", selectStatement("English", "0000000000000000000", true));
    QCOMPARE(on.body, QByteArray("[]"));
}

// Takes one row through its life: change its type, switch it off, switch it on again, delete it.
// Each step builds on the one before, so their order matters.
void TestQuestionServer::writerChangesOwnRows()
{
    const QString writer = QStringLiteral("1000000000000000004");
    const qint64 id = insert("English", writer, "switch me");
    QVERIFY(id > 0);

    Response r = send("/Orvane/querypost.php",
                      QStringLiteral("UPDATE `ZIBFromUser` SET `type`='Dare' WHERE id = %1 AND user='%2'").arg(id).arg(writer));
    QCOMPARE(r.status, 200);
    // The header tells how many rows the statement changed. The status alone does not: a statement
    // that matches no row is answered with 200 too.
    QCOMPARE(r.header("X-Rows-Affected"), QByteArray("1"));
    QCOMPARE(t(select("English", writer)[0]["type"]), QString("Dare"));

    r = send("/Orvane/querypost.php",
             QStringLiteral("UPDATE `ZIBFromUser` SET `onn`='0' WHERE id = %1 AND user='%2'").arg(id).arg(writer));
    QCOMPARE(r.status, 200);
    QCOMPARE(t(select("English", writer)[0]["onn"]), QString("0"));
    // The row is switched off, not gone: the plain select above still lists it, and this one
    // leaves it out.
    QCOMPARE(t(select("English", writer, true)), QString("[]"));

    r = send("/Orvane/querypost.php",
             QStringLiteral("UPDATE `ZIBFromUser` SET `onn`='1' WHERE id = %1 AND user='%2'").arg(id).arg(writer));
    QCOMPARE(select("English", writer, true).size(), size_t(1));

    r = send("/Orvane/querypost.php", QStringLiteral("DELETE FROM ZIBFromUser where id = %1 AND user='%2'").arg(id).arg(writer));
    QCOMPARE(r.status, 200);
    QCOMPARE(r.header("X-Rows-Affected"), QByteArray("1"));
    QCOMPARE(t(select("English", writer)), QString("[]"));
}

void TestQuestionServer::otherWritersRowsStayUnchanged_data()
{
    QTest::addColumn<QString>("statement"); // %1 = the victim's row id
    QTest::newRow("type switch") << "UPDATE `ZIBFromUser` SET `type`='Dare' WHERE id = %1 AND user='" + kOther + "'";
    QTest::newRow("switch off") << "UPDATE `ZIBFromUser` SET `onn`='0' WHERE id = %1 AND user='" + kOther + "'";
    QTest::newRow("delete") << "DELETE FROM ZIBFromUser where id = %1 AND user='" + kOther + "'";
    QTest::newRow("empty writer") << "DELETE FROM ZIBFromUser where id = %1 AND user=''";
    // The backslash makes the following quote part of the value. The whole rest is then one long
    // writer name that matches no row, and the OR never becomes a condition.
    QTest::newRow("writer with a quote trick")
        << "DELETE FROM ZIBFromUser where id = %1 AND user='" + kWriter + "\\' OR user='";
}

void TestQuestionServer::otherWritersRowsStayUnchanged()
{
    QFETCH(QString, statement);
    const qint64 id = insert("English", kWriter, "mine");
    QVERIFY(id > 0);
    const QStringList before = tableDump();
    const Response r = send("/Orvane/querypost.php", statement.arg(id));
    // These statements are well formed, so the answer is 200 with 0 rows and not 400. What
    // protects the row is that the writer in the condition is not the one who wrote it.
    QCOMPARE(r.status, 200);
    QCOMPARE(r.header("X-Rows-Affected"), QByteArray("0"));
    QCOMPARE(tableDump(), before);
}

void TestQuestionServer::switchedOnSelectIsShuffled()
{
    const QString writer = QStringLiteral("1000000000000000005");
    QList<qint64> ids;
    for (int i = 0; i < 10; ++i)
        ids.append(insert("English", writer, QStringLiteral("question %1").arg(i)));
    // insert() answers -1 on failure; this one check covers all ten calls.
    QVERIFY(!ids.contains(-1));
    send("/Orvane/querypost.php",
         QStringLiteral("UPDATE `ZIBFromUser` SET `onn`='0' WHERE id = %1 AND user='%2'").arg(ids[3]).arg(writer));

    QSet<QString> orders;
    for (int round = 0; round < 6; ++round) {
        const json rows = select("English", writer, true);
        // Nine of the ten questions: the fourth was switched off above.
        QCOMPARE(rows.size(), size_t(9));
        QStringList order;
        for (const auto &row : rows) {
            QVERIFY(row["id"] != ids[3]);
            QCOMPARE(t(row["onn"]), QString("1"));
            order.append(QString::number(row["id"].get<qint64>()));
        }
        orders.insert(order.join(u','));
    }
    // Six draws of 9! orders all alike would mean no shuffling at all.
    QVERIFY(orders.size() > 1);
}

// Each row pairs a statement with an endpoint. Some statements would be refused anywhere, while
// others are valid and merely sent to the wrong endpoint, such as the select on the query
// endpoint.
void TestQuestionServer::rejectedStatementsChangeNothing_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("statement");

    const QString q = QStringLiteral("/Orvane/querypost.php");
    const QString ins = QStringLiteral("/Orvane/insertpostgetid.php");
    const QString plain = QStringLiteral("/Tool/inserting.php");
    const QString sel = QStringLiteral("/Zib/jsonselect.php");
    const QString head = QStringLiteral("INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`type`) VALUES ");
    const QString w = kWriter;

    QTest::newRow("insert then drop table") << ins << head + "('English','" + w + "','1','x','Truth'); DROP TABLE ZIBFromUser;";
    // The quote after x ends the content early, and the comment sign is there to hide the rest of
    // the original statement.
    QTest::newRow("quote closed early, drop, comment")
        << ins << head + "('English','" + w + "','1','x'); DROP TABLE ZIBFromUser; -- ','Truth');";
    QTest::newRow("insert of two rows") << plain << head + "('English','" + w + "','1','a','Truth'),('English','" + w + "','1','b','Truth');";
    QTest::newRow("insert with id") << ins << "INSERT INTO `ZIBFromUser` (`id`,`language`,`user`,`onn`,`content`,`type`) VALUES ('1','English','" + w + "','1','x','Truth');";
    // The missing quote makes the comma part of the literal, so the word Truth follows it without
    // a separator.
    QTest::newRow("insert with a missing quote") << ins << head + "('English','" + w + "','1','x,'Truth');";
    QTest::newRow("insert into other table") << ins << "INSERT INTO `Soft_manager` (`language`,`user`,`onn`,`content`,`type`) VALUES ('English','" + w + "','1','x','Truth');";
    QTest::newRow("insert on the query endpoint") << q << head + "('English','" + w + "','1','x','Truth');";
    QTest::newRow("update then delete all")
        << q << "UPDATE `ZIBFromUser` SET `type`='Dare' WHERE id = 1 AND user='" + w + "'; DELETE FROM ZIBFromUser";
    QTest::newRow("update without writer") << q << QString("UPDATE `ZIBFromUser` SET `type`='Dare' WHERE id = 1");
    // Would hand a row over to another writer, so the column user may not be set even by its
    // owner.
    QTest::newRow("update of the writer") << q << "UPDATE `ZIBFromUser` SET `user`='" + kOther + "' WHERE id = 1 AND user='" + w + "'";
    QTest::newRow("update of two columns") << q << "UPDATE `ZIBFromUser` SET `type`='Dare',`content`='x' WHERE id = 1 AND user='" + w + "'";
    // The added OR would make the condition true for every row, whoever wrote it.
    QTest::newRow("update with or") << q << "UPDATE `ZIBFromUser` SET `onn`='0' WHERE id = 1 AND user='" + w + "' OR 1 = 1";
    QTest::newRow("update with comment") << q << "UPDATE `ZIBFromUser` SET `onn`='0' WHERE id = 1 AND user='" + w + "' -- x";
    QTest::newRow("update on the insert endpoint") << ins << "UPDATE `ZIBFromUser` SET `onn`='0' WHERE id = 1 AND user='" + w + "'";
    QTest::newRow("delete without writer") << q << QString("DELETE FROM ZIBFromUser where id = 1");
    QTest::newRow("delete with or") << q << "DELETE FROM ZIBFromUser where id = 1 AND user='' OR 'a'='a'";
    // The comment sign would cut off the writer condition and leave a delete by id alone.
    QTest::newRow("delete with hash comment") << q << "DELETE FROM ZIBFromUser where id = 1 # AND user='" + w + "'";
    QTest::newRow("delete with block comment") << q << "DELETE FROM ZIBFromUser where id = 1 /* AND user='" + w + "' */";
    // The backslash escapes the second quote, so the literal never ends. The similar row in
    // otherWritersRowsStayUnchanged_data() closes its literal and is therefore accepted.
    QTest::newRow("delete with escaped quote") << q << "DELETE FROM ZIBFromUser where id = 1 AND user='\\' OR 1=1";
    QTest::newRow("delete from other table") << q << "DELETE FROM Soft_manager where id = 1 AND user='" + w + "'";
    // The id has to be a plain number; a sum is refused although SQL could work it out.
    QTest::newRow("delete by expression") << q << "DELETE FROM ZIBFromUser where id = 1+1 AND user='" + w + "'";
    QTest::newRow("delete on the select endpoint") << sel << "DELETE FROM ZIBFromUser where id = 1 AND user='" + w + "'";
    QTest::newRow("drop table") << q << QString("DROP TABLE ZIBFromUser");
    // The second select has no writer condition and would list the rows of everybody.
    QTest::newRow("select with union") << sel << "SELECT * FROM ZIBFromUser WHERE language='English' AND user='' UNION SELECT * FROM ZIBFromUser";
    QTest::newRow("select then delete") << sel << "SELECT * FROM ZIBFromUser WHERE language='English' AND user='" + w + "'; DELETE FROM ZIBFromUser where id = 1 AND user='" + w + "'";
    QTest::newRow("select with or") << sel << "SELECT * FROM ZIBFromUser WHERE language='English' AND user='' OR '1'='1'";
    QTest::newRow("select on the query endpoint") << q << selectStatement("English", w);
    QTest::newRow("empty query") << q << QString();
}

void TestQuestionServer::rejectedStatementsChangeNothing()
{
    QFETCH(QString, endpoint);
    QFETCH(QString, statement);
    // A few rows of two writers for the statements to aim at.
    if (select("English", kOther).empty()) {
        // Runs for the first row on a store. The refused statements leave these rows in place, so
        // the following rows find them and skip this.
        QVERIFY(insert("English", kWriter, "target one") > 0);
        QVERIFY(insert("English", kOther, "target two") > 0);
    }
    const QStringList before = tableDump();
    // With empty tables the comparison at the end would hold even if a delete had run.
    QVERIFY(before.size() >= 2);
    const Response r = send(endpoint, statement);
    QCOMPARE(r.status, 400);
    // The prefix shows that the statement itself was refused, and not that the request failed for
    // another reason.
    QVERIFY2(r.body.startsWith("rejected: "), r.body.constData());
    QCOMPARE(tableDump(), before);
}

void TestQuestionServer::oversizedInsertDoesNotRun()
{
    const QString writer = QStringLiteral("1000000000000000006");
    // 70000 characters are above the 65536 bytes allowed for a body, so the answer is 413 before
    // the statement is judged.
    const Response r = send("/Orvane/insertpostgetid.php", insertStatement("English", writer, QString(70000, u'x'), "Truth"));
    QCOMPARE(r.status, 413);
    // Nothing is stored, not even a shortened content.
    QCOMPARE(t(select("English", writer)), QString("[]"));
}

void TestQuestionServer::rowsSurviveRestart()
{
    const QString writer = QStringLiteral("1000000000000000007");
    const qint64 first = insert("English", writer, "kept <b>{Player1}</b> 'quoted' \\ ü");
    QVERIFY(first > 0);
    const json before = select("English", writer);
    QVERIFY2(m_current->services.restart(), qPrintable(m_current->services.errorString()));
    // Compares all columns of the row as JSON text, so a changed id, type or character would show.
    QCOMPARE(t(select("English", writer)), t(before));
    // Ids keep growing after a restart; a removed id is never handed out again.
    send("/Orvane/querypost.php", QStringLiteral("DELETE FROM ZIBFromUser where id = %1 AND user='%2'").arg(first).arg(writer));
    // The row just deleted had the highest id. A store that simply takes the highest remaining id
    // plus one would hand the same number out again: with 40 deleted and 39 left, the next would
    // be 40.
    QVERIFY(insert("English", writer, "after restart") > first);
}

QTEST_GUILESS_MAIN(TestQuestionServer)
#include "tst_question_server.moc"
