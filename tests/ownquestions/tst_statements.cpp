// The statements sent to the question server and the readers of its
// answers, as tables: quotes and backslashes escaped, columns in the order
// given, the writer's condition on every UPDATE and DELETE.
#include "QuestionServer.h"

#include <QTest>

using Special::StatementPairs;

namespace {
// Digits only, so it passes through escaping unchanged and the expected statements can spell it
// out.
const QString kWriter = QStringLiteral("1234567801234567801");

// Lets the tables use a plain string list as column type. Names and values alternate, and a last
// entry without a partner is dropped: five entries give two pairs.
StatementPairs pairs(const QStringList &flat)
{
    StatementPairs out;
    for (qsizetype i = 0; i + 1 < flat.size(); i += 2)
        out.append({flat[i], flat[i + 1]});
    return out;
}
}  // namespace

// Each test is a table with a function that compares one row of it. Nothing is sent: statements
// are compared as exact text, so a changed blank or letter case fails too.
class TestStatements : public QObject {
    Q_OBJECT

private slots:
    void insertStatement_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("expected");
        // Every value is quoted, the number in onn as well, and each of the two quotes in the text
        // is doubled.
        QTest::newRow("a new question")
            << "ZIBFromUser"
            << QStringList{"language", "English", "user", kWriter, "onn", "1", "content",
                           "It's <b>{Player1}</b>'s turn", "type", "Truth"}
            << "INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`type`) VALUES "
               "('English','1234567801234567801','1','It''s <b>{Player1}</b>''s turn','Truth');";
        // The columns follow the pairs as passed; there is no fixed order and no column is added.
        QTest::newRow("pairs in another order")
            << "ZIBFromUser" << QStringList{"type", "Dare", "content", "Sing"}
            << "INSERT INTO `ZIBFromUser` (`type`,`content`) VALUES ('Dare','Sing');";
        // Each quote is doubled on its own, so a pair already in the text is not mistaken for an
        // escaped one and reads back as two.
        QTest::newRow("two quotes in a row become four")
            << "T" << QStringList{"c", "a''b"} << "INSERT INTO `T` (`c`) VALUES ('a''''b');";
        QTest::newRow("a backslash becomes two, before a quote too")
            << "T" << QStringList{"c", "C:\\new\\'x'\\"} << "INSERT INTO `T` (`c`) VALUES ('C:\\\\new\\\\''x''\\\\');";
        // A value that happens to contain the placeholders must not be filled in a second time.
        QTest::newRow("the template's words are stored as typed")
            << "T" << QStringList{"c", "{Fields} and {Values}"}
            << "INSERT INTO `T` (`c`) VALUES ('{Fields} and {Values}');";
        // Escaping is for values alone: the quote in the column name stays single.
        QTest::newRow("names between backquotes as passed")
            << "My Table" << QStringList{"we'ird", "v"} << "INSERT INTO `My Table` (`we'ird`) VALUES ('v');";
    }
    void insertStatement()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, pairs);
        QFETCH(QString, expected);
        // The fetched list is also called pairs and hides the helper, so the leading :: is needed
        // to reach the function.
        QCOMPARE(Special::CreateInsertString(table, ::pairs(pairs)), expected);
    }

    void writerScopedStatement_data()
    {
        // The statements are built while the table is filled, because the three builders take
        // different arguments and can then share one comparison.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");
        // The id is written as a bare number, the writer as a quoted string.
        QTest::newRow("switch off")
            << Special::CreateUpdateString("ZIBFromUser", {{"onn", "0"}}, 42, kWriter)
            << "UPDATE `ZIBFromUser` SET `onn`='0' WHERE id = 42 AND user='1234567801234567801'";
        QTest::newRow("switch to dare")
            << Special::CreateUpdateString("ZIBFromUser", {{"type", "Dare"}}, 7, kWriter)
            << "UPDATE `ZIBFromUser` SET `type`='Dare' WHERE id = 7 AND user='1234567801234567801'";
        QTest::newRow("two changes, no blank after the comma")
            << Special::CreateUpdateString("ZIBFromUser", {{"type", "It's"}, {"onn", "1"}}, 3, kWriter)
            << "UPDATE `ZIBFromUser` SET `type`='It''s',`onn`='1' WHERE id = 3 AND user='1234567801234567801'";
        // This builder takes no table name, and its statement has the table without backquotes and
        // a small "where"; the expected text follows it to the letter.
        QTest::newRow("delete")
            << Special::CreateDeleteString(42, kWriter)
            << "DELETE FROM ZIBFromUser where id = 42 AND user='1234567801234567801'";
        QTest::newRow("a writer id is escaped like a value")
            << Special::CreateDeleteString(1, "12'3\\") << "DELETE FROM ZIBFromUser where id = 1 AND user='12''3\\\\'";
        QTest::newRow("list the writer's questions")
            << Special::CreateSelectString("English", kWriter, false)
            << "SELECT * FROM ZIBFromUser WHERE language='English' AND user='1234567801234567801'";
        // The last argument true adds both the onn condition and the random order; with false, as
        // in the row above, neither is there.
        QTest::newRow("the switched-on ones, shuffled")
            << Special::CreateSelectString("French", kWriter, true)
            << "SELECT * FROM ZIBFromUser WHERE language='French' AND user='1234567801234567801' AND onn = 1 "
               "ORDER BY RAND()";
        QTest::newRow("language and writer escaped in a select")
            << Special::CreateSelectString("Fr'en\\ch", "9'9", false)
            << "SELECT * FROM ZIBFromUser WHERE language='Fr''en\\\\ch' AND user='9''9'";
    }
    void writerScopedStatement()
    {
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        QCOMPARE(statement, expected);
    }

    void insertAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        // Tells an answer that cannot be read from one that can, whatever its number; for
        // unreadable rows the id column is not looked at.
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("id");
        QTest::newRow("digits") << "57" << true << 57;
        QTest::newRow("white space and a line break") << " 57\n" << true << 57;
        QTest::newRow("a plus sign") << "+57" << true << 57;
        // The reader takes any whole number that fits, so a negative one is readable too; judging
        // whether it makes sense as an id is left to the caller.
        QTest::newRow("a minus sign") << "-3" << true << -3;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("a word") << "error" << false << 0;
        // White space is dropped at the ends only; inside, it makes the answer unreadable and does
        // not yield 5 or 57.
        QTest::newRow("a blank inside") << "5 7" << false << 0;
        QTest::newRow("trailing text") << "57 rows" << false << 0;
        // One more than 2147483647, the largest 32-bit signed number: it is refused, not wrapped
        // round to a negative id.
        QTest::newRow("past 32 bits") << "2147483648" << false << 0;
        // Arabic-Indic digits for 5 and 7, which Unicode counts as digits but the reader does not
        // accept.
        QTest::newRow("other digits") << QString::fromUtf8("\u0665\u0667") << false << 0;
    }
    void insertAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(bool, readable);
        QFETCH(int, id);
        const auto read = Special::ReadInsertedId(answer);
        QCOMPARE(read.has_value(), readable);
        // An empty optional must not be dereferenced, hence the condition.
        if (readable)
            QCOMPARE(*read, id);
    }

    void selectAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("rows");  // -1: not a list of questions
        // An empty list is a proper answer with 0 rows, unlike the empty text at the end of the
        // table, which is no list at all.
        QTest::newRow("none") << "[]" << 0;
        QTest::newRow("two records")
            << "[{\"content\":\"It's <b>{Player1}</b>\",\"id\":4,\"type\":\"Truth\",\"user\":\"1\",\"language\":\"English\",\"onn\":1},"
               "{\"onn\":0,\"id\":5,\"extra\":true}]"
            << 2;
        QTest::newRow("numbers") << "[1,2]" << -1;
        // One element that is no record voids the whole answer; the good record before it is not
        // returned alone.
        QTest::newRow("a record and a number") << "[{\"id\":1},3]" << -1;
        // The list must be the outermost value; one inside an object is not searched for.
        QTest::newRow("an object") << "{\"rows\":[]}" << -1;
        QTest::newRow("no JSON") << "Fatal error" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void selectAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(int, rows);
        const auto read = Special::ReadOwnQuestions(answer);
        QCOMPARE(read.has_value(), rows >= 0);
        if (rows < 0)
            return;
        QCOMPARE(read->size(), rows);
        // Just one row of the table has two records, and these checks hold its values; another row
        // with two would be measured against them as well.
        if (rows == 2) {
            QCOMPARE(read->at(0)->content, QStringLiteral("It's <b>{Player1}</b>"));
            QCOMPARE(read->at(0)->id, 4);
            QCOMPARE(read->at(0)->type, QStringLiteral("Truth"));
            QCOMPARE(read->at(0)->onn, 1);
            // Missing members keep their defaults; unknown ones are ignored.
            QCOMPARE(read->at(1)->id, 5);
            // This 0 is given in the record, while the empty content below comes from a missing
            // member.
            QCOMPARE(read->at(1)->onn, 0);
            QVERIFY(read->at(1)->content.isEmpty());
        }
    }
};

// No application object is made, as building and reading strings needs no event loop.
QTEST_APPLESS_MAIN(TestStatements)
#include "tst_statements.moc"
