// The content documents as velmo-services keeps them: the load answer is
// byte for byte the document written whole with the review counts added,
// whatever shape its categories and challenges have.

#include "ContentLibrary.h"
#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace VelmoServices;
using ordered = nlohmann::ordered_json;

namespace {

const QString kShipped = QStringLiteral(VELMO_SHIPPED_CONTENT);

// The answer the services gave when they wrote the whole document per
// request: every challenge object with an integer id inside a "challenges"
// array of a category object gets the counts added to its seeds.
QByteArray reference(const QByteArray &documentText, const QHash<qint64, ReviewCounts> &counts)
{
    ordered document = ordered::parse(documentText.toStdString());
    for (auto &category : document) {
        if (!category.is_object() || !category.contains("challenges") || !category["challenges"].is_array())
            continue;
        for (auto &challenge : category["challenges"]) {
            if (!challenge.is_object() || !challenge.contains("id") || !challenge["id"].is_number_integer())
                continue;
            const auto it = counts.constFind(challenge["id"].get<qint64>());
            if (it == counts.constEnd())
                continue;
            for (const auto &[member, extra] : {std::pair{"like", it->great}, std::pair{"dislike", it->bad}}) {
                const bool seeded = challenge.contains(member) && challenge[member].is_number_integer();
                challenge[member] = (seeded ? challenge[member].get<qint64>() : 0) + extra;
            }
        }
    }
    return ContentLibrary::kLoadPrefix + QByteArray::fromStdString(document.dump()) + '}';
}

// A document with every shape the cutting must get right.
QByteArray oddDocument()
{
    QFile file(QStringLiteral(VELMO_SERVICES_FIXTURES "/odd-shapes.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestContentLibrary : public QObject
{
    Q_OBJECT
private slots:
    void answerIsTheWholeDocumentWithCounts_data();
    void answerIsTheWholeDocumentWithCounts();
    void answerFollowsNewCounts();
    void languagesFallBackToEnglish();
    void tallyMergesByTheLargerCount();
};

void TestContentLibrary::answerIsTheWholeDocumentWithCounts_data()
{
    QTest::addColumn<QString>("file"); // empty: the odd shapes
    QTest::addColumn<QList<qint64>>("reviewed"); // id, great, bad, id, great, bad, …

    QTest::newRow("odd shapes, nothing reviewed") << QString() << QList<qint64>{};
    QTest::newRow("odd shapes, reviewed")
        << QString() << QList<qint64>{11, 2, 1, 12, 1, 0, 13, 0, 4, 16, 9, 9, 17, 1, 1, 14, 5, 5, 999, 1, 1};
    QTest::newRow("shipped English, nothing reviewed") << QStringLiteral("English.json") << QList<qint64>{};
    QTest::newRow("shipped English, reviewed")
        << QStringLiteral("English.json") << QList<qint64>{10101, 1, 0, 10102, 0, 1, 10145, 1000000, 3};
    QTest::newRow("shipped French, reviewed") << QStringLiteral("French.json") << QList<qint64>{10101, 4, 4};
}

void TestContentLibrary::answerIsTheWholeDocumentWithCounts()
{
    QFETCH(QString, file);
    QFETCH(QList<qint64>, reviewed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray text = oddDocument();
    QVERIFY(!text.isEmpty());
    if (!file.isEmpty()) {
        QFile shipped(kShipped + u'/' + file);
        QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(shipped.fileName()));
        text = shipped.readAll();
    }
    QVERIFY(writeFile(dir.filePath("English.json"), text));

    ContentLibrary library;
    QStringList problems;
    library.load(dir.path(), &problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QHash<qint64, ReviewCounts> counts;
    for (qsizetype i = 0; i + 2 < reviewed.size(); i += 3)
        counts.insert(reviewed[i], {reviewed[i + 1], reviewed[i + 2]});
    ReviewTally tally;
    tally.observe(counts);
    const auto answer = library.loadAnswer(QStringLiteral("English"), tally);
    QVERIFY(answer.has_value());
    QCOMPARE(*answer, reference(text, counts));
}

void TestContentLibrary::answerFollowsNewCounts()
{
    const QByteArray odd = oddDocument();
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("English.json"), odd));
    ContentLibrary library;
    library.load(dir.path(), nullptr);
    ReviewTally tally;
    QCOMPARE(*library.loadAnswer("English", tally), reference(odd, {}));
    // Each answer has the counts known when it is asked for, and only then.
    tally.observe({{11, {1, 0}}});
    QCOMPARE(*library.loadAnswer("English", tally), reference(odd, {{11, {1, 0}}}));
    tally.observe({{16, {0, 2}}});
    QCOMPARE(*library.loadAnswer("English", tally), reference(odd, {{11, {1, 0}}, {16, {0, 2}}}));
    QCOMPARE(*library.loadAnswer("English", tally), reference(odd, {{11, {1, 0}}, {16, {0, 2}}}));
    QVERIFY(library.knowsChallenge(11));
    QVERIFY(library.knowsChallenge(16));
    QVERIFY(!library.knowsChallenge(17)); // not a challenge of a category, only a member of one
    QVERIFY(!library.knowsChallenge(14)); // its id is text
}

void TestContentLibrary::languagesFallBackToEnglish()
{
    QTemporaryDir dir;
    const QByteArray english = "[{\"id\":1,\"challenges\":[{\"id\":5,\"like\":1,\"dislike\":2}]}]";
    const QByteArray french = "[{\"id\":2,\"challenges\":[{\"id\":5,\"like\":10,\"dislike\":20}]}]";
    QVERIFY(writeFile(dir.filePath("English.json"), english));
    QVERIFY(writeFile(dir.filePath("French.json"), french));
    ContentLibrary library;
    library.load(dir.path(), nullptr);
    ReviewTally tally;
    tally.observe({{5, {1, 1}}});
    // A review counts in every language whose document has the challenge.
    QCOMPARE(*library.loadAnswer("French", tally), reference(french, {{5, {1, 1}}}));
    QCOMPARE(*library.loadAnswer("Klingon", tally), reference(english, {{5, {1, 1}}}));
    QCOMPARE(library.languages(), QStringList({"English", "French"}));

    QTemporaryDir empty;
    ContentLibrary none;
    none.load(empty.path(), nullptr);
    QVERIFY(!none.loadAnswer("English", tally).has_value());
}

void TestContentLibrary::tallyMergesByTheLargerCount()
{
    // Counts only grow: a reading from the database that is older than what
    // this process already counted never lowers a count.
    ReviewTally tally;
    tally.observe({{1, {5, 2}}});
    const quint64 first = tally.generation();
    tally.observe({{1, {4, 2}}});
    QCOMPARE(tally.generation(), first);
    tally.observe({{1, {4, 3}}, {2, {1, 0}}});
    QVERIFY(tally.generation() > first);
    const auto snapshot = tally.snapshot();
    QCOMPARE(snapshot.counts.value(1), (ReviewCounts{5, 3}));
    QCOMPARE(snapshot.counts.value(2), (ReviewCounts{1, 0}));
    QCOMPARE(snapshot.generation, tally.generation());
}

QTEST_GUILESS_MAIN(TestContentLibrary)
#include "tst_content_library.moc"
