#pragma once
// The language panel: one button per offered language, a confirmation box,
// and on confirmation the new language made current and the app closed, so
// that the next start loads everything in that language. The component owns
// what the panel (thisGroup) and its confirmation box (confirmGroup) should
// be; their groups in the layout follow it, and the buttons call the
// operations below.
#include "PanelState.h"
#include "ScreenComponent.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class LanguageSelectionPanelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelState *thisGroup MEMBER thisGroup CONSTANT)
    Q_PROPERTY(PanelState *confirmGroup MEMBER confirmGroup CONSTANT)
    Q_PROPERTY(QString selectedLanguage READ selectedLanguage NOTIFY selectedLanguageChanged)
public:
    explicit LanguageSelectionPanelManager(QQuickItem *parent = nullptr);

    // The panel, hidden until the player list opens it (the list also hides
    // it at its own start through thisGroup), and its confirmation box.
    PanelState *const thisGroup;
    PanelState *const confirmGroup;

    // Opens the panel: its confirmation box hidden, the panel faded in.
    Q_INVOKABLE void ShowPanel();
    Q_INVOKABLE void CloseLanguagePanel();
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel();
    // A language button: `lg` is a language of the table ("English", "French").
    Q_INVOKABLE void SelectLanguage(const QString &lg);
    Q_INVOKABLE void OpenConfirmation();

    QString selectedLanguage() const { return _selectedLanguage; }
    // A language of the table as it calls itself ("Français" for "French");
    // the name itself for a language the list does not know.
    Q_INVOKABLE static QString nativeName(const QString &language);

signals:
    void selectedLanguageChanged();

private:
    QString _selectedLanguage = QStringLiteral("");
};
