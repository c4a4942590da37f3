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
#include "GameplayKeys.h"
#include "GameplayManager.h"
#include "LayoutCheck.h"
#include "OwnQuestion.h"
#include "OwnQuestionsFixture.h"
#include "QuestionServer.h"
#include "ScriptedServer.h"
#include "ServicesHttp.h"
#include "ServicesProcess.h"
#include "SpecialColours.h"
#include "TextContrast.h"
#include "ZibPanelManager.h"
#include "Ui.h"
#include "Waiting.h"

#include <QAbstractItemModelTester>
#include <QHttpServer>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSignalSpy>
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

    bool openGame() { return ownfixture::openGame(*h); }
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
        return ownfixture::insertQuestion(services->baseUrl(), writer, content, type, language);
    }
    QList<cOwnQuestionPtr> stored(const QString &writer, const QString &language = "English")
    {
        return ownfixture::storedQuestions(services->baseUrl(), writer, language);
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
    // The add screen's text field, as a person finds it.
    QQuickItem *field() const { return h->find(term("Own/field")); }
    QString fieldText() const
    {
        QQuickItem *f = field();
        return f ? f->property("text").toString() : QStringLiteral("(no field)");
    }
    bool exposed(const QString &name) const
    {
        const auto nodes = layoutcheck::exposed(h->window());
        return std::any_of(nodes.begin(), nodes.end(), [&](const layoutcheck::Node &n) { return n.name == name; });
    }
    // A shown, enabled control named `name` under `root`.
    static QQuickItem *findIn(QQuickItem *root, const QString &name)
    {
        if (!root || !GameHarness::shown(root) || !root->isEnabled())
            return nullptr;
        for (const QObject *c : root->children())
            if (c->inherits("QQuickAccessibleAttached") && c->property("name").toString() == name)
                return root;
        for (auto *child : root->childItems())
            if (QQuickItem *found = findIn(child, name))
                return found;
        return nullptr;
    }
    // The caption drawn on `control`: its lowest contrast on the pixels behind
    // its letters, and the colour there.
    textcontrast::Reading drawnCaption(QQuickItem *control) const
    {
        h->stepFrames(1);
        const auto readings = textcontrast::read(h->window(), control);
        return readings.size() == 1 ? readings.first() : textcontrast::Reading{};
    }
    // A drawn colour may be a unit or two off the one asked for.
    static bool near(const QColor &a, const QColor &b)
    {
        return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
    }
    // How many pixels inside `item` are drawn in the chips' colour.
    int chipPixels(QQuickItem *item) const
    {
        h->stepFrames(1);
        const QImage shot = h->window()->grabWindow();
        const qreal dpr = shot.width() / qreal(h->window()->width());
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRect px = QRectF(r.topLeft() * dpr, r.size() * dpr).toRect().intersected(shot.rect());
        int n = 0;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                n += near(shot.pixelColor(x, y), editor()->colorChip);
        return n;
    }
    static QStringList shownTexts(QQuickItem *item) { return ownfixture::shownTexts(item); }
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
        QVERIFY2(!exposed(QStringLiteral("Add player")), "the player list beneath is still offered to a screen reader");
        h->screenshot(QStringLiteral("OwnQuestion-add.png"));

        // The back key leaves the add screen first, then closes the editor.
        QTest::keyClick(h->window(), Qt::Key_Escape);
        h->stepFrames(1);
        QVERIFY(!e->addScreenShown());
        QTest::keyClick(h->window(), Qt::Key_Escape);
        h->stepFrames(2);
        QVERIFY(!editor());
        QVERIFY(exposed(QStringLiteral("Add player")));
    }

    // The back key on the add screen goes back to the list and keeps the text
    // and the type for the next opening of the add screen in this run, in
    // this editor and in the next; a discard or a save empties it, and a new
    // run starts empty.
    void backKeyKeepsWhatWasTyped()
    {
        start();
        OwnQuestion *e = openEditor();
        QVERIFY(e && e->addScreenShown());
        const QString typed = QStringLiteral("Sing the chorus of your favourite song");
        typeText(typed);
        QVERIFY(press(QStringLiteral("Dare")));
        QTest::keyClick(h->window(), Qt::Key_Escape);
        h->stepFrames(1);
        QVERIFY(!field());
        QVERIFY2(h->find(term("Own/add")), qPrintable(names()));
        auto kept = [&] {
            return fieldText() == typed && near(drawnCaption(h->find(QStringLiteral("Dare"))).backdrop, e->colorDare)
                   && e->strType == QLatin1String("Dare");
        };
        QVERIFY(press(term("Own/add")));
        QVERIFY2(kept(), qPrintable(fieldText()));

        QVERIFY(press(term("Own/leave add")));
        QVERIFY(closeEditor());
        e = openEditor();
        QVERIFY(e && e->addScreenShown());
        QVERIFY2(kept(), qPrintable(fieldText()));

        QVERIFY(press(term("Own/discard")));
        QVERIFY(press(term("Own/add")));
        QCOMPARE(fieldText(), QString());
        QCOMPARE(e->strType, QString());
        typeText(typed);
        QVERIFY(press(term("Own/leave add")));
        QVERIFY(closeEditor());

        start();
        e = openEditor();
        QVERIFY(e && e->addScreenShown());
        QCOMPARE(fieldText(), QString());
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

        QVERIFY(field());
        field()->forceActiveFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(h->window(), Qt::Key_Backspace);
        QCOMPARE(fieldText(), QString());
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
            if (h->find(term("Own/insert player")))
                QVERIFY(press(term("Own/insert player")));
        QCOMPARE(fieldText(), expected);
        QCOMPARE(e->addPlayerUsable(), usable);
        QCOMPARE(h->find(term("Own/insert player")) != nullptr, usable);
        // The field takes the focus again a moment later.
        field()->setFocus(false);
        h->step(1.6);
        QVERIFY(field()->hasActiveFocus());
        // Usable again when the add screen opens anew.
        QVERIFY(press(term("Own/discard")));
        QVERIFY(press(term("Own/add")));
        QVERIFY(e->addPlayerUsable());
        QCOMPARE(fieldText(), QString());
    }

    // "Insert a player" puts in the player whose turn it is, then another
    // player. The stored text keeps the placeholders; the editor shows each
    // as a chip that says in the language who it stands for, in the preview
    // of the add screen and in the list, and a screen reader speaks its words.
    void placeholdersShowAsChips_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("between");
        QTest::addColumn<QString>("read");
        QTest::newRow("English") << "English" << "Share a memory with" << " and"
                                 << "Share a memory with the player whose turn it is and another player";
        QTest::newRow("German") << "German" << "Teile eine Erinnerung mit" << " und"
                                << "Teile eine Erinnerung mit wer gerade dran ist und jemand anderes";
    }
    void placeholdersShowAsChips()
    {
        QFETCH(QString, language);
        QFETCH(QString, before);
        QFETCH(QString, between);
        QFETCH(QString, read);
        start(language);
        OwnQuestion *e = openEditor(term("Player/own questions"));
        QVERIFY(e);
        typeText(before);
        QVERIFY2(!h->find(term("Own/preview")), "a preview without any player");
        QVERIFY(press(term("Own/insert player")));
        QCOMPARE(fieldText(), before + " {Player1}");
        QVERIFY(h->find(term("Own/preview")));
        QQuickItem *preview = h->find(before + " " + term("Own/turn player"));
        QVERIFY2(preview, qPrintable(names()));
        QVERIFY2(chipPixels(preview) > 100, "the placeholder is not drawn as a chip");
        typeText(between);
        QVERIFY(press(term("Own/insert player")));
        QCOMPARE(fieldText(), before + " {Player1}" + between + " {Player2}");
        QVERIFY2(h->find(read), qPrintable(names()));
        h->screenshot(QStringLiteral("OwnQuestion-chips-%1.png").arg(language));

        QVERIFY(press(term("left zib")));
        QVERIFY(press(term("Own/save")));
        QVERIFY(h->runUntil([e] { return !e->addScreenShown(); }, 10.0));
        QCOMPARE(stored(m_writer, language).value(0) ? stored(m_writer, language).value(0)->content : QString(),
                 before + " <b>{Player1}</b>" + between + " <b>{Player2}</b>");
        QQuickItem *row = h->find(read);
        QVERIFY2(row, qPrintable(names()));
        QVERIFY2(chipPixels(row) > 200, "the row does not draw its placeholders as chips");
        QVERIFY(h->find(term("Own/delete").arg(read)));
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
        QQuickItem *truth = h->find(truthWord);
        QQuickItem *dare = h->find(dareWord);
        QVERIFY(truth && dare);
        QCOMPARE(truth->mapToScene({0, 0}).x() > dare->mapToScene({0, 0}).x(), truthOnTheRight);
        if (language == QLatin1String("French"))
            h->screenshot(QStringLiteral("OwnQuestion-add-French.png"));
        QVERIFY(press(dareWord));
        QCOMPARE(e->strType, QStringLiteral("Dare"));
        QVERIFY(press(truthWord));
        QCOMPARE(e->strType, QStringLiteral("Truth"));
    }

    // Each type shows in the game's own colour for it (the choice panel's):
    // its type button once chosen, the other one neither colour; a row in the
    // colour of its type. The caption reads on each at 4.5:1, as drawn.
    void eachTypeInItsGameColour_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("French, the dare first") << "French";
    }
    void eachTypeInItsGameColour()
    {
        QFETCH(QString, language);
        start(language);
        QVERIFY(openGame());
        h->step(0.5);
        auto *choice = h->component<ZibPanelManager>();
        QVERIFY(choice);
        const QColor gameTruth = choice->truthColor;
        const QColor gameDare = choice->dareColor;
        OwnQuestion *e = openEditor(term("Gameplay/own questions"));
        QVERIFY(e);
        QVERIFY(e->addScreenShown());
        const QString truthWord = OwnQuestion::TypeTerm(true);
        const QString dareWord = OwnQuestion::TypeTerm(false);
        // The choice panel's own buttons lie beneath: the editor's are looked for in it.
        QQuickItem *truth = findIn(e, truthWord);
        QQuickItem *dare = findIn(e, dareWord);
        QVERIFY(truth && dare);
        auto drawnOn = [this](QQuickItem *button, const QColor &fill) {
            const auto caption = drawnCaption(button);
            return near(caption.backdrop, fill) && caption.ratio >= 4.5;
        };
        QVERIFY(!drawnOn(truth, gameTruth) && !drawnOn(truth, gameDare));

        QVERIFY(h->pressItem(truth));
        QVERIFY2(drawnOn(truth, gameTruth), qPrintable(drawnCaption(truth).backdrop.name()));
        QVERIFY(!drawnOn(dare, gameTruth) && !drawnOn(dare, gameDare));
        QVERIFY(h->pressItem(dare));
        QVERIFY2(drawnOn(dare, gameDare), qPrintable(drawnCaption(dare).backdrop.name()));
        QVERIFY(!drawnOn(truth, gameTruth) && !drawnOn(truth, gameDare));
        h->screenshot(QStringLiteral("OwnQuestion-dare-chosen-%1.png").arg(language));

        h->type(term("Own/field"), QStringLiteral("Sing"), false);
        QVERIFY(h->pressItem(truth));
        QVERIFY(h->pressItem(findIn(e, term("Own/save"))));
        QVERIFY(h->runUntil([e] { return !e->addScreenShown(); }, 10.0));
        QQuickItem *row = findIn(e, term("Own/type of").arg("Sing", truthWord));
        QVERIFY2(row && drawnOn(row, gameTruth), qPrintable(names()));
        QVERIFY(h->pressItem(row));
        row = findIn(e, term("Own/type of").arg("Sing", dareWord));
        QVERIFY2(row && drawnOn(row, gameDare), qPrintable(names()));
    }

    // Typed placeholders are stored inside <b></b> and shown bold in the
    // list; quotes and backslashes are stored as typed and read back.
    void storedAsTypedAndListed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");  // the row as a screen reader speaks it
        QTest::newRow("placeholders") << "{Player1} kisses {Player2}" << "<b>{Player1}</b> kisses <b>{Player2}</b>"
                                      << "the player whose turn it is kisses another player";
        QTest::newRow("a quote and a backslash") << "It's C:\\temp\\ or \\'" << "It's C:\\temp\\ or \\'"
                                                 << "It's C:\\temp\\ or \\'";
        QTest::newRow("markup is text") << "<i>x</i> & {Player1}" << "<i>x</i> & <b>{Player1}</b>"
                                        << "<i>x</i> & the player whose turn it is";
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
        QCOMPARE(e->rowCount(), 1);
        // The row's text, as a screen reader speaks it and as it is drawn:
        // placeholders as chips, markup as typed.
        QFETCH(QString, read);
        QQuickItem *text = h->find(read);
        QVERIFY2(text, qPrintable(names()));
        const QString shown = text->property("text").toString();
        QVERIFY2(!shown.contains("<i>") && !shown.contains("{Player"), qPrintable(shown));
        QCOMPARE(chipPixels(text) > 100, stored.contains("{Player"));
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
        QQuickItem *switched = h->find(term("Own/type of").arg("First", "Dare"));
        QVERIFY2(switched, qPrintable(names()));
        QCOMPARE(shownTexts(switched), QStringList{QStringLiteral("Dare")});
        const auto caption = drawnCaption(switched);
        QVERIFY2(near(caption.backdrop, e->colorDare), qPrintable(caption.backdrop.name()));
        QVERIFY2(caption.ratio >= 4.5, qPrintable(textcontrast::describe(caption)));
        QVERIFY(press(term("Own/in game").arg("Second")));
        QCOMPARE(shownTexts(h->find(term("Own/in game").arg("Second"))), QStringList{term("Own/off")});
        QVERIFY(press(term("Own/delete").arg("Third")));
        QVERIFY(!h->find(term("Own/delete").arg("Third")));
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
        QVERIFY2(h->find(term("Own/type of").arg("First", "Dare")), qPrintable(names()));
        QCOMPARE(shownTexts(h->find(term("Own/in game").arg("Second"))), QStringList{term("Own/off")});
        QVERIFY(!h->find(QStringLiteral("Third")));

        // A row whose onn is neither 0 nor 1 shows neither; one press sets 1.
        auto odd = std::make_shared<ZibClass::cOwnQuestion>();
        odd->id = 999999;
        odd->content = QStringLiteral("Odd");
        odd->type = QStringLiteral("Truth");
        odd->onn = 2;
        e->ShowChalenge(odd);
        h->stepFrames(1);
        const QString onOff = term("Own/in game").arg("Odd");
        QVERIFY2(h->find(onOff), qPrintable(names()));
        QCOMPARE(shownTexts(h->find(onOff)), QStringList());
        QVERIFY(press(onOff));
        QCOMPARE(odd->onn, 1);
        QCOMPARE(shownTexts(h->find(onOff)), QStringList{term("Own/on")});
    }

    // The rows are the editor's model: roles named after the record's
    // fields, every change told exactly (the tester checks the model's
    // contract throughout), and the drawn row of a question that stays is kept.
    void rowsAreAModel()
    {
        start();
        const int first = insert(m_writer, "First <b>{Player1}</b>");
        const int second = insert(m_writer, "Second", "Dare");
        QVERIFY(first && second);
        QVERIFY(press(QStringLiteral("Own questions")));
        OwnQuestion *e = editor();
        QVERIFY(e);
        OwnQuestionList *model = e->questions();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QVERIFY(h->runUntil([e] { return !e->loading(); }, 10.0));
        h->step(0.2);

        const auto roles = model->roleNames();
        auto role = [&](int row, const char *name) { return model->data(model->index(row), roles.key(name)); };
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(role(0, "id").toInt(), first);
        QCOMPARE(role(0, "content").toString(), QStringLiteral("First <b>{Player1}</b>"));
        QCOMPARE(role(1, "id").toInt(), second);
        QCOMPARE(role(1, "type").toString(), QStringLiteral("Dare"));
        QCOMPARE(role(1, "onn").toInt(), 1);

        QPointer<QQuickItem> kept = h->find(term("Own/delete").arg("Second"));
        QVERIFY(kept);
        changed.clear();
        QVERIFY(press(term("Own/in game").arg("Second")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(role(1, "onn").toInt(), 0);
        QVERIFY(press(term("Own/delete").arg("First the player whose turn it is")));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 0);
        QCOMPARE(role(0, "id").toInt(), second);
        QVERIFY2(kept && kept == h->find(term("Own/delete").arg("Second")), "the row that stays was drawn anew");

        QVERIFY(press(term("Own/add")));
        typeText(QStringLiteral("Third"));
        QVERIFY(press(QStringLiteral("Truth")));
        QVERIFY(press(term("Own/save")));
        QVERIFY(h->runUntil([e] { return !e->addScreenShown(); }, 10.0));
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(inserted.last().at(1).toInt(), 1);
        QCOMPARE(role(1, "content").toString(), QStringLiteral("Third"));
        QCOMPARE(role(1, "type").toString(), QStringLiteral("Truth"));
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
        QVERIFY(h->find(term("Own/delete").arg("Sing")));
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
            QVERIFY2(e && h->find(term("Own/in game").arg("Sing")), qPrintable(names()));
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
    void fitsEveryShape_data() { ownfixture::everyShape({"English", "German", "French", "Italian", "Spanish"}); }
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
        typeText(QStringLiteral("Würde {Player2} eher die ganze Nacht durchtanzen oder zuerst einschlafen?"));
        QVERIFY(press(term("Own/insert player")));  // the preview shows too
        QVERIFY(press(term("Own/save")));  // no type: the hint shows
        QVERIFY(e->missingTypeShown());
        QVERIFY(h->find(term("Own/preview")));
        h->screenshot(QStringLiteral("OwnQuestion-add-%1.png").arg(tag));
        problems = layoutcheck::problems(h->window());
        QVERIFY2(problems.isEmpty(), qPrintable("add screen: " + problems.join("\n")));
    }
};

VELMO_TEST_MAIN(TestEditor)
#include "tst_editor.moc"
