/*
 * Logs unreadable lists, cutting the quoted text to 200 characters, and unwraps stored ones:
 * {"array":[3,6]} becomes [3,6].
 */
#include "JsonHelper.h"
#include "Logging.h"

namespace JsonHelper {

void detail::logParseError(const QString &what, const QString &reason)
{
    qCWarning(lcStore).noquote() << "JSON list does not parse:" << reason << "in" << what.left(200);
}

QString stripArrayWrapper(const QString &stored)
{
    QString s = stored;
    s.remove(QStringLiteral("{\"array\":"));
    if (s.endsWith(u'}'))
        s.chop(1);
    return s;
}

} // namespace JsonHelper
