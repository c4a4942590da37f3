#pragma once
// The own-question editor: the writer's truths and dares in the current
// language, one row each (named "Own_" + id), with a type switch, an on/off
// switch and delete; and the add screen where a new question is typed, given
// placeholders for the players and a type, and saved. Every change goes to
// the question server at once; the list is loaded each time the editor opens.
// The player list, the category screen and the game screen create it from
// their template; it removes itself when closed.
//
// The editor lays itself over the whole screen it was opened from and hides
// what lies beneath until it closes, so neither a finger nor a screen reader
// reaches the screen under it. The add screen, the missing-type hint and the
// line that says a save failed follow the properties below.
#include "Routine.h"
#include "ScreenComponent.h"
#include "cOwnQuestion.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class OwnQuestionEntry;

class OwnQuestion : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    // References set in the layout. `listParent` is the list the rows go in
    // (QML's own `parent` is taken).
    Q_PROPERTY(QQuickItem *listParent MEMBER Parent NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *rectEntry MEMBER rectEntry NOTIFY referencesChanged)
    Q_PROPERTY(QColor colorTruth MEMBER colorTruth NOTIFY referencesChanged)
    Q_PROPERTY(QColor colorDare MEMBER colorDare NOTIFY referencesChanged)
    Q_PROPERTY(QColor colorDareText MEMBER colorDareText NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *addChallenge MEMBER addChallenge NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *backBtn MEMBER backBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *field MEMBER field NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *btnAddPlayer MEMBER btnAddPlayer NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *submitBtn MEMBER submitBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *discardBtn MEMBER discardBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *btnSelectTruth MEMBER btnSelectTruth NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *btnSelectDare MEMBER btnSelectDare NOTIFY referencesChanged)

    // State the layout binds to.
    Q_PROPERTY(QString strType READ type NOTIFY stateChanged)
    Q_PROPERTY(bool addScreenShown READ addScreenShown NOTIFY stateChanged)
    Q_PROPERTY(bool missingTypeShown READ missingTypeShown NOTIFY stateChanged)
    Q_PROPERTY(bool saveFailedShown READ saveFailedShown NOTIFY stateChanged)
    Q_PROPERTY(bool addPlayerUsable READ addPlayerUsable NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY stateChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY stateChanged)
    // Extra spacing of the list, in reference units (AddSpacing).
    Q_PROPERTY(qreal spacingExtra READ spacingExtra NOTIFY stateChanged)
    // French and Italian name the dare first: the type buttons change places.
    Q_PROPERTY(bool typeButtonsSwapped READ typeButtonsSwapped NOTIFY referencesChanged)
    Q_PROPERTY(QString truthCaption READ truthCaption NOTIFY referencesChanged)
    Q_PROPERTY(QString dareCaption READ dareCaption NOTIFY referencesChanged)
    Q_PROPERTY(QColor truthButtonColor READ truthButtonColor NOTIFY stateChanged)
    Q_PROPERTY(QColor truthCaptionColor READ truthCaptionColor NOTIFY stateChanged)
    Q_PROPERTY(QColor dareButtonColor READ dareButtonColor NOTIFY stateChanged)
    Q_PROPERTY(QColor dareCaptionColor READ dareCaptionColor NOTIFY stateChanged)
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)
public:
    explicit OwnQuestion(QQuickItem *parent = nullptr);
    ~OwnQuestion() override;

    // The layout's character limit of a new question.
    static constexpr int MaxLength = 280;

    QPointer<QQuickItem> Parent;
    QPointer<QQmlComponent> rectEntry;
    QColor colorTruth;
    QColor colorDare;
    QColor colorDareText;
    QPointer<QQuickItem> addChallenge;
    QPointer<QQuickItem> backBtn;
    QPointer<QQuickItem> field;
    QPointer<QQuickItem> btnAddPlayer;
    QPointer<QQuickItem> submitBtn;
    QPointer<QQuickItem> discardBtn;
    QPointer<QQuickItem> btnSelectTruth;
    QPointer<QQuickItem> btnSelectDare;

    // The type chosen for the new question: "", "Truth" or "Dare".
    QString strType;

    void ShowChalenge(const cOwnQuestionPtr &q);
    void ShowOnTruth(const cOwnQuestionPtr &q);
    void AddSpacing();
    void SwitchZib(const cOwnQuestionPtr &q);
    void SwitchOnOff(const cOwnQuestionPtr &q);
    void RemoveChallenge(const cOwnQuestionPtr &q);
    void ClickAddChallenge();
    void AddPlayer();
    void selectfield();
    void SelectZib(bool truth);
    routine::Task ValidQuestion();
    void DiscardNew();
    void Back();
    routine::Task Loading();

    // The row of a question, found by its name "Own_" + id under the list.
    OwnQuestionEntry *row(int id) const;
    // The stored form of a typed question: each placeholder wrapped in <b></b>.
    static QString StoredContent(const QString &typed);
    // The term that names a type in the current language ("left zib" holds
    // the word the language names first).
    static QString TypeTerm(bool truth);

    QString type() const { return strType; }
    int maxLength() const { return MaxLength; }
    bool addScreenShown() const { return m_addScreenShown; }
    bool missingTypeShown() const { return m_missingTypeShown; }
    bool saveFailedShown() const { return m_saveFailedShown; }
    bool addPlayerUsable() const { return m_addPlayerUsable; }
    bool loading() const { return m_loading; }
    bool loadFailed() const { return m_loadFailed; }
    int rowCount() const;
    qreal spacingExtra() const { return m_spacingExtra; }
    bool typeButtonsSwapped() const { return m_swapped; }
    QString truthCaption() const { return m_truthCaption; }
    QString dareCaption() const { return m_dareCaption; }
    QColor truthButtonColor() const { return m_truthButtonColor; }
    QColor truthCaptionColor() const { return m_truthCaptionColor; }
    QColor dareButtonColor() const { return m_dareButtonColor; }
    QColor dareCaptionColor() const { return m_dareCaptionColor; }

signals:
    void referencesChanged();
    void stateChanged();

protected:
    void created() override;
    void firstRun() override;

private:
    QString fieldText() const;
    void setFieldText(const QString &text);
    void setTypeColours(const QColor &truthButton, const QColor &truthCaption, const QColor &dareButton,
                        const QColor &dareCaption);
    void showWaiting();
    void hideWaiting();
    // Lays the editor over its whole screen and hides the rest of it.
    void coverScreen();
    void uncoverScreen();

    bool m_addScreenShown = false;
    bool m_missingTypeShown = false;
    bool m_saveFailedShown = false;
    bool m_addPlayerUsable = true;
    bool m_loading = false;
    bool m_loadFailed = false;
    bool m_saving = false;
    bool m_waitingShown = false;
    qreal m_spacingExtra = 0.0;
    bool m_swapped = false;
    QString m_truthCaption;
    QString m_dareCaption;
    QColor m_truthButtonColor;
    QColor m_truthCaptionColor;
    QColor m_dareButtonColor;
    QColor m_dareCaptionColor;
    QList<QPointer<QQuickItem>> m_hidden;
};
