#pragma once
// The own-question editor: the writer's truths and dares in the current
// language, one row each in `questions`, with a type switch, an on/off switch
// and delete; and the add screen where a new question is typed, given
// placeholders for the players and a type, and saved. Every change goes to
// the question server at once; the list is loaded each time the editor opens.
// The player list, the category screen and the game screen make a new editor
// from their layout each time their pencil button is pressed; it removes
// itself when closed.
//
// The layout binds the state below and calls the operations; the editor lies
// over the whole screen it was opened from and takes every tap there, so the
// screen beneath is out of reach of a finger and of a screen reader.
#include "OwnQuestionEntry.h"
#include "PlaceholderChips.h"
#include "Routine.h"
#include "ScreenComponent.h"
#include "cOwnQuestion.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

class OwnQuestion : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    // Colours set in the layout. Each type shows in its own colour (the
    // game's truth and dare colours) on a Truth or Dare row and on its type
    // button once chosen, captioned in colorTypeText; a type button not chosen
    // is colorNotChosen, captioned in colorDareText.
    Q_PROPERTY(QColor colorTruth MEMBER colorTruth NOTIFY referencesChanged)
    Q_PROPERTY(QColor colorDare MEMBER colorDare NOTIFY referencesChanged)
    Q_PROPERTY(QColor colorTypeText MEMBER colorTypeText NOTIFY referencesChanged)
    Q_PROPERTY(QColor colorNotChosen MEMBER colorNotChosen NOTIFY referencesChanged)
    Q_PROPERTY(QColor colorDareText MEMBER colorDareText NOTIFY referencesChanged)
    // The chips that stand for the players in the texts.
    Q_PROPERTY(QColor colorChip MEMBER colorChip NOTIFY referencesChanged)
    Q_PROPERTY(QColor colorChipText MEMBER colorChipText NOTIFY referencesChanged)

    // The rows of the list.
    Q_PROPERTY(OwnQuestionList *questions READ questions CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
    // The text of the new question, as the field shows it.
    Q_PROPERTY(QString fieldText READ fieldText WRITE setFieldText NOTIFY fieldTextChanged)
    // How the new question will read, with its placeholders as chips (rich
    // text), and as a screen reader speaks it; shown while it has a placeholder.
    Q_PROPERTY(QString previewText READ previewText NOTIFY fieldTextChanged)
    Q_PROPERTY(QString previewSpoken READ previewSpoken NOTIFY fieldTextChanged)
    Q_PROPERTY(bool previewShown READ previewShown NOTIFY fieldTextChanged)
    Q_PROPERTY(QString strType READ type NOTIFY stateChanged)
    Q_PROPERTY(bool addScreenShown READ addScreenShown NOTIFY stateChanged)
    Q_PROPERTY(bool missingTypeShown READ missingTypeShown NOTIFY stateChanged)
    Q_PROPERTY(bool saveFailedShown READ saveFailedShown NOTIFY stateChanged)
    Q_PROPERTY(bool addPlayerUsable READ addPlayerUsable NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY stateChanged)
    // The server could not be reached: the list is the copy last loaded on
    // this device (SavedOwnQuestions), and changes are refused with a line
    // that says they need a connection.
    Q_PROPERTY(bool offline READ offline NOTIFY stateChanged)
    // A change was refused for that: the line stands out.
    Q_PROPERTY(bool changeRefused READ changeRefused NOTIFY stateChanged)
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

    QColor colorTruth;
    QColor colorDare;
    QColor colorTypeText;
    QColor colorNotChosen;
    QColor colorDareText;
    QColor colorChip;
    QColor colorChipText;

    // The type chosen for the new question: "", "Truth" or "Dare".
    QString strType;

    // Adds a row for `q` at the end of the list.
    void ShowChalenge(const cOwnQuestionPtr &q);
    // Draws the row of `q` again from its record.
    void ShowOnTruth(const cOwnQuestionPtr &q);
    void AddSpacing();
    // The row buttons, by the row's place in the list.
    Q_INVOKABLE void SwitchZib(int row);
    Q_INVOKABLE void SwitchOnOff(int row);
    Q_INVOKABLE void RemoveChallenge(int row);
    Q_INVOKABLE void ClickAddChallenge();
    Q_INVOKABLE void AddPlayer();
    // Gives the field the input focus (fieldFocusWanted).
    void selectfield();
    Q_INVOKABLE void SelectZib(bool truth);
    // The save button: starts the routine that saves the new question.
    Q_INVOKABLE void ValidQuestion();
    routine::Task SaveQuestion();
    Q_INVOKABLE void DiscardNew();
    // Back to the list (the back key on the add screen): the text and the
    // type stay, for the next opening of the add screen in this run.
    Q_INVOKABLE void LeaveAddScreen();
    Q_INVOKABLE void Back();
    routine::Task Loading();

    // The stored form of a typed question: each placeholder wrapped in <b></b>.
    static QString StoredContent(const QString &typed);
    // The term that names a type in the current language ("left zib" holds
    // the word the language names first).
    static QString TypeTerm(bool truth);

    OwnQuestionList *questions() { return &m_questions; }
    int rowCount() const { return m_questions.size(); }
    QString fieldText() const { return m_fieldText; }
    void setFieldText(const QString &text);
    QString previewText() const;
    QString previewSpoken() const;
    bool previewShown() const;
    QString type() const { return strType; }
    int maxLength() const { return MaxLength; }
    bool addScreenShown() const { return m_addScreenShown; }
    bool missingTypeShown() const { return m_missingTypeShown; }
    bool saveFailedShown() const { return m_saveFailedShown; }
    bool addPlayerUsable() const { return m_addPlayerUsable; }
    bool loading() const { return m_loading; }
    bool loadFailed() const { return m_loadFailed; }
    bool offline() const { return m_offline; }
    bool changeRefused() const { return m_changeRefused; }
    qreal spacingExtra() const { return m_spacingExtra; }
    bool typeButtonsSwapped() const { return m_swapped; }
    QString truthCaption() const { return m_truthCaption; }
    QString dareCaption() const { return m_dareCaption; }
    QColor truthButtonColor() const { return strType == QLatin1String("Truth") ? colorTruth : colorNotChosen; }
    QColor truthCaptionColor() const { return strType == QLatin1String("Truth") ? colorTypeText : colorDareText; }
    QColor dareButtonColor() const { return strType == QLatin1String("Dare") ? colorDare : colorNotChosen; }
    QColor dareCaptionColor() const { return strType == QLatin1String("Dare") ? colorTypeText : colorDareText; }

signals:
    void referencesChanged();
    void stateChanged();
    void rowCountChanged();
    void fieldTextChanged();
    // The field's caret goes to the end of its text (after a placeholder).
    void caretToEnd();
    // The field takes the input focus.
    void fieldFocusWanted();

protected:
    void created() override;
    void firstRun() override;

private:
    // True (and the line stands out) when the list is the saved copy: a
    // change then goes nowhere.
    bool refusedOffline();
    // The saved copy follows every change the server was sent.
    void keepCopy();
    PlaceholderChips::Look chipLook() const { return {colorChip, colorChipText}; }
    void showWaiting();
    void hideWaiting();

    OwnQuestionList m_questions{this};
    QString m_fieldText;
    bool m_addScreenShown = false;
    bool m_missingTypeShown = false;
    bool m_saveFailedShown = false;
    bool m_addPlayerUsable = true;
    // From the start: the list shows nothing until its answer is handled.
    bool m_loading = true;
    bool m_loadFailed = false;
    bool m_offline = false;
    bool m_changeRefused = false;
    bool m_saving = false;
    bool m_waitingShown = false;
    qreal m_spacingExtra = 0.0;
    bool m_swapped = false;
    QString m_truthCaption;
    QString m_dareCaption;
};
