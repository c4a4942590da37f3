// The JSON field mapper on the content records: declared order, compact text,
// absent versus empty text, unknown, missing and mistyped members.
#include "ZibClass.h"

#include <QTest>

using namespace ZibClass;

// A slot whose name ends in `_data` fills a table, and QtTest runs the slot of the same name once
// per row, so the two must agree on column names and types. Every slot builds its own records, so
// the order of slots does not matter. The writing tests compare whole texts, which pins member
// order, spacing and number format at once; the reading tests rely on fromText filling the record
// it is handed and returning whether the text parsed.
class TestJsonMapper : public QObject {
    Q_OBJECT

private slots:
    // Numbers differ from each other so that two swapped members would show. p2 and truth stay
    // unset to pin how defaults are written: null for absent text, false for a bool. Adding,
    // renaming or moving a mapped field of Chalenge changes this expected text.
    void writesChalengeCompactInDeclaredOrder()
    {
        Chalenge c;
        c.id = 7;
        c.point = 1;
        c.players_min = 2;
        c.timer = 30;
        c.title = QStringLiteral("T");
        c.text = QStringLiteral("Hi {Player1}");
        c.p1 = QStringLiteral("M");
        c.soft = true;
        c.like = 3;
        c.dislike = 4;
        QCOMPARE(JsonMapper::toText(c),
                 QStringLiteral(R"({"id":7,"point":1,"players_min":2,"timer":30,"title":"T","text":"Hi {Player1}",)"
                                R"("p1":"M","p2":null,"soft":true,"truth":false,"like":3,"dislike":4})"));
    }

    void writesPlayerWithNestedAvatarColourAndPictures()
    {
        auto avatar = std::make_shared<Avatar>();
        avatar->avatarIndex = 2;
        // The source must not reach the output: a picture with a source is expected as instanceID
        // 0, just like the unset ones.
        avatar->avatarSprite.source = QStringLiteral("qrc:/a.png");
        avatar->avatarBgColor = Colour{1.f, 0.5f, 0.f, 1.f};
        Player p;
        p.strname = QStringLiteral("Ann");
        p.iavatar = 2;
        p.gender = QStringLiteral("W");
        p.avatar = avatar;
        QCOMPARE(JsonMapper::toText(p),
                 QStringLiteral(R"({"strname":"Ann","sprAvatar":{"instanceID":0},"iavatar":2,"iPoint":0,"gender":"W",)"
                                R"("avatar":{"avatarIndex":2,"avatarSprite":{"instanceID":0},"fullSizeAvatarSprite":)"
                                R"({"instanceID":0},"avatarBgColor":{"r":1.0,"g":0.5,"b":0.0,"a":1.0}}})"));

        // An unset avatar is written as null, while an unset picture still becomes an object with
        // instanceID 0.
        Player none;
        QCOMPARE(JsonMapper::toText(none),
                 QStringLiteral(R"({"strname":null,"sprAvatar":{"instanceID":0},"iavatar":0,"iPoint":0,"gender":null,"avatar":null})"));
    }

    void categoryRoundTripsAndKeepsChallengeOrder()
    {
        Category cat;
        cat.id = 3;
        cat.old_id = 30;
        cat.name = QStringLiteral("Party");
        // Empty but not null, unlike the untouched image field; the two must still differ after
        // the round trip.
        cat.description = QStringLiteral("");
        cat.color_code = QStringLiteral("FF8000");
        for (int i = 1; i <= 3; ++i) {
            auto c = std::make_shared<Chalenge>();
            c->id = i;
            // Only the second challenge is a truth, so the check on index 1 fails if the list is
            // reordered.
            c->truth = i == 2;
            cat.challenges.append(c);
        }
        cat.sprite.source = QStringLiteral("image://pictures/3");
        // Quarters are exact in binary, so the colour can be compared whole after passing through
        // text.
        cat.color = Colour{0.25f, 0.5f, 0.75f, 1.f};

        Category back;
        QString error;
        QVERIFY2(JsonMapper::fromText(JsonMapper::toText(cat), back, &error), qPrintable(error));
        QCOMPARE(back.id, 3);
        QCOMPARE(back.old_id, 30);
        QVERIFY(back.image.isNull());
        QCOMPARE(back.name, QStringLiteral("Party"));
        QVERIFY(!back.description.isNull());
        QVERIFY(back.description.isEmpty());
        QCOMPARE(back.challenges.size(), 3);
        QCOMPARE(back.challenges[0]->id, 1);
        QCOMPARE(back.challenges[1]->truth, true);
        QCOMPARE(back.challenges[2]->id, 3);
        QCOMPARE(back.color, cat.color);
        // Picture references are written but never read back.
        QVERIFY(back.sprite.isNull());
    }

    void textAbsentEmptyAndOdd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << QString();
        QTest::newRow("empty") << QStringLiteral("");
        QTest::newRow("quotes and braces") << QStringLiteral(R"(say "hi" {"array":[1]} \ back)");
        QTest::newRow("line breaks and tab") << QStringLiteral("one\ntwo\r\nthree\tfour");
        QTest::newRow("control character") << QString(QChar(0x01)) + QStringLiteral("x");
        QTest::newRow("non-ASCII and emoji") << QStringLiteral("Zoë 😀 日本");
        // The four letters as text must come back as text, not turn into an absent value.
        QTest::newRow("text null") << QStringLiteral("null");
    }

    void textAbsentEmptyAndOdd()
    {
        QFETCH(QString, text);
        UserInfo u;
        u.city = text;
        const QString written = JsonMapper::toText(u);
        // Compact output stays on one line, so the line breaks in the row's text must have been
        // escaped.
        QVERIFY(!written.contains(u'\n'));

        UserInfo back;
        // A starting value other than null shows that an explicit null is stored: in the "absent"
        // row the city is written as null, and reading it must replace "default".
        back.city = QStringLiteral("default");
        QVERIFY(JsonMapper::fromText(written, back));
        // QString's == treats null and empty as equal, so the last comparison alone could not tell
        // "absent" from "empty".
        QCOMPARE(back.city.isNull(), text.isNull());
        QCOMPARE(back.city.isEmpty(), text.isEmpty());
        QCOMPARE(back.city, text);
    }

    void readsEmptyTextAsEmptyNotAbsent()
    {
        UserInfo u;
        QVERIFY(JsonMapper::fromText(QStringLiteral(R"({"country":"","city":null})"), u));
        QVERIFY(!u.country.isNull());
        QVERIFY(u.country.isEmpty());
        QVERIFY(u.city.isNull());
        QVERIFY(u.status.isNull());  // missing member
    }

    void ignoresUnknownAndKeepsDefaultsOfMissingMembers()
    {
        Category c;
        // The unknown nested object comes first, so reading id and name proves that it is skipped
        // whole and that reading goes on after it.
        QVERIFY(JsonMapper::fromText(QStringLiteral(R"({"extra":{"deep":[1,2]},"id":5,"name":"N","unknown":true})"), c));
        QCOMPARE(c.id, 5);
        QCOMPARE(c.name, QStringLiteral("N"));
        QVERIFY(c.description.isNull());
        QVERIFY(c.challenges.isEmpty());
        QCOMPARE(c.old_id, 0);
    }

    // A member of the wrong type leaves its field at the default; the other
    // members are still read.
    void mistypedMembersKeepDefaults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("soft");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("like");

        // Shared tail of most rows: each adds its own opening members before it and the closing
        // brace after it. The rows that mistype the title spell out the whole text instead.
        const QString ok = QStringLiteral(R"("title":"T","like":2)");
        QTest::newRow("string for int") << QStringLiteral(R"({"id":"5","soft":true,)") + ok + u'}' << 0 << true << "T" << 2;
        // A fraction is refused, not cut down to 1.
        QTest::newRow("float for int") << QStringLiteral(R"({"id":1.5,"soft":true,)") + ok + u'}' << 0 << true << "T" << 2;
        QTest::newRow("int too large") << QStringLiteral(R"({"id":1099511627776,"soft":true,)") + ok + u'}' << 0 << true << "T" << 2;
        // Below the int minimum of -2147483648. Wrapping to 32 bits would give 1294967296, so the
        // expected 0 shows that the value is dropped.
        QTest::newRow("int below range") << QStringLiteral(R"({"id":-3000000000,"soft":true,)") + ok + u'}' << 0 << true << "T" << 2;
        QTest::newRow("negative int") << QStringLiteral(R"({"id":-4,"soft":true,)") + ok + u'}' << -4 << true << "T" << 2;
        // Numbers do not count as truth values: 1 leaves soft false.
        QTest::newRow("int for bool") << QStringLiteral(R"({"id":1,"soft":1,)") + ok + u'}' << 1 << false << "T" << 2;
        QTest::newRow("number for text") << QStringLiteral(R"({"id":1,"soft":true,"title":5,"like":2})") << 1 << true << QString() << 2;
        QTest::newRow("object for text") << QStringLiteral(R"({"id":1,"soft":true,"title":{"a":1},"like":2})") << 1 << true << QString() << 2;
        QTest::newRow("array for int") << QStringLiteral(R"({"id":[1],"soft":true,)") + ok + u'}' << 0 << true << "T" << 2;
        QTest::newRow("null for int") << QStringLiteral(R"({"id":null,"soft":true,)") + ok + u'}' << 0 << true << "T" << 2;
    }

    void mistypedMembersKeepDefaults()
    {
        QFETCH(QString, text);
        Chalenge c;
        // A mistyped member is not a parse failure, so fromText still returns true.
        QVERIFY(JsonMapper::fromText(text, c));
        QTEST(c.id, "id");
        QTEST(c.soft, "soft");
        QTEST(c.title, "title");
        QTEST(c.like, "like");
    }

    void mistypedListsAndRecords()
    {
        Category c;
        QVERIFY(JsonMapper::fromText(QStringLiteral(R"({"id":1,"challenges":{"id":3},"color":"red"})"), c));
        QCOMPARE(c.id, 1);
        QVERIFY(c.challenges.isEmpty());
        QCOMPARE(c.color, Colour{});

        // Elements keep their place; a shared record inside a list is never null.
        Category d;
        // The 5 and the null each become a default record, which keeps later elements at their
        // index. In the last element only the mistyped id is lost; its like of 2 is still read.
        QVERIFY(JsonMapper::fromText(QStringLiteral(R"({"challenges":[{"id":4},5,null,{"id":"x","like":2}]})"), d));
        QCOMPARE(d.challenges.size(), 4);
        for (const auto &ch : d.challenges)
            QVERIFY(ch);
        QCOMPARE(d.challenges[0]->id, 4);
        QCOMPARE(d.challenges[1]->id, 0);
        QCOMPARE(d.challenges[3]->like, 2);

        Player p;
        QVERIFY(JsonMapper::fromText(QStringLiteral(R"({"strname":"A","avatar":"none"})"), p));
        QVERIFY(!p.avatar);
        // The same player is read again: its avatar pointer is empty here, so the object in the
        // text has to create one. The whole number 1 is accepted for a float, the mistyped g stays
        // 0, and so do the missing b and a.
        QVERIFY(JsonMapper::fromText(QStringLiteral(R"({"avatar":{"avatarIndex":3,"avatarBgColor":{"r":1,"g":"x"}}})"), p));
        QVERIFY(p.avatar);
        QCOMPARE(p.avatar->avatarIndex, 3);
        // The extra parentheses keep the preprocessor from splitting the braces at their commas
        // into more macro arguments.
        QCOMPARE(p.avatar->avatarBgColor, (Colour{1.f, 0.f, 0.f, 0.f}));
    }

    void picturesAndUiReferencesAreSkippedOnRead()
    {
        Avatar a;
        a.avatarSprite.source = QStringLiteral("keep");
        // One picture member holds an object and the other a text; neither fails the read or
        // touches its field.
        QVERIFY(JsonMapper::fromText(QStringLiteral(R"({"avatarSprite":{"instanceID":12},"fullSizeAvatarSprite":"x"})"), a));
        QCOMPARE(a.avatarSprite.source, QStringLiteral("keep"));
        QVERIFY(a.fullSizeAvatarSprite.isNull());

        QObject tile;
        LevelObject row;
        row.objType = LevelObjType::Bottom;
        row.levelCount = 2;
        row.thisGroup = &tile;
        // A live item and a null pointer are written alike, as instanceID 0, so the text cannot
        // tell them apart.
        row.levelElements = {&tile, nullptr};
        QCOMPARE(JsonMapper::toText(row),
                 QStringLiteral(R"({"objType":2,"categories":[],"levelCount":2,"thisGroup":{"instanceID":0},)"
                                R"("levelElements":[{"instanceID":0},{"instanceID":0}]})"));
        LevelObject back;
        QVERIFY(JsonMapper::fromText(JsonMapper::toText(row), back));
        // The enum travels as its number, 2 for Bottom, and is restored from it.
        QCOMPARE(back.objType, LevelObjType::Bottom);
        QVERIFY(back.thisGroup.isNull());
    }

    void floatsRoundTripExactly_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("0.1") << 0.1f << "0.1";
        // Seven digits are enough to get this float back; printing it widened to double would give
        // a longer tail. Whole values keep a ".0", as the next rows show.
        QTest::newRow("128/255") << 128.f / 255.f << "0.5019608";
        QTest::newRow("zero") << 0.f << "0.0";
        QTest::newRow("one") << 1.f << "1.0";
    }

    void floatsRoundTripExactly()
    {
        QFETCH(float, value);
        Avatar a;
        a.avatarBgColor = Colour{value, 0.f, 0.f, 1.f};
        const QString text = JsonMapper::toText(a);
        QFETCH(QString, written);
        // The comma closes the number, so extra digits such as 0.10000000149 would not match. It
        // is there because g follows r.
        QVERIFY2(text.contains(QStringLiteral("\"r\":") + written + u','), qPrintable(text));
        Avatar back;
        QVERIFY(JsonMapper::fromText(text, back));
        QCOMPARE(back.avatarBgColor.r, value);
    }

    void questionConstructorAndFields()
    {
        // The arguments follow the order in which the members are written; the null last one
        // becomes a null genderp2.
        const Question q(4, QStringLiteral("Why?"), QStringLiteral("Truth"), QStringLiteral("M"), QString());
        QCOMPARE(JsonMapper::toText(q),
                 QStringLiteral(R"({"id":4,"question":"Why?","type":"Truth","genderp1":"M","genderp2":null})"));
    }

    void prettyPrintIndentsAndReadsTheSame()
    {
        cOwnQuestion q;
        q.content = QStringLiteral("Sing");
        q.id = 9;
        q.onn = 1;
        const QString pretty = JsonMapper::toText(q, true);
        QVERIFY(pretty.contains(QStringLiteral("\n    \"content\": \"Sing\"")));
        cOwnQuestion back;
        QVERIFY(JsonMapper::fromText(pretty, back));
        // Comparing the compact texts covers all written members at once.
        QCOMPARE(JsonMapper::toText(back), JsonMapper::toText(q));
    }

    void reportsTextThatDoesNotParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("truncated") << QStringLiteral(R"({"id":1)");
        QTest::newRow("garbage") << QStringLiteral("not json");
        // A complete object followed by anything else is refused as a whole.
        QTest::newRow("trailing") << QStringLiteral(R"({"id":1}x)");
        // Valid JSON, but a record can only be read from an object.
        QTest::newRow("array, not object") << QStringLiteral("[1,2]");
    }

    void reportsTextThatDoesNotParse()
    {
        QFETCH(QString, text);
        Chalenge c;
        // Neither the default nor a value from the rows, so it shows that a failed read leaves the
        // record alone. The truncated row already holds an id of 1, which must not get through
        // before the error is found.
        c.id = 42;
        QString error;
        QVERIFY(!JsonMapper::fromText(text, c, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(c.id, 42);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include has to come after the class
// because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(TestJsonMapper)
#include "tst_jsonmapper.moc"
