#include "RequestLog.h"

#include "ServicesLog.h"

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QThread>


namespace VelmoServices::RequestLog {

namespace {

constexpr qsizetype kFlushBytes = 16 * 1024;

void writeOut(QByteArray &lines)
{
    if (lines.isEmpty())
        return;
    // One message for all lines: lines of several threads never interleave.
    lines.chop(1);
    qCInfo(lcRequests).noquote() << QString::fromLatin1(lines);
    lines.clear();
}

struct ThreadBuffer
{
    QByteArray lines;
    bool hooked = false;
    ~ThreadBuffer() { writeOut(lines); }
};

thread_local ThreadBuffer buffer;

} // namespace

void flush()
{
    writeOut(buffer.lines);
}

QByteArray printable(const QByteArray &text, bool keepBlanks)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 up, and u >> 4 would
        // then index before the digits.
        const auto u = static_cast<unsigned char>(c);
        if ((u > 0x20 && u < 0x7f) || (keepBlanks && u == ' ')) {
            out += c;
        } else {
            // A newline, 0x0A, becomes %0A: the high half 0 picks the digit 0 and the low half 10
            // picks A.
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 0xf];
        }
    }
    return out;
}

void write(const QByteArray &method, const QByteArray &path, int status, int heldBackMs, const QByteArray &note)
{
    if (!lcRequests().isInfoEnabled())
        return;
    QByteArray line = printable(method) + ' ' + printable(path) + ' ' + QByteArray::number(status);
    if (heldBackMs > 0)
        line += " (after " + QByteArray::number(heldBackMs) + " ms)";
    if (!note.isEmpty())
        line += ' ' + note;
    line += '\n';
    buffer.lines += line;
    if (!buffer.hooked) {
        // Without an event loop in this thread, every line is written at once.
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher) {
            flush();
            return;
        }
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] { flush(); },
                         Qt::DirectConnection);
        buffer.hooked = true;
    }
    if (buffer.lines.size() >= kFlushBytes)
        flush();
}

} // namespace VelmoServices::RequestLog
