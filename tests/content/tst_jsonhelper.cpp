// The list form {"array":[...]}: writing, reading a bare array, the read-back
// of stored lists, and the content document.
#include "JsonHelper.h"
#include "ZibClassJsonHelper.h"
#include "ZibClass.h"

#include <QTest>

// Both JsonHelper namespaces are visible here, so no using-directive for ZibClass.
using ZibClass::Category;
using ZibClass::cOwnQuestion;
using ZibClass::Player;
using IntList = std::vector<int>;
// Checks the text form in which lists are stored, {"array":[...]}, for numbers, texts and shared
// objects. ToJson writes the wrapper; readBackList accepts the wrapper or a bare array, and
// getJsonArray takes the bare array. Text that does not parse must give an empty optional and a
// warning, which a test has to announce with ignoreMessage before the call. The later tests read
// whole documents and objects, where the difference between null, empty and missing members has to
// survive.
Q_DECLARE_METATYPE(IntList)

class TestJsonHelper : public QObject {
    Q_OBJECT

private slots:
    void writesCompactWrapper_data()
    {
        QTest::addColumn<IntList>("list");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty") << IntList{} << R"({"array":[]})";
        QTest::newRow("4 and 9") << IntList{4, 9} << R"({"array":[4,9]})";
        // The largest int must come out in plain digits, not in exponent form.
        QTest::newRow("negative") << IntList{-1, 0, 2147483647} << R"({"array":[-1,0,2147483647]})";
    }

    void writesCompactWrapper()
    {
        QFETCH(IntList, list);
        QFETCH(QString, written);
        QCOMPARE(JsonHelper::ToJson(list), written);
        // Compact is the default, and a QList gives the same text as a std::vector, so stored text
        // does not depend on the container.
        QCOMPARE(JsonHelper::ToJson(list, false), written);
        QCOMPARE(JsonHelper::ToJson(QList<int>(list.begin(), list.end())), written);
    }

    void prettyPrintIsIndentedAndReadsBack()
    {
        const QString pretty = JsonHelper::ToJson(IntList{3, 7}, true);
        // The text ends at the closing brace; QJsonDocument's own indented output adds a line
        // break there.
        QCOMPARE(pretty, QStringLiteral("{\n    \"array\": [\n        3,\n        7\n    ]\n}"));
        // The read-back steps need the compact prefix; the bare array still reads.
        QCOMPARE(JsonHelper::getJsonArray<int>(QStringLiteral("[\n 3,\n 7\n]")), std::optional(IntList{3, 7}));
    }

    void writesTextsEscaped()
    {
        const QList<QString> texts{QStringLiteral("2026-01-02 03:04:05"), QStringLiteral("a\"b"), QString()};
        // A null QString is written as null and not as "", so that null and empty stay different
        // in the stored text.
        QCOMPARE(JsonHelper::ToJson(texts), QStringLiteral("{\"array\":[\"2026-01-02 03:04:05\",\"a\\\"b\",null]}"));
    }

    void readsBackStoredLists_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<IntList>("list");
        QTest::newRow("written by ToJson") << R"({"array":[3,7,12]})" << IntList{3, 7, 12};
        QTest::newRow("empty wrapper") << R"({"array":[]})" << IntList{};
        QTest::newRow("bare array") << "[4,9]" << IntList{4, 9};
        QTest::newRow("bare empty array") << "[]" << IntList{};
        // Blanks after the prefix do no harm: only the two ends are cut, which leaves [ 1 , 2 ]
        // for the parser.
        QTest::newRow("blanks inside") << R"({"array":[ 1 , 2 ]})" << IntList{1, 2};
    }

    void readsBackStoredLists()
    {
        QFETCH(QString, stored);
        QFETCH(IntList, list);
        const auto back = JsonHelper::readBackList<int>(stored);
        // QVERIFY leaves the function when it fails, so the empty optional is not dereferenced
        // below.
        QVERIFY(back);
        QCOMPARE(*back, list);
    }

    void stripsWrapperExactlyAsStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("bare");
        QTest::newRow("wrapper") << R"({"array":[4,9]})" << "[4,9]";
        QTest::newRow("bare array unchanged") << "[4,9]" << "[4,9]";
        // Without the prefix the text is [{"a":1}]}; the last brace goes and the one that closes
        // the object stays.
        QTest::newRow("only one final brace dropped") << R"({"array":[{"a":1}]})" << R"([{"a":1}])";
        // Both prefixes go but only one brace does: [1]}} becomes [1]}, which is not valid JSON.
        // The parse error table below holds the same text.
        QTest::newRow("every prefix removed") << R"({"array":{"array":[1]}})" << R"([1]})";
        QTest::newRow("empty") << "" << "";
    }

    void stripsWrapperExactlyAsStored()
    {
        QFETCH(QString, stored);
        QTEST(JsonHelper::stripArrayWrapper(stored), "bare");
    }

    // Text that does not parse is an error, never an empty list.
    void reportsParseErrors_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("not json") << "hello";
        // The text has no final brace to drop, so [1,2 is left without its closing bracket.
        QTest::newRow("truncated") << R"({"array":[1,2)";
        QTest::newRow("extra bracket") << R"({"array":[1,2]]})";
        QTest::newRow("wrapper twice nested") << R"({"array":{"array":[1]}})";
    }

    void reportsParseErrors()
    {
        QFETCH(QString, stored);
        QString error;
        // This must stand before the call. It also makes the warning compulsory: Qt Test fails the
        // row if the message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("JSON list does not parse"));
        QCOMPARE(JsonHelper::readBackList<int>(stored, &error), std::nullopt);
        // The reason must also reach the caller through the optional out parameter, not just the
        // log.
        QVERIFY(!error.isEmpty());
    }

    void getJsonArrayWrapsTheBareArray()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("JSON list does not parse"));
        // An array that breaks off gives no list at all; the 1 already read is not handed out.
        QCOMPARE(JsonHelper::getJsonArray<int>(QStringLiteral("[1,")), std::nullopt);
        // Parses, but the member is no array: the wrapper's list stays empty.
        QCOMPARE(JsonHelper::getJsonArray<int>(QStringLiteral("5")), std::optional(IntList{}));
        // Mistyped elements keep their place with the default.
        QCOMPARE(JsonHelper::getJsonArray<int>(QStringLiteral(R"([1,"x",3])")), std::optional(IntList{1, 0, 3}));
        // The second template argument picks the container that is returned; without it the result
        // compares equal to a std::vector.
        const auto asQList = JsonHelper::getJsonArray<int, QList<int>>(QStringLiteral("[8]"));
        QVERIFY(asQList);
        QCOMPARE(*asQList, QList<int>{8});
    }

    void textElementsWithWrapperTextRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        // These elements look like the wrapper itself. In JSON their quotes are escaped, so the
        // element is stored as {\"array\": and does not match the prefix that stripping removes
        // everywhere.
        QTest::newRow("wrapper prefix") << QStringLiteral(R"({"array":)");
        QTest::newRow("final brace") << QStringLiteral("}");
        QTest::newRow("whole wrapper") << QStringLiteral(R"({"array":[1]})");
        QTest::newRow("backslash and quote") << QStringLiteral(R"(\"})");
        QTest::newRow("emoji and line break") << QStringLiteral("🎉\nline");
        QTest::newRow("empty") << QStringLiteral("");
    }

    void textElementsWithWrapperTextRoundTrip()
    {
        QFETCH(QString, text);
        // The text stands twice, so that a replacement inside the elements would show, and "end"
        // keeps it away from the end of the list.
        const QList<QString> list{text, text, QStringLiteral("end")};
        const auto back = JsonHelper::readBackList<QString, QList<QString>>(JsonHelper::ToJson(list));
        QVERIFY(back);
        QCOMPARE(*back, list);
        // This matters for the empty row: "" must come back empty but not null, and QString's
        // comparison alone treats the two as equal.
        QVERIFY(!back->first().isNull());
    }

    void readsTheContentDocument()
    {
        // A category with an extra member, one without "description".
        const QString doc = QStringLiteral(R"([
            {"id":1,"old_id":11,"image":"i.png","name":"Party","description":"Fun","color_code":"FF8000",
             "group":"Main","extra":[1,2],
             "challenges":[
                {"id":100,"point":1,"players_min":2,"timer":0,"title":"t","text":"{Player1} sings for {Player2}",
                 "p1":"M","p2":"","soft":false,"truth":false,"like":5,"dislike":1},
                {"id":101,"point":0,"players_min":2,"timer":0,"title":"","text":"Tell","p1":"","p2":"W",
                 "soft":true,"truth":true,"like":0,"dislike":0}]},
            {"id":2,"old_id":22,"image":"","name":"Soft","color_code":"00FF0080","group":"Other","challenges":[]}
        ])");
        // The document is a bare array, as getJsonArray expects, and its elements are built as
        // shared objects with their challenges nested inside. The unknown member "extra" must be
        // skipped without disturbing its neighbours.
        const auto cats = JsonHelper::getJsonArray<CategoryPtr>(doc);
        QVERIFY(cats);
        QCOMPARE(cats->size(), size_t(2));
        const CategoryPtr &a = cats->at(0);
        QCOMPARE(a->id, 1);
        QCOMPARE(a->old_id, 11);
        QCOMPARE(a->description, QStringLiteral("Fun"));
        QCOMPARE(a->group, QStringLiteral("Main"));
        QCOMPARE(a->challenges.size(), 2);
        QCOMPARE(a->challenges[0]->text, QStringLiteral("{Player1} sings for {Player2}"));
        QCOMPARE(a->challenges[0]->like, 5);
        // "p2" is present as "", so it is empty but not null; the missing "description" of the
        // second category stays null.
        QVERIFY(!a->challenges[0]->p2.isNull());
        QVERIFY(a->challenges[0]->p2.isEmpty());
        QCOMPARE(a->challenges[1]->id, 101);
        QCOMPARE(a->challenges[1]->soft, true);
        QCOMPARE(a->challenges[1]->truth, true);
        // The document has no sprite, so reading must leave it null.
        QVERIFY(a->sprite.isNull());
        const CategoryPtr &b = cats->at(1);
        QVERIFY(b->description.isNull());
        QVERIFY(b->challenges.isEmpty());
        QCOMPARE(b->color_code, QStringLiteral("00FF0080"));
    }

    void readsOwnQuestionsThroughBothHelpers()
    {
        // The two rows differ on purpose: the first has its id as text, the second has a number
        // and escaped quotes in its content.
        const QString rows = QStringLiteral(
            R"([{"content":"Dance","id":"7","type":"Dare","user":"123","language":"English","onn":1},)"
            "{\"content\":\"It's \\\"fine\\\"\",\"id\":8,\"type\":\"Truth\",\"user\":\"123\",\"language\":\"French\",\"onn\":0}]");
        const auto list = JsonHelper::getJsonArray<cOwnQuestion>(rows);
        QVERIFY(list);
        QCOMPARE(list->size(), size_t(2));
        QCOMPARE(list->at(0).id, 0);  // a text id is the wrong type
        QCOMPARE(list->at(0).onn, 1);
        QCOMPARE(list->at(1).content, QStringLiteral("It's \"fine\""));
        QCOMPARE(list->at(1).id, 8);

        // The helper in ZibClass reads the same rows, here into shared pointers instead of values.
        const auto fixed = ZibClass::JsonHelper::getJsonArray<cOwnQuestionPtr>(rows);
        QVERIFY(fixed);
        QCOMPARE(fixed->size(), size_t(2));
        QCOMPARE(fixed->at(1)->language, QStringLiteral("French"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("JSON list does not parse"));
        QString error;
        // A web page in place of the list must count as an error, with a reason, and not as a list
        // without questions.
        QCOMPARE(ZibClass::JsonHelper::getJsonArray<cOwnQuestion>(QStringLiteral("<html>"), &error).has_value(), false);
        QVERIFY(!error.isEmpty());
    }

    void playersRoundTripThroughTheListForm()
    {
        QList<PlayerPtr> players;
        for (const auto &name : {QStringLiteral("Ann"), QStringLiteral(R"({"array":["x"]})")}) {
            auto p = std::make_shared<Player>();
            p->strname = name;
            // The size is taken before the append, so the avatars are 1 and 2.
            p->iavatar = int(players.size()) + 1;
            players.append(p);
        }
        // Only the first player gets a gender; the second keeps its null, which is checked after
        // the trip.
        players[0]->gender = QStringLiteral("W");
        const QString text = JsonHelper::ToJson(players);
        // Members keep a fixed order with strname first. QJsonObject sorts its keys and would put
        // sprAvatar before strname, so this line fails if the writer is built on it.
        QVERIFY(text.startsWith(QStringLiteral(R"({"array":[{"strname":"Ann","sprAvatar":)")));
        const auto back = JsonHelper::readBackList<PlayerPtr>(text);
        QVERIFY(back);
        QCOMPARE(back->size(), size_t(2));
        QCOMPARE(back->at(0)->gender, QStringLiteral("W"));
        // The second name is itself a complete wrapper and must come back unchanged from inside an
        // object too.
        QCOMPARE(back->at(1)->strname, players[1]->strname);
        QCOMPARE(back->at(1)->iavatar, 2);
        QVERIFY(back->at(1)->gender.isNull());
    }
};

QTEST_GUILESS_MAIN(TestJsonHelper)
#include "tst_jsonhelper.moc"
