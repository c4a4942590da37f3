// The web client against a small server on loopback: form POST, GET with
// headers, HTTP error statuses told apart from failed connections, and the
// time-out on the platform clock.
#include "Platform.h"
#include "Routine.h"
#include "ScriptedServer.h"

#include <QHttpServer>
#include <QNetworkReply>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The owner the web client is given for each request. post() and get() leave their answer in
// result, which stays empty until then and is what waitFor() watches; postThenFlag() reports
// through a flag outside the object instead.
class Caller : public QObject {
public:
    std::optional<WebResult> result;
    // The parameters are taken by value because a coroutine keeps its own copies of them.
    // References to the temporaries the tests pass in would dangle once the routine is suspended.
    routine::Task post(QUrl url, FormFields form, double timeout = 0, WebClient::Timeout kind = WebClient::Timeout::Total)
    {
        result = co_await Platform::current().web().post(this, url, form, timeout, kind);
    }
    // The flag belongs to the test, so it can still be read after this object has been deleted.
    routine::Task postThenFlag(QUrl url, bool *flag)
    {
        // Built before the co_await: GCC 12 cannot keep an initializer list alive across it.
        FormFields form;
        form.append(qMakePair(QStringLiteral("a"), QStringLiteral("b")));
        co_await Platform::current().web().post(this, url, form);
        *flag = true;
    }
    routine::Task get(QUrl url, Headers headers, double timeout = 0, WebClient::Timeout kind = WebClient::Timeout::Total)
    {
        result = co_await Platform::current().web().get(this, url, headers, timeout, kind);
    }
};
}  // namespace

class TestWeb : public QObject {
    Q_OBJECT
    QHttpServer m_server;
    QTcpServer m_silent;  // accepts connections and never answers
    // The connections taken from m_silent, left open without an answer. They remain children of
    // that server, which deletes them.
    QList<QTcpSocket *> m_held;
    quint16 m_port = 0;
    QTemporaryDir m_dir;
    // Shared by the tests from initTestCase() to cleanupTestCase(), so its virtual clock runs on
    // from one test to the next; time-outs are therefore measured from the start of a request and
    // not from zero.
    std::unique_ptr<Platform> m_platform;

    QUrl url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path)); }
    // Polls up to 2000 times with 5 ms of event handling each, about 10 s of real time, and
    // returns whether a result came. With virtualSeconds above zero each turn also moves the
    // platform clock by a hundredth of it; with zero the clock stands still and no time-out can
    // fall due.
    bool waitFor(Caller &c, double virtualSeconds = 0)
    {
        for (int i = 0; i < 2000 && !c.result; ++i) {
            QTest::qWait(5);
            if (virtualSeconds > 0)
                m_platform->clock().advance(virtualSeconds / 100);
        }
        return c.result.has_value();
    }

private slots:
    void initTestCase()
    {
        m_server.route("/echo", [](const QHttpServerRequest &req) {
            // Sends the body back untouched, so a test sees the form exactly as it was encoded for
            // the wire.
            return QHttpServerResponse("text/plain", req.body());
        });
        m_server.route("/headers", [](const QHttpServerRequest &req) {
            return QHttpServerResponse("text/plain", req.value("Accept") + "|" + req.value("X-HTTP-Method-Override"));
        });
        m_server.route("/missing", [] { return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound); });
        m_server.route("/broken", [] { return QHttpServerResponse(QHttpServerResponder::StatusCode::InternalServerError); });
        // Port 0 lets the system pick a free one, so parallel runs do not collide; a result of 0
        // means that listening failed.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_port != 0);
        QVERIFY(m_silent.listen(QHostAddress::LocalHost, 0));
        connect(&m_silent, &QTcpServer::newConnection, this, [this] { m_held << m_silent.nextPendingConnection(); });
        PlatformOptions o;
        o.dataDir = m_dir.path();
        // Platform time moves only when a test advances it, so long time-outs can be tested
        // without waiting for them.
        o.virtualClock = true;
        m_platform = std::make_unique<Platform>(o);
    }
    void cleanupTestCase() { m_platform.reset(); }

    void formPostIsUrlEncoded()
    {
        Caller c;
        const FormFields form{qMakePair(QStringLiteral("query"), QStringLiteral("SELECT * FROM t WHERE a='x y' & b=1+2")),
                              qMakePair(QStringLiteral("rownbr"), QStringLiteral("1")),
                              qMakePair(QStringLiteral("name"), QStringLiteral("Zoë"))};
        routine::launch(c.post(url("/echo"), form));
        QVERIFY(waitFor(c));
        QVERIFY(c.result->ok());
        QCOMPARE(c.result->status, 200);
        // A space becomes %20 and not a plus sign, while a real plus becomes %2B. The ampersand
        // inside the query becomes %26, so it cannot be taken for the one between two fields, and
        // ë is sent as its two UTF-8 bytes, C3 AB.
        QCOMPARE(c.result->body, QByteArray("query=SELECT%20%2A%20FROM%20t%20WHERE%20a%3D%27x%20y%27%20%26%20b%3D1%2B2&rownbr=1&name=Zo%C3%AB"));
    }

    void getSendsHeaders()
    {
        Caller c;
        const Headers headers{qMakePair(QByteArray("Accept"), QByteArray("application/json")),
                              qMakePair(QByteArray("X-HTTP-Method-Override"), QByteArray("POST"))};
        routine::launch(c.get(url("/headers"), headers));
        QVERIFY(waitFor(c));
        QCOMPARE(c.result->text(), QStringLiteral("application/json|POST"));
    }

    void failuresAreToldApart_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("connectionFailed");
        QTest::addColumn<int>("status");
        QTest::newRow("HTTP 404") << "/missing" << false << 404;
        QTest::newRow("HTTP 500") << "/broken" << false << 500;
        // "closed" is a marker and not a path. No HTTP answer arrives in this case, so the status
        // stays 0.
        QTest::newRow("closed port") << "closed" << true << 0;
    }
    void failuresAreToldApart()
    {
        QFETCH(QString, target);
        QFETCH(bool, connectionFailed);
        QFETCH(int, status);
        // Nothing is expected to listen on port 9 of the loopback address, so the connection is
        // refused.
        QUrl u = target == "closed" ? QUrl("http://127.0.0.1:9/x") : url(target);
        Caller c;
        routine::launch(c.get(u, {}));
        QVERIFY(waitFor(c));
        QVERIFY(!c.result->ok());
        QCOMPARE(c.result->connectionFailed, connectionFailed);
        QCOMPARE(c.result->httpError(), !connectionFailed);
        QCOMPARE(c.result->status, status);
        QVERIFY(!c.result->error.isEmpty());
    }

    void timeOutRunsOnThePlatformClock()
    {
        Caller c;
        const QUrl silent(QStringLiteral("http://127.0.0.1:%1/icon").arg(m_silent.serverPort()));
        routine::launch(c.get(silent, {}, 3.0));
        // Real time passes but the virtual clock stands still: no time-out yet.
        QTest::qWait(300);
        QVERIFY(!c.result);
        // Each turn adds 0.032 s, so the limit of 3.0 s is passed after 94 turns, well within the
        // 2000 allowed.
        QVERIFY(waitFor(c, 3.2));
        QVERIFY(c.result->connectionFailed);
        QVERIFY(c.result->timedOut);
    }

    // A reply cut off mid-body (the connection dropped after the status) is a
    // failed request, not an answer with a short body.
    void bodyCutOffIsAFailedRequest_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ok");
        QTest::newRow("whole body") << int(ScriptedServer::Mode::Answer) << true;
        QTest::newRow("cut off") << int(ScriptedServer::Mode::CutOff) << false;
    }
    void bodyCutOffIsAFailedRequest()
    {
        QFETCH(int, mode);
        QFETCH(bool, ok);
        ScriptedServer server;
        const QByteArray body(4000, 'x');
        server.on("/content", {ScriptedServer::Mode(mode), 200, "application/json", body});
        Caller c;
        routine::launch(c.post(QUrl(server.baseUrl() + "/content"), {}));
        QVERIFY(waitFor(c));
        QCOMPARE(c.result->ok(), ok);
        QCOMPARE(c.result->connectionFailed, !ok);
        QVERIFY(!c.result->httpError());
        // The status line came in before the connection dropped, so it reads 200 in both rows. A
        // caller that looked at the status alone would take the cut-off body for a good answer.
        QCOMPARE(c.result->status, 200);
        if (ok)
            QCOMPARE(c.result->body, body);
        else
            QVERIFY(!c.result->error.isEmpty());
    }

    // An idle time-out gives up on a server that stops sending, but not on an
    // answer whose parts keep coming, however long it takes in all; a total
    // time-out gives up on that answer.
    void idleTimeOut_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ok");
        // Both rows use a limit of 10 s. The gaps of 8 s stay below it, so the idle kind succeeds;
        // the 16 s in all exceed it, so the total kind gives up.
        QTest::newRow("idle") << int(WebClient::Timeout::Idle) << true;
        QTest::newRow("total") << int(WebClient::Timeout::Total) << false;
    }
    void idleTimeOut()
    {
        QFETCH(int, kind);
        QFETCH(bool, ok);
        ScriptedServer server;
        const QByteArray body(3000, 'y');
        server.on("/slow", {ScriptedServer::Mode::InParts, 200, "application/json", body});
        Caller c;
        routine::launch(c.get(QUrl(server.baseUrl() + "/slow"), {}, 10.0, WebClient::Timeout(kind)));
        // The clock must not move before the server has the request, or the gaps would not be
        // measured against an answer under way.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests("/slow"), 1, 5000);
        // The bytes of the answer the client holds so far (its replies are
        // children of its network access).
        const auto received = [this] {
            qint64 n = 0;
            // Counts bytes that have arrived but have not been read from the reply, so it works as
            // long as the body stays in the reply until the end.
            for (const QNetworkReply *reply : m_platform->web().findChildren<QNetworkReply *>())
                n += reply->bytesAvailable();
            return n;
        };
        // Once a part has come in, 8 s pass on the game's clock without a
        // byte: 16 s in all.
        for (int part = 0; part < 2 && !c.result; ++part) {
            // The 3000 bytes come in three parts, so 1000 must be there before the first gap and
            // 2000 before the second.
            const qint64 expected = (part + 1) * (body.size() / 3);
            QVERIFY(QTest::qWaitFor([&] { return c.result || received() >= expected; }, 5000));
            // 80 steps of 0.1 s make 8 s. Events are handled between the small steps, so a
            // time-out is noticed when it falls due: the total limit is reached about 2 s into the
            // second gap, which ends the loop early.
            for (int i = 0; i < 80 && !c.result; ++i) {
                QCoreApplication::processEvents();
                m_platform->clock().advance(0.1);
            }
            server.sendNextPart();
        }
        // The clock stands still from here on, so the last part can arrive without another
        // time-out falling due.
        QVERIFY(waitFor(c));
        QCOMPARE(c.result->ok(), ok);
        QCOMPARE(c.result->timedOut, !ok);
        if (ok)
            QCOMPARE(c.result->body, body);
    }

    void silentServerIsGivenUpOnIdle()
    {
        Caller c;
        const QUrl silent(QStringLiteral("http://127.0.0.1:%1/load").arg(m_silent.serverPort()));
        routine::launch(c.post(silent, {}, 10.0, WebClient::Timeout::Idle));
        // An idle limit also has to cover a server that never sends a first byte. Steps of 0.105 s
        // pass the 10 s after 96 turns.
        QVERIFY(waitFor(c, 10.5));
        QVERIFY(c.result->connectionFailed && c.result->timedOut);
    }

    void answerForRemovedOwnerIsNotHandled()
    {
        auto *c = new Caller;
        bool *handled = new bool(false);
        routine::launch(c->postThenFlag(url("/echo"), handled));
        delete c;  // the owner leaves before the answer comes
        // Waits until the request has left the client, so that its answer has had the chance to be
        // handled. Checking the flag right after the delete would prove nothing.
        QTRY_COMPARE_WITH_TIMEOUT(m_platform->web().inFlight(), 0, 5000);
        QVERIFY(!*handled);
        delete handled;
    }
};

QTEST_GUILESS_MAIN(TestWeb)
#include "tst_web.moc"
