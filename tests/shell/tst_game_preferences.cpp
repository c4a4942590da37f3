// The typed preferences that screens show: each reads and writes its key of
// the store exactly as the store keeps it, and every instance tells of a
// change whoever wrote the key, so controls bound to it on any screen agree.
#include "GameHarness.h"
#include "GamePreferences.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {
// The store's file as it is on disk.
QJsonObject storedFile(GameHarness &h)
{
    QFile f(h.platform().preferences().filePath());
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}
}  // namespace

class TestGamePreferences : public QObject {
    Q_OBJECT
private slots:
    // Only 1 is on, absent counts as on; a switch stores 1 or 0 as a number.
    void soundOnFromTheStoredValue_data()
    {
        QTest::addColumn<QVariant>("stored");  // invalid: absent
        QTest::addColumn<bool>("on");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("2") << QVariant(2) << false;
        QTest::newRow("a text") << QVariant(QStringLiteral("1")) << false;
    }
    void soundOnFromTheStoredValue()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, on);
        GameHarness h;
        auto &store = h.platform().preferences();
        if (stored.typeId() == QMetaType::Int)
            store.setInt(QStringLiteral("zibsoundon"), stored.toInt());
        else if (stored.isValid())
            store.setString(QStringLiteral("zibsoundon"), stored.toString());
        GamePreferences preferences;
        QCOMPARE(preferences.soundOn(), on);
        QCOMPARE(preferences.soundStored(), stored.isValid());
        preferences.setSoundOn(!on);
        QCOMPARE(storedFile(h).value(QStringLiteral("zibsoundon")), QJsonValue(on ? 0 : 1));
        QCOMPARE(preferences.soundOn(), !on);
    }

    // Every instance tells of a change of its key, whoever wrote it; the same
    // value again, or another key, tells nothing.
    void everyInstanceFollowsEveryWriter_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("sound") << "zibsoundon" << QByteArray("soundOn") << QVariant(0);
        QTest::newRow("warning date") << "dateLastWaring" << QByteArray("dateLastWaring") << QVariant("2026-12-23");
        QTest::newRow("tip date") << "dateLastTips" << QByteArray("dateLastTips") << QVariant("2026-12-24");
    }
    void everyInstanceFollowsEveryWriter()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        GameHarness::Options o;
        o.dailyPromptsSeen = false;
        GameHarness h(o);
        GamePreferences one, two;
        const QMetaProperty p = one.metaObject()->property(one.metaObject()->indexOfProperty(property));
        QVERIFY(p.isValid());
        QSignalSpy first(&one, p.notifySignal());
        QSignalSpy second(&two, p.notifySignal());
        auto &store = h.platform().preferences();
        auto write = [&] {
            if (value.typeId() == QMetaType::Int)
                store.setInt(key, value.toInt());
            else
                store.setString(key, value.toString());
        };
        write();
        QCOMPARE(first.count(), 1);
        QCOMPARE(second.count(), 1);
        QCOMPARE(p.read(&two), value.typeId() == QMetaType::Int ? QVariant(value.toInt() == 1) : value);
        write();
        store.setInt(QStringLiteral("showratedare"), 1);
        QCOMPARE(first.count(), 1);
        // A write through the typed property reaches the store and the others.
        if (value.typeId() != QMetaType::Int) {
            QVERIFY(p.write(&one, QStringLiteral("2027-01-01")));
            QCOMPARE(store.getString(key), QStringLiteral("2027-01-01"));
            QCOMPARE(storedFile(h).value(key).toString(), QStringLiteral("2027-01-01"));
            QCOMPARE(second.count(), 2);
        }
    }
};

VELMO_TEST_MAIN(TestGamePreferences)
#include "tst_game_preferences.moc"
