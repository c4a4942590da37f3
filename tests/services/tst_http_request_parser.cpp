// Unit tests of the bounded HTTP/1.x request reader of velmo-services.

#include "HttpRequestParser.h"

#include <QTest>

using namespace VelmoServices;
using State = HttpRequestParser::State;

namespace {

// Feeds the text one piece at a time, as a slow network would hand it over.
State feedInPieces(HttpRequestParser &parser, const QByteArray &text, qsizetype piece, QByteArray *buffer)
{
    // An empty text leaves the loop before its first pass, so the result is NeedMore without one
    // call of parse().
    State state = State::NeedMore;
    // The loop ends as soon as the parser answers Complete or Refused, so *buffer then holds just
    // what had been handed over by that moment. refuses() measures early refusal by that size. The
    // piece must be greater than zero, or the position would not advance.
    for (qsizetype at = 0; at < text.size() && state == State::NeedMore; at += piece) {
        *buffer += text.mid(at, piece);
        // The parser gets the whole text collected so far, from its first byte, and not just the
        // new piece. It therefore has to cope with seeing the same beginning again on later calls.
        state = parser.parse(*buffer);
    }
    return state;
}

} // namespace

class TestHttpRequestParser : public QObject
{
    Q_OBJECT
private slots:
    void readsRequests_data();
    void readsRequests();
    void refuses_data();
    void refuses();
    void refusesLargeBodyBeforeItArrives();
    void pipelinedRequestsOneAfterTheOther();
    void continueIsAskedOnce();
};

// Each row holds exactly one request and nothing after it, because readsRequests() expects
// consumed() to equal the length of the text.
void TestHttpRequestParser::readsRequests_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("keepAlive");

    QTest::newRow("GET, HTTP/1.1") << QByteArray("GET /health HTTP/1.1\r\nHost: x\r\n\r\n") << QByteArray("GET")
                                   << QByteArray("/health") << QByteArray() << QByteArray() << true;
    // The question mark belongs to neither part, and the query is expected as it was sent: A%20B
    // is not decoded here.
    QTest::newRow("POST with a body and a query")
        << QByteArray("POST /json/?key=A%20B HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello") << QByteArray("POST")
        << QByteArray("/json/") << QByteArray("key=A%20B") << QByteArray("hello") << true;
    QTest::newRow("HTTP/1.0 never keeps the connection")
        << QByteArray("GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n") << QByteArray("GET") << QByteArray("/")
        << QByteArray() << QByteArray() << false;
    // The token is found inside a comma-separated list and in another letter case than usual.
    QTest::newRow("Connection: close among other tokens")
        << QByteArray("GET / HTTP/1.1\r\nConnection: TE, Close\r\n\r\n") << QByteArray("GET") << QByteArray("/")
        << QByteArray() << QByteArray() << false;
    // The two empty lines are skipped but still count as consumed, and the blanks around the
    // length "2" do not belong to its value.
    QTest::newRow("bare line feeds, empty lines before the request")
        << QByteArray("\r\n\nGET /a HTTP/1.1\nContent-Length:  2 \n\nxy") << QByteArray("GET") << QByteArray("/a")
        << QByteArray() << QByteArray("xy") << true;
    // A repeated length is accepted as long as the values agree, also when the header names differ
    // in case. "two different lengths" in refuses_data() is the counterpart.
    QTest::newRow("the same length twice") << QByteArray("POST /a HTTP/1.1\r\nContent-Length: 1\r\ncontent-length: 1\r\n\r\nz")
                                           << QByteArray("POST") << QByteArray("/a") << QByteArray() << QByteArray("z")
                                           << true;
    // 64 * 1024 = 65536 is still allowed; the row with 65537 in refuses_data() is the first size
    // beyond it.
    QTest::newRow("body of exactly 64 KiB")
        << QByteArray("POST /a HTTP/1.1\r\nContent-Length: 65536\r\n\r\n" + QByteArray(65536, 'b'))
        << QByteArray("POST") << QByteArray("/a") << QByteArray() << QByteArray(65536, 'b') << true;
    // The 24 bytes taken off are the rest of the block: 17 for the request line with its line end,
    // 3 for "X: " and 4 for the two closing line ends. The total is 16384, so the closing empty
    // line counts towards the bound.
    QTest::newRow("header block of exactly 16 KiB")
        << QByteArray("GET /a HTTP/1.1\r\nX: " + QByteArray(16384 - 24, 'h') + "\r\n\r\n") << QByteArray("GET")
        << QByteArray("/a") << QByteArray() << QByteArray() << true;
}

void TestHttpRequestParser::readsRequests()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, body);
    QFETCH(bool, keepAlive);
    // Whole, and in pieces of 1 and 7 bytes: the outcome is the same.
    for (const qsizetype piece : {text.size(), qsizetype(1), qsizetype(7)}) {
        // A new parser and buffer for every piece size, so that nothing left from one run can help
        // the next.
        HttpRequestParser parser;
        QByteArray buffer;
        QCOMPARE(feedInPieces(parser, text, piece, &buffer), State::Complete);
        QCOMPARE(parser.consumed(), text.size());
        QCOMPARE(parser.keepAlive(), keepAlive);
        const HttpRequest request = parser.takeRequest();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, path);
        QCOMPARE(request.query, query);
        QCOMPARE(request.body, body);
    }
}

void TestHttpRequestParser::refuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("status");

    // 19 bytes of beginning and 20000 of value without a line end: the bound has to work while the
    // header line is still open.
    QTest::newRow("header block over 16 KiB, never ended") << QByteArray("GET / HTTP/1.1\r\nX: " + QByteArray(20000, 'h'))
                                                          << 431;
    QTest::newRow("header block over 16 KiB, ended")
        << QByteArray("GET / HTTP/1.1\r\nX: " + QByteArray(16384, 'h') + "\r\n\r\n") << 431;
    // No line is long here, but 16 + 3000 * 8 = 24016 bytes are too many in total.
    QTest::newRow("endless header lines") << QByteArray("GET / HTTP/1.1\r\n" + QByteArray("X-A: b\r\n").repeated(3000))
                                         << 431;
    // Empty lines before a request are skipped, so they need a bound too; the answer is 400 here
    // and not 431.
    QTest::newRow("endless empty lines") << QByteArray("\r\n").repeated(10000) << 400;
    QTest::newRow("body over 64 KiB") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 65537\r\n\r\n") << 413;
    // Twenty nines exceed an unsigned 64-bit number, so this is a malformed length (400), not a
    // body that is too large (413).
    QTest::newRow("length that does not fit")
        << QByteArray("POST / HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n") << 400;
    QTest::newRow("negative length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n") << 400;
    // Two body bytes follow, enough for either length, so the refusal comes from the contradiction
    // and not from missing data.
    QTest::newRow("two different lengths")
        << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab") << 400;
    QTest::newRow("chunked body") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n")
                                  << 411;
    QTest::newRow("HTTP/2.0") << QByteArray("GET / HTTP/2.0\r\n\r\n") << 505;
    QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << 400;
    QTest::newRow("target that is no path") << QByteArray("GET http://x/ HTTP/1.1\r\n\r\n") << 400;
    QTest::newRow("blank in the method") << QByteArray("GE T / HTTP/1.1\r\n\r\n") << 400;
    QTest::newRow("header without colon") << QByteArray("GET / HTTP/1.1\r\nHost x\r\n\r\n") << 400;
    QTest::newRow("folded header line") << QByteArray("GET / HTTP/1.1\r\nX-A: b\r\n c\r\n\r\n") << 400;
    QTest::newRow("blank before the colon") << QByteArray("GET / HTTP/1.1\r\nHost : x\r\n\r\n") << 400;
}

// The run with pieces of 509 bytes shows how much was read before the refusal: at most two pieces
// beyond the head bound. The run with the whole text is exempt, since it hands over everything at
// once.
void TestHttpRequestParser::refuses()
{
    QFETCH(QByteArray, text);
    QFETCH(int, status);
    for (const qsizetype piece : {text.size(), qsizetype(509)}) {
        HttpRequestParser parser;
        QByteArray buffer;
        QCOMPARE(feedInPieces(parser, text, piece, &buffer), State::Refused);
        QCOMPARE(parser.refusalStatus(), status);
        QVERIFY(!parser.refusalReason().isEmpty());
        // Refused as soon as the bounds were passed, not after reading on.
        QVERIFY2(buffer.size() <= HttpRequestParser::kMaxHeadBytes + 2 * 509 || piece == text.size(),
                 qPrintable(QString::number(buffer.size())));
    }
}

void TestHttpRequestParser::refusesLargeBodyBeforeItArrives()
{
    // 20 MB announced: refused on the header block alone.
    HttpRequestParser parser;
    const QByteArray head = "POST /api/zib/load HTTP/1.1\r\nHost: x\r\nContent-Length: 20971520\r\n\r\n";
    QCOMPARE(parser.parse(head), State::Refused);
    QCOMPARE(parser.refusalStatus(), 413);
    // The method and path remain readable after this refusal, because the request line was read
    // before the length was judged.
    QCOMPARE(parser.request().method, QByteArray("POST"));
    QCOMPARE(parser.request().path, QByteArray("/api/zib/load"));
}

// Shows the order a caller has to keep: parse, use the request, remove consumed() bytes from the
// buffer, reset, parse again. The parser does not shorten the buffer itself.
void TestHttpRequestParser::pipelinedRequestsOneAfterTheOther()
{
    QByteArray buffer = "POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nabcGET /b HTTP/1.1\r\n\r\nGET /c HTTP/1.1\r\n";
    HttpRequestParser parser;
    QCOMPARE(parser.parse(buffer), State::Complete);
    QCOMPARE(parser.request().body, QByteArray("abc"));
    // Removes 42 bytes, 39 of head and 3 of body, so that the next request starts at position 0.
    buffer.remove(0, parser.consumed());
    parser.reset();
    QCOMPARE(parser.parse(buffer), State::Complete);
    QCOMPARE(parser.request().path, QByteArray("/b"));
    buffer.remove(0, parser.consumed());
    parser.reset();
    // The third request still lacks its empty line. There is no reset() after NeedMore, since the
    // same request goes on.
    QCOMPARE(parser.parse(buffer), State::NeedMore);
    buffer += "\r\n";
    QCOMPARE(parser.parse(buffer), State::Complete);
    QCOMPARE(parser.request().path, QByteArray("/c"));
}

void TestHttpRequestParser::continueIsAskedOnce()
{
    QByteArray buffer = "POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n";
    HttpRequestParser parser;
    QCOMPARE(parser.parse(buffer), State::NeedMore);
    QVERIFY(parser.takeContinueRequest());
    // Parsing the same bytes again must not raise the request for a 100 answer a second time;
    // taking it once settles it for this request.
    QCOMPARE(parser.parse(buffer), State::NeedMore);
    QVERIFY(!parser.takeContinueRequest());
    buffer += "ok";
    QCOMPARE(parser.parse(buffer), State::Complete);
    QCOMPARE(parser.request().body, QByteArray("ok"));
}

QTEST_GUILESS_MAIN(TestHttpRequestParser)
#include "tst_http_request_parser.moc"
