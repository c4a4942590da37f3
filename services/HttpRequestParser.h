#pragma once

#include "HttpRequest.h"

#include <QByteArray>

namespace VelmoServices {

// Reads one HTTP/1.x request from the front of a connection's buffer, within
// fixed bounds: the request line and header fields together take at most
// kMaxHeadBytes, and a body is taken only with a Content-Length of at most
// kMaxBodyBytes. A larger length is refused as soon as the header block is
// complete, before a byte of the body is read; a chunked body is refused too
// (411), so no request can make the server hold more than these bounds.
//
// The parser keeps its place between calls: feed it the same buffer again,
// with more bytes appended, until it says Complete or Refused.
class HttpRequestParser
{
public:
    static constexpr qsizetype kMaxHeadBytes = 16 * 1024;
    static constexpr qsizetype kMaxBodyBytes = 64 * 1024;

    enum class State { NeedMore, Complete, Refused };

    State parse(const QByteArray &buffer);

    // After Complete: the request, and how many bytes of the buffer it took.
    const HttpRequest &request() const { return m_request; }
    HttpRequest takeRequest() { return std::move(m_request); }
    qsizetype consumed() const { return m_headLength + m_bodyLength; }
    bool keepAlive() const { return m_keepAlive; }

    // After Refused: the status and reason to answer with. Method and path
    // of request() are set when the request line could be read.
    int refusalStatus() const { return m_refusalStatus; }
    QByteArray refusalReason() const { return m_refusalReason; }

    // True once, when the header block asked for "100-continue" and the body
    // is still to come.
    bool takeContinueRequest();

    // Forgets the request, for the next one on the connection.
    void reset() { *this = HttpRequestParser(); }

private:
    State refuse(int status, const char *reason);
    State parseHead(const QByteArray &buffer);

    qsizetype m_scanFrom = 0;   // where the search for the blank line goes on
    qsizetype m_headStart = 0;  // after empty lines that precede a request
    qsizetype m_headLength = 0; // 0 until the header block is complete
    qsizetype m_bodyLength = 0;
    bool m_keepAlive = true;
    bool m_continueAsked = false;
    HttpRequest m_request;
    int m_refusalStatus = 0;
    QByteArray m_refusalReason;
};

} // namespace VelmoServices
