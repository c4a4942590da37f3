// The real "Loader" screen on the virtual clock against a real velmo-services
// process: the start-up steps, the fills and pauses, the icon cache, the
// backup and the fatal-error panel.
#include "ContentReader.h"
#include "GameData.h"
#include "JsonHelper.h"
#include "LoaderKeys.h"
#include "LoaderManager.h"
#include "LoaderTestSupport.h"
#include "ScriptedServer.h"
#include "ServicesProcess.h"
#include "SpecialColours.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString kPlayerNew = QStringLiteral("Player_New");
const QString kOfflineNote = QStringLiteral("Offline: playing saved challenges");
const QByteArray kWrapping = "{\"result\":\"ok\",\"data\":";

void setLanguage(const QString &dataDir, const QString &language)
{
    QFile f(dataDir + QStringLiteral("/language.json"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QStringLiteral("{\"language\":\"%1\"}").arg(language).toUtf8());
}

QStringList keptAside(const QString &dataDir, const QString &file)
{
    return QDir(dataDir).entryList({file.mid(1) + QStringLiteral(".unreadable-*")}, QDir::Files);
}

QByteArray pngBytes(const QColor &colour)
{
    QImage img(48, 48, QImage::Format_ARGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// What the icon endpoint serves for a category of a generated content folder.
enum class Icon { Png, NoPicture, Missing };

// An English content document of categories with old ids 101, 102, ... and their icons.
void writeContent(const QString &dir, const QList<Icon> &icons)
{
    QDir().mkpath(dir + QStringLiteral("/icons"));
    QJsonArray categories;
    for (int i = 0; i < icons.size(); ++i) {
        const int oldId = 101 + i;
        QJsonObject challenge{{"id", 9000 + i}, {"point", 0}, {"players_min", 2}, {"timer", 0}, {"title", ""},
                              {"text", "Tell {Player2} a secret"}, {"p1", ""}, {"p2", ""}, {"soft", false},
                              {"truth", true}, {"like", 1}, {"dislike", 0}};
        categories.append(QJsonObject{{"id", i + 1}, {"old_id", oldId}, {"image", ""},
                                      {"name", QStringLiteral("Category %1").arg(i + 1)}, {"description", ""},
                                      {"color_code", i % 2 ? "33AAFF80" : "FF8000"}, {"group", "Classic"},
                                      {"challenges", QJsonArray{challenge}}});
        const QString icon = dir + QStringLiteral("/icons/icon_new_%1.png").arg(oldId);
        if (icons[i] == Icon::Png)
            writeFile(icon, pngBytes(QColor::fromHsv(i * 30 % 360, 200, 230)));
        else if (icons[i] == Icon::NoPicture)
            writeFile(icon, "this is not a picture");
    }
    writeFile(dir + QStringLiteral("/English.json"), QJsonDocument(categories).toJson());
}

int countIn(const QByteArray &log, const QByteArray &what)
{
    return int(log.count(what));
}

// Fills are set in this order: 0, 0.1, 0.4 (content installed), one per
// category, 1. Category i is fill kFirstCategory + i.
constexpr int kFirstCategory = 3;

struct Run {
    QList<float> fills;            // every fill, in order
    QList<double> fillTimes;       // virtual time of each fill; -1 for those set while the screen opened
    QList<double> triggerTimes;    // virtual time of each ShowSecond
    double openedNextAt = -1;      // when "Player_New" opened
};

}  // namespace

class TestLoaderScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void firstStartInstallsEverything();
    void secondStartKeepsIdAndUsesCache();
    void fillsAndPauses_data();
    void fillsAndPauses();
    void largeContentSharesItsFrames();
    void largeContentLoadsIconsSideBySide();
    void startRequestsSendTheGamesValues_data();
    void startRequestsSendTheGamesValues();
    void contentFollowsLanguage_data();
    void contentFollowsLanguage();
    void requestsThatFailGoOnWithDefaults_data();
    void requestsThatFailGoOnWithDefaults();
    void offlineFirstStartShowsFatalErrorAndRetries();
    void offlineLaterStartUsesBackupAndCachedIcons();
    void unreadableAnswerPlaysTheBackup();
    void overlongTextsAreCutAndLogged();
    void unreadableAnswersNeverReplaceTheBackup_data();
    void unreadableAnswersNeverReplaceTheBackup();
    void backupPerLanguage();
    void backupOfEarlierVersionsIsUsedWithoutOthers();
    void unreadableOwnBackupFallsBackToTheGeneralOne_data();
    void unreadableOwnBackupFallsBackToTheGeneralOne();
    void unreadableBackupIsKeptAsideWhenReplaced();
    void cachedIconThatNoLongerDecodesIsFetchedAgain();
    void iconsAreDecodedBeforeCaching();
    void slowIconIsGivenUpAfterThreeSeconds();
    void silentServerIsGivenUpAfterTenSeconds_data();
    void silentServerIsGivenUpAfterTenSeconds();
    void tricklingServerIsGivenUpAfterAMinute_data();
    void tricklingServerIsGivenUpAfterAMinute();
    void cutOffAnswerPlaysTheBackup_data();
    void cutOffAnswerPlaysTheBackup();
    void tryAgainVisiblyTries();
    void tabletFlagFollowsDevice_data();
    void tabletFlagFollowsDevice();

private:
    // Opens "Loader" and records fills, triggers and the next screen until `done`.
    // Once `ahead` holds, virtual time runs as fast as the frames can be stepped,
    // also while a request is out (before, it is held to real time then).
    Run runLoader(GameHarness &h, const std::function<bool()> &done, double maxVirtualSeconds = 60.0,
                  const std::function<bool()> &ahead = {});
    Run runToPlayerNew(GameHarness &h)
    {
        return runLoader(h, [&h] { return h.screenName() == kPlayerNew; });
    }
    // One start from the loader to the player list, ended before the next:
    // it leaves its backups, icons and preferences in the data folder.
    void startOnce(const GameHarness::Options &o)
    {
        GameHarness h(o);
        runToPlayerNew(h);
    }

    ServicesProcess m_services;
};

void TestLoaderScreen::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
}

void TestLoaderScreen::init()
{
    GameData::resetForTests();
}

Run TestLoaderScreen::runLoader(GameHarness &h, const std::function<bool()> &done, double maxVirtualSeconds,
                                const std::function<bool()> &ahead)
{
    Run run;
    auto &clock = h.platform().clock();
    if (!h.open(QStringLiteral("Loader")))
        return run;
    auto *m = h.component<LoaderManager>();
    if (!m || !m->animeAnim)
        return run;
    run.fills = m->progress()->history();
    run.fillTimes = QList<double>(run.fills.size(), -1.0);
    QObject guard;
    QObject::connect(m->progress(), &ProgressImage::fillSet, &guard, [&](float v) {
        run.fills << v;
        run.fillTimes << clock.now();
    });
    QObject::connect(m->animeAnim, &LoaderAnimator::triggered, &guard, [&](const QString &name) {
        if (name == LoaderManager::ShowSecond)
            run.triggerTimes << clock.now();
    });
    QObject::connect(&h.platform().screens(), &ScreenLoader::screenOpened, &guard, [&](const QString &name) {
        if (name == kPlayerNew && run.openedNextAt < 0)
            run.openedNextAt = clock.now();
    });
    // Until `ahead` holds, virtual time runs no faster than real time while a
    // request is out (as GameHarness::runUntil does); from then on it runs as
    // fast as frames can be stepped, whatever is out.
    QElapsedTimer real, sinceFrame;
    real.start();
    sinceFrame.start();
    const double end = clock.now() + maxVirtualSeconds;
    while (!done() && clock.now() < end && real.elapsed() < 60000) {
        const bool runAhead = ahead && ahead();
        if (!runAhead && h.platform().web().inFlight() > 0) {
            QTest::qWait(1);
            if (sinceFrame.elapsed() < 16)
                continue;
        } else {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        h.awaitBackgroundWork();
        clock.stepFrame();
        sinceFrame.restart();
    }
    return run;
}

void TestLoaderScreen::firstStartInstallsEverything()
{
    GameHarness::Options o;
    o.servicesBase = m_services.baseUrl();
    GameHarness h(o);
    const Run run = runToPlayerNew(h);
    QCOMPARE(h.screenName(), kPlayerNew);
    auto &prefs = h.platform().preferences();

    // The start, the writer id and the first-start flag.
    QCOMPARE(prefs.getInt(LoaderKeys::AppHasBeenOpened), 1);
    QCOMPARE(GameData::AppHasBeenOpened(), false);
    const QString writer = prefs.getString(LoaderKeys::WriterId);
    QCOMPARE(writer.size(), 19);
    QCOMPARE(GameData::WriterId(), writer);
    QCOMPARE(JsonHelper::readBackList<QString>(GameData::SessionsList())->size(), size_t(1));

    // The services' answers: location, soft mode, content.
    QVERIFY(GameData::user_info());
    QCOMPARE(GameData::user_info()->country, QStringLiteral("Switzerland"));
    QCOMPARE(GameData::user_info()->countryCode, QStringLiteral("CH"));
    QCOMPARE(GameData::user_info()->city, QStringLiteral("Zurich"));
    QCOMPARE(GameData::user_info()->status, QStringLiteral("success"));
    QCOMPARE(GameData::Soft(), false);
    QCOMPARE(GameData::IsTablet(), false);
    const auto levels = GameData::levels();
    QVERIFY(levels);
    QCOMPARE(int(levels->size()), 8);
    QCOMPARE(levels->first()->name, QStringLiteral("Warm-up"));

    // Colours, icons (one cached file per category, bytes as served) and the backup.
    const QString served = QStringLiteral(VELMO_SHIPPED_CONTENT "/icons/icon_new_%1.png");
    for (const auto &cat : *levels) {
        QCOMPARE(cat->color, Special::GetColorFromString(cat->color_code));
        QVERIFY2(!cat->sprite.isNull(), qPrintable(cat->name));
        const QString cached = h.dataDir() + QStringLiteral("/icon_new_%1.png").arg(cat->old_id);
        QCOMPARE(readFile(cached), readFile(served.arg(cat->old_id)));
    }
    const auto backup = h.platform().dataFolder().readText(LoaderManager::BackupFile);
    QVERIFY(backup);
    QVERIFY(backup->startsWith(u'[') && backup->endsWith(u']'));
    const auto fromBackup = LoaderManager::ReadCategories(*backup);
    QVERIFY(fromBackup);
    QCOMPARE(int(fromBackup->size()), 8);
    QCOMPARE(fromBackup->at(3)->challenges.size(), levels->at(3)->challenges.size());

    // The avatar table of the layout, as the same list object.
    const auto avatars = GameData::AvatarList();
    QVERIFY(avatars);
    QVERIFY(avatars->size() >= 12);
    for (int i = 0; i < avatars->size(); ++i) {
        const auto &a = avatars->at(i);
        QCOMPARE(a->avatarIndex, i);
        QVERIFY(a->avatarBgColor.a > 0.99f);
        for (const Picture &pic : {a->avatarSprite, a->fullSizeAvatarSprite}) {
            QVERIFY2(pic.source.startsWith(QStringLiteral("qrc:/resources/Avatars/")), qPrintable(pic.source));
            QVERIFY2(!QImage(pic.source.mid(3)).isNull(), qPrintable(pic.source));
        }
    }

    // The bar, the trigger at the first category and the tags of the start, in order.
    const QList<float> expected{0.f, 0.1f, 0.4f, 0.4f, 0.475f, 0.55f, 0.625f, 0.70000005f, 0.775f, 0.85f, 0.925f, 1.f};
    QCOMPARE(run.fills.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(std::abs(run.fills[i] - expected[i]) < 1e-6f, qPrintable(QString::number(i)));
    QCOMPARE(run.triggerTimes.size(), 1);
    const QStringList tags = tagLines(h.platform().push().calls());
    const QString split = QString::number(prefs.getInt(LoaderKeys::SplitHasBeenSet));
    QVERIFY(prefs.hasKey(LoaderKeys::SplitHasBeenSet));
    QVERIFY(prefs.getInt(LoaderKeys::SplitHasBeenSet) >= 0 && prefs.getInt(LoaderKeys::SplitHasBeenSet) <= 98);
    QCOMPARE(tags.mid(0, 5), (QStringList{"tag Soft=0", "tag Split=" + split, "tag Version=2.5.1", "tag Android=1",
                                          "deleteTag iOS"}));
    QCOMPARE(tags.filter(QStringLiteral("tag Split=")).size(), 1);
}

void TestLoaderScreen::secondStartKeepsIdAndUsesCache()
{
    QTemporaryDir folder;
    GameHarness::Options o;
    o.servicesBase = m_services.baseUrl();
    o.dataDir = folder.path();
    QString writer;
    int split = -1;
    {
        GameHarness h(o);
        runToPlayerNew(h);
        QCOMPARE(h.screenName(), kPlayerNew);
        writer = h.platform().preferences().getString(LoaderKeys::WriterId);
        split = h.platform().preferences().getInt(LoaderKeys::SplitHasBeenSet);
    }
    GameData::resetForTests();
    const int iconGets = countIn(m_services.log(), "GET /Zib/Velmo/icon_new_");
    GameHarness h(o);
    bool shot = false;
    const Run run = runLoader(h, [&] {
        // A look at the second pose once its animation has run.
        auto *m = h.component<LoaderManager>();
        if (!shot && m && m->animeAnim && m->animeAnim->pose() >= 1.0) {
            shot = !h.screenshot(QStringLiteral("Loader-second-pose.png")).isNull();
        }
        return h.screenName() == kPlayerNew;
    });
    QCOMPARE(h.screenName(), kPlayerNew);
    QVERIFY(shot);
    auto &prefs = h.platform().preferences();
    QCOMPARE(prefs.getString(LoaderKeys::WriterId), writer);
    QCOMPARE(GameData::WriterId(), writer);
    QCOMPARE(GameData::AppHasBeenOpened(), true);
    QCOMPARE(JsonHelper::readBackList<QString>(GameData::SessionsList())->size(), size_t(2));
    QCOMPARE(prefs.getInt(LoaderKeys::SplitHasBeenSet), split);
    const QStringList tags = tagLines(h.platform().push().calls());
    QCOMPARE(tags.filter(QStringLiteral("tag Split=")).size(), 1);
    QCOMPARE(tags.filter(QStringLiteral("tag Version=")).size(), 2);

    // Icons come from the cache: no request, every category has its picture.
    QCOMPARE(countIn(m_services.log(), "GET /Zib/Velmo/icon_new_"), iconGets);
    for (const auto &cat : *GameData::levels())
        QVERIFY(!cat->sprite.isNull());

    // With cached icons each category costs two frames, plus half a second from
    // the category at index n / 2 on (fills from 0.7 up).
    const QList<double> &t = run.fillTimes;
    QCOMPARE(t.size(), kFirstCategory + 8 + 1);
    for (int i = 0; i < 8; ++i) {
        const double gap = t[kFirstCategory + i + 1] - t[kFirstCategory + i];
        if (i < 4)
            QVERIFY2(gap < 0.1, qPrintable(QStringLiteral("category %1: %2 s").arg(i).arg(gap)));
        else
            QVERIFY2(gap >= 0.5 && gap < 0.6, qPrintable(QStringLiteral("category %1: %2 s").arg(i).arg(gap)));
    }
    QCOMPARE(run.triggerTimes.size(), 1);
    QCOMPARE(run.triggerTimes.first(), t[kFirstCategory]);  // at the first category
    QVERIFY(run.openedNextAt - t.last() >= 0.1 - 1e-9);
}

void TestLoaderScreen::fillsAndPauses_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<float>>("categoryFills");  // empty: not listed, only counted
    QTest::addColumn<int>("firstPause");
    QTest::addColumn<double>("pause");
    QTest::newRow("10 categories") << 10
                                   << QList<float>{0.4f, 0.46f, 0.52f, 0.58f, 0.64f, 0.70000005f, 0.76f, 0.82f, 0.88f, 0.94f}
                                   << 5 << 0.5;
    QTest::newRow("2 categories") << 2 << QList<float>{0.4f, 0.70000005f} << 1 << 0.5;
    QTest::newRow("1 category") << 1 << QList<float>{0.4f} << 1 << 0.5;
    // Beyond ten the 40 pauses of the second half share 2.5 s.
    QTest::newRow("80 categories") << 80 << QList<float>{} << 40 << 2.5 / 40;
}

void TestLoaderScreen::fillsAndPauses()
{
    QFETCH(int, n);
    QFETCH(QList<float>, categoryFills);
    QFETCH(int, firstPause);
    QFETCH(double, pause);
    QTemporaryDir content;
    writeContent(content.path(), QList<Icon>(n, Icon::Png));
    ServicesProcess services({QStringLiteral("--content-dir"), content.path()});
    QVERIFY2(services.start(), qPrintable(services.errorString()));

    GameHarness::Options o;
    o.servicesBase = services.baseUrl();
    GameHarness h(o);
    // The icons are cached already, so no request runs while the bar fills.
    for (int i = 0; i < n; ++i)
        writeFile(h.dataDir() + QStringLiteral("/icon_new_%1.png").arg(101 + i), pngBytes(Qt::red));
    const Run run = runToPlayerNew(h);
    QCOMPARE(h.screenName(), kPlayerNew);
    QCOMPARE(int(GameData::levels()->size()), n);

    QCOMPARE(run.fills.size(), kFirstCategory + n + 1);
    QList<float> expected{0.f, 0.1f, 0.4f};
    if (categoryFills.isEmpty()) {
        // Unlisted category fills rise from 0.4 and stay below 1.
        for (int i = kFirstCategory + 1; i < kFirstCategory + n; ++i)
            QVERIFY(run.fills[i] > run.fills[i - 1] && run.fills[i] < 1.f);
        categoryFills = run.fills.mid(kFirstCategory, n);
        QCOMPARE(categoryFills.first(), 0.4f);
    }
    expected << categoryFills << 1.f;
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(std::abs(run.fills[i] - expected[i]) < 1e-6f,
                 qPrintable(QStringLiteral("fill %1 is %2").arg(i).arg(double(run.fills[i]), 0, 'g', 9)));

    // A category without a pause takes its frames only; one with a pause that
    // much longer, the wait ending at the first frame after it is due.
    const QList<double> &t = run.fillTimes;
    const double frames = t[kFirstCategory + 1] - t[kFirstCategory];
    const double frame = Clock::FrameSeconds;
    double paused = 0;
    for (int i = 0; i < n; ++i) {
        const double waited = t[kFirstCategory + i + 1] - t[kFirstCategory + i] - frames;
        const QByteArray where = QStringLiteral("category %1: %2 s").arg(i).arg(waited).toUtf8();
        if (i >= firstPause) {
            QVERIFY2(waited >= pause - 1e-9 && waited < pause + frame + 1e-9, where.constData());
            paused += waited;
        } else {
            QVERIFY2(std::abs(waited) < 1e-9, where.constData());
        }
    }
    QVERIFY(paused < 2.5 + (n - firstPause) * frame + 1e-9);
    // The trigger fires once, at the first category (a start without any
    // category fires none: offlineFirstStartShowsFatalErrorAndRetries).
    QCOMPARE(run.triggerTimes.size(), 1);
    QCOMPARE(run.triggerTimes.first(), t[kFirstCategory]);
    QVERIFY(run.openedNextAt - t.last() >= 0.1 - 1e-9);
}

// A thousand categories with cached icons: the bar runs through them within
// the shared frames and pauses, not a frame (and a pause) for each.
void TestLoaderScreen::largeContentSharesItsFrames()
{
    const int n = 1000;
    QTemporaryDir content;
    writeContent(content.path(), QList<Icon>(n, Icon::Png));
    ServicesProcess services({QStringLiteral("--content-dir"), content.path()});
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    GameHarness::Options o;
    o.servicesBase = services.baseUrl();
    GameHarness h(o);
    const QByteArray icon = pngBytes(Qt::red);
    for (int i = 0; i < n; ++i)
        QVERIFY(writeFile(h.dataDir() + QStringLiteral("/icon_new_%1.png").arg(101 + i), icon));
    const Run run = runToPlayerNew(h);
    QCOMPARE(h.screenName(), kPlayerNew);
    QCOMPARE(run.fills.size(), kFirstCategory + n + 1);
    for (const auto &cat : *GameData::levels())
        QVERIFY(!cat->sprite.isNull());
    // Icons decode on the workers, which take no virtual time: what passes
    // is the pacing alone, the pauses and the shared frames (each may round
    // the pauses before it up to a frame). A frame for each category would
    // be 1000 frames, 16.7 s.
    const double took = run.fillTimes.last() - run.fillTimes[kFirstCategory];
    const double most = LoaderManager::MostPausing + 2 * (LoaderManager::MostCategoryFrames + 1) * Clock::FrameSeconds;
    QVERIFY2(took >= LoaderManager::MostPausing && took <= most, qPrintable(QString::number(took)));
}

// Beyond 120 categories the icons download a few at a time; never more.
void TestLoaderScreen::largeContentLoadsIconsSideBySide()
{
    const int n = LoaderManager::MostCategoryFrames + 10;
    QTemporaryDir content;
    writeContent(content.path(), QList<Icon>(n, Icon::Png));
    ServicesProcess services({QStringLiteral("--content-dir"), content.path(), QStringLiteral("--icon-delay-ms"),
                              QStringLiteral("40")});
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    GameHarness::Options o;
    o.servicesBase = services.baseUrl();
    GameHarness h(o);
    int most = 0;
    runLoader(h, [&] {
        most = std::max(most, h.platform().web().inFlight());
        return h.screenName() == kPlayerNew;
    });
    QCOMPARE(h.screenName(), kPlayerNew);
    QCOMPARE(most, LoaderManager::IconsInFlight);
    QCOMPARE(countIn(services.log(), "GET /Zib/Velmo/icon_new_"), n);
    for (const auto &cat : *GameData::levels()) {
        QVERIFY(!cat->sprite.isNull());
        QCOMPARE(readFile(h.dataDir() + QStringLiteral("/icon_new_%1.png").arg(cat->old_id)),
                 readFile(content.path() + QStringLiteral("/icons/icon_new_%1.png").arg(cat->old_id)));
    }
}

void TestLoaderScreen::startRequestsSendTheGamesValues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("named");  // the content request's "language": the term "Settings/language support"
    QTest::newRow("English") << "English" << "English";
    QTest::newRow("French") << "French" << "French";
    QTest::newRow("Italian") << "Italian" << "Italian";
    QTest::newRow("Spanish") << "Spanish" << "Spanish";
    QTest::newRow("German") << "German" << "German";
}

// What the three start requests send, field by field.
void TestLoaderScreen::startRequestsSendTheGamesValues()
{
    QFETCH(QString, language);
    QFETCH(QString, named);
    ScriptedServer server;
    server.on("/json/", {ScriptedServer::Mode::Answer, 200, "application/json", R"({"status":"success"})"});
    server.on("/Zib/getcategorycontentpost.php", {ScriptedServer::Mode::Answer, 200, "text/plain", "0"});
    server.on("/api/zib/load", {ScriptedServer::Mode::Answer, 200, "application/json",
                                kWrapping + R"([{"id":1,"old_id":1,"name":"A","challenges":[{"id":1,"text":"Sing"}]}]})"});
    GameHarness::Options o;
    o.servicesBase = server.baseUrl();
    o.language = language;
    GameHarness h(o);
    runToPlayerNew(h);
    QCOMPARE(h.screenName(), kPlayerNew);
    const auto field = [&](const QByteArray &path, const char *name) {
        return QUrlQuery(QString::fromUtf8(server.lastBody(path))).queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    const auto fields = [&](const QByteArray &path) {
        QStringList names;
        for (const auto &[key, value] : QUrlQuery(QString::fromUtf8(server.lastBody(path))).queryItems())
            names << key;
        return names;
    };
    QCOMPARE(fields("/api/zib/load"), (QStringList{"app", "version", "language", "platform", "user"}));
    QCOMPARE(field("/api/zib/load", "app"), QStringLiteral("Velmo"));
    QCOMPARE(field("/api/zib/load", "version"), QStringLiteral("2.5.1"));
    QCOMPARE(field("/api/zib/load", "language"), named);
    QCOMPARE(field("/api/zib/load", "platform"), QStringLiteral("Android"));
    const QString writer = h.platform().preferences().getString(LoaderKeys::WriterId);
    QCOMPARE(writer.size(), 19);
    QCOMPARE(field("/api/zib/load", "user"), writer);

    QCOMPARE(fields("/Zib/getcategorycontentpost.php"), (QStringList{"query", "rownbr"}));
    QCOMPARE(field("/Zib/getcategorycontentpost.php", "query"),
             QStringLiteral("Select soft from Soft_manager where app = 'Velmo' AND version = '2.5.1' AND platform = 1"));
    QCOMPARE(field("/Zib/getcategorycontentpost.php", "rownbr"), QStringLiteral("1"));

    QCOMPARE(server.lastTarget("/json/"), QByteArray("/json/?key=VELMOLOCALKEY01"));
    QVERIFY(server.lastBody("/json/").isEmpty());
}

void TestLoaderScreen::contentFollowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstCategory");
    QTest::newRow("English") << "English" << "Warm-up";
    QTest::newRow("French") << "French" << "Échauffement";
    QTest::newRow("Italian") << "Italian" << "Riscaldamento";
    QTest::newRow("Spanish") << "Spanish" << "Rompehielos";
    QTest::newRow("German") << "German" << "Aufwärmrunde";
}

void TestLoaderScreen::contentFollowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, firstCategory);
    GameHarness::Options o;
    o.servicesBase = m_services.baseUrl();
    o.language = language;
    GameHarness h(o);
    // The content request names the language by the term "Settings/language support".
    runLoader(h, [] { return GameData::levels() != nullptr; });
    QVERIFY(GameData::levels());
    QCOMPARE(GameData::levels()->first()->name, firstCategory);
}

void TestLoaderScreen::requestsThatFailGoOnWithDefaults_data()
{
    QTest::addColumn<QString>("settingKey");  // a setting changed before the start
    QTest::addColumn<QString>("settingValue");
    QTest::addColumn<bool>("softOnServer");
    QTest::addColumn<bool>("soft");
    QTest::addColumn<bool>("located");
    const QString closed = QStringLiteral("http://127.0.0.1:9");
    QTest::newRow("soft mode on") << "" << "" << true << true << true;
    QTest::newRow("soft request unreachable") << "questions/baseUrl" << closed << true << false << true;
    QTest::newRow("geolocation key refused") << "geolocation/apiKey" << "WRONGKEY0000000" << false << false << false;
    QTest::newRow("geolocation unreachable") << "geolocation/baseUrl" << closed << false << false << false;
}

void TestLoaderScreen::requestsThatFailGoOnWithDefaults()
{
    QFETCH(QString, settingKey);
    QFETCH(QString, settingValue);
    QFETCH(bool, softOnServer);
    QFETCH(bool, soft);
    QFETCH(bool, located);
    QVERIFY(m_services.setSoftMode(softOnServer));
    GameHarness::Options o;
    o.servicesBase = m_services.baseUrl();
    GameHarness h(o);
    if (!settingKey.isEmpty())
        h.platform().settings().set(settingKey, settingValue);
    runToPlayerNew(h);
    QVERIFY(m_services.setSoftMode(false));
    QCOMPARE(h.screenName(), kPlayerNew);
    QCOMPARE(GameData::Soft(), soft);
    QCOMPARE(bool(GameData::user_info()), located);
    QCOMPARE(tagLines(h.platform().push().calls()).first(), soft ? QStringLiteral("tag Soft=1") : QStringLiteral("tag Soft=0"));
    QCOMPARE(int(GameData::levels()->size()), 8);
}

void TestLoaderScreen::offlineFirstStartShowsFatalErrorAndRetries()
{
    GameHarness h;  // every service unreachable
    QPointer<LoaderManager> first;
    const Run run = runLoader(h, [&] {
        first = h.component<LoaderManager>();
        return first && first->fatalError();
    });
    QVERIFY(first && first->fatalError());
    h.step(0.5);
    QCOMPARE(h.screenName(), QStringLiteral("Loader"));
    QCOMPARE(run.fills.last(), 0.4f);
    QCOMPARE(first->progress()->fillAmount(), 0.4f);
    QVERIFY(first->fatalErrorPanel()->shown());
    QVERIFY(first->fatalErrorPanel()->takesTaps());
    QVERIFY(h.find(QStringLiteral("No connection")));
    QVERIFY(!h.platform().dataFolder().exists(LoaderManager::BackupFile));
    QVERIFY(!GameData::levels());
    QVERIFY(!GameData::user_info());
    QCOMPARE(GameData::Soft(), false);
    QCOMPARE(tagLines(h.platform().push().calls()), QStringList{"tag Soft=0"});
    QCOMPARE(run.triggerTimes.size(), 0);
    // The panel's shade lies over the whole screen, its corners too.
    const QPoint corner(2, 2);
    const QColor shaded = h.screenshot(QStringLiteral("Loader-fatal-error.png")).pixelColor(corner);

    QVERIFY(h.press(QStringLiteral("Try again")));
    h.stepFrames(2);
    QCOMPARE(h.screenName(), QStringLiteral("Loader"));
    auto *second = h.component<LoaderManager>();
    QVERIFY(second && second != first.data());
    // The new screen starts without the panel.
    QVERIFY(!second->fatalErrorPanel()->shown());
    QVERIFY(!h.find(QStringLiteral("Try again")));
    h.step(0.5);  // the screens' cross-fade is over; the panel waits for ShortestFailedStart
    QVERIFY(!second->fatalError());
    const QColor clear = h.screenshot(QStringLiteral("Loader-retrying.png")).pixelColor(corner);
    QVERIFY2(clear.lightness() > shaded.lightness(), qPrintable(clear.name() + " under " + shaded.name()));
    QCOMPARE(JsonHelper::readBackList<QString>(GameData::SessionsList())->size(), size_t(2));
    QVERIFY(h.runUntil([&] { return second->fatalError(); }, 30));
}

void TestLoaderScreen::offlineLaterStartUsesBackupAndCachedIcons()
{
    QTemporaryDir folder;
    GameHarness::Options o;
    o.servicesBase = m_services.baseUrl();
    o.dataDir = folder.path();
    {
        GameHarness h(o);
        runToPlayerNew(h);
        QCOMPARE(h.screenName(), kPlayerNew);
    }
    const QByteArray backup = readFile(folder.path() + LoaderManager::BackupFile);
    QVERIFY(!backup.isEmpty());
    // One cached icon went missing: that category has none in this run.
    QVERIFY(QFile::remove(folder.path() + QStringLiteral("/icon_new_3.png")));

    GameData::resetForTests();
    o.servicesBase.clear();
    GameHarness h(o);
    runToPlayerNew(h);
    QCOMPARE(h.screenName(), kPlayerNew);
    const auto levels = GameData::levels();
    QCOMPARE(int(levels->size()), 8);
    for (const auto &cat : *levels) {
        QCOMPARE(cat->sprite.isNull(), cat->old_id == 3);
        QCOMPARE(cat->color, Special::GetColorFromString(cat->color_code));
    }
    QCOMPARE(readFile(folder.path() + LoaderManager::BackupFile), backup);
    QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/icon_new_3.png")));
}

void TestLoaderScreen::unreadableAnswerPlaysTheBackup()
{
    QTemporaryDir folder;
    GameHarness::Options o;
    o.servicesBase = m_services.baseUrl();
    o.dataDir = folder.path();
    startOnce(o);
    const QByteArray backup = readFile(folder.path() + LoaderManager::BackupFile);
    QVERIFY(!backup.isEmpty());
    GameData::resetForTests();
    GameHarness h(o);
    QVERIFY(h.open(QStringLiteral("Loader")));
    auto *m = h.component<LoaderManager>();
    QVERIFY(m);
    // The answer no longer holds the text to remove: it loses its last
    // character and does not read, so the game plays the backup.
    m->strToRemove = QStringLiteral("{\"wrapping\":");
    QVERIFY(h.runUntil([&] { return h.screenName() == kPlayerNew; }, 30));
    QVERIFY(!m_services.log().isEmpty());
    QCOMPARE(int(GameData::levels()->size()), 8);
    QVERIFY(GameData::ContentFromBackup());
    QCOMPARE(readFile(folder.path() + LoaderManager::BackupFile), backup);
}

// A category named and described in a megabyte each arrives cut to the
// fields' limits, with a line in the debug log.
void TestLoaderScreen::overlongTextsAreCutAndLogged()
{
    const QString megabyte(1 << 20, u'x');
    QJsonObject challenge{{"id", 1}, {"text", "Sing"}, {"truth", false}};
    QJsonObject category{{"id", 1}, {"old_id", 1}, {"name", megabyte}, {"description", megabyte},
                         {"color_code", "FF8000"}, {"group", "Classic"}, {"challenges", QJsonArray{challenge}}};
    ScriptedServer content;
    content.on("/api/zib/load", {ScriptedServer::Mode::Answer, 200, "application/json",
                                 kWrapping + QJsonDocument(QJsonArray{category}).toJson(QJsonDocument::Compact) + "}"});
    GameHarness::Options o;
    o.servicesBase = m_services.baseUrl();
    GameHarness h(o);
    h.platform().settings().set(QStringLiteral("content/baseUrl"), content.baseUrl());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the content answer holds texts over their limits: 2 cut, 0 challenges"));
    runToPlayerNew(h);
    QCOMPARE(h.screenName(), kPlayerNew);
    const auto &installed = GameData::levels()->first();
    QCOMPARE(installed->name, megabyte.left(ContentReader::MaxName));
    QCOMPARE(installed->description, megabyte.left(ContentReader::MaxDescription));
    QVERIFY(!GameData::ContentFromBackup());
}

void TestLoaderScreen::unreadableAnswersNeverReplaceTheBackup_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("contentType");
    const QByteArray json = "application/json";
    QTest::newRow("data null") << kWrapping + "null}" << json;
    QTest::newRow("empty list") << kWrapping + "[]}" << json;
    QTest::newRow("list of null") << kWrapping + "[null]}" << json;
    QTest::newRow("numbers and texts") << kWrapping + "[1,\"two\"]}" << json;
    QTest::newRow("empty object") << kWrapping + "[{}]}" << json;
    QTest::newRow("an object") << kWrapping + "{\"a\":1}}" << json;
    QTest::newRow("categories without challenges")
        << kWrapping + "[{\"id\":1,\"old_id\":1,\"name\":\"Party\",\"challenges\":[]},{\"id\":2,\"challenges\":[1,null]}]}" << json;
    QTest::newRow("captive portal") << QByteArray("<html><head><title>Sign in</title></head><body>Wi-Fi</body></html>")
                                    << QByteArray("text/html");
}

// A content answer that arrives but does not read is never installed and
// never written over a good backup; the backup is played (offline) instead,
// and without one the error panel says so.
void TestLoaderScreen::unreadableAnswersNeverReplaceTheBackup()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, contentType);
    ScriptedServer content;
    content.on("/api/zib/load", {ScriptedServer::Mode::Answer, 200, contentType, answer});
    QTemporaryDir folder;
    GameHarness::Options o;
    o.servicesBase = m_services.baseUrl();
    o.dataDir = folder.path();

    // Without a backup: the error panel.
    {
        GameHarness h(o);
        h.platform().settings().set(QStringLiteral("content/baseUrl"), content.baseUrl());
        runLoader(h, [&] { auto *m = h.component<LoaderManager>(); return m && m->fatalError(); });
        auto *m = h.component<LoaderManager>();
        QVERIFY(m && m->fatalError());
        QVERIFY(m->fatalErrorPanel()->shown());
        QVERIFY(!GameData::levels());
        QVERIFY(!h.platform().dataFolder().exists(LoaderManager::BackupFile));
        QVERIFY(!h.platform().dataFolder().exists(LoaderManager::BackupFileFor(QStringLiteral("English"))));
    }
    // A good start makes the backups.
    GameData::resetForTests();
    {
        GameHarness h(o);
        runToPlayerNew(h);
        QCOMPARE(h.screenName(), kPlayerNew);
        QVERIFY(!GameData::ContentFromBackup());
        QVERIFY(!h.find(kOfflineNote));
    }
    const QByteArray backup = readFile(folder.path() + LoaderManager::BackupFile);
    QVERIFY(backup.startsWith('['));
    QCOMPARE(readFile(folder.path() + LoaderManager::BackupFileFor(QStringLiteral("English"))), backup);

    GameData::resetForTests();
    GameHarness h(o);
    h.platform().settings().set(QStringLiteral("content/baseUrl"), content.baseUrl());
    runToPlayerNew(h);
    QCOMPARE(h.screenName(), kPlayerNew);
    QCOMPARE(content.requests("/api/zib/load"), 2);
    QCOMPARE(int(GameData::levels()->size()), 8);
    QVERIFY(GameData::ContentFromBackup());
    QCOMPARE(readFile(folder.path() + LoaderManager::BackupFile), backup);
    QCOMPARE(readFile(folder.path() + LoaderManager::BackupFileFor(QStringLiteral("English"))), backup);
    QVERIFY(h.find(kOfflineNote));
}

// Each content language keeps its own backup, so an offline start plays the
// challenges of the language its screens speak; "/LoaderBackup.json" still
// holds the content of the last language loaded.
void TestLoaderScreen::backupPerLanguage()
{
    QTemporaryDir folder;
    GameHarness::Options o;
    o.dataDir = folder.path();
    auto start = [&](const QString &language, bool online) {
        GameData::resetForTests();
        setLanguage(folder.path(), language);
        o.servicesBase = online ? m_services.baseUrl() : QString();
        return std::make_unique<GameHarness>(o);
    };
    {
        auto h = start(QStringLiteral("English"), true);
        runToPlayerNew(*h);
        QCOMPARE(GameData::levels()->first()->name, QStringLiteral("Warm-up"));
    }
    {
        auto h = start(QStringLiteral("Italian"), true);
        runToPlayerNew(*h);
        QCOMPARE(GameData::levels()->first()->name, QStringLiteral("Riscaldamento"));
    }
    const QByteArray italian = readFile(folder.path() + LoaderManager::BackupFileFor(QStringLiteral("Italian")));
    QVERIFY(italian.contains("Riscaldamento"));
    QCOMPARE(readFile(folder.path() + LoaderManager::BackupFile), italian);
    QVERIFY(readFile(folder.path() + LoaderManager::BackupFileFor(QStringLiteral("English"))).contains("Warm-up"));

    {
        auto h = start(QStringLiteral("English"), false);
        runToPlayerNew(*h);
        QCOMPARE(h->screenName(), kPlayerNew);
        QCOMPARE(GameData::levels()->first()->name, QStringLiteral("Warm-up"));
        QVERIFY(GameData::ContentFromBackup());
        QVERIFY(h->find(kOfflineNote));
        h->screenshot(QStringLiteral("Player_New-offline.png"));
    }
    {
        // French was never loaded: no French challenges to play, and no others in their place.
        auto h = start(QStringLiteral("French"), false);
        runLoader(*h, [&] { auto *m = h->component<LoaderManager>(); return m && m->fatalError(); });
        QCOMPARE(h->screenName(), QStringLiteral("Loader"));
        QVERIFY(!GameData::levels());
    }
    {
        auto h = start(QStringLiteral("Italian"), false);
        runToPlayerNew(*h);
        QCOMPARE(GameData::levels()->first()->name, QStringLiteral("Riscaldamento"));
        QVERIFY(h->find(QStringLiteral("Offline: sfide salvate")));
    }
}

// A data folder of an earlier version holds only "/LoaderBackup.json": an
// offline start still plays it.
void TestLoaderScreen::backupOfEarlierVersionsIsUsedWithoutOthers()
{
    QTemporaryDir folder;
    GameHarness::Options o;
    o.dataDir = folder.path();
    o.servicesBase = m_services.baseUrl();
    startOnce(o);
    QVERIFY(QFile::remove(folder.path() + LoaderManager::BackupFileFor(QStringLiteral("English"))));
    GameData::resetForTests();
    o.servicesBase.clear();
    GameHarness h(o);
    runToPlayerNew(h);
    QCOMPARE(h.screenName(), kPlayerNew);
    QCOMPARE(int(GameData::levels()->size()), 8);
    QVERIFY(GameData::ContentFromBackup());
}

void TestLoaderScreen::unreadableOwnBackupFallsBackToTheGeneralOne_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("general");  // what "/LoaderBackup.json" holds: "English", "Italian" or "unknown"
    QTest::addColumn<bool>("plays");
    for (const char *damage : {"cut off", "empty", "zeros", "wrong shape"})
        QTest::addRow("%s, general backup in English", damage) << damage << "English" << true;
    // An answer that does not read writes no backup: what the file holds stays known.
    QTest::newRow("cut off, general backup in English, then an answer that does not read")
        << "cut off" << "English, then no answer" << true;
    QTest::newRow("cut off, general backup in Italian") << "cut off" << "Italian" << false;
    QTest::newRow("cut off, language of the general backup unknown") << "cut off" << "unknown" << false;
}

// Offline with its own backup damaged, the game plays "/LoaderBackup.json"
// when that is known to hold the same language; never another language's.
void TestLoaderScreen::unreadableOwnBackupFallsBackToTheGeneralOne()
{
    QFETCH(QString, damage);
    QFETCH(QString, general);
    QFETCH(bool, plays);
    QTemporaryDir folder;
    GameHarness::Options o;
    o.dataDir = folder.path();
    o.servicesBase = m_services.baseUrl();
    startOnce(o);
    if (general == QLatin1String("Italian")) {
        GameData::resetForTests();
        setLanguage(folder.path(), general);
        startOnce(o);
        setLanguage(folder.path(), QStringLiteral("English"));
        QVERIFY(readFile(folder.path() + LoaderManager::BackupFile).contains("Riscaldamento"));
    } else if (general.endsWith(QLatin1String("no answer"))) {
        ScriptedServer portal;
        portal.on("/api/zib/load", {ScriptedServer::Mode::Answer, 200, "text/html", "<html>Sign in</html>"});
        GameData::resetForTests();
        GameHarness h(o);
        h.platform().settings().set(QStringLiteral("content/baseUrl"), portal.baseUrl());
        runToPlayerNew(h);
        QCOMPARE(portal.requests("/api/zib/load"), 1);
    }
    const QString own = LoaderManager::BackupFileFor(QStringLiteral("English"));
    const QByteArray good = readFile(folder.path() + own);
    QVERIFY(good.contains("Warm-up"));
    QByteArray damaged;
    if (damage == QLatin1String("cut off"))
        damaged = good.left(good.size() / 2);
    else if (damage == QLatin1String("zeros"))
        damaged = QByteArray(4096, '\0');
    else if (damage == QLatin1String("wrong shape"))
        damaged = "{\"categories\":[]}";
    QVERIFY(writeFile(folder.path() + own, damaged));

    GameData::resetForTests();
    o.servicesBase.clear();
    GameHarness h(o);
    if (general == QLatin1String("unknown"))
        h.platform().preferences().deleteKey(LoaderKeys::GeneralBackupLanguage);
    // An empty file counts as unreadable without a parse error to name.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable file .*LoaderBackup_English.json"));
    runLoader(h, [&] {
        auto *m = h.component<LoaderManager>();
        return h.screenName() == kPlayerNew || (m && m->fatalError());
    });
    QCOMPARE(readFile(folder.path() + own), damaged);  // reading alone leaves it where it is
    if (!plays) {
        QCOMPARE(h.screenName(), QStringLiteral("Loader"));
        QVERIFY(!GameData::levels());
        return;
    }
    QCOMPARE(h.screenName(), kPlayerNew);
    QVERIFY(GameData::ContentFromBackup());
    QCOMPARE(int(GameData::levels()->size()), 8);
    QCOMPARE(GameData::levels()->first()->name, QStringLiteral("Warm-up"));
    QVERIFY(h.find(kOfflineNote));
}

// A backup that no longer reads is logged; when the connection comes back and
// "Try again" loads good content, the unreadable backup is kept aside before
// the new one is written.
void TestLoaderScreen::unreadableBackupIsKeptAsideWhenReplaced()
{
    QTemporaryDir folder;
    const QString own = LoaderManager::BackupFileFor(QStringLiteral("English"));
    const QByteArray broken("[{\"id\":1,\"challenges\":[{\"id\":5,\"text\":\"cut off");
    QVERIFY(writeFile(folder.path() + own, broken));
    GameHarness::Options o;
    o.dataDir = folder.path();
    GameHarness h(o);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable file .*LoaderBackup_English.json"));
    runLoader(h, [&] { auto *m = h.component<LoaderManager>(); return m && m->fatalError(); });
    QVERIFY(h.component<LoaderManager>()->fatalError());
    QVERIFY(keptAside(folder.path(), own).isEmpty());  // reading alone leaves it where it is
    QCOMPARE(readFile(folder.path() + own), broken);

    for (const char *key : {"content/baseUrl", "storage/baseUrl", "questions/baseUrl", "geolocation/baseUrl"})
        h.platform().settings().set(QString::fromLatin1(key), m_services.baseUrl());
    QVERIFY(h.press(QStringLiteral("Try again")));
    QVERIFY(h.runUntil([&] { return h.screenName() == kPlayerNew; }, 60));
    const QStringList kept = keptAside(folder.path(), own);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readFile(folder.path() + u'/' + kept.first()), broken);
    QVERIFY(LoaderManager::ReadCategories(QString::fromUtf8(readFile(folder.path() + own))));
}

void TestLoaderScreen::cachedIconThatNoLongerDecodesIsFetchedAgain()
{
    QTemporaryDir folder;
    GameHarness::Options o;
    o.servicesBase = m_services.baseUrl();
    o.dataDir = folder.path();
    startOnce(o);
    const QString icon = folder.path() + QStringLiteral("/icon_new_3.png");
    QVERIFY(writeFile(icon, "\x89PNG broken by the disk"));
    GameData::resetForTests();
    const QByteArray before = m_services.log();
    GameHarness h(o);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cached icon .*icon_new_3.png does not decode"));
    runToPlayerNew(h);
    QCOMPARE(h.screenName(), kPlayerNew);
    const QByteArray log = m_services.log().mid(before.size());
    QCOMPARE(countIn(log, "GET /Zib/Velmo/icon_new_3.png"), 1);
    QCOMPARE(countIn(log, "GET /Zib/Velmo/icon_new_"), 1);
    QCOMPARE(readFile(icon), readFile(QStringLiteral(VELMO_SHIPPED_CONTENT "/icons/icon_new_3.png")));
    for (const auto &cat : *GameData::levels())
        QVERIFY(!cat->sprite.isNull());
}

void TestLoaderScreen::iconsAreDecodedBeforeCaching()
{
    QTemporaryDir content;
    writeContent(content.path(), {Icon::Png, Icon::NoPicture, Icon::Missing});
    ServicesProcess services({QStringLiteral("--content-dir"), content.path()});
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    QTemporaryDir folder;
    GameHarness::Options o;
    o.servicesBase = services.baseUrl();
    o.dataDir = folder.path();
    {
        GameHarness h(o);
        runToPlayerNew(h);
        QCOMPARE(h.screenName(), kPlayerNew);
        const auto levels = GameData::levels();
        QCOMPARE(int(levels->size()), 3);
        QVERIFY(!levels->at(0)->sprite.isNull());
        QVERIFY(levels->at(1)->sprite.isNull());
        QVERIFY(levels->at(2)->sprite.isNull());
    }
    QCOMPARE(readFile(folder.path() + QStringLiteral("/icon_new_101.png")),
             readFile(content.path() + QStringLiteral("/icons/icon_new_101.png")));
    QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/icon_new_102.png")));
    QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/icon_new_103.png")));

    // The next start asks again only for the icons it could not cache.
    GameData::resetForTests();
    const QByteArray before = services.log();
    GameHarness h(o);
    runToPlayerNew(h);
    QCOMPARE(h.screenName(), kPlayerNew);
    const QByteArray log = services.log().mid(before.size());
    QCOMPARE(countIn(log, "GET /Zib/Velmo/icon_new_101.png"), 0);
    QCOMPARE(countIn(log, "GET /Zib/Velmo/icon_new_102.png"), 1);
    QCOMPARE(countIn(log, "GET /Zib/Velmo/icon_new_103.png"), 1);
    QVERIFY(!GameData::levels()->at(0)->sprite.isNull());
}

// The icon request is given up after 3 s on the game's clock. The server
// holds the icon far longer than the test runs, and once the icon request is
// the one left, virtual time runs ahead: the outcome does not depend on how
// fast the machine is.
void TestLoaderScreen::slowIconIsGivenUpAfterThreeSeconds()
{
    QTemporaryDir content;
    writeContent(content.path(), {Icon::Png});
    ServicesProcess services({QStringLiteral("--content-dir"), content.path(), QStringLiteral("--icon-delay-ms"),
                              QStringLiteral("600000")});
    QVERIFY2(services.start(), qPrintable(services.errorString()));
    GameHarness::Options o;
    o.servicesBase = services.baseUrl();
    GameHarness h(o);
    const Run run = runLoader(h, [&h] { return h.screenName() == kPlayerNew; }, 30.0, [&] {
        // The icon of the only category is asked for: fills 0, 0.1, 0.4 and the category's.
        auto *m = h.component<LoaderManager>();
        return m && m->progress()->history().size() > kFirstCategory;
    });
    QCOMPARE(h.screenName(), kPlayerNew);
    QCOMPARE(int(GameData::levels()->size()), 1);
    QVERIFY(GameData::levels()->first()->sprite.isNull());
    QVERIFY(!QFile::exists(h.dataDir() + QStringLiteral("/icon_new_101.png")));
    QCOMPARE(run.fills.size(), kFirstCategory + 1 + 1);
    const double waited = run.fillTimes[kFirstCategory + 1] - run.fillTimes[kFirstCategory];
    QVERIFY2(waited >= 3.0 && waited < 3.2, qPrintable(QString::number(waited)));
}

void TestLoaderScreen::silentServerIsGivenUpAfterTenSeconds_data()
{
    QTest::addColumn<bool>("backup");
    QTest::newRow("with a backup") << true;
    QTest::newRow("without a backup") << false;
}

// A server that accepts and never answers: each start request gives up after
// 10 s of silence on the game's clock and takes the path of a failed request,
// so the backup plays or the error panel comes. Virtual time runs ahead all
// along; the server never answers, so the machine's speed does not matter.
void TestLoaderScreen::silentServerIsGivenUpAfterTenSeconds()
{
    QFETCH(bool, backup);
    QTemporaryDir folder;
    GameHarness::Options o;
    o.dataDir = folder.path();
    if (backup) {
        o.servicesBase = m_services.baseUrl();
        GameHarness h(o);
        runToPlayerNew(h);
        GameData::resetForTests();
    }
    ScriptedServer silent;
    for (const QByteArray path : {"/json/", "/Zib/getcategorycontentpost.php", "/api/zib/load"})
        silent.on(path, ScriptedServer::silent());
    o.servicesBase = silent.baseUrl();
    GameHarness h(o);
    const double start = h.platform().clock().now();
    // Virtual time runs ahead once the server holds the request the loader
    // waits on: the location until the fill of 0.1, then soft mode until its
    // tag is sent, then the content. (A request given up may still look held
    // while the next one is on its way.)
    const auto held = [&] {
        auto *m = h.component<LoaderManager>();
        const bool located = m && m->progress()->fillAmount() >= 0.1f;
        const bool soft = located && pushLines(h.platform().push().calls()).contains(QStringLiteral("tag Soft=0"));
        const QByteArray path = !located ? "/json/" : !soft ? "/Zib/getcategorycontentpost.php" : "/api/zib/load";
        return silent.requests(path) == 1;
    };
    const Run run = runLoader(h, [&] {
        auto *m = h.component<LoaderManager>();
        return h.screenName() == kPlayerNew || (m && m->fatalError());
    }, 60.0, held);
    QCOMPARE(silent.requests("/json/"), 1);
    QCOMPARE(silent.requests("/Zib/getcategorycontentpost.php"), 1);
    QCOMPARE(silent.requests("/api/zib/load"), 1);
    QCOMPARE(h.screenName(), backup ? kPlayerNew : QStringLiteral("Loader"));
    QVERIFY(!GameData::user_info());
    QCOMPARE(GameData::Soft(), false);
    QVERIFY(pushLines(h.platform().push().calls()).contains(QStringLiteral("tag Soft=0")));
    // Fills 0.1 after the location (10 s), 0.4 after soft mode and content (30 s).
    const int tenth = int(run.fills.indexOf(0.1f));
    QVERIFY(tenth > 0);
    QVERIFY2(run.fillTimes[tenth] - start >= 10.0 && run.fillTimes[tenth] - start < 10.1,
             qPrintable(QString::number(run.fillTimes[tenth] - start)));
    const int installed = int(run.fills.indexOf(0.4f));
    QVERIFY(installed > tenth);
    QVERIFY2(run.fillTimes[installed] - start >= 30.0, qPrintable(QString::number(run.fillTimes[installed] - start)));
    if (backup)
        QVERIFY(GameData::ContentFromBackup());
    else
        QVERIFY(h.component<LoaderManager>()->fatalErrorPanel()->shown());
}

void TestLoaderScreen::tricklingServerIsGivenUpAfterAMinute_data()
{
    silentServerIsGivenUpAfterTenSeconds_data();
}

// A content server that sends one byte a second never lets the idle limit
// fire; the start gives the request up a minute after it was sent all the
// same, and plays the backup or shows the error panel.
void TestLoaderScreen::tricklingServerIsGivenUpAfterAMinute()
{
    QFETCH(bool, backup);
    QTemporaryDir folder;
    GameHarness::Options o;
    o.dataDir = folder.path();
    o.servicesBase = m_services.baseUrl();
    if (backup)
        startOnce(o);
    GameData::resetForTests();
    ScriptedServer content;
    content.on("/api/zib/load", {ScriptedServer::Mode::Trickle, 200, "application/json",
                                 kWrapping + QByteArray(5000, ' ') + "[]}"});
    GameHarness h(o);
    h.platform().settings().set(QStringLiteral("content/baseUrl"), content.baseUrl());
    auto &clock = h.platform().clock();
    // The bytes of the answer the client holds so far (its replies are
    // children of its network access): each byte is in before time goes on.
    const auto received = [&h] {
        qint64 n = 0;
        for (const QNetworkReply *reply : h.platform().web().findChildren<QNetworkReply *>())
            n += reply->bytesAvailable();
        return n;
    };
    double sentAt = -1, lastByte = -1;
    const Run run = runLoader(h, [&] {
        if (sentAt < 0 && content.requests("/api/zib/load") == 1)
            sentAt = lastByte = clock.now();
        if (sentAt >= 0 && clock.now() - lastByte >= 1.0) {
            content.sendNextPart();
            QElapsedTimer arriving;
            arriving.start();
            while (received() < content.partsSent() && arriving.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            lastByte = clock.now();
        }
        auto *m = h.component<LoaderManager>();
        return h.screenName() == kPlayerNew || (m && m->fatalError());
    }, 120.0, [&] { return sentAt >= 0; });
    QVERIFY(sentAt >= 0);
    QCOMPARE(h.screenName(), backup ? kPlayerNew : QStringLiteral("Loader"));
    QCOMPARE(GameData::ContentFromBackup(), backup);
    // A byte came every second, and the request ended a minute after it was sent.
    QVERIFY2(content.partsSent() >= 55, qPrintable(QString::number(content.partsSent())));
    const int installed = int(run.fills.indexOf(0.4f));
    QVERIFY(installed > 0);
    const double took = run.fillTimes[installed] - sentAt;
    QVERIFY2(took >= LoaderManager::StartRequestLimit - 0.1 && took < LoaderManager::StartRequestLimit + 2,
             qPrintable(QString::number(took)));
}

void TestLoaderScreen::cutOffAnswerPlaysTheBackup_data()
{
    QTest::addColumn<bool>("partReads");
    QTest::newRow("mid-document") << false;
    QTest::newRow("after a part that reads") << true;
}

// A content answer whose connection drops before its declared length is a
// failed request, even when the part that came reads as categories: the
// backup plays and stays as it was.
void TestLoaderScreen::cutOffAnswerPlaysTheBackup()
{
    QFETCH(bool, partReads);
    QTemporaryDir folder;
    GameHarness::Options o;
    o.dataDir = folder.path();
    o.servicesBase = m_services.baseUrl();
    startOnce(o);
    const QByteArray backup = readFile(folder.path() + LoaderManager::BackupFile);
    QVERIFY(!backup.isEmpty());
    const int backupSize = int(QJsonDocument::fromJson(backup).array().size());
    QVERIFY(backupSize > 1);
    GameData::resetForTests();
    ScriptedServer content;
    QByteArray answer = kWrapping + backup + "}";
    if (partReads) {
        // The first category as a whole answer, then bytes that never come.
        const QJsonArray first{QJsonDocument::fromJson(backup).array().first()};
        const QByteArray part = kWrapping + QJsonDocument(first).toJson(QJsonDocument::Compact) + "}";
        answer = part + QByteArray(4000, ' ');
        content.cutOffAfter(part.size());
    }
    content.on("/api/zib/load", {ScriptedServer::Mode::CutOff, 200, "application/json", answer});
    GameHarness h(o);
    h.platform().settings().set(QStringLiteral("content/baseUrl"), content.baseUrl());
    runToPlayerNew(h);
    QCOMPARE(h.screenName(), kPlayerNew);
    QCOMPARE(content.requests("/api/zib/load"), 1);
    QVERIFY(GameData::ContentFromBackup());
    QCOMPARE(int(GameData::levels()->size()), backupSize);
    QCOMPARE(readFile(folder.path() + LoaderManager::BackupFile), backup);
}

// "Try again" with the server still down: the panel goes, the bar runs again
// from the start, and only then does the panel come back.
void TestLoaderScreen::tryAgainVisiblyTries()
{
    GameHarness h;  // every service unreachable
    runLoader(h, [&] { auto *m = h.component<LoaderManager>(); return m && m->fatalError(); });
    QVERIFY(h.component<LoaderManager>()->fatalError());
    QVERIFY(h.press(QStringLiteral("Try again")));
    h.stepFrames(2);
    auto *second = h.component<LoaderManager>();
    QVERIFY(second && !second->fatalError());
    const double pressed = h.platform().clock().now();
    QList<float> fills;
    QList<bool> panelShown;
    QObject guard;
    QObject::connect(second->progress(), &ProgressImage::fillSet, &guard, [&](float v) {
        fills << v;
        panelShown << second->fatalErrorPanel()->shown();
    });
    bool shot = false;
    QVERIFY(h.runUntil([&] {
        // A look at the bar on its way, the panel away.
        if (!shot && second->progress()->fillAmount() > 0.25f)
            shot = !h.screenshot(QStringLiteral("Loader-trying-again.png")).isNull();
        return second->fatalError();
    }, 30));
    QVERIFY(shot);
    const double took = h.platform().clock().now() - pressed;
    QVERIFY2(took >= LoaderManager::ShortestFailedStart - 0.1, qPrintable(QString::number(took)));
    // The bar rose step by step to 0.4 while the panel stayed away.
    QVERIFY(fills.size() > 10);
    for (int i = 1; i < fills.size(); ++i)
        QVERIFY(fills[i] >= fills[i - 1]);
    QCOMPARE(fills.last(), 0.4f);
    QVERIFY2(!panelShown.contains(true), qPrintable(QString::number(panelShown.indexOf(true)) + u'/' + QString::number(panelShown.size())));
    QVERIFY(second->fatalErrorPanel()->shown());
    QCOMPARE(second->progress()->fillAmount(), 0.4f);
}

void TestLoaderScreen::tabletFlagFollowsDevice_data()
{
    QTest::addColumn<bool>("tablet");
    QTest::newRow("phone") << false;
    QTest::newRow("tablet") << true;
}

void TestLoaderScreen::tabletFlagFollowsDevice()
{
    QFETCH(bool, tablet);
    GameData::setIsTablet(!tablet);
    GameHarness::Options o;
    o.device = tablet ? DeviceInfo::tablet() : DeviceInfo::phone();
    GameHarness h(o);
    runLoader(h, [&] { auto *m = h.component<LoaderManager>(); return m && m->fatalError(); });
    QCOMPARE(GameData::IsTablet(), tablet);
}

VELMO_TEST_MAIN(TestLoaderScreen)
#include "tst_loader_screen.moc"
