#include "managelg.h"
#include "Platform.h"
#include "SpecialText.h"

QUrl managelg::currentFlag()
{
    const QString name = Special::GetLocText(QStringLiteral("Settings/flagname"));
    return QUrl(Platform::current().pictures().resource(QStringLiteral("Flags/") + name).source);
}

void managelg::firstRun()
{
    // The flag list starts closed, its button showing the current flag.
    show(false);
}

void managelg::show(bool listShown)
{
    const QUrl flag = listShown ? flag0 : currentFlag();
    if (flag == m_shownFlag && listShown == m_listShown)
        return;
    m_listShown = listShown;
    m_shownFlag = flag;
    emit shownFlagChanged();
}

void managelg::clickbtnlg()
{
    if (isLive())
        show(!m_listShown);
}

void managelg::setuplg(const QString &val)
{
    Q_UNUSED(val);
    if (!isLive())
        return;
    show(false);
    emit languagePopupRequested();
}
