#pragma once
// Helpers that several screens share: a localisation term that may be
// missing, the rating page in the store, and the support page with the device
// described.
#include <QString>

namespace Special {
// The term's text in the current language; "" when the table has no such term.
QString GetLocText(const QString &key);
// A term with plural forms, in the form for `n` ("Add %n more players").
QString GetLocText(const QString &key, int n);
// Counts "RateClicked", then opens the app's store page in the system browser.
void RateUs();
// Opens the support page in the in-app browser, titled "Orvane Support".
void ContactUs();
// Percent-encodes the UTF-8 bytes of `url` (letters, digits and ( ) * - . _ ~
// stay; a blank becomes %20; every other byte %xx in lower case).
QString MyEscapeURL(const QString &url);
// The support page address for the current language and device.
QString SupportAddress();
// Model, two blanks and system, keeping only letters, non-spacing marks,
// decimal digits, connector punctuation, the dot and the blank.
QString CleanDeviceText(const QString &model, const QString &os);
}  // namespace Special

namespace SpecialHelper::ContactUs {
void ContactDev();
QString MyEscapeURL(const QString &url);
}  // namespace SpecialHelper::ContactUs
