#include "OwnQuestion.h"
#include "GameData.h"
#include "GameLink.h"
#include "Logging.h"
#include "Platform.h"
#include "QuestionServer.h"
#include "SavedOwnQuestions.h"
#include "SpecialText.h"
#include "Waiting.h"

#include <QPointer>

namespace {

const QString kTruth = QStringLiteral("Truth");
const QString kDare = QStringLiteral("Dare");
const QString kPlayer1 = QStringLiteral("{Player1}");
const QString kPlayer2 = QStringLiteral("{Player2}");

// French and Italian name the dare first.
bool dareNamedFirst()
{
    const QString language = Platform::current().localisation().currentLanguage();
    return language == QLatin1String("French") || language == QLatin1String("Italian");
}

// What the add screen held when it was left without a save or a discard,
// kept for the rest of the run (a new platform is a new run).
struct Draft {
    QString text;
    QString type;
};
Draft &keptDraft()
{
    static QPointer<QObject> run;
    static Draft draft;
    QObject *now = &Platform::current().screens();
    if (run != now) {
        run = now;
        draft = {};
    }
    return draft;
}

}  // namespace

OwnQuestion::OwnQuestion(QQuickItem *parent) : ScreenComponent(parent) {}

OwnQuestion::~OwnQuestion()
{
    if (Platform::exists())
        hideWaiting();
}

void OwnQuestion::created()
{
    m_fieldText = keptDraft().text;
    emit fieldTextChanged();
    m_swapped = dareNamedFirst();
    m_truthCaption = TypeTerm(true);
    m_dareCaption = TypeTerm(false);
    emit referencesChanged();
    emit stateChanged();
}

void OwnQuestion::firstRun()
{
    routine::launch(Loading());
}

// ---- the list --------------------------------------------------------------

// No QStringLiteral in routines: GCC 12 cannot build its static data inside a coroutine.
routine::Task OwnQuestion::Loading()
{
    m_loading = true;
    m_loadFailed = false;
    emit stateChanged();
    showWaiting();
    auto &platform = Platform::current();
    const QString language = platform.localisation().currentLanguage();
    const QString writer = GameData::WriterId();
    FormFields form;
    form.append({QString::fromLatin1("query"), Special::CreateSelectString(language, writer, false)});
    const QUrl url = Special::SelectEndpoint();
    const WebResult result = co_await platform.web().post(this, url, form);
    m_loading = false;
    std::optional<QList<cOwnQuestionPtr>> rows;
    if (!result.ok())
        qCInfo(lcGame) << "own questions not loaded from" << url.toString() << ":" << result.error;
    else
        rows = Special::ReadOwnQuestions(result.text());
    if (rows) {
        SavedOwnQuestions::Save(language, writer, *rows);
    } else if ((rows = SavedOwnQuestions::Read(language, writer))) {
        qCInfo(lcGame) << "the own questions shown are those saved on this device";
        m_offline = true;
    } else {
        m_loadFailed = true;
    }
    if (rows && rows->isEmpty() && !m_offline) {
        // A writer without questions lands on the add screen.
        ClickAddChallenge();
    } else if (rows) {
        for (const auto &q : *rows)
            ShowChalenge(q);
    }
    emit stateChanged();
    hideWaiting();
}

void OwnQuestion::ShowChalenge(const cOwnQuestionPtr &q)
{
    if (!q)
        return;
    OwnQuestionEntry row;
    row.q = q;
    row.shownContent = PlaceholderChips::Shown(q->content, chipLook());
    row.spokenContent = PlaceholderChips::Spoken(q->content);
    m_questions.append(std::move(row));
    ShowOnTruth(q);
    Platform::current().clock().callAfter(0.1, [this] { AddSpacing(); }, this);
    emit rowCountChanged();
}

QString OwnQuestion::TypeTerm(bool truth)
{
    const bool swapped = dareNamedFirst();
    // Where the dare is named first, truth = true gives left = false and so the right term;
    // elsewhere truth = true gives the left one.
    const bool left = swapped ? !truth : truth;
    return Special::GetLocText(left ? QStringLiteral("left zib") : QStringLiteral("right zib"));
}

void OwnQuestion::ShowOnTruth(const cOwnQuestionPtr &q)
{
    const int i = q ? m_questions.indexOf(q->id) : -1;
    const bool truth = q && q->type == kTruth;
    m_questions.update(i, [&](OwnQuestionEntry &row) {
        row.typeCaption = TypeTerm(truth);
        row.typeColor = truth ? colorTruth : colorDare;
        row.captionColor = colorTypeText;
    });
}

void OwnQuestion::AddSpacing()
{
    // Grows for every row ever added while the editor is open.
    m_spacingExtra += 0.01;
    emit stateChanged();
}

void OwnQuestion::SwitchZib(int row)
{
    if (row < 0 || row >= m_questions.size() || refusedOffline())
        return;
    const cOwnQuestionPtr q = m_questions.at(row).q;
    q->type = q->type == kTruth ? kDare : kTruth;
    Special::SendEventDiv(Special::CreateUpdateString(Special::OwnQuestionTable, {{QStringLiteral("type"), q->type}},
                                                      q->id, GameData::WriterId()));
    ShowOnTruth(q);
    keepCopy();
}

void OwnQuestion::SwitchOnOff(int row)
{
    if (row < 0 || row >= m_questions.size() || refusedOffline())
        return;
    const cOwnQuestionPtr q = m_questions.at(row).q;
    q->onn = q->onn == 1 ? 0 : 1;
    Special::SendEventDiv(Special::CreateUpdateString(Special::OwnQuestionTable,
                                                      {{QStringLiteral("onn"), QString::number(q->onn)}}, q->id,
                                                      GameData::WriterId()));
    ShowOnTruth(q);
    keepCopy();
}

void OwnQuestion::RemoveChallenge(int row)
{
    if (row < 0 || row >= m_questions.size() || refusedOffline())
        return;
    Special::SendEventDiv(Special::CreateDeleteString(m_questions.at(row).q->id, GameData::WriterId()));
    m_questions.removeAt(row);
    keepCopy();
    emit rowCountChanged();
}

// ---- the add screen ----------------------------------------------------------

void OwnQuestion::ClickAddChallenge()
{
    strType = keptDraft().type;
    m_addPlayerUsable = true;
    m_addScreenShown = true;
    m_missingTypeShown = false;
    m_saveFailedShown = false;
    m_changeRefused = false;
    emit stateChanged();
}

void OwnQuestion::setFieldText(const QString &text)
{
    if (text == m_fieldText)
        return;
    m_fieldText = text;
    emit fieldTextChanged();
}

QString OwnQuestion::previewText() const
{
    return PlaceholderChips::Shown(StoredContent(m_fieldText), chipLook());
}

QString OwnQuestion::previewSpoken() const
{
    return PlaceholderChips::Spoken(m_fieldText);
}

bool OwnQuestion::previewShown() const
{
    return PlaceholderChips::HasPlaceholder(m_fieldText);
}

void OwnQuestion::AddPlayer()
{
    const QString text = m_fieldText;
    const bool has1 = text.contains(kPlayer1);
    const bool has2 = text.contains(kPlayer2);
    if (has1 && has2) {
        m_addPlayerUsable = false;
        emit stateChanged();
        return;
    }
    const QString placeholder = has1 ? kPlayer2 : kPlayer1;
    // A line break counts as a blank too: no blank is put after it.
    const QString added = (!text.isEmpty() && !text.back().isSpace() ? QStringLiteral(" ") : QString()) + placeholder;
    if (text.size() + added.size() > MaxLength) {
        // A cut placeholder would show as text in the game: nothing is added.
        qCInfo(lcGame) << "no room left for a player placeholder";
        return;
    }
    if (has1)
        m_addPlayerUsable = false;
    setFieldText(text + added);
    emit caretToEnd();
    emit stateChanged();
    Platform::current().clock().callAfter(1.5, [this] { selectfield(); }, this);
}

void OwnQuestion::selectfield()
{
    emit fieldFocusWanted();
}

void OwnQuestion::SelectZib(bool truth)
{
    m_missingTypeShown = false;
    strType = truth ? kTruth : kDare;
    emit stateChanged();
}

QString OwnQuestion::StoredContent(const QString &typed)
{
    QString content = typed;
    // The search goes on after the inserted text, so the placeholder inside the tags is not
    // wrapped again. "{Player1} sings" becomes "<b>{Player1}</b> sings", 7 characters longer than
    // typed.
    content.replace(kPlayer1, QStringLiteral("<b>{Player1}</b>"));
    content.replace(kPlayer2, QStringLiteral("<b>{Player2}</b>"));
    return content;
}

void OwnQuestion::ValidQuestion()
{
    routine::launch(SaveQuestion());
}

routine::Task OwnQuestion::SaveQuestion()
{
    if (m_saving)
        co_return;
    if (strType.isEmpty()) {
        m_missingTypeShown = true;
        emit stateChanged();
        co_return;
    }
    const QString typed = m_fieldText;
    if (typed.isEmpty() || refusedOffline())
        co_return;
    m_saving = true;
    m_saveFailedShown = false;
    emit stateChanged();
    showWaiting();
    auto &platform = Platform::current();
    const QString language = platform.localisation().currentLanguage();
    const QString writer = GameData::WriterId();
    const QString content = StoredContent(typed);
    const QString type = strType;
    Special::StatementPairs pairs;
    pairs.append({QString::fromLatin1("language"), language});
    pairs.append({QString::fromLatin1("user"), writer});
    pairs.append({QString::fromLatin1("onn"), QString::fromLatin1("1")});
    pairs.append({QString::fromLatin1("content"), content});
    pairs.append({QString::fromLatin1("type"), type});
    FormFields form;
    form.append({QString::fromLatin1("query"), Special::CreateInsertString(Special::OwnQuestionTable, pairs)});
    const QUrl url = Special::InsertEndpoint();
    const WebResult result = co_await platform.web().post(this, url, form);
    m_saving = false;

    std::optional<int> id;
    if (!result.ok())
        qCInfo(lcGame) << "own question not saved at" << url.toString() << ":" << result.error;
    else if (id = Special::ReadInsertedId(result.text()); !id)
        qCInfo(lcGame) << "own question not saved: the answer is no row id:" << result.text().left(200);

    if (id) {
        auto q = std::make_shared<ZibClass::cOwnQuestion>();
        q->id = *id;
        q->content = content;
        q->onn = 1;
        q->type = type;
        q->user = writer;
        q->language = language;
        ShowChalenge(q);
        keepCopy();
        DiscardNew();
    } else {
        // The add screen stays open with the text and the type as they were.
        m_saveFailedShown = true;
        emit stateChanged();
    }
    hideWaiting();
}

void OwnQuestion::DiscardNew()
{
    keptDraft() = {};
    setFieldText(QString());
    strType.clear();
    m_addScreenShown = false;
    m_missingTypeShown = false;
    m_saveFailedShown = false;
    emit stateChanged();
}

void OwnQuestion::LeaveAddScreen()
{
    keptDraft() = {m_fieldText, strType};
    m_addScreenShown = false;
    m_missingTypeShown = false;
    m_saveFailedShown = false;
    emit stateChanged();
}

void OwnQuestion::Back()
{
    if (!isLive())
        return;
    // Closed over the add screen (the overlay's cancel during a save): what
    // was typed stays too.
    if (m_addScreenShown)
        keptDraft() = {m_fieldText, strType};
    // On every close while a game is live, whether anything changed or not,
    // once the last switch or delete has reached the server.
    Special::AfterSentEvents([] { OwnQuestionGameLink::reloadGame(); });
    hideWaiting();
    removeOwnObject();
}

// ---- helpers -------------------------------------------------------------------

bool OwnQuestion::refusedOffline()
{
    if (!m_offline)
        return false;
    qCInfo(lcGame) << "own questions: a change is refused without a connection";
    m_changeRefused = true;
    emit stateChanged();
    return true;
}

void OwnQuestion::keepCopy()
{
    SavedOwnQuestions::Save(Platform::current().localisation().currentLanguage(), GameData::WriterId(),
                            m_questions.questions());
}

void OwnQuestion::showWaiting()
{
    m_waitingShown = true;
    // The callback may outlive the editor, so it holds a weak pointer and does nothing once the
    // editor is destroyed.
    QPointer<OwnQuestion> self(this);
    Waiting::ShowWaiting([self](bool) {
        if (self)
            self->Back();
    });
}

void OwnQuestion::hideWaiting()
{
    // Takes down only a display this editor has put up, and only once for it.
    if (!m_waitingShown)
        return;
    m_waitingShown = false;
    Waiting::HideWaiting();
}
