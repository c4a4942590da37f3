#include "RequestLog.h"

#include <cstdio>

namespace VelmoServices::RequestLog {

QByteArray printable(const QByteArray &text, bool keepBlanks)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u > 0x20 && u < 0x7f) || (keepBlanks && u == ' ')) {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 0xf];
        }
    }
    return out;
}

void write(const QByteArray &method, const QByteArray &path, int status, int heldBackMs, const QByteArray &note)
{
    QByteArray line = printable(method) + ' ' + printable(path) + ' ' + QByteArray::number(status);
    if (heldBackMs > 0)
        line += " (after " + QByteArray::number(heldBackMs) + " ms)";
    if (!note.isEmpty())
        line += ' ' + note;
    line += '\n';
    // One write per line: lines of several threads never interleave.
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace VelmoServices::RequestLog
