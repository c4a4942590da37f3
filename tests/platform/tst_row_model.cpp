// Lists as models: a RowList names its roles after the row's fields in
// declared order, reads each from its row, and tells views exactly what
// changed; a Repeater with required properties shows the rows and follows
// every change. QAbstractItemModelTester checks the model's contract
// throughout.
#include "GameHarness.h"
#include "RowModel.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {
struct Fruit {
    QString name;
    int count = 0;
    static auto roles()
    {
        return std::tuple{RowModel::role("name", &Fruit::name), RowModel::role("count", &Fruit::count),
                          RowModel::role("label", [](const Fruit &f) { return QStringLiteral("%1 × %2").arg(f.count).arg(f.name); })};
    }
};
class FruitList : public RowList<Fruit> {
public:
    using RowList<Fruit>::RowList;
};

QVariant roleOf(const FruitList &list, int row, const QByteArray &role)
{
    return list.data(list.index(row), list.roleNames().key(role));
}
}  // namespace

class TestRowModel : public QObject {
    Q_OBJECT
private slots:
    void rolesAreTheRowsFieldsInOrder()
    {
        FruitList list;
        const auto names = list.roleNames();
        QCOMPARE(names.value(FruitList::FirstRole), QByteArray("name"));
        QCOMPARE(names.value(FruitList::FirstRole + 1), QByteArray("count"));
        QCOMPARE(names.value(FruitList::FirstRole + 2), QByteArray("label"));
        QCOMPARE(names.size(), 3);
        list.setRows({{"apple", 3}, {"pear", 1}});
        QCOMPARE(roleOf(list, 1, "name").toString(), QStringLiteral("pear"));
        QCOMPARE(roleOf(list, 0, "count").toInt(), 3);
        QCOMPARE(roleOf(list, 0, "label").toString(), QStringLiteral("3 × apple"));
        QVERIFY(!list.data(list.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!list.data(list.index(2), FruitList::FirstRole).isValid());
    }

    // Every change goes through the model's signals in the shape the tester
    // demands; an update names its row alone, an insert and a removal their place.
    void changesAreToldExactly()
    {
        FruitList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        list.setRows({{"apple", 3}, {"pear", 1}});
        list.append({"plum", 7});
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 2);
        list.update(1, [](Fruit &f) { f.count = 5; });
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), 1);
        QCOMPARE(roleOf(list, 1, "label").toString(), QStringLiteral("5 × pear"));
        list.removeAt(0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 0);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).name, QStringLiteral("pear"));
        // Rows that do not exist change nothing.
        list.removeAt(5);
        list.update(-1, [](Fruit &f) { f.count = 0; });
        QCOMPARE(removed.count(), 1);
        QCOMPARE(changed.count(), 1);
        list.setRows({});
        QCOMPARE(list.rowCount(), 0);
    }

    // A Repeater's delegates read the roles as required properties and
    // follow the rows; a delegate of a row that stays is kept.
    void aRepeaterShowsTheRows()
    {
        QQmlEngine engine;
        FruitList list;
        list.setRows({{"apple", 3}, {"pear", 1}});
        QQmlComponent c(&engine);
        c.setData("import QtQuick\n"
                  "Item {\n"
                  "    required property var fruits\n"
                  "    Repeater {\n"
                  "        model: parent.fruits\n"
                  "        delegate: Item { required property string name; required property string label; objectName: label }\n"
                  "    }\n"
                  "}\n",
                  QUrl());
        std::unique_ptr<QObject> root(c.createWithInitialProperties({{"fruits", QVariant::fromValue(static_cast<QObject *>(&list))}}));
        QVERIFY2(root, qPrintable(c.errorString()));
        auto labels = [&] {
            QStringList out;
            for (QQuickItem *child : qobject_cast<QQuickItem *>(root.get())->childItems())
                if (!child->objectName().isEmpty())
                    out << child->objectName();
            return out;
        };
        QCOMPARE(labels(), (QStringList{"3 × apple", "1 × pear"}));
        QQuickItem *pear = qobject_cast<QQuickItem *>(root.get())->childItems().at(1);
        QPointer<QQuickItem> kept(pear);
        list.update(1, [](Fruit &f) { f.count = 2; });
        list.append({"plum", 7});
        QCOMPARE(labels(), (QStringList{"3 × apple", "2 × pear", "7 × plum"}));
        QVERIFY(kept);
        list.removeAt(0);
        QCOMPARE(labels(), (QStringList{"2 × pear", "7 × plum"}));
        QVERIFY(kept);
    }
};

VELMO_TEST_MAIN(TestRowModel)
#include "tst_row_model.moc"
