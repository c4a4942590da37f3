// The question-server requests over real HTTP against the reference
// services: values with quotes and backslashes are stored intact and read
// back, switches and deletions sent without waiting reach the writer's own
// rows and no other writer's, and the insert routine hands back the new id.
#include "GameHarness.h"
#include "QuestionServer.h"
#include "ServicesHttp.h"
#include "ServicesProcess.h"

#include <QHttpServer>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {
// The second writer is there to own a row that statements naming the first must leave alone.
const QString kWriter = QStringLiteral("1234567801234567801");
const QString kOther = QStringLiteral("7654321076543210765");

// A full row, switched on and in English, since the select below asks for English. The type stays
// "Truth" unless given, which lets a later check see that nobody changed it.
Special::StatementPairs question(const QString &writer, const QString &content, const QString &type = "Truth")
{
    return {{"language", "English"}, {"user", writer}, {"onn", "1"}, {"content", content}, {"type", type}};
}
}  // namespace

class TestRequests : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesProcess> services;
    std::unique_ptr<GameHarness> h;

    // The writer's English questions as the select endpoint lists them.
    QList<cOwnQuestionPtr> listed(const QString &writer)
    {
        // Posted straight to the endpoint and not through the app. The false keeps switched-off
        // rows in the list; otherwise a row with onn 0 would look deleted.
        const auto r = ServicesHttp::post(QUrl(services->baseUrl() + "/Zib/jsonselect.php"),
                                          ServicesHttp::form({{"query", Special::CreateSelectString("English", writer, false)}}));
        const auto rows = Special::ReadOwnQuestions(QString::fromUtf8(r.body));
        return rows ? *rows : QList<cOwnQuestionPtr>{};
    }
    // Null when the writer has no row with that id, even if another writer has one.
    cOwnQuestionPtr listedRow(const QString &writer, int id)
    {
        for (const auto &q : listed(writer))
            if (q->id == id)
                return q;
        return nullptr;
    }
    // Inserts through InsertAndGetIdDiv; 0 when no id came back.
    int insert(const Special::StatementPairs &pairs)
    {
        int id = 0;
        // Kept apart from id, because the callback may itself bring 0, and that too must end the
        // wait.
        bool answered = false;
        routine::launch(Special::InsertAndGetIdDiv(Special::CreateInsertString(Special::OwnQuestionTable, pairs),
                                                   [&](int newId) {
                                                       id = newId;
                                                       answered = true;
                                                   }));
        h->runUntil([&] { return answered; }, 10.0);
        return id;
    }
    // The updates and deletions are sent here without a callback, so an empty count of running
    // requests is the sign that they are through.
    void settle()
    {
        QVERIFY(h->runUntil([this] { return h->platform().web().inFlight() == 0; }, 10.0));
    }

private slots:
    void initTestCase()
    {
        services = std::make_unique<ServicesProcess>();
        QVERIFY2(services->start(), qPrintable(services->errorString()));
        GameHarness::Options o;
        o.servicesBase = services->baseUrl();
        // No screen is opened: the requests need the harness's platform and the services' address,
        // nothing on display.
        h = std::make_unique<GameHarness>(o);
    }
    void cleanupTestCase()
    {
        // The app goes before the server it talks to.
        h.reset();
        services.reset();
    }

    void storedIntactAndReadBack_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("a quote") << "It's <b>{Player1}</b>'s turn";
        QTest::newRow("two quotes") << "say '' twice";
        // The value is C:\new\table: if a backslash were sent singly and read as an escape, \n and
        // \t would turn into a line break and a tab.
        QTest::newRow("a backslash") << "C:\\new\\table";
        QTest::newRow("a backslash before a quote") << "\\' and \\";
        // A single backslash at the end could escape the closing quote of the SQL value and break
        // the statement.
        QTest::newRow("ends with a backslash") << "one\\";
        QTest::newRow("percent and underscore after a backslash") << "50\\% \\_";
        // These words must not be taken for places to fill in when the statement is put together.
        QTest::newRow("the template's words") << "{Fields} {Values}";
        QTest::newRow("beyond Latin") << QString::fromUtf8("Küss <b>{Player2}</b> 😀 — «oui»");
    }
    void storedIntactAndReadBack()
    {
        QFETCH(QString, content);
        const int id = insert(question(kWriter, content));
        // A failure prints the end of the services' log, where the server's side of the request is
        // found.
        QVERIFY2(id > 0, qPrintable(QString::fromUtf8(services->log().right(300))));
        const auto row = listedRow(kWriter, id);
        QVERIFY(row);
        QCOMPARE(row->content, content);
        QCOMPARE(row->type, QStringLiteral("Truth"));
        QCOMPARE(row->onn, 1);
        QCOMPARE(row->user, kWriter);
        QCOMPARE(row->language, QStringLiteral("English"));
    }

    // Switches and deletions are sent without waiting; they change the
    // writer's own row, and the same statements naming another writer's row
    // change nothing.
    void switchAndDeleteOnlyTheWritersRows()
    {
        const int mine = insert(question(kWriter, "mine"));
        const int theirs = insert(question(kOther, "theirs"));
        QVERIFY(mine > 0 && theirs > 0);

        // The two changes to the own row set different columns, so the result is the same in
        // whichever order they arrive.
        Special::SendEventDiv(Special::CreateUpdateString(Special::OwnQuestionTable, {{"type", "Dare"}}, mine, kWriter));
        Special::SendEventDiv(Special::CreateUpdateString(Special::OwnQuestionTable, {{"onn", "0"}}, mine, kWriter));
        // The id exists but belongs to kOther, so "id = theirs AND user = kWriter" matches no row;
        // the same holds for the deletion after it.
        Special::SendEventDiv(Special::CreateUpdateString(Special::OwnQuestionTable, {{"type", "Dare"}}, theirs, kWriter));
        Special::SendEventDiv(Special::CreateDeleteString(theirs, kWriter));
        settle();
        auto row = listedRow(kWriter, mine);
        QVERIFY(row);
        QCOMPARE(row->type, QStringLiteral("Dare"));
        QCOMPARE(row->onn, 0);
        row = listedRow(kOther, theirs);
        QVERIFY2(row, "another writer's row was deleted");
        QCOMPARE(row->type, QStringLiteral("Truth"));

        Special::SendEventDiv(Special::CreateDeleteString(mine, kWriter));
        settle();
        QVERIFY(!listedRow(kWriter, mine));
        // This row still being listed also shows that the select answers, so the null just before
        // means a deletion.
        QVERIFY(listedRow(kOther, theirs));
    }

    // Two switches of one question made in the same frame reach the server
    // in that order: the state stored is always the last one made.
    void switchesOfOneQuestionArriveInOrder()
    {
        const int id = insert(question(kWriter, "flip"));
        QVERIFY(id > 0);
        const auto onn = [&](int value) {
            return Special::CreateUpdateString(Special::OwnQuestionTable, {{"onn", QString::number(value)}}, id, kWriter);
        };
        const qsizetype before = services->log().count("POST /Orvane/querypost.php");
        int wrong = 0;
        for (int round = 0; round < 200; ++round) {
            const int last = round % 2;  // off then on, then on then off
            Special::SendEventDiv(onn(1 - last));
            Special::SendEventDiv(onn(last));
            settle();
            const auto row = listedRow(kWriter, id);
            QVERIFY(row);
            wrong += row->onn != last;
        }
        QCOMPARE(wrong, 0);
        // One request per statement, none repeated or lost.
        QCOMPARE(services->log().count("POST /Orvane/querypost.php") - before, 400);
    }

    // A statement that never gets an answer is given up after 10 s of
    // silence, and the next one goes out; a wait for the statements made so
    // far ends at the latest 10 s after it began.
    void statementWithoutAnswerHoldsNothingForLong()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        int accepted = 0;
        QList<QTcpSocket *> held;
        connect(&silent, &QTcpServer::newConnection, &silent, [&] {
            while (QTcpSocket *socket = silent.nextPendingConnection()) {
                ++accepted;
                held << socket;
            }
        });
        h->platform().settings().set("questions/baseUrl", QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        const auto back = qScopeGuard([this] { h->platform().settings().set("questions/baseUrl", services->baseUrl()); });
        auto &clock = h->platform().clock();
        Special::SendEventDiv(Special::CreateUpdateString(Special::OwnQuestionTable, {{"onn", "0"}}, 1, kWriter));
        Special::SendEventDiv(Special::CreateUpdateString(Special::OwnQuestionTable, {{"onn", "1"}}, 1, kWriter));
        const double start = clock.now();
        double released = -1;
        Special::AfterSentEvents([&] { released = clock.now(); });
        QVERIFY(QTest::qWaitFor([&] { return accepted == 1; }, 5000));
        // Virtual time runs ahead: the server never answers, so the outcome
        // does not depend on the machine's speed.
        while (released < 0 && clock.now() - start < 30) {
            h->stepFrames(1);
            QCOMPARE(accepted, 1);  // the second waits for the first
        }
        QVERIFY(released >= 0);
        QVERIFY2(released - start >= Special::StatementTimeout - 0.05 && released - start < Special::StatementTimeout + 0.1,
                 qPrintable(QString::number(released - start)));
        // The first was given up: the second goes out to the silent server.
        QVERIFY(QTest::qWaitFor([&] { h->stepFrames(1); return accepted == 2; }, 5000));
        const double second = clock.now();
        while (h->platform().web().inFlight() > 0 && clock.now() - second < 30)
            h->stepFrames(1);
        QCOMPARE(h->platform().web().inFlight(), 0);
        QVERIFY(clock.now() - second < Special::StatementTimeout + 0.5);
        // Nothing is left out: a wait begun now ends at once.
        bool atOnce = false;
        Special::AfterSentEvents([&] { atOnce = true; });
        QVERIFY(atOnce);
    }

    // A statement the server refuses (HTTP 400): the routine only logs.
    void refusedInsertCallsNothing()
    {
        bool called = false;
        routine::launch(Special::InsertAndGetIdDiv(QStringLiteral("INSERT INTO `Other` (`a`) VALUES ('b');"),
                                                   [&](int) { called = true; }));
        settle();
        // Some more steps after the answer, so that a callback wrongly queued would still have its
        // chance to run.
        h->step(0.2);
        QVERIFY(!called);
        // Shows that the request did arrive and was refused; without it, a request never sent
        // would pass as well.
        QVERIFY(services->log().contains("/Tool/inserting.php 400"));
    }

    // An answer that is no whole number still calls back, with 0.
    void oddInsertAnswerGivesZero_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("id");
        // White space around the digits is dropped, so " 57\n" gives 57.
        QTest::newRow("padded") << QByteArray(" 57\n") << 57;
        QTest::newRow("a word") << QByteArray("error") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void oddInsertAnswerGivesZero()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, id);
        // A small server in place of the services, so that the routine can be handed any answer
        // the table holds.
        QHttpServer odd;
        odd.route("/Tool/inserting.php", [answer] { return answer; });
        // Port 0 lets the system choose a free port; a returned 0 means that listening failed.
        const quint16 port = odd.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port);
        h->platform().settings().set("questions/baseUrl", QStringLiteral("http://127.0.0.1:%1").arg(port));
        // -1 means not called yet; 0 cannot serve for that, as it is an expected result.
        int got = -1;
        routine::launch(Special::InsertAndGetIdDiv("INSERT", [&](int v) { got = v; }));
        QVERIFY(h->runUntil([&] { return got != -1; }, 10.0));
        // Put back before the comparison, because a failing QCOMPARE leaves the function and the
        // harness is shared with the next row.
        h->platform().settings().set("questions/baseUrl", services->baseUrl());
        QCOMPARE(got, id);
    }
};

VELMO_TEST_MAIN(TestRequests)
#include "tst_requests.moc"
