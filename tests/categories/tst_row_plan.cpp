// The row plan of a category block and the placement of its rows: kinds and
// tile counts for 1 to 9 categories with every random count forced to 1 and
// to 2, the number of random draws, the steps between rows and the heights;
// and a block built from its categories (rows, positions, which categories
// each row takes, the single storage of a block of one), all without a window.
#include "GameData.h"
#include "LevelGroup.h"

#include <QTest>

using ZibClass::LevelObjType;

Q_DECLARE_METATYPE(QList<int>)

namespace {
// "T1 M2 B1": kind letter and tile count of each plan entry.
QString describe(const QList<LevelStorege> &plan)
{
    QStringList parts;
    for (const auto &e : plan) {
        const char *kind = e._levelObjType == LevelObjType::Top ? "T" : e._levelObjType == LevelObjType::Middle ? "M" : "B";
        parts << QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(e.storedCount);
    }
    return parts.join(u' ');
}

// "T[1 2]@-450": kind letter, the old_id of each category and the y of each built row.
QString describe(const QList<LevelStorageManager> &rows)
{
    QStringList parts;
    for (const auto &r : rows) {
        const auto kind = r.entry._levelObjType;
        QStringList ids;
        for (const auto &c : r.catInStorage)
            ids << QString::number(c->old_id);
        parts << QStringLiteral("%1[%2]@%3")
                     .arg(r.singleStorage ? QStringLiteral("single")
                          : kind == LevelObjType::Top ? QStringLiteral("T") : kind == LevelObjType::Middle ? QStringLiteral("M") : QStringLiteral("B"),
                          ids.join(u' '))
                     .arg(r.localPosition.y());
    }
    return parts.join(u' ');
}

QList<CategoryPtr> categories(int n)
{
    QList<CategoryPtr> out;
    for (int i = 1; i <= n; ++i) {
        auto c = std::make_shared<ZibClass::Category>();
        c->old_id = i;
        out << c;
    }
    return out;
}
}  // namespace

class TestRowPlan : public QObject {
    Q_OBJECT
private slots:
    void plan_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("randomCount");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("draws");
        QTest::addColumn<QList<int>>("ys");
        QTest::addColumn<int>("height");

        const QList<int> y2 = {-450, -880};
        const QList<int> y3 = {-450, -880, -1310};
        const QList<int> y4 = {-450, -880, -1310, -1850};
        const QList<int> y5 = {-450, -880, -1310, -1850, -2280};
        const QList<int> y6 = {-450, -880, -1310, -1850, -2280, -2710};
        for (int c : {1, 2}) {
            const QByteArray s = c == 1 ? " ones" : " twos";
            QTest::newRow("2" + s) << 2 << c << "T2" << 0 << QList<int>{-450} << 627;
            QTest::newRow("4" + s) << 4 << c << "T1 M2 B1" << 0 << y3 << 1641;
            QTest::newRow("5" + s) << 5 << c << "T1 M2 B2" << 0 << y3 << 1641;
        }
        QTest::newRow("3 ones") << 3 << 1 << "T1 M2" << 1 << y2 << 1134;
        // The Top row of two leaves one category: a Middle row of one tile.
        QTest::newRow("3 twos") << 3 << 2 << "T2 M1" << 1 << y2 << 1134;
        QTest::newRow("6 ones") << 6 << 1 << "T1 M2 B1 T2" << 1 << y4 << 2148;
        QTest::newRow("6 twos") << 6 << 2 << "T1 M2 B2 T1" << 1 << y4 << 2148;
        QTest::newRow("7 ones") << 7 << 1 << "T1 M2 B1 T1 M2" << 2 << y5 << 2655;
        QTest::newRow("7 twos") << 7 << 2 << "T1 M2 B2 T2" << 1 << y4 << 2148;
        QTest::newRow("8 ones") << 8 << 1 << "T1 M2 B1 T1 M2 B1" << 2 << y6 << 3162;
        QTest::newRow("8 twos") << 8 << 2 << "T1 M2 B2 T2 M1" << 2 << y5 << 2655;
        QTest::newRow("9 ones") << 9 << 1 << "T1 M2 B1 T1 M2 B2" << 2 << y6 << 3162;
        QTest::newRow("9 twos") << 9 << 2 << "T1 M2 B2 T2 M2" << 2 << y5 << 2655;
    }

    void plan()
    {
        QFETCH(int, n);
        QFETCH(int, randomCount);
        QFETCH(QString, expected);
        QFETCH(int, draws);
        QFETCH(QList<int>, ys);
        QFETCH(int, height);

        int drawn = 0;
        const auto plan = LevelGroup::PlanRows(n, [&] {
            ++drawn;
            return randomCount;
        });
        QCOMPARE(describe(plan), expected);
        QCOMPARE(drawn, draws);
        int tiles = 0;
        for (const auto &e : plan)
            tiles += e.storedCount;
        QCOMPARE(tiles, n);
        QCOMPARE(LevelGroup::RowPositions(plan), ys);
        QCOMPARE(LevelGroup::BlockHeight(int(plan.size())), height);
    }

    // Mixed draws: the counts are taken in the order the rows are planned.
    void mixedDraws()
    {
        QList<int> script = {2, 1};
        const auto plan = LevelGroup::PlanRows(9, [&] { return script.takeFirst(); });
        // Top 1, Middle 2, Bottom 2 (drawn), Top 1 (drawn), Middle 2, Bottom 1.
        QCOMPARE(describe(plan), QStringLiteral("T1 M2 B2 T1 M2 B1"));
        QVERIFY(script.isEmpty());
    }

    void blockFromCategories_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("randomCount");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("height");
        // One category: its own row template, not a Top row of one.
        QTest::newRow("1") << 1 << 1 << "single[1]@-400" << 680;
        QTest::newRow("2") << 2 << 1 << "T[1 2]@-450" << 627;
        QTest::newRow("3 ones") << 3 << 1 << "T[1]@-450 M[2 3]@-880" << 1134;
        QTest::newRow("3 twos") << 3 << 2 << "T[1 2]@-450 M[3]@-880" << 1134;
        QTest::newRow("4") << 4 << 2 << "T[1]@-450 M[2 3]@-880 B[4]@-1310" << 1641;
        QTest::newRow("7 twos") << 7 << 2 << "T[1]@-450 M[2 3]@-880 B[4 5]@-1310 T[6 7]@-1850" << 2148;
        QTest::newRow("none") << 0 << 1 << "" << 0;
    }
    void blockFromCategories()
    {
        QFETCH(int, n);
        QFETCH(int, randomCount);
        QFETCH(QString, rows);
        QFETCH(int, height);
        LevelGroup block;
        // Without a group text the title stays empty (and no term is read).
        block.InitLevelInsideGroup(QString(), categories(n), true, [&] { return randomCount; });
        QCOMPARE(describe(block.LevelStorageManagers), rows);
        QCOMPARE(block.blockHeight, height);
        QCOMPARE(block.LevelStorageManagers.size(), block._levelStoreges.size());
        QCOMPARE(block.groupTitle, QString());
        QVERIFY(block.canSelectAll);
    }

    // The decoration is for phones only.
    void decoratedOnPhones()
    {
        LevelGroup block;
        GameData::setIsTablet(true);
        block.InitLevelInsideGroup(QString(), categories(2), false, [] { return 1; });
        QVERIFY(!block.decorated);
        QVERIFY(!block.canSelectAll);
        GameData::setIsTablet(false);
        block.InitLevelInsideGroup(QString(), categories(2), false, [] { return 1; });
        QVERIFY(block.decorated);
    }

    void step_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("step");
        QTest::newRow("top-middle") << 0 << 1 << 430;
        QTest::newRow("top-top") << 0 << 0 << 330;
        QTest::newRow("top-bottom") << 0 << 2 << 330;
        QTest::newRow("middle-bottom") << 1 << 2 << 430;
        QTest::newRow("middle-top") << 1 << 0 << 330;
        QTest::newRow("middle-middle") << 1 << 1 << 330;
        QTest::newRow("bottom-top") << 2 << 0 << 540;
        QTest::newRow("bottom-middle") << 2 << 1 << 450;
        QTest::newRow("bottom-bottom") << 2 << 2 << 450;
    }

    void step()
    {
        QFETCH(int, kind);
        QFETCH(int, next);
        QFETCH(int, step);
        QCOMPARE(LevelGroup::RowStep(LevelObjType(kind), LevelObjType(next)), step);
        // Positions use the step of each pair of neighbours.
        const QList<LevelStorege> plan = {{LevelObjType(kind), 1}, {LevelObjType(next), 1}};
        QCOMPARE(LevelGroup::RowPositions(plan), (QList<int>{-450, -450 - step}));
    }
};

QTEST_APPLESS_MAIN(TestRowPlan)
#include "tst_row_plan.moc"
