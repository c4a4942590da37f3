#include "LanguageSelectionPanelManager.h"
#include "Platform.h"

#include <QHash>

LanguageSelectionPanelManager::LanguageSelectionPanelManager(QQuickItem *parent)
    : ScreenComponent(parent),
      thisGroup(new PanelState(PanelState::Start::Hidden, this)),
      confirmGroup(new PanelState(PanelState::Start::Hidden, this))
{
}

QString LanguageSelectionPanelManager::nativeName(const QString &language)
{
    // Each language is offered under its own name, whatever the current one.
    static const QHash<QString, QString> names{
        {QStringLiteral("English"), QStringLiteral("English")},
        {QStringLiteral("French"), QStringLiteral("Français")},
        {QStringLiteral("Italian"), QStringLiteral("Italiano")},
        {QStringLiteral("Spanish"), QStringLiteral("Español")},
        {QStringLiteral("German"), QStringLiteral("Deutsch")},
    };
    return names.value(language, language);
}

void LanguageSelectionPanelManager::ShowPanel()
{
    confirmGroup->hideAtOnce();
    thisGroup->fadeIn(0.1);
}

void LanguageSelectionPanelManager::CloseLanguagePanel()
{
    thisGroup->fadeOutInert(0.1);
}

void LanguageSelectionPanelManager::SelectLanguage(const QString &lg)
{
    // Set before the box opens, because Confirm() reads the name from here.
    _selectedLanguage = lg;
    emit selectedLanguageChanged();
    OpenConfirmation();
}

void LanguageSelectionPanelManager::OpenConfirmation()
{
    confirmGroup->fadeIn(0.1);
}

void LanguageSelectionPanelManager::Confirm()
{
    // The table ignores a name it does not know; the texts on screen stay as
    // they are until the app has closed.
    auto &p = Platform::current();
    p.localisation().setCurrentLanguage(_selectedLanguage);
    p.app().quit();
}

void LanguageSelectionPanelManager::Cancel()
{
    confirmGroup->hideAtOnce();
}
