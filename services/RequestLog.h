#pragma once

#include <QByteArray>

namespace VelmoServices {

// The request log on stderr: one line per answer, "METHOD PATH STATUS",
// then "(after N ms)" for a held-back answer and a note where the answer
// has one. Bytes a client sent are written printable (others as %XX), so a
// request cannot forge or garble lines.
namespace RequestLog {

void write(const QByteArray &method, const QByteArray &path, int status, int heldBackMs, const QByteArray &note);

// text with control characters, blanks and non-ASCII bytes as %XX
QByteArray printable(const QByteArray &text, bool keepBlanks = false);

} // namespace RequestLog

} // namespace VelmoServices
