/*
 * A language button stores its name and opens the confirmation box; from there Confirm() applies
 * the name and quits, while Cancel() only hides the box. The language buttons are bound once at
 * creation, the close, confirm and cancel buttons anew at each ShowPanel().
 */
#include "LanguageSelectionPanelManager.h"
#include "Platform.h"
#include "Ui.h"

#include <QHash>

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

// Walks up from `panel` itself and takes the nearest manager; only when there is none does it
// search the children. Null when neither finds one or `panel` is null.
LanguageSelectionPanelManager *LanguageSelectionPanelManager::of(QQuickItem *panel)
{
    for (QQuickItem *item = panel; item; item = item->parentItem())
        if (auto *manager = qobject_cast<LanguageSelectionPanelManager *>(item))
            return manager;
    return panel ? panel->findChild<LanguageSelectionPanelManager *>() : nullptr;
}

void LanguageSelectionPanelManager::created()
{
    for (auto *button : std::as_const(languageButtons)) {
        // Read once and captured by value, so a later change of the button's property does not
        // reach the handler.
        const QString lg = button ? button->property("language").toString() : QString();
        ui::onClick(button, [this, lg] { SelectLanguage(lg); });
    }
}

void LanguageSelectionPanelManager::ShowPanel()
{
    // Cleared before binding, so handlers from an earlier opening do not stay beside the new ones.
    ui::removeAllClicks(closeLanguagePanel);
    if (confirmGroup)
        confirmGroup->hideAtOnce();
    ui::removeAllClicks(confirmBtn);
    ui::removeAllClicks(noChangeBtn);
    ui::onClick(closeLanguagePanel, [this] { CloseLanguagePanel(); });
    ui::onClick(confirmBtn, [this] { Confirm(); });
    ui::onClick(noChangeBtn, [this] { Cancel(); });
    if (thisGroup)
        thisGroup->fadeIn(0.1);
}

void LanguageSelectionPanelManager::CloseLanguagePanel()
{
    if (!thisGroup)
        return;
    // Touches are given up at once, not when the fade ends, so a closing panel does not catch taps
    // meant for the screen.
    thisGroup->setInteractive(false);
    thisGroup->setCatchesTouches(false);
    Platform::current().tweens().opacity(thisGroup, 0.0, 0.1);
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
    if (confirmGroup)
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
    // The selected name stays stored; the next pick overwrites it.
    if (confirmGroup)
        confirmGroup->hideAtOnce();
}
