#pragma once
// The language panel: one button per offered language, a confirmation box,
// and on confirmation the new language made current and the app closed, so
// that the next start loads everything in that language.
#include "PanelGroup.h"
#include "ScreenComponent.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class LanguageSelectionPanelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelGroup *thisGroup MEMBER thisGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *closeLanguagePanel MEMBER closeLanguagePanel NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *confirmGroup MEMBER confirmGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *confirmBtn MEMBER confirmBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *noChangeBtn MEMBER noChangeBtn NOTIFY referencesChanged)
    // The language buttons; each carries its language's name in a
    // `language` property ("English", "French", "Italian").
    Q_PROPERTY(QQmlListProperty<QQuickItem> languageButtons READ languageButtonList)
    Q_PROPERTY(QString selectedLanguage READ selectedLanguage NOTIFY selectedLanguageChanged)
public:
    explicit LanguageSelectionPanelManager(QQuickItem *parent = nullptr) : ScreenComponent(parent) {}

    QPointer<PanelGroup> thisGroup;
    QPointer<QQuickItem> closeLanguagePanel;
    QPointer<PanelGroup> confirmGroup;
    QPointer<QQuickItem> confirmBtn;
    QPointer<QQuickItem> noChangeBtn;
    QList<QQuickItem *> languageButtons;

    void ShowPanel();
    void CloseLanguagePanel();
    void Confirm();
    void Cancel();
    void SelectLanguage(const QString &lg);
    void OpenConfirmation();

    QString selectedLanguage() const { return _selectedLanguage; }
    // A language of the table as it calls itself ("Français" for "French");
    // the name itself for a language the list does not know.
    Q_INVOKABLE static QString nativeName(const QString &language);
    // The panel component that a layout's language panel group belongs to:
    // the group's own component (an ancestor) or one inside it.
    static LanguageSelectionPanelManager *of(QQuickItem *panel);
    QQmlListProperty<QQuickItem> languageButtonList() { return {this, &languageButtons}; }

signals:
    void referencesChanged();
    void selectedLanguageChanged();

protected:
    void created() override;

private:
    QString _selectedLanguage = QStringLiteral("");
};
