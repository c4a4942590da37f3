/*
 * Each change of the flag button goes through show(), which sets the list's visibility, works out
 * the matching flag and notifies the layout. A press toggles the list; choosing a flag closes it
 * and creates the pop-up.
 */
#include "managelg.h"
#include "Platform.h"
#include "SpecialText.h"
#include "Ui.h"

QUrl managelg::currentFlag()
{
    const QString name = Special::GetLocText(QStringLiteral("Settings/flagname"));
    return QUrl(Platform::current().pictures().resource(QStringLiteral("Flags/") + name).source);
}

void managelg::created()
{
    ui::onClick(flagButton, [this] { clickbtnlg(); });
    for (auto *button : std::as_const(flagButtons)) {
        const QString lg = button ? button->property("language").toString() : QString();
        ui::onClick(button, [this, lg] { setuplg(lg); });
    }
}

void managelg::firstRun()
{
    show(objflaglist && objflaglist->isVisible());
}

void managelg::show(bool listShown)
{
    if (objflaglist)
        objflaglist->setVisible(listShown);
    const QUrl flag = listShown ? flag0 : currentFlag();
    // The flag is compared as well as the list: when the language has changed while the list
    // stayed closed, the new flag still has to be announced.
    if (flag == m_shownFlag && listShown == m_listShown)
        return;
    m_listShown = listShown;
    m_shownFlag = flag;
    emit shownFlagChanged();
}

void managelg::clickbtnlg()
{
    if (!objflaglist)
        return;
    show(!m_listShown);
}

void managelg::setuplg(const QString &val)
{
    Q_UNUSED(val);  // the pop-up decides what to offer
    show(false);
    if (changeLanguagePopup)
        ui::instantiate(changeLanguagePopup, popupHolder ? popupHolder.data() : this);
}
