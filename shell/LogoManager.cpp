/*
 * Refills both words and both colours from the current language's terms, then emits one signal, so
 * bindings are told only when all four match.
 */
#include "LogoManager.h"
#include "SpecialText.h"

void LogoManager::SetupLogo()
{
    const bool truthLeft = Special::GetLocText(QStringLiteral("Settings/server left")) == QLatin1String("Truth");
    m_leftColor = truthLeft ? truthColor : dareColor;
    m_rightColor = truthLeft ? dareColor : truthColor;
    m_leftText = Special::GetLocText(QStringLiteral("left zib"));
    m_rightText = Special::GetLocText(QStringLiteral("right zib"));
    emit logoChanged();
}
