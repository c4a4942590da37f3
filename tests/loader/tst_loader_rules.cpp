// The loader's rules on plain values: the tablet rule, the writer id, the
// fills of the progress bar, the soft answer and the reading of answers.
#include "GameHarness.h"
#include "LoaderManager.h"
#include "Random.h"

#include <QTest>
#include <set>

class TestLoaderRules : public QObject {
    Q_OBJECT
private slots:
    void tabletRule_data();
    void tabletRule();
    void writerIdDigits();
    void categoryFills_data();
    void categoryFills();
    void softAnswer_data();
    void softAnswer();
    void contentAnswer_data();
    void contentAnswer();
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
    QTest::newRow("10-inch tablet 2560x1600 @300") << 2560 << 1600 << 300.0 << 10.063 << true;
    QTest::newRow("same tablet held upright") << 1600 << 2560 << 300.0 << 10.063 << true;
    QTest::newRow("tall phone 2400x1080 @400, ratio 2") << 2400 << 1080 << 400.0 << 6.580 << false;
    QTest::newRow("small tablet 1200x1000 @300") << 1200 << 1000 << 300.0 << 5.207 << false;
    // 3000 / 1600 is 1 in integer division, so 1.875:1 still counts as below 2:1.
    QTest::newRow("ratio 1.875 counts as 1") << 3000 << 1600 << 300.0 << 11.333 << true;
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
    QVERIFY(std::abs(LoaderManager::DiagonalInches(width, height, dpi) - diagonal) < 0.001);
    QCOMPARE(LoaderManager::IsTabletScreen(width, height, dpi), tablet);
}

void TestLoaderRules::writerIdDigits()
{
    Random random(7);
    std::set<QChar> seen;
    QSet<QString> ids;
    for (int n = 0; n < 200; ++n) {
        const QString id = LoaderManager::MakeWriterId(random);
        QCOMPARE(id.size(), 19);
        for (const QChar c : id) {
            QVERIFY2(c >= u'0' && c <= u'8', qPrintable(id));
            seen.insert(c);
        }
        ids.insert(id);
    }
    // Every digit from 0 to 8 is drawn, and the ids differ.
    QCOMPARE(int(seen.size()), 9);
    QCOMPARE(ids.size(), 200);
}

void TestLoaderRules::categoryFills_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<float>>("fills");
    QTest::addColumn<QList<bool>>("pauses");
    QTest::newRow("10 categories")
        << 10 << QList<float>{0.4f, 0.46f, 0.52f, 0.58f, 0.64f, 0.70000005f, 0.76f, 0.82f, 0.88f, 0.94f}
        << QList<bool>{false, false, false, false, false, true, true, true, true, true};
    QTest::newRow("2 categories") << 2 << QList<float>{0.4f, 0.70000005f} << QList<bool>{false, true};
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
        QVERIFY(fill > 0.35f);  // the trigger fires at the first category
    }
}

void TestLoaderRules::softAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("soft");
    QTest::newRow("11") << "11" << true;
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
    const QString prefix = QStringLiteral("{\"result\":\"ok\",\"data\":");
    const QString two = QStringLiteral("[{\"id\":1,\"old_id\":7,\"name\":\"Party\",\"color_code\":\"FF8000\"},"
                                       "{\"id\":2,\"old_id\":9,\"name\":\"Duo\",\"color_code\":\"00FF0080\"}]");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<int>("categories");  // -1: does not read
    QTest::newRow("wrapped array") << prefix + two + "}" << two << 2;
    QTest::newRow("wrapped empty array") << prefix + "[]}" << "[]" << 0;
    // Without the wrapping the array loses its closing bracket and no longer reads.
    QTest::newRow("bare array") << two << two.chopped(1) << -1;
    QTest::newRow("only the wrapping") << prefix + "}" << "" << -1;
    QTest::newRow("empty answer") << "" << "" << -1;
    QTest::newRow("error page") << "<html>oops</html>" << "<html>oops</html" << -1;
    QTest::newRow("every occurrence removed") << prefix + prefix + "[]}" << "[]" << 0;
}

void TestLoaderRules::contentAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, remaining);
    QFETCH(int, categories);
    const QString stripped = LoaderManager::StripAnswer(answer, QStringLiteral("{\"result\":\"ok\",\"data\":"));
    QCOMPARE(stripped, remaining);
    const auto list = LoaderManager::ReadCategories(stripped);
    QCOMPARE(list ? int(list->size()) : -1, categories);
    if (categories == 2) {
        QCOMPARE(list->at(0)->old_id, 7);
        QCOMPARE(list->at(1)->name, QStringLiteral("Duo"));
        QCOMPARE(list->at(1)->color_code, QStringLiteral("00FF0080"));
    }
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
    QTest::newRow("members missing") << R"({"status":"fail"})" << true << "" << "";
    QTest::newRow("plain text") << "Too many requests" << false << "" << "";
    QTest::newRow("html page") << "<html><body>502</body></html>" << false << "" << "";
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
