// The own-question editor on the real QML against the reference services,
// driven by accessible names: a writer without questions lands on the add
// screen; the add-player button, the missing-type hint, the type buttons of
// French and Italian; what is typed is stored intact (placeholders in bold,
// quotes, backslashes) and listed again; switches and deletions reach the
// server and survive reopening, and touch no other writer's rows; a failed
// save keeps what was typed; odd answers and a server that never answers
// leave no overlay up; closing reloads the game's own questions only from the
// game. The layout holds at every window shape.
#include "GameData.h"
#include "GameHarness.h"
#include "GameplayFixture.h"
#include "GameplayKeys.h"
#include "GameplayManager.h"
#include "LayoutCheck.h"
#include "OwnQuestion.h"
#include "OwnQuestionEntry.h"
#include "QuestionServer.h"
#include "ScriptedServer.h"
#include "ServicesHttp.h"
#include "ServicesProcess.h"
#include "Ui.h"
#include "Waiting.h"

#include <QHttpServer>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>
#include <functional>

namespace {
const QString kOther = QStringLiteral("7654321076543210765");

}  // namespace

class TestEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesProcess> services;
    std::unique_ptr<GameHarness> h;
    int m_writerSeq = 0;
    QString m_writer;

    // Positioners place their children when the window is next polished;
    // a press must not come before that.
    static void layOutNow(QQuickItem *item)
    {
        for (auto *child : item->childItems())
            layOutNow(child);
        if (item->metaObject()->indexOfMethod("forceLayout()") >= 0)
            QMetaObject::invokeMethod(item, "forceLayout");
    }
    bool press(const QString &name)
    {
        layOutNow(h->window()->contentItem());
        return h->press(name);
    }

    QString names() const { return h->accessibleNames().join(QStringLiteral(" | ")); }
    QString term(const char *key) const { return h->platform().localisation().term(QString::fromLatin1(key)); }

    // A harness on the player list with a fresh writer id (so every test
    // starts with its own questions).
    void start(const QString &language = QStringLiteral("English"), QSize size = QSize(432, 936),
               const QString &base = {})
    {
        h.reset();
        GameData::resetForTests();
        GameHarness::Options o;
        o.language = language;
        o.windowSize = size;
        o.servicesBase = base.isEmpty() ? services->baseUrl() : base;
        h = std::make_unique<GameHarness>(o);
        m_writer = QStringLiteral("55500000000000%1").arg(++m_writerSeq, 5, 10, QLatin1Char('0'));
        GameData::setWriterId(m_writer);
        QVERIFY(h->open(QStringLiteral("Player_New")));
        h->step(0.3);
    }
    OwnQuestion *editor() const
    {
        auto *screen = h->platform().screens().currentScreen();
        if (!screen)
            return nullptr;
        for (auto *e : screen->findChildren<OwnQuestion *>())
            if (!ui::isRemoved(e))
                return e;
        return nullptr;
    }
    // Presses the screen's pencil button and waits until the list is loaded.
    OwnQuestion *openEditor(const QString &button = QStringLiteral("Own questions"))
    {
        if (!press(button))
            return nullptr;
        // An editor that the screen's layout makes starts by itself over the
        // next two frames ("created", then "first runs", which loads the list).
        h->stepFrames(2);
        OwnQuestion *e = editor();
        if (!e || !h->runUntil([e] { return !e->loading(); }, 10.0))
            return nullptr;
        h->step(0.2);
        return e;
    }
    int insert(const QString &writer, const QString &content, const QString &type = "Truth",
               const QString &language = "English")
    {
        const auto r = ServicesHttp::post(
            QUrl(services->baseUrl() + "/Orvane/insertpostgetid.php"),
            ServicesHttp::form({{"query", Special::CreateInsertString(Special::OwnQuestionTable,
                                                                      {{"language", language}, {"user", writer},
                                                                       {"onn", "1"}, {"content", content},
                                                                       {"type", type}})}}));
        return Special::ReadInsertedId(QString::fromUtf8(r.body)).value_or(0);
    }
    QList<cOwnQuestionPtr> stored(const QString &writer, const QString &language = "English")
    {
        const auto r = ServicesHttp::post(QUrl(services->baseUrl() + "/Zib/jsonselect.php"),
                                          ServicesHttp::form({{"query", Special::CreateSelectString(language, writer, false)}}));
        return Special::ReadOwnQuestions(QString::fromUtf8(r.body)).value_or(QList<cOwnQuestionPtr>{});
    }
    // Leaves the add screen if it is open, then closes the editor.
    bool closeEditor()
    {
        if (editor() && editor()->addScreenShown() && !press(term("Own/discard")))
            return false;
        if (!press(term("Own/back")))
            return false;
        h->stepFrames(2);
        return editor() == nullptr;
    }
    // The smallest playable game, opened from the current screen; false when it did not open.
    bool openGame()
    {
        fixture::twoPlayersOneCategory();
        return h->open(QStringLiteral("Gameplay"));
    }
    // How often the game has loaded its own questions (it tags their number each time).
    int gameLoads() const
    {
        int n = 0;
        for (const auto call : h->platform().push().calls()) {
            const auto o = call.toObject();
            n += o.value("call").toString() == "tag" && o.value("key").toString() == GameplayKeys::OwnQuestionAmount;
        }
        return n;
    }
    // Steps frames until `done` holds or `seconds` have passed; the virtual
    // time it took, or -1. Virtual time runs ahead of real time until
    // `aheadFor` seconds have passed, and from then on no faster than real
    // time while a request is out, so an answer on its way comes in time.
    double stepUntil(const std::function<bool()> &done, double seconds, double aheadFor = 0.0)
    {
        auto &clock = h->platform().clock();
        const double from = clock.now();
        QElapsedTimer sinceFrame;
        sinceFrame.start();
        while (!done()) {
            if (clock.now() - from > seconds)
                return -1;
            if (clock.now() - from >= aheadFor && h->platform().web().inFlight() > 0 && sinceFrame.elapsed() < 16) {
                QTest::qWait(1);
                continue;
            }
            h->stepFrames(1);
            sinceFrame.restart();
        }
        return clock.now() - from;
    }
    int statementsReceived() const { return int(services->log().count("POST /Orvane/querypost.php")); }
    QString fieldText() { return editor()->field->property("text").toString(); }
    void typeText(const QString &text)
    {
        QVERIFY2(h->type(term("Own/field"), text, false), qPrintable(names()));
    }
    void settle() { QVERIFY(h->runUntil([this] { return h->platform().web().inFlight() == 0; }, 10.0)); }
    bool overlayUp() const { return Waiting::instance && Waiting::instance->shown(); }

private slots:
    void initTestCase()
    {
        services = std::make_unique<ServicesProcess>();
        QVERIFY2(services->start(), qPrintable(services->errorString()));
    }
    void cleanup()
    {
        h.reset();
        GameData::resetForTests();
    }
    void cleanupTestCase() { services.reset(); }

    // A writer without questions lands on the add screen, no type chosen;
    // the player list beneath is out of reach while the editor is open.
    void writerWithoutQuestionsLandsOnTheAddScreen()
    {
        start();
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        QVERIFY(e->addScreenShown());
        QCOMPARE(e->strType, QString());
        QVERIFY(!e->missingTypeShown());
        QVERIFY(!overlayUp());
        QVERIFY(h->find(term("Own/field")));
        QVERIFY2(!h->find(QStringLiteral("Add player")), "the player list beneath still takes taps");
        h->screenshot(QStringLiteral("OwnQuestion-add.png"));

        // The back key discards the new question first, then closes the editor.
        QTest::keyClick(h->window(), Qt::Key_Escape);
        h->stepFrames(1);
        QVERIFY(!e->addScreenShown());
        QTest::keyClick(h->window(), Qt::Key_Escape);
        h->stepFrames(2);
        QVERIFY(!editor());
        QVERIFY(h->find(QStringLiteral("Add player")));
    }

    // Saving without a type shows the hint and sends nothing; an empty text
    // sends nothing either; a single blank is saved.
    void whatASaveNeeds()
    {
        start();
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        typeText(QStringLiteral("Sing"));
        QVERIFY(press(term("Own/save")));
        QVERIFY(e->missingTypeShown());
        QVERIFY(h->find(term("Own/missing type")));
        QCOMPARE(h->platform().web().inFlight(), 0);
        QVERIFY(press(QStringLiteral("Dare")));
        QVERIFY(!e->missingTypeShown());

        ui::setProperty(e->field, "text", QString());
        QVERIFY(press(term("Own/save")));
        QCOMPARE(h->platform().web().inFlight(), 0);
        QVERIFY(e->addScreenShown());

        typeText(QStringLiteral(" "));
        QVERIFY(press(term("Own/save")));
        QVERIFY(h->runUntil([e] { return !e->addScreenShown(); }, 10.0));
        const auto rows = stored(m_writer);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->content, QStringLiteral(" "));
        QCOMPARE(rows.first()->type, QStringLiteral("Dare"));
        QCOMPARE(e->rowCount(), 1);
        QVERIFY(!overlayUp());
    }

    void addPlayer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("usable");
        QTest::newRow("two presses") << "Hi" << 2 << "Hi {Player1} {Player2}" << false;
        QTest::newRow("a third press adds nothing") << "Hi" << 3 << "Hi {Player1} {Player2}" << false;
        QTest::newRow("after a blank no second blank") << "Hi " << 1 << "Hi {Player1}" << true;
        QTest::newRow("an empty text") << "" << 1 << "{Player1}" << true;
        QTest::newRow("the second player typed first") << "{Player2} waits" << 1 << "{Player2} waits {Player1}" << true;
        QTest::newRow("then the button greys") << "{Player2} waits" << 2 << "{Player2} waits {Player1}" << false;
    }
    void addPlayer()
    {
        QFETCH(QString, typed);
        QFETCH(int, presses);
        QFETCH(QString, expected);
        QFETCH(bool, usable);
        start();
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        if (!typed.isEmpty())
            typeText(typed);
        for (int i = 0; i < presses; ++i)
            if (h->find(term("Own/add player")))
                QVERIFY(press(term("Own/add player")));
        QCOMPARE(fieldText(), expected);
        QCOMPARE(e->addPlayerUsable(), usable);
        QCOMPARE(h->find(term("Own/add player")) != nullptr, usable);
        // The field takes the focus again a moment later.
        e->field->setFocus(false);
        h->step(1.6);
        QVERIFY(e->field->hasActiveFocus());
        // Usable again when the add screen opens anew.
        QVERIFY(press(term("Own/discard")));
        QVERIFY(press(term("Own/add")));
        QVERIFY(e->addPlayerUsable());
        QCOMPARE(fieldText(), QString());
    }

    // "left zib" names the word a language says first: French and Italian
    // put the dare first, and the Truth button stands where Dare stands in
    // the other languages. Rows say the same word for the same type.
    void typeButtonsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("truthWord");
        QTest::addColumn<QString>("dareWord");
        QTest::addColumn<bool>("truthOnTheRight");
        QTest::newRow("English") << "English" << "Truth" << "Dare" << false;
        QTest::newRow("French") << "French" << QString::fromUtf8("Vérité") << "Action" << true;
        QTest::newRow("Italian") << "Italian" << QString::fromUtf8("Verità") << "Obbligo" << true;
        QTest::newRow("Spanish") << "Spanish" << "Verdad" << "Reto" << false;
        QTest::newRow("German") << "German" << "Wahrheit" << "Pflicht" << false;
    }
    void typeButtonsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, truthWord);
        QFETCH(QString, dareWord);
        QFETCH(bool, truthOnTheRight);
        start(language);
        insert(m_writer, "Sing", "Truth", language);
        OwnQuestion *e = openEditor(term("Player/own questions"));
        QVERIFY2(e, qPrintable(names()));
        QVERIFY2(h->find(term("Own/type of").arg(QStringLiteral("Sing"), truthWord)), qPrintable(names()));
        QVERIFY(press(term("Own/add")));
        QQuickItem *truth = e->btnSelectTruth;
        QQuickItem *dare = e->btnSelectDare;
        QVERIFY(h->findAll(truthWord).contains(truth));
        QVERIFY(h->findAll(dareWord).contains(dare));
        QCOMPARE(truth->mapToScene({0, 0}).x() > dare->mapToScene({0, 0}).x(), truthOnTheRight);
        if (language == QLatin1String("French"))
            h->screenshot(QStringLiteral("OwnQuestion-add-French.png"));
        // Choosing colours the chosen button as colorDare with a colorTruth caption.
        QVERIFY(press(truthWord));
        QCOMPARE(e->strType, QStringLiteral("Truth"));
        QCOMPARE(truth->property("accentColor").value<QColor>(), e->colorDare);
        QCOMPARE(truth->property("labelColor").value<QColor>(), e->colorTruth);
        QCOMPARE(dare->property("accentColor").value<QColor>(), e->colorTruth);
        QCOMPARE(dare->property("labelColor").value<QColor>(), e->colorDare);
    }

    // Typed placeholders are stored inside <b></b> and shown bold in the
    // list; quotes and backslashes are stored as typed and read back.
    void storedAsTypedAndListed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("placeholders") << "{Player1} kisses {Player2}"
                                      << "<b>{Player1}</b> kisses <b>{Player2}</b>";
        QTest::newRow("a quote and a backslash") << "It's C:\\temp\\ or \\'" << "It's C:\\temp\\ or \\'";
        QTest::newRow("markup is text") << "<i>x</i> & {Player1}" << "<i>x</i> & <b>{Player1}</b>";
    }
    void storedAsTypedAndListed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        start();
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        typeText(typed);
        QVERIFY(press(QStringLiteral("Truth")));
        QVERIFY(press(term("Own/save")));
        QVERIFY(h->runUntil([e] { return !e->addScreenShown(); }, 10.0));
        const auto rows = this->stored(m_writer);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->content, stored);
        QCOMPARE(rows.first()->onn, 1);
        QCOMPARE(rows.first()->user, m_writer);

        // Reopened, the list shows it again: bold placeholders, all else literal.
        QVERIFY(press(term("Own/back")));
        h->stepFrames(2);
        e = openEditor();
        QVERIFY(e);
        QVERIFY(!e->addScreenShown());
        OwnQuestionEntry *row = e->row(rows.first()->id);
        QVERIFY(row);
        QCOMPARE(row->spokenContent(), QString(stored).remove("<b>").remove("</b>"));
        QQuickItem *text = ui::findChildItem(row, QStringLiteral("Text"));
        QVERIFY(text);
        const QString shown = text->property("text").toString();
        QVERIFY2(!shown.contains("<i>"), qPrintable(shown));
        if (stored.contains("<b>{Player1}</b>"))
            QVERIFY2(shown.contains("<b>{Player1}</b>"), qPrintable(shown));
        QVERIFY(h->find(row->spokenContent()));
        if (QTest::currentDataTag() == QLatin1String("placeholders")) {
            insert(m_writer, "Who would <b>{Player2}</b> call at 3 a.m.?", "Dare");
            QVERIFY(press(term("Own/back")));
            h->stepFrames(2);
            QVERIFY(openEditor());
            h->screenshot(QStringLiteral("OwnQuestion-list.png"));
        }
    }

    // Switches and deletions show at once, reach the server without being
    // waited for, survive reopening and leave another writer's rows alone.
    void switchAndDelete()
    {
        start();
        const int truth = insert(m_writer, "First");
        const int dare = insert(m_writer, "Second", "Dare");
        const int gone = insert(m_writer, "Third");
        const int theirs = insert(kOther, "First");
        QVERIFY(truth && dare && gone && theirs);
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        QCOMPARE(e->rowCount(), 3);

        settle();
        const int statementsBefore = statementsReceived();
        QVERIFY(press(term("Own/type of").arg("First", "Truth")));
        OwnQuestionEntry *row = e->row(truth);
        QCOMPARE(row->typeCaption(), QStringLiteral("Dare"));
        QCOMPARE(row->typeColor(), e->colorDare);
        QCOMPARE(row->captionColor(), e->colorTruth);
        QVERIFY(h->find(term("Own/type of").arg("First", "Dare")));
        QVERIFY(press(term("Own/in game").arg("Second")));
        QCOMPARE(e->row(dare)->onn(), 0);
        QVERIFY(press(term("Own/delete").arg("Third")));
        QVERIFY(!e->row(gone));
        QCOMPARE(e->rowCount(), 2);
        settle();
        // One statement per press.
        QVERIFY(QTest::qWaitFor([&] { return statementsReceived() - statementsBefore >= 3; }, 5000));
        QCOMPARE(statementsReceived() - statementsBefore, 3);

        const auto rows = stored(m_writer);
        QCOMPARE(rows.size(), 2);
        for (const auto &q : rows) {
            if (q->id == truth) {
                QCOMPARE(q->type, QStringLiteral("Dare"));
                QCOMPARE(q->onn, 1);
            } else {
                QCOMPARE(q->id, dare);
                QCOMPARE(q->onn, 0);
            }
        }
        const auto others = stored(kOther);
        bool untouched = false;
        for (const auto &q : others)
            untouched |= q->id == theirs && q->type == QLatin1String("Truth") && q->onn == 1;
        QVERIFY2(untouched, "another writer's row changed");

        QVERIFY(press(term("Own/back")));
        h->stepFrames(2);
        e = openEditor();
        QVERIFY(e);
        QCOMPARE(e->rowCount(), 2);
        QCOMPARE(e->row(truth)->typeCaption(), QStringLiteral("Dare"));
        QCOMPARE(e->row(dare)->onn(), 0);
        QVERIFY(!e->row(gone));

        // A row whose onn is neither 0 nor 1 shows neither; one press sets 1.
        auto odd = std::make_shared<ZibClass::cOwnQuestion>();
        odd->id = 999999;
        odd->content = QStringLiteral("Odd");
        odd->type = QStringLiteral("Truth");
        odd->onn = 2;
        e->ShowChalenge(odd);
        h->stepFrames(1);
        QQuickItem *onOff = ui::findChildItem(ui::findChildItem(e->row(odd->id), "Background"), "OnOffBtn");
        QVERIFY(!GameHarness::shown(ui::findChildItem(onOff, "On")));
        QVERIFY(!GameHarness::shown(ui::findChildItem(onOff, "Off")));
        QVERIFY(press(term("Own/in game").arg("Odd")));
        QCOMPARE(odd->onn, 1);
        QVERIFY(GameHarness::shown(ui::findChildItem(onOff, "On")));
    }

    // The list holds the writer's questions of the current language only.
    void listHoldsTheCurrentLanguageOnly()
    {
        start();
        const int english = insert(m_writer, "Sing");
        QVERIFY(english && insert(m_writer, "Chante", "Truth", "French") && insert(m_writer, "Canta", "Dare", "Italian"));
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        QCOMPARE(e->rowCount(), 1);
        QVERIFY(e->row(english));
        QVERIFY(h->find(QStringLiteral("Sing")));
        QVERIFY(!h->find(QStringLiteral("Chante")));
    }

    // A switch endpoint that never answers holds the game's reload no longer
    // than a request may stay silent, at this close and at every later one.
    void silentSwitchEndpointHoldsNoReload()
    {
        ScriptedServer questions;
        questions.on("/Zib/jsonselect.php", {ScriptedServer::Mode::Answer, 200, "application/json",
                                              QByteArray(R"([{"id":5,"content":"Sing","type":"Truth","user":"x",)"
                                                         R"("language":"English","onn":1}])")});
        questions.on("/Orvane/querypost.php", ScriptedServer::silent());
        start(QStringLiteral("English"), QSize(432, 936), questions.baseUrl());
        QVERIFY(openGame());
        QVERIFY(stepUntil([this] { return gameLoads() == 1; }, 10.0) >= 0);
        for (int close = 1; close <= 2; ++close) {
            OwnQuestion *e = openEditor(term("Gameplay/own questions"));
            QVERIFY2(e && e->row(5), qPrintable(names()));
            QVERIFY(press(term("Own/in game").arg("Sing")));
            QVERIFY(closeEditor());
            // The switch is out and never answered: time runs ahead until the wait nears its end.
            const double waited =
                stepUntil([&] { return gameLoads() == 1 + close; }, 30.0, Special::StatementTimeout - 0.2);
            QVERIFY2(waited >= 0 && waited < Special::StatementTimeout + 0.5, qPrintable(QString::number(waited)));
        }
        QVERIFY(stepUntil([&] { return questions.requests("/Orvane/querypost.php") == 2; }, 30.0, 30.0) >= 0);
    }

    // A save that fails keeps the add screen with the text and the type, and
    // says so; the next try saves.
    void failedSaveKeepsWhatWasTyped()
    {
        start();
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        const QString typed = QStringLiteral("A long dare that nobody wants to type twice");
        typeText(typed);
        QVERIFY(press(QStringLiteral("Dare")));
        services->stop();
        QVERIFY(press(term("Own/save")));
        QVERIFY(h->runUntil([e] { return e->saveFailedShown(); }, 15.0));
        QVERIFY(!overlayUp());
        QVERIFY(e->addScreenShown());
        QCOMPARE(fieldText(), typed);
        QCOMPARE(e->strType, QStringLiteral("Dare"));
        QVERIFY(h->find(term("Own/save failed")));
        QCOMPARE(e->rowCount(), 0);

        QVERIFY(services->restart());
        QVERIFY(press(term("Own/save")));
        QVERIFY(h->runUntil([e] { return !e->addScreenShown(); }, 15.0));
        QCOMPARE(stored(m_writer).size(), 1);
        QCOMPARE(e->rowCount(), 1);
    }

    // A list answer that is no array of records leaves the list empty with a
    // line that says so; an insert answer that is no whole number is a
    // failed save. The overlay goes down either way.
    void oddAnswers()
    {
        QHttpServer odd;
        odd.route("/Zib/jsonselect.php", [] { return QByteArray("[1,2]"); });
        odd.route("/Orvane/insertpostgetid.php", [] { return QByteArray("error"); });
        const quint16 port = odd.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port);
        start(QStringLiteral("English"), QSize(432, 936), QStringLiteral("http://127.0.0.1:%1").arg(port));
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        QVERIFY(e->loadFailed());
        QCOMPARE(e->rowCount(), 0);
        QVERIFY(!e->addScreenShown());
        QVERIFY(!overlayUp());
        QVERIFY(h->find(term("Own/load failed")));

        QVERIFY(press(term("Own/add")));
        typeText(QStringLiteral("Dance"));
        QVERIFY(press(QStringLiteral("Truth")));
        QVERIFY(press(term("Own/save")));
        QVERIFY(h->runUntil([e] { return e->saveFailedShown(); }, 10.0));
        QVERIFY(!overlayUp());
        QCOMPARE(fieldText(), QStringLiteral("Dance"));
        QCOMPARE(e->rowCount(), 0);
    }

    // A server that never answers: the overlay's cancel button is the way
    // out; it closes the editor and nothing is left up.
    void cancelWhileLoadingClosesTheEditor()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        start(QStringLiteral("English"), QSize(432, 936), QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        QVERIFY(press(QStringLiteral("Own questions")));
        h->step(0.5);
        QVERIFY(editor());
        QVERIFY(overlayUp());
        QVERIFY(press(QStringLiteral("Cancel")));
        h->stepFrames(2);
        QVERIFY(!editor());
        QVERIFY(!overlayUp());
        QVERIFY(h->find(QStringLiteral("Add player")));
        QCOMPARE(h->screenName(), QStringLiteral("Player_New"));
    }

    // Closing the editor reloads the game's own questions when it was opened
    // over the game, and not from the player list or the category screen.
    void closingReloadsOnlyTheGame()
    {
        start();
        const auto tags = [this] { return gameLoads(); };
        QVERIFY(openEditor());
        QVERIFY(closeEditor());
        settle();
        QCOMPARE(tags(), 0);

        QVERIFY(openGame());
        QVERIFY(h->runUntil([&] { return tags() == 1; }, 10.0));
        QVERIFY(openEditor(term("Gameplay/own questions")));
        QVERIFY(closeEditor());
        QVERIFY(h->runUntil([&] { return tags() == 2; }, 10.0));
        QVERIFY2(h->find(term("left zib")), qPrintable(names()));

        QVERIFY(h->open(QStringLiteral("Level")));
        h->step(0.3);
        QVERIFY(openEditor(term("Level/own question")));
        QVERIFY(closeEditor());
        settle();
        h->step(0.3);
        QCOMPARE(tags(), 2);
        QCOMPARE(h->screenName(), QStringLiteral("Level"));
    }

    // The list and the add screen at every window shape, with long texts.
    void fitsEveryShape_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone") << QSize(432, 936) << "English";
        QTest::newRow("small phone") << QSize(360, 640) << "German";
        QTest::newRow("tablet") << QSize(768, 1000) << "French";
        QTest::newRow("landscape") << QSize(1024, 768) << "Italian";
        QTest::newRow("large landscape") << QSize(1920, 1200) << "Spanish";
    }
    void fitsEveryShape()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        start(language, size);
        insert(m_writer, "Tell <b>{Player2}</b> the most embarrassing thing <b>{Player1}</b> did this year, with every "
                         "detail you remember.", "Truth", language);
        insert(m_writer, "Dance", "Dare", language);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        OwnQuestion *e = openEditor(term("Player/own questions"));
        QVERIFY2(e, qPrintable(names()));
        QCOMPARE(e->rowCount(), 2);
        h->screenshot(QStringLiteral("OwnQuestion-list-%1.png").arg(tag));
        QStringList problems = layoutcheck::problems(h->window());
        QVERIFY2(problems.isEmpty(), qPrintable("list: " + problems.join("\n")));

        QVERIFY(press(term("Own/add")));
        typeText(QStringLiteral("Wer von euch würde am ehesten die ganze Nacht durchtanzen, "
                                "und wer schläft zuerst ein?"));
        QVERIFY(press(term("Own/save")));  // no type: the hint shows
        QVERIFY(e->missingTypeShown());
        h->screenshot(QStringLiteral("OwnQuestion-add-%1.png").arg(tag));
        problems = layoutcheck::problems(h->window());
        QVERIFY2(problems.isEmpty(), qPrintable("add screen: " + problems.join("\n")));
    }
};

VELMO_TEST_MAIN(TestEditor)
#include "tst_editor.moc"
