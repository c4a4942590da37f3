/*
 * Runs the question editor: it covers the screen it was opened from, loads the writer's rows with
 * a posted query and lets the user switch, delete and add questions. A switch on a row changes the
 * shared question object, sends a statement and redraws the row from that object. Loading and
 * saving are routines that suspend at their post and go on with its result. The layout follows
 * through stateChanged, so the members are set before it is emitted.
 */
#include "OwnQuestion.h"
#include "GameData.h"
#include "GameLink.h"
#include "Logging.h"
#include "OwnQuestionEntry.h"
#include "Platform.h"
#include "QuestionServer.h"
#include "Screen.h"
#include "SpecialText.h"
#include "Ui.h"
#include "Waiting.h"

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

QString rowName(int id)
{
    return QStringLiteral("Own_") + QString::number(id);
}

}  // namespace

OwnQuestion::OwnQuestion(QQuickItem *parent) : ScreenComponent(parent) {}

OwnQuestion::~OwnQuestion()
{
    // Without a platform the destructor leaves the waiting display and the hidden items alone.
    // Otherwise it undoes both for an editor destroyed without Back; after Back both calls find
    // nothing left to do.
    if (!Platform::exists())
        return;
    hideWaiting();
    uncoverScreen();
}

void OwnQuestion::created()
{
    coverScreen();

    ui::onClick(addChallenge, [this] { ClickAddChallenge(); });
    ui::onClick(backBtn, [this] { Back(); });
    ui::onClick(btnAddPlayer, [this] { AddPlayer(); });
    ui::onClick(submitBtn, [this] { routine::launch(ValidQuestion()); });
    ui::onClick(discardBtn, [this] { DiscardNew(); });
    ui::onClick(btnSelectTruth, [this] { SelectZib(true); });
    ui::onClick(btnSelectDare, [this] { SelectZib(false); });

    // The row template is a Component and never shows; the add screen and the
    // hint start hidden.
    m_addScreenShown = false;
    m_missingTypeShown = false;

    // The button places and captions are fixed here for the life of the editor, while TypeTerm
    // asks for the language at each call. In French "left zib" holds the word for the dare, so the
    // truth takes "right zib".
    m_swapped = dareNamedFirst();
    m_truthCaption = Special::GetLocText(m_swapped ? QStringLiteral("right zib") : QStringLiteral("left zib"));
    m_dareCaption = Special::GetLocText(m_swapped ? QStringLiteral("left zib") : QStringLiteral("right zib"));
    // Both buttons get the same pair of colours, because no type is chosen yet.
    setTypeColours(colorTruth, colorDareText, colorTruth, colorDareText);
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
    // The false leaves out the filter on onn and the random order, so switched-off questions are
    // listed too and can be switched on again.
    const QString query =
        Special::CreateSelectString(platform.localisation().currentLanguage(), GameData::WriterId(), false);
    FormFields form;
    form.append({QString::fromLatin1("query"), query});
    const QUrl url = Special::SelectEndpoint();
    // The routine is suspended here until the answer comes; the loading flag and the waiting
    // display set above stand meanwhile.
    const WebResult result = co_await platform.web().post(this, url, form);
    m_loading = false;
    // A failed request and an answer that cannot be read both set m_loadFailed. An empty list that
    // was read properly is no failure and opens the add screen instead.
    if (!result.ok()) {
        qCInfo(lcGame) << "own questions not loaded from" << url.toString() << ":" << result.error;
        m_loadFailed = true;
    } else if (const auto rows = Special::ReadOwnQuestions(result.text()); !rows) {
        m_loadFailed = true;
    } else if (rows->isEmpty()) {
        // A writer without questions lands on the add screen.
        ClickAddChallenge();
    } else {
        for (const auto &q : *rows)
            ShowChalenge(q);
    }
    emit stateChanged();
    hideWaiting();
}

OwnQuestionEntry *OwnQuestion::row(int id) const
{
    if (!Parent)
        return nullptr;
    // For id 7 the name sought is "Own_7". A child already removed is passed over, even while it
    // is still among the list's children.
    const QString name = rowName(id);
    for (auto *child : Parent->childItems())
        if (child->objectName() == name && !ui::isRemoved(child))
            return qobject_cast<OwnQuestionEntry *>(child);
    return nullptr;
}

int OwnQuestion::rowCount() const
{
    if (!Parent)
        return 0;
    // Counted afresh at each call from the list's children; items of another class in the list do
    // not count.
    int n = 0;
    for (auto *child : Parent->childItems())
        if (qobject_cast<OwnQuestionEntry *>(child) && !ui::isRemoved(child))
            ++n;
    return n;
}

void OwnQuestion::ShowChalenge(const cOwnQuestionPtr &q)
{
    if (!q)
        return;
    QQuickItem *copy = ui::instantiate(rectEntry, Parent);
    auto *entry = qobject_cast<OwnQuestionEntry *>(copy);
    if (!entry) {
        qCWarning(lcGame) << "the question row template does not make an OwnQuestionEntry";
        ui::removeObject(copy);
        return;
    }
    // The name has to be set before ShowOnTruth below, which finds the row by it.
    entry->setObjectName(rowName(q->id));
    entry->setVisible(true);
    entry->setContent(q->content);

    QQuickItem *background = ui::findChildItem(entry, QStringLiteral("Background"));
    // Each handler holds the shared pointer, so the question lives as long as its buttons can be
    // clicked, and all three work on the same object.
    ui::onClick(ui::findChildItem(entry, QStringLiteral("DeleteButton")), [this, q] { RemoveChallenge(q); });
    ui::onClick(ui::findChildItem(background, QStringLiteral("TruthDareButton")), [this, q] { SwitchZib(q); });
    ui::onClick(ui::findChildItem(background, QStringLiteral("OnOffBtn")), [this, q] { SwitchOnOff(q); });
    ShowOnTruth(q);
    // Each row plans its own step, so five loaded rows add 5 × 0.01 = 0.05 to the extra spacing.
    Platform::current().clock().callAfter(0.1, [this] { AddSpacing(); }, this);
    emit stateChanged();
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
    // A null question or one whose row is gone is passed over.
    OwnQuestionEntry *entry = q ? row(q->id) : nullptr;
    if (!entry)
        return;
    entry->setOnn(q->onn);
    const bool truth = q->type == kTruth;
    // A type other than "Truth" is drawn as a dare. The two colours change places between
    // background and caption, so the types stay distinct.
    entry->setType(TypeTerm(truth), truth ? colorTruth : colorDare, truth ? colorDare : colorTruth);
}

void OwnQuestion::AddSpacing()
{
    // Grows for every row ever added while the editor is open.
    m_spacingExtra += 0.01;
    emit stateChanged();
}

void OwnQuestion::SwitchZib(const cOwnQuestionPtr &q)
{
    // Only "Truth" turns into "Dare"; whatever else is stored turns into "Truth".
    q->type = q->type == kTruth ? kDare : kTruth;
    // The object is changed before the statement is built, so the server gets the new type. The
    // row is redrawn without waiting for the answer.
    Special::SendEventDiv(Special::CreateUpdateString(Special::OwnQuestionTable, {{QStringLiteral("type"), q->type}},
                                                      q->id, GameData::WriterId()));
    ShowOnTruth(q);
}

void OwnQuestion::SwitchOnOff(const cOwnQuestionPtr &q)
{
    // Only 1 turns to 0; 0 and other values turn to 1.
    q->onn = q->onn == 1 ? 0 : 1;
    Special::SendEventDiv(Special::CreateUpdateString(Special::OwnQuestionTable,
                                                      {{QStringLiteral("onn"), QString::number(q->onn)}}, q->id,
                                                      GameData::WriterId()));
    ShowOnTruth(q);
}

void OwnQuestion::RemoveChallenge(const cOwnQuestionPtr &q)
{
    Special::SendEventDiv(Special::CreateDeleteString(q->id, GameData::WriterId()));
    if (OwnQuestionEntry *entry = row(q->id))
        ui::removeObject(entry);
    // The row count is not stored, so the signal has to follow the removal for the layout to count
    // again without this row.
    emit stateChanged();
}

// ---- the add screen ----------------------------------------------------------

void OwnQuestion::ClickAddChallenge()
{
    // The choice and the hints of an earlier question are reset here. The typed text is not
    // touched; DiscardNew empties it.
    strType.clear();
    setTypeColours(colorTruth, colorDareText, colorTruth, colorDareText);
    m_addPlayerUsable = true;
    m_addScreenShown = true;
    m_missingTypeShown = false;
    m_saveFailedShown = false;
    emit stateChanged();
}

void OwnQuestion::AddPlayer()
{
    QString text = fieldText();
    const bool has1 = text.contains(kPlayer1);
    const bool has2 = text.contains(kPlayer2);
    if (has1 && has2) {
        m_addPlayerUsable = false;
        emit stateChanged();
        return;
    }
    // The first player's placeholder goes in first, also when the text holds only the second
    // player's.
    const QString placeholder = has1 ? kPlayer2 : kPlayer1;
    // A line break counts as a blank too: no blank is put after it.
    const QString added = (!text.isEmpty() && !text.back().isSpace() ? QStringLiteral(" ") : QString()) + placeholder;
    // A placeholder has 9 characters, 10 with the blank. A text of 270 that ends in a letter still
    // fits, as 280 is not over the limit; one of 271 does not.
    if (text.size() + added.size() > MaxLength) {
        // A cut placeholder would show as text in the game: nothing is added.
        qCInfo(lcGame) << "no room left for a player placeholder";
        return;
    }
    // The text held the first placeholder before, so with this one it holds both and the button
    // has nothing more to add.
    if (has1)
        m_addPlayerUsable = false;
    text += added;
    setFieldText(text);
    // The text is set first, because this position, its end, exists only in the new text.
    ui::setProperty(field, "cursorPosition", int(text.size()));
    emit stateChanged();
    // The focus goes back to the field after a delay; selectfield checks that the field still
    // exists by then.
    Platform::current().clock().callAfter(1.5, [this] { selectfield(); }, this);
}

void OwnQuestion::selectfield()
{
    if (field)
        field->forceActiveFocus();
}

void OwnQuestion::SelectZib(bool truth)
{
    m_missingTypeShown = false;
    strType = truth ? kTruth : kDare;
    // The chosen button has colorDare behind a caption in colorTruth, whichever type it stands
    // for, and the other button has the reverse.
    if (truth)
        setTypeColours(colorDare, colorTruth, colorTruth, colorDare);
    else
        setTypeColours(colorTruth, colorDare, colorDare, colorTruth);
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

routine::Task OwnQuestion::ValidQuestion()
{
    // The flag is set before the post and cleared once it is answered, so a second click in
    // between ends here instead of saving the question twice.
    if (m_saving)
        co_return;
    // The type is checked before the text: with both missing the hint appears, while an empty text
    // alone ends the call without a hint.
    if (strType.isEmpty()) {
        m_missingTypeShown = true;
        emit stateChanged();
        co_return;
    }
    const QString typed = fieldText();
    if (typed.isEmpty())
        co_return;

    m_saving = true;
    m_saveFailedShown = false;
    emit stateChanged();
    showWaiting();
    auto &platform = Platform::current();
    const QString language = platform.localisation().currentLanguage();
    const QString writer = GameData::WriterId();
    // Content and type are copied before the routine suspends. The row made afterwards then
    // matches what was sent, even if another type is picked during the wait.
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

    // Stays empty after a failed request and after an answer that is not a number; both lead to
    // the same failure line below.
    std::optional<int> id;
    if (!result.ok())
        qCInfo(lcGame) << "own question not saved at" << url.toString() << ":" << result.error;
    else if (id = Special::ReadInsertedId(result.text()); !id)
        qCInfo(lcGame) << "own question not saved: the answer is no row id:" << result.text().left(200);

    if (id) {
        // The new row is built from the values sent, with only the id taken from the answer, so
        // the list need not be loaded again.
        auto q = std::make_shared<ZibClass::cOwnQuestion>();
        q->id = *id;
        q->content = content;
        q->onn = 1;
        q->type = type;
        q->user = writer;
        q->language = language;
        ShowChalenge(q);
        // Discarding also serves as the end of a successful save: it empties the field and closes
        // the add screen.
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
    setFieldText(QString());
    strType.clear();
    m_addScreenShown = false;
    m_missingTypeShown = false;
    m_saveFailedShown = false;
    emit stateChanged();
}

void OwnQuestion::Back()
{
    // The back button and the waiting display's callback both lead here; an editor no longer live
    // does nothing. The reload passed on below captures nothing of the editor, so it can run after
    // the editor is gone.
    if (!isLive())
        return;
    // On every close while a game is live, whether anything changed or not,
    // once the last switch or delete has reached the server.
    Special::AfterSentEvents([] { OwnQuestionGameLink::reloadGame(); });
    hideWaiting();
    uncoverScreen();
    removeOwnObject();
}

// ---- helpers -------------------------------------------------------------------

QString OwnQuestion::fieldText() const
{
    // A missing field reads as empty text, with which ValidQuestion saves nothing.
    return field ? field->property("text").toString() : QString();
}

void OwnQuestion::setFieldText(const QString &text)
{
    ui::setProperty(field, "text", text);
}

void OwnQuestion::setTypeColours(const QColor &truthButton, const QColor &truthCaption, const QColor &dareButton,
                                 const QColor &dareCaption)
{
    // Only the members are set; the callers emit stateChanged once their other changes are made.
    m_truthButtonColor = truthButton;
    m_truthCaptionColor = truthCaption;
    m_dareButtonColor = dareButton;
    m_dareCaptionColor = dareCaption;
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

void OwnQuestion::coverScreen()
{
    QQuickItem *screen = nullptr;
    // Walks up to the nearest Screen above the editor; without one, the direct parent is covered
    // instead.
    for (QQuickItem *i = parentItem(); i && !screen; i = i->parentItem())
        if (qobject_cast<Screen *>(i))
            screen = i;
    if (!screen)
        screen = parentItem();
    if (!screen)
        return;
    // The editor has to leave its old parent first. The loop below hides the screen's other
    // children, and an editor still inside one of them would vanish with it.
    if (screen != parentItem())
        setParentItem(screen);
    for (QQuickItem *sibling : screen->childItems()) {
        if (sibling == this || !sibling->isVisible())
            continue;
        // Only items visible now are noted, so that uncoverScreen does not show one that was
        // hidden before the editor opened.
        m_hidden << sibling;
        sibling->setVisible(false);
    }
}

void OwnQuestion::uncoverScreen()
{
    // An item may have been destroyed or removed while the editor was open; its weak pointer or
    // the removal check skips it.
    for (const auto &item : std::as_const(m_hidden))
        if (item && !ui::isRemoved(item))
            item->setVisible(true);
    m_hidden.clear();
}
