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
    if (objflaglist)
        m_listShown = objflaglist->isVisible();
    if (imgflag)
        imgflag->setProperty("source", currentFlag());
}

void managelg::clickbtnlg()
{
    if (!objflaglist)
        return;
    m_listShown = !m_listShown;
    objflaglist->setVisible(m_listShown);
    if (imgflag)
        imgflag->setProperty("source", m_listShown ? flag0 : currentFlag());
}

void managelg::setuplg(const QString &val)
{
    Q_UNUSED(val);  // the pop-up decides what to offer
    m_listShown = false;
    if (objflaglist)
        objflaglist->setVisible(false);
    if (changeLanguagePopup)
        ui::instantiate(changeLanguagePopup, popupHolder ? popupHolder.data() : this);
}
