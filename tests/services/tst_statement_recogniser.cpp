// Unit tests of the strict recogniser behind the question-server endpoints.

#include "StatementRecogniser.h"

#include <QTest>

using namespace VelmoServices;

namespace {

// One line per statement, so that a table row can name what must come out.
QString describe(const Statement &statement)
{
    struct Visitor
    {
        QString operator()(const InsertQuestion &s) const
        {
            return QStringLiteral("insert language=[%1] user=[%2] onn=%3 content=[%4] type=[%5]")
                .arg(s.language, s.user)
                .arg(s.onn)
                .arg(s.content, s.type);
        }
        QString operator()(const UpdateQuestion &s) const
        {
            return QStringLiteral("update %1=[%2] id=%3 user=[%4]")
                .arg(s.column == UpdateQuestion::Column::Type ? QStringLiteral("type") : QStringLiteral("onn"),
                     s.value)
                .arg(s.id)
                .arg(s.user);
        }
        QString operator()(const DeleteQuestion &s) const
        {
            return QStringLiteral("delete id=%1 user=[%2]").arg(s.id).arg(s.user);
        }
        QString operator()(const SelectQuestions &s) const
        {
            return QStringLiteral("select language=[%1] user=[%2]%3")
                .arg(s.language, s.user, s.onlySwitchedOnRandom ? QStringLiteral(" on random") : QString());
        }
        QString operator()(const SelectSoft &s) const
        {
            return QStringLiteral("soft app=[%1] version=[%2] platform=%3").arg(s.app, s.version).arg(s.platform);
        }
    };
    return std::visit(Visitor{}, statement);
}

} // namespace

class TestStatementRecogniser : public QObject
{
    Q_OBJECT
private slots:
    void accepts_data();
    void accepts();
    void rejects_data();
    void rejects();
    void literals_data();
    void literals();
};

void TestStatementRecogniser::accepts_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");

    QTest::newRow("insert as the game builds it")
        << "INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`type`) VALUES "
           "('English','1234567801234567801','1','It''s <b>{Player1}</b>''s turn','Truth');"
        << "insert language=[English] user=[1234567801234567801] onn=1 content=[It's <b>{Player1}</b>'s turn] "
           "type=[Truth]";
    QTest::newRow("insert, columns in another order, no semicolon")
        << "INSERT INTO `ZIBFromUser` (`type`,`content`,`onn`,`user`,`language`) VALUES ('Dare','x','0','7','French')"
        << "insert language=[French] user=[7] onn=0 content=[x] type=[Dare]";
    QTest::newRow("insert, keywords lower case, blanks and line breaks")
        << "insert\ninto  ZIBFromUser ( language , user , onn , content , type )\tvalues ( 'E' , 'u' , '1' , 'c' , 't' ) ;"
        << "insert language=[E] user=[u] onn=1 content=[c] type=[t]";
    QTest::newRow("insert, value that only looks like an attack")
        << "INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`type`) VALUES "
           "('English','1','1','x''); DROP TABLE ZIBFromUser; -- /* # UNION','Truth');"
        << "insert language=[English] user=[1] onn=1 content=[x'); DROP TABLE ZIBFromUser; -- /* # UNION] "
           "type=[Truth]";
    QTest::newRow("update type")
        << "UPDATE `ZIBFromUser` SET `type`='Dare' WHERE id = 7 AND user='1234567801234567801'"
        << "update type=[Dare] id=7 user=[1234567801234567801]";
    QTest::newRow("update onn")
        << "UPDATE `ZIBFromUser` SET `onn`='0' WHERE id = 42 AND user='5'" << "update onn=[0] id=42 user=[5]";
    QTest::newRow("update, tight spacing")
        << "update ZIBFromUser set onn='1' where id=3 and user='5'" << "update onn=[1] id=3 user=[5]";
    QTest::newRow("delete as the game sends it")
        << "DELETE FROM ZIBFromUser where id = 7 AND user='1234567801234567801'"
        << "delete id=7 user=[1234567801234567801]";
    QTest::newRow("select list")
        << "SELECT * FROM ZIBFromUser WHERE language='English' AND user='1234567801234567801'"
        << "select language=[English] user=[1234567801234567801]";
    QTest::newRow("select switched on, random")
        << "SELECT * FROM ZIBFromUser WHERE language='Italian' AND user='9' AND onn = 1 ORDER BY RAND()"
        << "select language=[Italian] user=[9] on random";
    QTest::newRow("select, escaped quote keeps the rest inside the literal")
        << "SELECT * FROM ZIBFromUser WHERE language='English' AND user='x\\' OR 1=1 -- '"
        << "select language=[English] user=[x' OR 1=1 -- ]";
    QTest::newRow("soft select")
        << "Select soft from Soft_manager where app = 'Velmo' AND version = '2.5.1' AND platform = 1"
        << "soft app=[Velmo] version=[2.5.1] platform=1";
}

void TestStatementRecogniser::accepts()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    const auto result = StatementRecogniser::recognise(sql);
    QVERIFY2(result.statement.has_value(), qPrintable(result.error));
    QCOMPARE(describe(*result.statement), expected);
}

void TestStatementRecogniser::rejects_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("reason"); // part of the reason given

    const QString insertHead =
        QStringLiteral("INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`type`) VALUES ");
    QTest::newRow("empty") << "" << "empty";
    QTest::newRow("other statement") << "DROP TABLE ZIBFromUser" << "only the";
    QTest::newRow("second statement after insert")
        << insertHead + "('E','1','1','c','Truth'); DROP TABLE ZIBFromUser;" << "only one statement";
    QTest::newRow("quote closed early in insert")
        << insertHead + "('E','1','1','x'); DROP TABLE ZIBFromUser; --','Truth');" << "comments";
    QTest::newRow("second statement after delete")
        << "DELETE FROM ZIBFromUser where id = 1 AND user='1'; DELETE FROM ZIBFromUser where id = 2 AND user='1'"
        << "';' is not accepted";
    QTest::newRow("comment --") << "SELECT * FROM ZIBFromUser WHERE language='E' AND user='1' -- x" << "comments";
    QTest::newRow("comment #") << "SELECT * FROM ZIBFromUser WHERE language='E' AND user='1' #" << "comments";
    QTest::newRow("comment /* */") << "SELECT * FROM ZIBFromUser /* x */ WHERE language='E' AND user='1'"
                                   << "comments";
    QTest::newRow("union")
        << "SELECT * FROM ZIBFromUser WHERE language='E' AND user='1' UNION SELECT * FROM Soft_manager"
        << "expected the end of the statement, found 'UNION'";
    QTest::newRow("or always true") << "SELECT * FROM ZIBFromUser WHERE language='E' AND user='' OR '1'='1'"
                                    << "found 'OR'";
    QTest::newRow("missing quote") << "SELECT * FROM ZIBFromUser WHERE language='English AND user='1'"
                                   << "missing closing quote";
    QTest::newRow("escaped closing quote") << "SELECT * FROM ZIBFromUser WHERE language='E' AND user='1\\'"
                                           << "missing closing quote";
    QTest::newRow("double-quoted text") << "SELECT * FROM ZIBFromUser WHERE language=\"E\" AND user='1'"
                                        << "double-quoted";
    QTest::newRow("other table in select") << "SELECT * FROM Soft_manager WHERE language='E' AND user='1'"
                                           << "table 'Soft_manager' is not accepted";
    QTest::newRow("table name in other case") << "DELETE FROM zibfromuser where id = 1 AND user='1'"
                                              << "table 'zibfromuser' is not accepted";
    QTest::newRow("other columns selected") << "SELECT content FROM ZIBFromUser WHERE language='E' AND user='1'"
                                            << "expected column soft";
    QTest::newRow("select without writer") << "SELECT * FROM ZIBFromUser WHERE language='E'" << "expected AND";
    QTest::newRow("select of switched-off rows")
        << "SELECT * FROM ZIBFromUser WHERE language='E' AND user='1' AND onn = 0 ORDER BY RAND()" << "onn = 1";
    QTest::newRow("sleep in select") << "SELECT * FROM ZIBFromUser WHERE language='E' AND user='1' AND SLEEP(5)"
                                     << "expected column onn";
    QTest::newRow("semicolon after select") << "SELECT * FROM ZIBFromUser WHERE language='E' AND user='1';"
                                            << "';' is not accepted";
    QTest::newRow("update without writer") << "UPDATE `ZIBFromUser` SET `type`='Dare' WHERE id = 7"
                                           << "writer condition";
    QTest::newRow("delete without writer") << "DELETE FROM ZIBFromUser where id = 7" << "writer condition";
    QTest::newRow("delete with or") << "DELETE FROM ZIBFromUser where id = 7 AND user='1' OR 1=1" << "found 'OR'";
    QTest::newRow("writer condition replaced by or") << "DELETE FROM ZIBFromUser where id = 7 OR user='1'"
                                                     << "expected AND";
    QTest::newRow("update two columns")
        << "UPDATE `ZIBFromUser` SET `type`='Dare',`user`='2' WHERE id = 7 AND user='1'" << "exactly one column";
    QTest::newRow("update of the writer") << "UPDATE `ZIBFromUser` SET `user`='2' WHERE id = 7 AND user='1'"
                                          << "column 'user' cannot be changed";
    QTest::newRow("update of the content") << "UPDATE `ZIBFromUser` SET `content`='x' WHERE id = 7 AND user='1'"
                                           << "column 'content' cannot be changed";
    QTest::newRow("onn out of range") << "UPDATE `ZIBFromUser` SET `onn`='2' WHERE id = 7 AND user='1'"
                                      << "onn must be";
    QTest::newRow("id as expression") << "DELETE FROM ZIBFromUser where id = 1+1 AND user='1'"
                                      << "unexpected character '+'";
    QTest::newRow("id as subquery") << "DELETE FROM ZIBFromUser where id = (SELECT 1) AND user='1'"
                                    << "expected a number";
    QTest::newRow("hex number") << "DELETE FROM ZIBFromUser where id = 0x10 AND user='1'" << "malformed number";
    QTest::newRow("insert into other table")
        << "INSERT INTO `Soft_manager` (`language`,`user`,`onn`,`content`,`type`) VALUES ('E','1','1','c','t');"
        << "table 'Soft_manager'";
    QTest::newRow("insert with id column")
        << "INSERT INTO `ZIBFromUser` (`id`,`language`,`user`,`onn`,`content`,`type`) VALUES "
           "('1','E','1','1','c','t');"
        << "column 'id' is not accepted";
    QTest::newRow("insert without type")
        << "INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`) VALUES ('E','1','1','c');"
        << "are all required";
    QTest::newRow("insert with a column twice")
        << "INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`user`) VALUES ('E','1','1','c','2');"
        << "named twice";
    QTest::newRow("insert with a value missing")
        << insertHead + "('E','1','1','c');" << "expected ','";
    QTest::newRow("insert with an extra value")
        << insertHead + "('E','1','1','c','t','x');" << "expected ')'";
    QTest::newRow("insert with a number value") << insertHead + "('E','1',1,'c','t');" << "expected a quoted text";
    QTest::newRow("insert of two rows") << insertHead + "('E','1','1','c','t'),('E','1','1','c','t');"
                                        << "expected the end";
    QTest::newRow("insert from select")
        << "INSERT INTO `ZIBFromUser` (`language`,`user`,`onn`,`content`,`type`) SELECT * FROM ZIBFromUser"
        << "expected VALUES";
    QTest::newRow("soft select of other table")
        << "Select soft from ZIBFromUser where app = 'Velmo' AND version = '2.5.1' AND platform = 1"
        << "table 'ZIBFromUser' is not accepted";
    QTest::newRow("unclosed backquote") << "DELETE FROM `ZIBFromUser where id = 1 AND user='1'"
                                        << "missing closing backquote";
}

void TestStatementRecogniser::rejects()
{
    QFETCH(QString, sql);
    QFETCH(QString, reason);
    const auto result = StatementRecogniser::recognise(sql);
    QVERIFY2(!result.statement.has_value(), qPrintable(describe(*result.statement)));
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
}

void TestStatementRecogniser::literals_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << "'Truth'" << true << "Truth";
    QTest::newRow("empty") << "''" << true << "";
    QTest::newRow("doubled quote") << "'It''s'" << true << "It's";
    QTest::newRow("two doubled quotes in a row") << "'a''''b'" << true << "a''b";
    QTest::newRow("backslash quote") << "'a\\'b'" << true << "a'b";
    QTest::newRow("backslash backslash") << "'a\\\\b'" << true << "a\\b";
    QTest::newRow("backslash before the closing quote") << "'a\\\\'" << true << "a\\";
    QTest::newRow("control escapes") << "'\\n\\t\\r\\b\\Z'" << true << "\n\t\r\b\x1A";
    QTest::newRow("nul escape") << "'a\\0b'" << true << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    QTest::newRow("double quote escape") << "'\\\"'" << true << "\"";
    QTest::newRow("percent and underscore keep the backslash") << "'\\%\\_'" << true << "\\%\\_";
    QTest::newRow("other escape drops the backslash") << "'\\q'" << true << "q";
    QTest::newRow("tags and non-ASCII") << "'<b>{Player1}</b> été 🎉'" << true << "<b>{Player1}</b> été 🎉";
    QTest::newRow("line break inside") << "'a\nb'" << true << "a\nb";
    QTest::newRow("unterminated") << "'abc" << false << "";
    QTest::newRow("escaped last quote") << "'abc\\'" << false << "";
    QTest::newRow("lone backslash at the end") << "'abc\\" << false << "";
}

void TestStatementRecogniser::literals()
{
    QFETCH(QString, literal);
    QFETCH(bool, valid);
    QFETCH(QString, value);
    qsizetype pos = 0;
    QString error;
    const auto result = StatementRecogniser::readStringLiteral(literal, pos, &error);
    QCOMPARE(result.has_value(), valid);
    if (valid) {
        QCOMPARE(*result, value);
        QCOMPARE(pos, literal.size());
    } else {
        QVERIFY(error.contains(QLatin1String("missing closing quote")));
    }
}

QTEST_APPLESS_MAIN(TestStatementRecogniser)
#include "tst_statement_recogniser.moc"
