/*
 * Reads one HTTP request from a buffer that grows between calls. parse() may be called again after
 * every read: it keeps its place in m_scanFrom, has parseHead() check the header block once its
 * blank line is there, and then waits for the body. The caller must leave the front of the buffer
 * alone until the request is complete, since all offsets count from there. A refusal sticks, and
 * further calls repeat it.
 */
#include "HttpRequestParser.h"

#include <QByteArrayView>

namespace VelmoServices {

namespace {

bool isTokenChar(char c)
{
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    // The view stops before the literal's closing null, so a null byte is no token character.
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// Narrows the view without copying, and strips only spaces and tabs.
QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

// True when the comma-separated list holds token (case-insensitive).
bool listHas(QByteArrayView list, QByteArrayView token)
{
    // In "keep-alive, Close" the second item matches "close"; an item such as "closed" does not,
    // because whole items are compared.
    while (!list.isEmpty()) {
        const qsizetype comma = list.indexOf(',');
        const QByteArrayView item = trimmed(comma < 0 ? list : list.first(comma));
        if (item.compare(token, Qt::CaseInsensitive) == 0)
            return true;
        list = comma < 0 ? QByteArrayView() : list.sliced(comma + 1);
    }
    return false;
}

// A Content-Length value: decimal digits only, and no more than fit.
bool readLength(QByteArrayView text, qint64 *length)
{
    // Eighteen digits reach at most 999999999999999999, which fits in qint64, so the sum below
    // cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return false;
    qint64 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    *length = value;
    return true;
}

} // namespace

HttpRequestParser::State HttpRequestParser::refuse(int status, const char *reason)
{
    // A status other than 0 is what parse() takes as the mark of an earlier refusal.
    m_refusalStatus = status;
    m_refusalReason = reason;
    return State::Refused;
}

bool HttpRequestParser::takeContinueRequest()
{
    const bool asked = m_continueAsked;
    m_continueAsked = false;
    return asked;
}

HttpRequestParser::State HttpRequestParser::parse(const QByteArray &buffer)
{
    if (m_refusalStatus != 0)
        return State::Refused;
    // 0 means the header block is not parsed yet; once it is, later calls only wait for the body.
    if (m_headLength == 0) {
        const State head = parseHead(buffer);
        if (head != State::Complete)
            return head;
    }
    if (buffer.size() < m_headLength + m_bodyLength)
        return State::NeedMore;
    // Bytes past the body stay in the buffer; they belong to the next request.
    m_request.body = buffer.mid(m_headLength, m_bodyLength);
    // The body is here, so the client needs no "100 Continue" any more.
    m_continueAsked = false;
    return State::Complete;
}

HttpRequestParser::State HttpRequestParser::parseHead(const QByteArray &buffer)
{
    // Find the blank line that ends the header block; empty lines before the
    // request line are skipped, as RFC 9112 asks of a server.
    qsizetype headEnd = -1; // just past the blank line
    // m_scanFrom is the start of the first line without its newline, so finished lines are not
    // scanned again on the next call.
    while (headEnd < 0) {
        const qsizetype newline = buffer.indexOf('\n', m_scanFrom);
        if (newline < 0)
            break;
        const qsizetype lineStart = m_scanFrom;
        m_scanFrom = newline + 1;
        const bool blank = newline == lineStart || (newline == lineStart + 1 && buffer[lineStart] == '\r');
        if (!blank)
            continue;
        // A blank line right at m_headStart comes before the request line and moves the start on.
        // With "\r\nGET / HTTP/1.1\r\n\r\n" the first blank line sets m_headStart to 2, and the
        // last one sets headEnd to 20.
        if (lineStart == m_headStart)
            m_headStart = m_scanFrom;
        else
            headEnd = m_scanFrom;
    }
    // An unfinished block is measured too, so a header that never ends is refused rather than
    // awaited.
    const qsizetype headSize = (headEnd < 0 ? buffer.size() : headEnd) - m_headStart;
    if (headSize > kMaxHeadBytes)
        return refuse(431, "the request line and header fields are over 16 KiB");
    if (headEnd < 0) {
        // Skipped empty lines do not count in headSize, so they have this limit of their own.
        if (m_headStart > kMaxHeadBytes)
            return refuse(400, "no request line");
        return State::NeedMore;
    }

    QList<QByteArrayView> lines;
    {
        // The slice begins with a line that is not blank and ends in a newline. So indexOf()
        // always finds one, and takeFirst() below has a line to take. The views point into buffer,
        // and what is kept is copied out of them.
        QByteArrayView rest = QByteArrayView(buffer).sliced(m_headStart, headEnd - m_headStart);
        while (!rest.isEmpty()) {
            const qsizetype newline = rest.indexOf('\n');
            QByteArrayView line = rest.first(newline);
            if (line.endsWith('\r'))
                line.chop(1);
            if (!line.isEmpty())
                lines.append(line);
            rest = rest.sliced(newline + 1);
        }
    }

    // Request line: METHOD SP target SP HTTP/1.x
    const QByteArrayView requestLine = lines.takeFirst();
    const qsizetype firstBlank = requestLine.indexOf(' ');
    const qsizetype lastBlank = requestLine.lastIndexOf(' ');
    // Catches a line with no blank (-1), one that starts with a blank (0) and one with a single
    // blank.
    if (firstBlank <= 0 || lastBlank == firstBlank)
        return refuse(400, "malformed request line");
    const QByteArrayView method = requestLine.first(firstBlank);
    const QByteArrayView target = requestLine.sliced(firstBlank + 1, lastBlank - firstBlank - 1);
    const QByteArrayView version = requestLine.sliced(lastBlank + 1);
    // Cutting at the first and last blank leaves extra ones in the target: "GET /a b HTTP/1.1"
    // gives "/a b", which is refused.
    if (!isToken(method) || target.isEmpty() || target.contains(' '))
        return refuse(400, "malformed request line");
    m_request.method = method.toByteArray();
    const qsizetype question = target.indexOf('?');
    m_request.path = (question < 0 ? target : target.first(question)).toByteArray();
    m_request.query = question < 0 ? QByteArray() : target.sliced(question + 1).toByteArray();
    if (version == "HTTP/1.1")
        m_request.http10 = false;
    else if (version == "HTTP/1.0")
        m_request.http10 = true;
    else if (version.startsWith("HTTP/"))
        return refuse(505, "only HTTP/1.0 and HTTP/1.1 are spoken here");
    else
        return refuse(400, "malformed request line");
    if (!m_request.path.startsWith('/'))
        return refuse(400, "the request target must be a path");

    qint64 contentLength = -1;
    for (const QByteArrayView line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        // A folded line (starting with a blank) or a name with blanks is refused.
        if (colon <= 0 || !isToken(line.first(colon)))
            return refuse(400, "malformed header field");
        const QByteArrayView name = line.first(colon);
        const QByteArrayView value = trimmed(line.sliced(colon + 1));
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            qint64 length = 0;
            // A repeated field passes only with the same number: 5 and 5 are accepted, 5 and 6
            // refused, since the end of the body would be unclear.
            if (!readLength(value, &length) || (contentLength >= 0 && contentLength != length))
                return refuse(400, "malformed Content-Length");
            contentLength = length;
        } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            return refuse(411, "send the body with a Content-Length");
        }
        m_request.headers.append({name.toByteArray(), value.toByteArray()});
    }
    // Checked on the announced length, before any wait for the body.
    if (contentLength > kMaxBodyBytes)
        return refuse(413, "request body over 64 KiB");

    const QByteArray connection = m_request.header("Connection");
    m_keepAlive = !m_request.http10 && !listHas(connection, "close");
    // Without a Content-Length the body is empty and the request is complete at the blank line.
    m_bodyLength = qMax<qint64>(contentLength, 0);
    // Counts from the start of the buffer, skipped empty lines included, so it is also the offset
    // of the body.
    m_headLength = headEnd;
    // Asked for only while part of the body is still missing; a client that sent it along is not
    // waiting.
    m_continueAsked = !m_request.http10 && m_bodyLength > 0 && buffer.size() < m_headLength + m_bodyLength
                      && m_request.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0;
    return State::Complete;
}

} // namespace VelmoServices
