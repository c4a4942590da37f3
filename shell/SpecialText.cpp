#include "SpecialText.h"
#include "Platform.h"
#include "ShellKeys.h"
#include "UsageCounters.h"

#include <QRegularExpression>
#include <QUrl>

namespace Special {

QString GetLocText(const QString &key)
{
    return Platform::current().localisation().term(key);
}

QString GetLocText(const QString &key, int n)
{
    return Platform::current().localisation().term(key, n);
}

void RateUs()
{
    IncreaseAmountForPushTrigger(ShellKeys::RateClicked);
    Platform::current().browsers().openSystem(Platform::current().settings().storeUrl());
}

QString MyEscapeURL(const QString &url)
{
    // Form encoding: a blank becomes "+", which is then written "%20".
    static const QByteArray keep = QByteArrayLiteral("()*-._~");
    QString out;
    for (const char ch : url.toUtf8()) {
        // Made unsigned because bytes from 0x80 up may be negative as char; "é" is the bytes c3 a9
        // and becomes "%c3%a9".
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || keep.contains(char(c)))
            out += QChar(c);
        else if (c == ' ')
            out += u'+';
        else
            out += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    // A plus sign in the input is already "%2b" by now, so each "+" found here stands for a blank.
    return out.replace(u'+', QStringLiteral("%20"));
}

QString CleanDeviceText(const QString &model, const QString &os)
{
    // Kept: letters, non-spacing marks, decimal digits and connector
    // punctuation of any script, the dot and the blank. Spelled by Unicode
    // category, since PCRE's \w differs (it drops combining marks and keeps
    // "²" and "Ⅻ").
    static const QRegularExpression removed(QStringLiteral("[^\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}._ ]"));
    QString text = model + QStringLiteral("  ") + os;
    return text.remove(removed);
}

QString SupportAddress()
{
    auto &p = Platform::current();
    // A missing term gives an empty text and so an empty path segment before "/10/".
    const QString language = GetLocText(QStringLiteral("Settings/language support"));
    const QString device = MyEscapeURL(CleanDeviceText(p.device().model, p.device().os));
    return p.settings().supportBase() + QStringLiteral("/support/new_ticket/") + language + QStringLiteral("/10/") + device;
}

void ContactUs()
{
    Platform::current().browsers().openInApp(SupportAddress(), QStringLiteral("Orvane Support"));
}

}  // namespace Special

namespace SpecialHelper::ContactUs {

void ContactDev()
{
    // The qualifier is needed, since ContactUs alone names the enclosing namespace here.
    Special::ContactUs();
}

QString MyEscapeURL(const QString &url)
{
    // Unqualified, this would call itself without end.
    return Special::MyEscapeURL(url);
}

}  // namespace SpecialHelper::ContactUs
