#pragma once

#include <QByteArray>

namespace VelmoServices {

// The request log on stderr: one line per answer, "METHOD PATH STATUS",
// then "(after N ms)" for a held-back answer and a note where the answer
// has one. Bytes a client sent are written printable (others as %XX), so a
// request cannot forge or garble lines.
namespace RequestLog {

// Lines are gathered per thread and written when the thread's event loop is
// about to wait (or 16 KiB have gathered), so a busy thread writes many lines
// at once and an idle one has written them all.
void write(const QByteArray &method, const QByteArray &path, int status, int heldBackMs, const QByteArray &note);
// Writes what this thread has gathered.
void flush();

// text with control characters, blanks and non-ASCII bytes as %XX
QByteArray printable(const QByteArray &text, bool keepBlanks = false);

} // namespace RequestLog

} // namespace VelmoServices
