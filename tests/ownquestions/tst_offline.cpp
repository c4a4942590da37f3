// Own questions without a connection: the editor keeps the last list it
// loaded, per language, in the data folder; when the question server cannot
// be reached (no connection, an HTTP error, an answer that is no list) the
// editor shows that copy with a line that changes need a connection, and
// refuses every switch, delete and save with that line, sending nothing. The
// copy follows the changes made while online. Without a copy of this writer
// and language the list cannot be loaded, as before.
#include "GameData.h"
#include "GameHarness.h"
#include "LayoutCheck.h"
#include "OwnQuestion.h"
#include "OwnQuestionsFixture.h"
#include "SavedOwnQuestions.h"
#include "ScriptedServer.h"
#include "ServicesProcess.h"
#include "Ui.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestOffline : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesProcess> services;
    std::unique_ptr<GameHarness> h;
    std::unique_ptr<QTemporaryDir> data;
    int m_writerSeq = 0;
    QString m_writer;

    QString term(const char *key) const { return h->platform().localisation().term(QString::fromLatin1(key)); }
    QString names() const { return h->accessibleNames().join(QStringLiteral(" | ")); }

    // The player list of a start with this test's data folder and writer,
    // its services at `base` ("" for none at all).
    void start(const QString &base, const QString &language = QStringLiteral("English"), QSize size = QSize(432, 936))
    {
        h.reset();
        GameData::resetForTests();
        GameHarness::Options o;
        o.language = language;
        o.windowSize = size;
        o.servicesBase = base;
        o.dataDir = data->path();
        h = std::make_unique<GameHarness>(o);
        GameData::setWriterId(m_writer);
        QVERIFY(h->open(QStringLiteral("Player_New")));
        h->step(0.3);
    }
    OwnQuestion *editor() const { return h->component<OwnQuestion>(); }
    OwnQuestion *openEditor()
    {
        if (!h->press(term("Player/own questions")))
            return nullptr;
        OwnQuestion *e = editor();
        if (!e || !h->runUntil([e] { return !e->loading(); }, 10.0))
            return nullptr;
        h->step(0.2);
        return e;
    }
    bool closeEditor()
    {
        if (!h->press(term("Own/back")))
            return false;
        h->stepFrames(2);
        return !editor();
    }
    int insert(const QString &content, const QString &type)
    {
        return ownfixture::insertQuestion(services->baseUrl(), m_writer, content, type);
    }
    QList<cOwnQuestionPtr> stored() { return ownfixture::storedQuestions(services->baseUrl(), m_writer); }
    void settle() { QVERIFY(h->runUntil([this] { return h->platform().web().inFlight() == 0; }, 10.0)); }
    static QStringList shownTexts(QQuickItem *item) { return ownfixture::shownTexts(item); }
    // The offline line, and whether it stands out.
    QQuickItem *offlineLine() const { return h->find(term("Own/offline")); }
    bool standsOut() const { return offlineLine() && offlineLine()->property("font").value<QFont>().bold(); }

    // Online, the editor loads "Sing" (a truth, on) and "Dance" (a dare, off) and keeps them.
    void keepTwoQuestions()
    {
        const int sing = insert(QStringLiteral("Sing"), QStringLiteral("Truth"));
        QVERIFY(sing && insert(QStringLiteral("Dance"), QStringLiteral("Dare")));
        start(services->baseUrl());
        QVERIFY(openEditor());
        QVERIFY(h->press(term("Own/in game").arg("Dance")));
        settle();
        QVERIFY(closeEditor());
        QVERIFY(QFile::exists(data->path() + SavedOwnQuestions::FileName(QStringLiteral("English"))));
    }

private slots:
    void initTestCase()
    {
        services = std::make_unique<ServicesProcess>();
        QVERIFY2(services->start(), qPrintable(services->errorString()));
    }
    void init()
    {
        data = std::make_unique<QTemporaryDir>();
        QVERIFY(data->isValid());
        m_writer = QStringLiteral("33300000000000%1").arg(++m_writerSeq, 5, 10, QLatin1Char('0'));
    }
    void cleanup()
    {
        h.reset();
        GameData::resetForTests();
    }
    void cleanupTestCase() { services.reset(); }

    void theCopyIsShownAndChangesAreRefused_data()
    {
        QTest::addColumn<int>("status");     // of the scripted select answer; 0: no server at all
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no connection") << 0 << QByteArray();
        QTest::newRow("an HTTP error") << 503 << QByteArray("busy");
        QTest::newRow("an answer that is no list") << 200 << QByteArray("<html>sign in to the wifi</html>");
    }
    void theCopyIsShownAndChangesAreRefused()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        keepTwoQuestions();

        ScriptedServer server;
        server.on("/Zib/jsonselect.php", {ScriptedServer::Mode::Answer, status, "application/json", body});
        start(status ? server.baseUrl() : QString());
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        QVERIFY2(offlineLine(), qPrintable(names()));
        QVERIFY(!standsOut());
        QVERIFY(!h->find(term("Own/load failed")));
        QVERIFY(!e->addScreenShown());
        const QString singType = term("Own/type of").arg("Sing", "Truth");
        QVERIFY2(h->find(singType), qPrintable(names()));
        QCOMPARE(shownTexts(h->find(term("Own/in game").arg("Dance"))), QStringList{term("Own/off")});
        h->screenshot(QStringLiteral("OwnQuestion-offline.png"));

        // Every change is refused: the rows stay as they are and nothing is sent.
        QVERIFY(h->press(singType));
        QVERIFY(h->find(singType));
        QVERIFY(standsOut());
        QVERIFY(h->press(term("Own/in game").arg("Sing")));
        QCOMPARE(shownTexts(h->find(term("Own/in game").arg("Sing"))), QStringList{term("Own/on")});
        QVERIFY(h->press(term("Own/delete").arg("Dance")));
        QVERIFY(h->find(term("Own/delete").arg("Dance")));
        QCOMPARE(e->rowCount(), 2);

        QVERIFY(h->press(term("Own/add")));
        QVERIFY(offlineLine());
        QVERIFY2(!standsOut(), "the add screen opens with the line as it was at first");
        QVERIFY(h->type(term("Own/field"), QStringLiteral("Hum a song"), false));
        QVERIFY(h->press(QStringLiteral("Truth")));
        QVERIFY(h->press(term("Own/save")));
        h->step(0.5);
        QVERIFY(e->addScreenShown());
        QCOMPARE(h->find(term("Own/field"))->property("text").toString(), QStringLiteral("Hum a song"));
        QVERIFY(standsOut());
        h->screenshot(QStringLiteral("OwnQuestion-offline-add.png"));

        QCOMPARE(h->platform().web().inFlight(), 0);
        QCOMPARE(server.requests("/Orvane/querypost.php"), 0);
        QCOMPARE(server.requests("/Orvane/insertpostgetid.php"), 0);
        const auto rows = stored();
        QCOMPARE(rows.size(), 2);
        for (const auto &q : rows)
            QCOMPARE(q->onn, q->content == QLatin1String("Sing") ? 1 : 0);
    }

    // What changed while online is what the copy shows: a switch, a delete
    // and a new question.
    void theCopyFollowsTheChanges()
    {
        keepTwoQuestions();
        start(services->baseUrl());
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        QVERIFY(h->press(term("Own/type of").arg("Sing", "Truth")));
        QVERIFY(h->press(term("Own/delete").arg("Dance")));
        QVERIFY(h->press(term("Own/add")));
        QVERIFY(h->type(term("Own/field"), QStringLiteral("Hum a song"), false));
        QVERIFY(h->press(QStringLiteral("Truth")));
        QVERIFY(h->press(term("Own/save")));
        QVERIFY(h->runUntil([e] { return !e->addScreenShown(); }, 10.0));
        settle();
        QVERIFY(closeEditor());

        start(QString());
        e = openEditor();
        QVERIFY(e && offlineLine());
        QCOMPARE(e->rowCount(), 2);
        QVERIFY2(h->find(term("Own/type of").arg("Sing", "Dare")), qPrintable(names()));
        QVERIFY(h->find(term("Own/type of").arg("Hum a song", "Truth")));
        QVERIFY(!h->find(QStringLiteral("Dance")));
    }

    // A game without a connection plays the switched-on questions of the
    // copy: "Our questions" is in the strip, and a tap on it draws "Sing",
    // never "Dance", which is off.
    void theGamePlaysTheCopy()
    {
        keepTwoQuestions();
        start(QString());
        QVERIFY(ownfixture::openGame(*h));
        const QString tile = QStringLiteral("Category ") + term("Own/our questions");
        QVERIFY2(h->runUntil([&] { return h->find(tile) || h->find(tile + ", current"); }, 15.0), qPrintable(names()));
        h->step(0.5);
        QVERIFY(h->press(h->find(tile) ? tile : tile + ", current"));
        h->step(0.5);
        // A dare: "Dance" would be drawn were it on; the category holds only "Sing".
        QVERIFY(h->press(term("right zib")));
        h->step(1.0);
        QVERIFY2(h->find(QStringLiteral("Sing")), qPrintable(names()));
        QVERIFY(!h->find(QStringLiteral("Dance")));
    }

    // The offline line on the list and on the add screen, at every window
    // shape, in the longer languages too.
    void offlineFitsEveryShape_data() { ownfixture::everyShape({"French", "German", "Spanish", "Italian", "English"}); }
    void offlineFitsEveryShape()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        start(QString(), language, size);
        auto q = std::make_shared<ZibClass::cOwnQuestion>();
        q->id = 7;
        q->content = QStringLiteral("Tell <b>{Player2}</b> what <b>{Player1}</b> would never dare to do at a party");
        q->type = QStringLiteral("Truth");
        q->onn = 1;
        q->user = m_writer;
        q->language = language;
        QVERIFY(SavedOwnQuestions::Save(language, m_writer, {q}));
        OwnQuestion *e = openEditor();
        QVERIFY(e && offlineLine());
        QVERIFY(h->press(term("Own/delete").arg(e->questions()->at(0).spokenContent)));
        QVERIFY(standsOut());
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        h->screenshot(QStringLiteral("OwnQuestion-offline-%1.png").arg(tag));
        QStringList problems = layoutcheck::problems(h->window());
        QVERIFY2(problems.isEmpty(), qPrintable("list: " + problems.join("\n")));
        QVERIFY(h->press(term("Own/add")));
        QVERIFY(h->type(term("Own/field"), QStringLiteral("{Player1}"), false));
        QVERIFY(h->press(term("left zib")));
        QVERIFY(h->press(term("Own/save")));
        QVERIFY(standsOut());
        h->screenshot(QStringLiteral("OwnQuestion-offline-add-%1.png").arg(tag));
        problems = layoutcheck::problems(h->window());
        QVERIFY2(problems.isEmpty(), qPrintable("add screen: " + problems.join("\n")));
    }

    // The copy is this writer's, in this language, and only a list: anything
    // else leaves the list that cannot be loaded, as without a copy.
    void noCopyOfThisWriterAndLanguage_data()
    {
        QTest::addColumn<QString>("copy");  // what the data folder holds
        QTest::newRow("none") << "none";
        QTest::newRow("another writer's") << "writer";
        QTest::newRow("another language's") << "language";
        QTest::newRow("one that does not read") << "broken";
    }
    void noCopyOfThisWriterAndLanguage()
    {
        QFETCH(QString, copy);
        start(QString());
        auto q = std::make_shared<ZibClass::cOwnQuestion>();
        q->id = 7;
        q->content = QStringLiteral("Sing");
        q->type = QStringLiteral("Truth");
        q->onn = 1;
        q->user = copy == QLatin1String("writer") ? QStringLiteral("3339999999999999999") : m_writer;
        q->language = copy == QLatin1String("language") ? QStringLiteral("French") : QStringLiteral("English");
        if (copy != QLatin1String("none") && copy != QLatin1String("broken"))
            QVERIFY(SavedOwnQuestions::Save(q->language, q->user, {q}));
        if (copy == QLatin1String("broken")) {
            QFile file(data->path() + SavedOwnQuestions::FileName(QStringLiteral("English")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[{\"id\": 7, \"content\": \"Sing\"");
        }
        OwnQuestion *e = openEditor();
        QVERIFY(e);
        QVERIFY2(h->find(term("Own/load failed")), qPrintable(names()));
        QVERIFY(!offlineLine());
        QCOMPARE(e->rowCount(), 0);
    }
};

VELMO_TEST_MAIN(TestOffline)
#include "tst_offline.moc"
