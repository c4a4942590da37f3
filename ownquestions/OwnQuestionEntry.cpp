/*
 * Stores what a row shows and emits the same signal at the end of each setter, so that the bound
 * layout reads the values again.
 */
#include "OwnQuestionEntry.h"
#include "RichText.h"

void OwnQuestionEntry::setContent(const QString &stored)
{
    m_content = richtext::boldOnly(stored);
    m_spoken = stored;
    // "<b>{Player1}</b> sings" is spoken as "{Player1} sings": the placeholder stays.
    m_spoken.remove(QStringLiteral("<b>"));
    m_spoken.remove(QStringLiteral("</b>"));
    emit drawn();
}

void OwnQuestionEntry::setOnn(int onn)
{
    m_onn = onn;
    emit drawn();
}

void OwnQuestionEntry::setType(const QString &caption, const QColor &background, const QColor &captionColour)
{
    m_typeCaption = caption;
    m_typeColor = background;
    m_captionColor = captionColour;
    emit drawn();
}
