// The loader's rules on plain values: the tablet rule, the writer id, the
// fills of the progress bar, the soft answer and the reading of answers.
#include "GameHarness.h"
#include "JsonHelper.h"
#include "LoaderKeys.h"
#include "LoaderTestSupport.h"
#include "LoaderManager.h"
#include "ContentReader.h"
#include "Random.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QTest>
#include <set>

class TestLoaderRules : public QObject {
    Q_OBJECT
private slots:
    void tabletRule_data();
    void tabletRule();
    void writerIdDigits();
    void writerIdsComeFromTheSystemEntropy();
    void storedWriterIdIsKept_data();
    void storedWriterIdIsKept();
    void categoryFills_data();
    void categoryFills();
    void categoryPauses_data();
    void categoryPauses();
    void categoryFrames_data();
    void categoryFrames();
    void softAnswer_data();
    void softAnswer();
    void contentAnswer_data();
    void contentAnswer();
    void strippingDropsOneWholeCharacter();
    void contentDocument_data();
    void contentDocument();
    void contentDocumentFields();
    void longTextsAreCutOrLeftOut_data();
    void longTextsAreCutOrLeftOut();
    void userInfo_data();
    void userInfo();
};

void TestLoaderRules::tabletRule_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("diagonal");
    QTest::addColumn<bool>("tablet");
    // A tablet needs a diagonal above 6.5 inches and a longer side that, divided by the shorter
    // one as integers, gives less than 2. Here sqrt(2560² + 1600²) is about 3018.9 pixels, at 300
    // dpi 10.063 inches, and 2560 / 1600 gives 1.
    QTest::newRow("10-inch tablet 2560x1600 @300") << 2560 << 1600 << 300.0 << 10.063 << true;
    QTest::newRow("same tablet held upright") << 1600 << 2560 << 300.0 << 10.063 << true;
    // At 6.580 inches this one is large enough, but 2400 / 1080 gives 2, so the ratio alone rules
    // it out.
    QTest::newRow("tall phone 2400x1080 @400, ratio 2") << 2400 << 1080 << 400.0 << 6.580 << false;
    // The opposite case: the ratio is 1, but 5.207 inches is too small.
    QTest::newRow("small tablet 1200x1000 @300") << 1200 << 1000 << 300.0 << 5.207 << false;
    // 3000 / 1600 is 1 in integer division, so 1.875:1 still counts as below 2:1.
    QTest::newRow("ratio 1.875 counts as 1") << 3000 << 1600 << 300.0 << 11.333 << true;
    // A zero side must not lead to a division by zero. With the height 0 the diagonal is just the
    // width: 651 / 100 = 6.51 inches, barely above the limit.
    QTest::newRow("shorter side 0 counts as ratio 0") << 651 << 0 << 100.0 << 6.51 << true;
    QTest::newRow("diagonal exactly 6.5 is no tablet") << 650 << 0 << 100.0 << 6.5 << false;
}

void TestLoaderRules::tabletRule()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, dpi);
    QFETCH(double, diagonal);
    QFETCH(bool, tablet);
    // The expected diagonals are rounded to three decimals, hence the tolerance.
    QVERIFY(std::abs(LoaderManager::DiagonalInches(width, height, dpi) - diagonal) < 0.001);
    QCOMPARE(LoaderManager::IsTabletScreen(width, height, dpi), tablet);
}

void TestLoaderRules::writerIdDigits()
{
    // A fixed seed makes the test draw the same ids in each run. The 200 ids give 3800 digits,
    // plenty for each of the nine digits to turn up.
    Random random(7);
    std::set<QChar> seen;
    QSet<QString> ids;
    for (int n = 0; n < 200; ++n) {
        const QString id = LoaderManager::MakeWriterId(random);
        QCOMPARE(id.size(), 19);
        for (const QChar c : id) {
            // The digit 9 is never part of an id, which is why the binary test also looks for it.
            QVERIFY2(c >= u'0' && c <= u'8', qPrintable(id));
            seen.insert(c);
        }
        ids.insert(id);
    }
    // Every digit from 0 to 8 is drawn, and the ids differ.
    QCOMPARE(int(seen.size()), 9);
    QCOMPARE(ids.size(), 200);
}

// Two installations whose random sources start alike (one 32-bit seed gives at
// most 2^32 engines) still get different ids: unseeded, the ids come from the
// system's entropy. A seeded source replays its ids.
void TestLoaderRules::writerIdsComeFromTheSystemEntropy()
{
    Random first;
    Random twin = first;  // the same engine state
    QSet<QString> ids;
    for (int n = 0; n < 50; ++n) {
        // If the ids were drawn from the copied engine state, both calls would return the same id
        // in each round and the set would end with 50 entries, not 100.
        ids.insert(LoaderManager::MakeWriterId(first));
        ids.insert(LoaderManager::MakeWriterId(twin));
    }
    QCOMPARE(ids.size(), 100);
    for (const QString &id : std::as_const(ids))
        QVERIFY2(id.size() == 19 && !id.contains(u'9'), qPrintable(id));

    // Two separate sources with the same seed must agree, which keeps seeded runs repeatable.
    Random seeded(5), again(5);
    QCOMPARE(LoaderManager::MakeWriterId(seeded), LoaderManager::MakeWriterId(again));
}

void TestLoaderRules::storedWriterIdIsKept_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<bool>("kept");
    QTest::newRow("an id") << QJsonValue(QStringLiteral("1234567801234567801")) << true;
    QTest::newRow("too short") << QJsonValue(QStringLiteral("12345")) << true;
    QTest::newRow("letters") << QJsonValue(QStringLiteral("12345678012345678ab")) << true;
    QTest::newRow("a nine") << QJsonValue(QStringLiteral("9234567801234567801")) << true;
    QTest::newRow("blanks around it") << QJsonValue(QStringLiteral(" 1234567801234567801 ")) << true;
    // No text to keep: the installation gets a new id.
    QTest::newRow("empty") << QJsonValue(QStringLiteral("")) << false;
    QTest::newRow("a number") << QJsonValue(1234567801234.0) << false;
}

// The installation's questions live under the stored text on the question
// server, so a stored writer id is never replaced while it holds any text.
void TestLoaderRules::storedWriterIdIsKept()
{
    QFETCH(QJsonValue, stored);
    QFETCH(bool, kept);
    QTemporaryDir folder;
    {
        QFile f(folder.path() + QStringLiteral("/preferences.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("writerID"), stored}}).toJson());
    }
    BarePlatform p(DeviceInfo::phone(), QStringLiteral("English"), folder.path());
    if (!kept)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stored writer id holds no text; a new one is made"));
    LoaderManager m;
    m.WriterId();
    if (kept) {
        QCOMPARE(GameData::WriterId(), stored.toString());
    } else {
        QCOMPARE(GameData::WriterId().size(), 19);
        QVERIFY(QRegularExpression("^[0-8]{19}$").match(GameData::WriterId()).hasMatch());
    }
    QCOMPARE(p->preferences().getString(LoaderKeys::WriterId), GameData::WriterId());
    // The next start reads the same id.
    m.WriterId();
    QCOMPARE(p->preferences().getString(LoaderKeys::WriterId), GameData::WriterId());
}

void TestLoaderRules::categoryFills_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<float>>("fills");
    QTest::addColumn<QList<bool>>("pauses");
    // Category i of n fills the bar to 0.4 + 0.6 * i / n, so i = 5 of 10 gives 0.7. As a float the
    // sum lands at 0.70000005, just above 0.7f, and that decides whether this category pauses.
    QTest::newRow("10 categories")
        << 10 << QList<float>{0.4f, 0.46f, 0.52f, 0.58f, 0.64f, 0.70000005f, 0.76f, 0.82f, 0.88f, 0.94f}
        << QList<bool>{false, false, false, false, false, true, true, true, true, true};
    QTest::newRow("2 categories") << 2 << QList<float>{0.4f, 0.70000005f} << QList<bool>{false, true};
    // With an odd count the middle falls between two categories: 0.6 is below the limit and 0.8
    // above it, so one of the three pauses.
    QTest::newRow("3 categories") << 3 << QList<float>{0.4f, 0.6f, 0.8f} << QList<bool>{false, false, true};
    QTest::newRow("1 category") << 1 << QList<float>{0.4f} << QList<bool>{false};
    QTest::newRow("8 categories (the shipped content)")
        << 8 << QList<float>{0.4f, 0.475f, 0.55f, 0.625f, 0.70000005f, 0.775f, 0.85f, 0.925f}
        << QList<bool>{false, false, false, false, true, true, true, true};
}

void TestLoaderRules::categoryFills()
{
    QFETCH(int, n);
    QFETCH(QList<float>, fills);
    QFETCH(QList<bool>, pauses);
    for (int i = 0; i < n; ++i) {
        const float fill = LoaderManager::CategoryFill(i, n);
        QVERIFY2(std::abs(fill - fills[i]) < 1e-6f, qPrintable(QStringLiteral("i=%1 fill=%2").arg(i).arg(double(fill), 0, 'g', 9)));
        QCOMPARE(fill > 0.7f, pauses[i]);
    }
}

void TestLoaderRules::categoryPauses_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pausing");
    QTest::addColumn<double>("pause");
    // With nothing to pause the full half second is returned, and 2.5 is not divided by zero.
    QTest::newRow("no category") << 0 << 0 << 0.5;
    QTest::newRow("1 category") << 1 << 0 << 0.5;
    QTest::newRow("2 categories") << 2 << 1 << 0.5;
    QTest::newRow("10 categories") << 10 << 5 << 0.5;
    QTest::newRow("11 categories: five pauses still fit") << 11 << 5 << 0.5;
    // The pausing categories are n / 2 in integer division, and together they may take 2.5 s. Up
    // to five can have 0.5 s each; from six on they share the total, so 12 categories get 2.5 / 6
    // s each.
    QTest::newRow("12 categories") << 12 << 6 << 2.5 / 6;
    QTest::newRow("80 categories") << 80 << 40 << 0.0625;
    // The odd category adds no pause: 81 / 2 is 40, and 2.5 / 40 = 0.0625 s, as for 80.
    QTest::newRow("81 categories") << 81 << 40 << 0.0625;
    QTest::newRow("1000 categories") << 1000 << 500 << 0.005;
}

void TestLoaderRules::categoryPauses()
{
    QFETCH(int, n);
    QFETCH(int, pausing);
    QFETCH(double, pause);
    QCOMPARE(LoaderManager::PausingCategories(n), pausing);
    QCOMPARE(LoaderManager::CategoryPause(n), pause);
    // The total must keep to the 2.5 s for any count; the small margin allows for rounding in the
    // division and multiplication.
    QVERIFY(pausing * LoaderManager::CategoryPause(n) <= 2.5 + 1e-12);
}

void TestLoaderRules::categoryFrames_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("frames");
    QTest::newRow("1 category") << 1 << 1;
    QTest::newRow("10 categories") << 10 << 10;
    QTest::newRow("120 categories: a frame each") << 120 << 120;
    QTest::newRow("121 categories share 120 frames") << 121 << 120;
    QTest::newRow("1000 categories") << 1000 << 120;
    QTest::newRow("10000 categories") << 10000 << 120;
}

// Up to 120 categories each waits a frame; more share 120 frames, evenly,
// and the last category always closes one (its pauses are waited).
void TestLoaderRules::categoryFrames()
{
    QFETCH(int, n);
    QFETCH(int, frames);
    int seen = 0, since = 0, longest = 0;
    for (int i = 0; i < n; ++i) {
        ++since;
        if (LoaderManager::FrameAfter(i, n)) {
            ++seen;
            longest = std::max(longest, since);
            since = 0;
        }
    }
    QCOMPARE(seen, frames);
    QVERIFY(LoaderManager::FrameAfter(n - 1, n));
    QCOMPARE(longest, (n + frames - 1) / frames);
}

void TestLoaderRules::softAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("soft");
    QTest::newRow("11") << "11" << true;
    // The answer is compared as it came, without trimming, so even a trailing blank or line break
    // means not soft.
    QTest::newRow("11 and a blank") << "11 " << false;
    QTest::newRow("11 and a line break") << "11\n" << false;
    QTest::newRow("blank and 11") << " 11" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("110") << "110" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLoaderRules::softAnswer()
{
    QFETCH(QString, answer);
    QFETCH(bool, soft);
    QCOMPARE(LoaderManager::IsSoftAnswer(answer), soft);
}

void TestLoaderRules::contentAnswer_data()
{
    // Stripping removes this text wherever it occurs and then drops the last character, which in a
    // good answer is the closing brace of the wrapping.
    const QString prefix = QStringLiteral("{\"result\":\"ok\",\"data\":");
    // The second category has no challenge. The list still reads because the first one has one,
    // and both categories are kept.
    const QString two = QStringLiteral("[{\"id\":1,\"old_id\":7,\"name\":\"Party\",\"color_code\":\"FF8000\",\"challenges\":[{\"id\":3}]},"
                                       "{\"id\":2,\"old_id\":9,\"name\":\"Duo\",\"color_code\":\"00FF0080\",\"challenges\":[]}]");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<int>("categories");  // -1: does not read
    QTest::newRow("wrapped array") << prefix + two + "}" << two << 2;
    // The stripping works here and leaves a valid "[]", but a list without a playable category
    // does not count as content.
    QTest::newRow("wrapped empty array") << prefix + "[]}" << "[]" << -1;
    // Without the wrapping the array loses its closing bracket and no longer reads.
    QTest::newRow("bare array") << two << two.chopped(1) << -1;
    QTest::newRow("only the wrapping") << prefix + "}" << "" << -1;
    QTest::newRow("empty answer") << "" << "" << -1;
    // Text without the wrapping still loses its last character, here the final ">".
    QTest::newRow("error page") << "<html>oops</html>" << "<html>oops</html" << -1;
    QTest::newRow("every occurrence removed") << prefix + prefix + two + "}" << two << 2;
}

void TestLoaderRules::contentAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, remaining);
    QFETCH(int, categories);
    const QString stripped = LoaderManager::StripAnswer(answer, QStringLiteral("{\"result\":\"ok\",\"data\":"));
    QCOMPARE(stripped, remaining);
    // The loader works on the answer's bytes; they strip the same.
    QCOMPARE(LoaderManager::StripAnswerBytes(answer.toUtf8(), "{\"result\":\"ok\",\"data\":"), remaining.toUtf8());
    const auto list = LoaderManager::ReadCategories(stripped);
    // -1 stands for a null result, which keeps it apart from a list of size 0.
    QCOMPARE(list ? int(list->size()) : -1, categories);
    if (categories == 2) {
        QCOMPARE(list->at(0)->old_id, 7);
        QCOMPARE(list->at(1)->name, QStringLiteral("Duo"));
        QCOMPARE(list->at(1)->color_code, QStringLiteral("00FF0080"));
    }
}

// The last character goes with every byte of its UTF-8 form.
void TestLoaderRules::strippingDropsOneWholeCharacter()
{
    // In UTF-8 "é" takes two bytes and the emoji four. Cutting a single byte would leave a broken
    // sequence behind the "[]". The empty second argument means that there is no text to remove.
    QCOMPARE(LoaderManager::StripAnswerBytes(QStringLiteral("[]é").toUtf8(), {}), QByteArray("[]"));
    QCOMPARE(LoaderManager::StripAnswerBytes(QStringLiteral("[]😀").toUtf8(), {}), QByteArray("[]"));
    // Empty input has no last character to drop and stays empty.
    QCOMPARE(LoaderManager::StripAnswerBytes(QByteArray(), "x"), QByteArray());
}

// A document reads only as a list holding a category with a challenge;
// elements that are no objects are left out, never made blank records.
void TestLoaderRules::contentDocument_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("categories");  // names with their challenge ids; empty: does not read
    QTest::newRow("null") << "null" << QStringList{};
    QTest::newRow("empty list") << "[]" << QStringList{};
    QTest::newRow("list of null") << "[null]" << QStringList{};
    QTest::newRow("numbers and texts") << "[1,\"two\"]" << QStringList{};
    QTest::newRow("empty object") << "[{}]" << QStringList{};
    QTest::newRow("an object") << "{\"a\":1}" << QStringList{};
    // The category itself is an object, but none of its four challenge elements is, so it ends
    // with no challenge and the document does not read.
    QTest::newRow("challenges that are no objects") << "[{\"name\":\"A\",\"challenges\":[1,null,\"x\",[]]}]" << QStringList{};
    QTest::newRow("challenges of the wrong type") << "[{\"name\":\"A\",\"challenges\":{\"id\":1}}]" << QStringList{};
    // The closing bracket of the outer list is absent. The complete category before it does not
    // save the document.
    QTest::newRow("cut off") << "[{\"name\":\"A\",\"challenges\":[{\"id\":1}]}" << QStringList{};
    QTest::newRow("trailing text") << "[{\"name\":\"A\",\"challenges\":[{\"id\":1}]}] x" << QStringList{};
    QTest::newRow("one playable category") << "[{\"name\":\"A\",\"challenges\":[{\"id\":1},{\"id\":2}]}]"
                                           << QStringList{"A:1,2"};
    // The 7, the "x" and the inner list are dropped, as are the 3 and the null among the
    // challenges. "B" has no challenges but stays, because "A" makes the document readable. The
    // unknown "nested" member is skipped with all it contains.
    QTest::newRow("non-objects left out")
        << "[7,{\"name\":\"A\",\"challenges\":[3,{\"id\":1},null,{\"id\":2,\"nested\":{\"x\":[1,{}]}}]},\"x\",[{}],{\"name\":\"B\"}]"
        << QStringList{"A:1,2", "B:"};
    // The name is a number and stays empty. The challenge id 4294967296 is 2^32, too large for an
    // int, and stays 0, so the record shows as ":0". The challenge still counts, so the document
    // reads.
    QTest::newRow("members of the wrong type keep defaults")
        << "[{\"id\":\"5\",\"name\":3,\"old_id\":1.5,\"challenges\":[{\"id\":4294967296,\"truth\":1}]}]" << QStringList{":0"};
}

void TestLoaderRules::contentDocument()
{
    QFETCH(QString, document);
    QFETCH(QStringList, categories);
    const auto list = LoaderManager::ReadCategories(document);
    // An empty expected list means that the document must give a null result, not an empty one.
    QCOMPARE(bool(list), !categories.isEmpty());
    if (!list)
        return;
    QStringList seen;
    for (const auto &cat : *list) {
        QStringList ids;
        for (const auto &c : cat->challenges)
            ids << QString::number(c->id);
        seen << cat->name + u':' + ids.join(u',');
    }
    QCOMPARE(seen, categories);
}

// Every field of the document lands in its record, texts as written.
void TestLoaderRules::contentDocumentFields()
{
    const QString doc = QStringLiteral(
        R"([{"id":4,"old_id":12,"image":"","name":"Amis 😀","description":"Pour \"tous\"","color_code":"FF8000",)"
        R"("group":"Classic","extra":{"a":[1,2]},"challenges":[{"id":77,"point":3,"players_min":2,"timer":30,)"
        R"("title":"T","text":"{Player1} \u00e9 \\ {Player2}","p1":"W","p2":null,"soft":true,"truth":false,"like":1500,"dislike":-2}]}])");
    const auto list = LoaderManager::ReadCategories(doc);
    QVERIFY(list);
    const auto &cat = list->first();
    QCOMPARE(cat->id, 4);
    QCOMPARE(cat->old_id, 12);
    // An empty text in the document gives an empty string that is not null, while a JSON null, as
    // in "p2" below, gives a null one.
    QVERIFY(cat->image.isEmpty() && !cat->image.isNull());
    QCOMPARE(cat->name, QStringLiteral("Amis 😀"));
    QCOMPARE(cat->description, QStringLiteral("Pour \"tous\""));
    QCOMPARE(cat->color_code, QStringLiteral("FF8000"));
    QCOMPARE(cat->group, QStringLiteral("Classic"));
    const auto &c = cat->challenges.first();
    QCOMPARE(c->id, 77);
    QCOMPARE(c->point, 3);
    QCOMPARE(c->players_min, 2);
    QCOMPARE(c->timer, 30);
    QCOMPARE(c->title, QStringLiteral("T"));
    QCOMPARE(c->text, QStringLiteral("{Player1} é \\ {Player2}"));
    QCOMPARE(c->p1, QStringLiteral("W"));
    QVERIFY(c->p2.isNull());
    QCOMPARE(c->soft, true);
    QCOMPARE(c->truth, false);
    QCOMPARE(c->like, 1500);
    QCOMPARE(c->dislike, -2);
    // The same as the JSON field mapper reads it.
    auto mapped = JsonHelper::getJsonArray<CategoryPtr>(doc);
    // The mapper is a second way to read the same document. Both records are turned into text and
    // compared, so a field that the two treat differently shows up here.
    QVERIFY(mapped);
    QCOMPARE(JsonMapper::toText(*mapped->front()), JsonMapper::toText(*cat));
}

void TestLoaderRules::longTextsAreCutOrLeftOut_data()
{
    QTest::addColumn<QString>("field");      // "name", "description", "group", "title" or "text"
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("kept");       // what the record holds; for a text left out, its challenge is gone
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("leftOut");
    const QString megabyte(1 << 20, u'n');
    const QString emoji = QStringLiteral("😀");
    QTest::newRow("a name of 1 MB") << "name" << megabyte << megabyte.left(ContentReader::MaxName) << 1 << 0;
    QTest::newRow("a name at its limit") << "name" << megabyte.left(ContentReader::MaxName)
                                         << megabyte.left(ContentReader::MaxName) << 0 << 0;
    QTest::newRow("a name one over") << "name" << megabyte.left(ContentReader::MaxName + 1)
                                     << megabyte.left(ContentReader::MaxName) << 1 << 0;
    // The limit falls inside the emoji's surrogate pair: the whole emoji goes.
    QTest::newRow("a name cut before a pair") << "name" << megabyte.left(ContentReader::MaxName - 1) + emoji
                                              << megabyte.left(ContentReader::MaxName - 1) << 1 << 0;
    QTest::newRow("a description of 1 MB") << "description" << megabyte
                                           << megabyte.left(ContentReader::MaxDescription) << 1 << 0;
    QTest::newRow("a group of 1 MB") << "group" << megabyte << megabyte.left(ContentReader::MaxOtherText) << 1 << 0;
    QTest::newRow("a title of 1 MB") << "title" << megabyte << megabyte.left(ContentReader::MaxOtherText) << 1 << 0;
    QTest::newRow("a challenge text of 1 MB") << "text" << megabyte << QString() << 0 << 1;
    QTest::newRow("a challenge text at its limit") << "text" << megabyte.left(ContentReader::MaxChallengeText)
                                                   << megabyte.left(ContentReader::MaxChallengeText) << 0 << 0;
    // Two bytes each in UTF-8: more bytes than the limit, not more characters.
    const QString accents(ContentReader::MaxChallengeText, QChar(0x00E9));
    QTest::newRow("a challenge text at its limit in two-byte letters") << "text" << accents << accents << 0 << 0;
    QTest::newRow("a challenge text one over") << "text" << megabyte.left(ContentReader::MaxChallengeText + 1)
                                               << QString() << 0 << 1;
}

// Texts far longer than any real one (a screen would spend minutes laying
// them out) are cut to their field's limit; a challenge text that long leaves
// its challenge out. The reader counts both for the debug log.
void TestLoaderRules::longTextsAreCutOrLeftOut()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, kept);
    QFETCH(int, cut);
    QFETCH(int, leftOut);
    QJsonObject challenge{{"id", 7}, {"title", "T"}, {"text", "Sing"}};
    QJsonObject category{{"id", 3}, {"old_id", 3}, {"name", "Party"}, {"description", "Fun"}, {"group", "Classic"}};
    if (field == QLatin1String("title") || field == QLatin1String("text"))
        challenge[field] = value;
    else
        category[field] = value;
    category["challenges"] = QJsonArray{challenge, QJsonObject{{"id", 8}, {"text", "Dance"}}};
    const ContentRead read = ContentReader::read(QJsonDocument(QJsonArray{category}).toJson(QJsonDocument::Compact));
    QVERIFY(read.categories);
    QCOMPARE(read.cutTexts, cut);
    QCOMPARE(read.droppedChallenges, leftOut);
    QCOMPARE(read.examples.isEmpty(), cut + leftOut == 0);
    const auto &cat = read.categories->first();
    QCOMPARE(cat->challenges.size(), leftOut ? 1 : 2);
    QCOMPARE(cat->challenges.last()->id, 8);
    if (leftOut) {
        QCOMPARE(cat->challenges.first()->id, 8);
        return;
    }
    const auto &first = cat->challenges.first();
    const QString got = field == QLatin1String("name")          ? cat->name
                        : field == QLatin1String("description") ? cat->description
                        : field == QLatin1String("group")       ? cat->group
                        : field == QLatin1String("title")       ? first->title
                                                                : first->text;
    QCOMPARE(got, kept);
}

void TestLoaderRules::userInfo_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("city");
    QTest::newRow("service answer")
        << R"({"status":"success","country":"Switzerland","countryCode":"CH","region":"ZH","city":"Zurich","lat":47.3})"
        << true << "Switzerland" << "Zurich";
    // Any JSON object counts as an answer, even one that reports a failure; members that are
    // absent leave their texts empty.
    QTest::newRow("members missing") << R"({"status":"fail"})" << true << "" << "";
    QTest::newRow("plain text") << "Too many requests" << false << "" << "";
    QTest::newRow("html page") << "<html><body>502</body></html>" << false << "" << "";
    // Valid JSON, but not an object, so there is no user info.
    QTest::newRow("JSON array") << "[1,2]" << false << "" << "";
    QTest::newRow("empty") << "" << false << "" << "";
}

void TestLoaderRules::userInfo()
{
    QFETCH(QString, answer);
    QFETCH(bool, present);
    QFETCH(QString, country);
    QFETCH(QString, city);
    const auto info = LoaderManager::ReadUserInfo(answer);
    QCOMPARE(bool(info), present);
    if (info) {
        QCOMPARE(info->country, country);
        QCOMPARE(info->city, city);
    }
}

VELMO_TEST_MAIN(TestLoaderRules)
#include "tst_loader_rules.moc"
