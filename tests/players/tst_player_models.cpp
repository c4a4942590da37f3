// The player list's rows and the avatar picker's cells as models, driven
// through the real screen: every role says what the row or cell shows, and
// every change reaches the views as exactly that change (an insert, a
// removal after the fade, the roles of one row), which
// QAbstractItemModelTester checks throughout.
#include "PlayerAvatarPanelManager.h"
#include "PlayersFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace players_test;

namespace {
QVariant roleOf(const QAbstractItemModel &model, int row, const QByteArray &role)
{
    return model.data(model.index(row, 0), model.roleNames().key(role, -1));
}

// The rows named by the dataChanged signals caught, each once, in order.
QList<int> changedRows(const QSignalSpy &spy)
{
    QList<int> out;
    for (const auto &args : spy) {
        const int first = args.at(0).value<QModelIndex>().row(), last = args.at(1).value<QModelIndex>().row();
        for (int r = first; r <= last; ++r)
            if (!out.contains(r))
                out << r;
    }
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

class TestPlayerModels : public QObject {
    Q_OBJECT

private slots:
    void rowsFollowEveryChange();
    void cellsFollowTheMark();
};

void TestPlayerModels::rowsFollowEveryChange()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W", 0), player("Bob", "", 1)}});
    PlayerRows &rows = *s.screen()->rows();
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<QByteArray> roles = rows.roleNames().values();
    for (const char *role : {"entry", "strname", "gender", "genderSign", "iavatar", "avatarSprite", "avatarBgColor",
                             "partner", "hasBeenDelete"})
        QVERIFY2(roles.contains(role), role);
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(roleOf(rows, 0, "strname").toString(), QStringLiteral("Ann"));
    QCOMPARE(roleOf(rows, 1, "gender").toString(), QString());
    QCOMPARE(roleOf(rows, 1, "iavatar").toInt(), 1);
    QCOMPARE(roleOf(rows, 1, "avatarSprite").toUrl(), QUrl(GameData::AvatarList()->at(1)->avatarSprite.source));
    QCOMPARE(roleOf(rows, 1, "avatarBgColor").value<QColor>(), avatarColours()[1]);

    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QVERIFY(s.h.press("Add player"));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 2);
    QCOMPARE(roleOf(rows, 2, "strname").toString(), QString());
    QVERIFY(s.h.type("Name of new player", "Cy"));
    QCOMPARE(changedRows(changed), QList<int>{2});
    QCOMPARE(roleOf(rows, 2, "strname").toString(), QStringLiteral("Cy"));

    changed.clear();
    QVERIFY(s.h.press("Gender of Bob: not chosen"));
    QCOMPARE(changedRows(changed), QList<int>{1});
    QCOMPARE(roleOf(rows, 1, "gender").toString(), QStringLiteral("W"));
    QCOMPARE(roleOf(rows, 1, "genderSign").toString(), QStringLiteral("W"));

    changed.clear();
    QVERIFY(s.h.press("Avatar of Ann"));
    s.h.step(0.25);
    QVERIFY(s.h.press("Avatar 4"));
    QVERIFY(s.h.press("Choose"));
    QCOMPARE(changedRows(changed), QList<int>{0});
    QCOMPARE(roleOf(rows, 0, "iavatar").toInt(), 3);
    QCOMPARE(roleOf(rows, 0, "avatarBgColor").value<QColor>(), avatarColours()[3]);
    s.h.step(0.25);

    // A couple changes both rows.
    QVERIFY(s.openPartners("Ann", "none"));
    QVERIFY(s.pressIn(s.partnerPanel(), "Cy"));
    s.h.step(0.25);
    QCOMPARE(roleOf(rows, 0, "partner").toString(), QStringLiteral("Cy"));
    QCOMPARE(roleOf(rows, 2, "partner").toString(), QStringLiteral("Ann"));
    QCOMPARE(roleOf(rows, 1, "partner").toString(), QString());

    // A deleted row says so at once and leaves the model when its fade ends.
    QVERIFY(s.h.press("Delete Bob"));
    QVERIFY(roleOf(rows, 1, "hasBeenDelete").toBool());
    QCOMPARE(rows.rowCount(), 3);
    s.h.step(0.12);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().at(1).toInt(), 1);
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(roleOf(rows, 1, "strname").toString(), QStringLiteral("Cy"));

    // The canvas over the game starts again from the list in memory.
    s.screen()->OpenInGame();
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(roleOf(rows, 0, "strname").toString(), QStringLiteral("Ann"));
    QCOMPARE(roleOf(rows, 1, "partner").toString(), QStringLiteral("Ann"));
}

void TestPlayerModels::cellsFollowTheMark()
{
    PlayersScreen s({QList<PlayerPtr>{player("Ann", "W", 3)}});
    auto *picker = PlayerAvatarPanelManager::Instance.data();
    QVERIFY(picker);
    AvatarCells &cells = *picker->cells();
    QAbstractItemModelTester tester(&cells, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(cells.rowCount(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(roleOf(cells, i, "avatarIndex").toInt(), i);
        QCOMPARE(roleOf(cells, i, "avatarSprite").toUrl(), QUrl(GameData::AvatarList()->at(i)->avatarSprite.source));
        QCOMPARE(roleOf(cells, i, "avatarBgColor").value<QColor>(), avatarColours()[i]);
        QVERIFY(!roleOf(cells, i, "isSelected").toBool());
    }
    QSignalSpy changed(&cells, &QAbstractItemModel::dataChanged);
    QVERIFY(s.h.press("Avatar of Ann"));
    s.h.step(0.25);
    QCOMPARE(changedRows(changed), QList<int>{3});
    QVERIFY(roleOf(cells, 3, "isSelected").toBool());
    // Marking another cell changes the two cells alone.
    changed.clear();
    QVERIFY(s.h.press("Avatar 6"));
    QCOMPARE(changedRows(changed), (QList<int>{3, 5}));
    QVERIFY(roleOf(cells, 5, "isSelected").toBool());
    QVERIFY(!roleOf(cells, 3, "isSelected").toBool());
}

VELMO_TEST_MAIN(TestPlayerModels)
#include "tst_player_models.moc"
