// The review transaction on MariaDB against a second connection that holds
// rows it needs: the count rows are locked in ascending id order, and a
// transaction the server refuses as a deadlock runs again and is stored.

#include "ServicesDatabase.h"
#include "StoreLocation.h"
#include "TestStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QScopeGuard>
#include <QThread>

#include <memory>

using namespace VelmoServices;

namespace {

// Below the highest id of a batch, so that the order of the locks shows.
constexpr qint64 kHighest = 5000;
QList<qint64> lowerIds()
{
    QList<qint64> ids;
    for (qint64 id = 4001; id <= 4020; ++id)
        ids.append(id);
    return ids;
}

QList<ReviewRecord> reviewsOf(const QList<qint64> &ids)
{
    QList<ReviewRecord> reviews;
    for (qint64 id : ids)
        reviews.append({id, true, QStringLiteral("2027-01-01T00:00:00.000Z")});
    return reviews;
}

// Stores reviews on a thread of its own, as the review writer does, with a
// connection opened in that thread.
class BackgroundStore
{
public:
    BackgroundStore(const StoreLocation &location, const QList<ReviewRecord> &reviews)
    {
        m_thread.reset(QThread::create([this, location, reviews] {
            ServicesDatabase database;
            if (!database.open(location, &m_error, ServicesDatabase::Purpose::ReviewWriter))
                return;
            m_stored = database.addReviews(reviews, countIncrements(reviews));
            if (!m_stored)
                m_error = database.lastError();
        }));
        m_thread->start();
    }
    ~BackgroundStore() { m_thread->wait(); }
    bool finish() { return m_thread->wait(30000); }
    bool stored() const { return m_stored; }
    QString error() const { return m_error; }

private:
    std::unique_ptr<QThread> m_thread;
    bool m_stored = false;
    QString m_error;
};

} // namespace

class TestReviewTransactions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void countRowsAreLockedInIdOrder();
    void deadlockedTransactionRunsAgain();

private:
    QSqlDatabase connection(const QString &name);
    // Whether another connection holds the row's lock at this moment.
    bool isLocked(qint64 id);
    qint64 great(qint64 id);

    std::unique_ptr<TestStore> m_store;
    StoreLocation m_location;
};

void TestReviewTransactions::init()
{
    const QString skip = TestStore::skipReason(QStringLiteral("MariaDB"));
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    m_store = std::make_unique<TestStore>(QStringLiteral("MariaDB"));
    QVERIFY2(m_store->isValid(), qPrintable(m_store->errorString()));
    qputenv(StoreLocation::kPasswordVariable, TestStore::password().toUtf8());
    QString error;
    const auto location = StoreLocation::parse(m_store->address(), &error);
    QVERIFY2(location, qPrintable(error));
    m_location = *location;
    // Every count row exists before the test holds any of them.
    ServicesDatabase setup;
    QVERIFY2(setup.open(m_location, &error, ServicesDatabase::Purpose::ReviewWriter) && setup.prepareTables(&error),
             qPrintable(error));
    const auto reviews = reviewsOf(lowerIds() + QList<qint64>{kHighest});
    QVERIFY2(setup.addReviews(reviews, countIncrements(reviews)), qPrintable(setup.lastError()));
}

void TestReviewTransactions::cleanup()
{
    for (const QString &name : {QStringLiteral("holder"), QStringLiteral("probe"), QStringLiteral("reader")}) {
        if (QSqlDatabase::contains(name)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
    m_store.reset();
}

QSqlDatabase TestReviewTransactions::connection(const QString &name)
{
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.setHostName(m_location.nodes.first().host);
    db.setPort(m_location.nodes.first().port);
    db.setUserName(m_location.user);
    db.setPassword(m_location.password);
    db.setDatabaseName(m_location.name);
    if (!db.isOpen())
        db.open();
    return db;
}

bool TestReviewTransactions::isLocked(qint64 id)
{
    QSqlQuery q(connection(QStringLiteral("probe")));
    return !q.exec(QStringLiteral("SELECT great FROM review_counts WHERE challenge_id = %1 FOR UPDATE NOWAIT").arg(id));
}

qint64 TestReviewTransactions::great(qint64 id)
{
    QSqlQuery q(connection(QStringLiteral("reader")));
    if (!q.exec(QStringLiteral("SELECT great FROM review_counts WHERE challenge_id = %1").arg(id)) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

void TestReviewTransactions::countRowsAreLockedInIdOrder()
{
    // The highest row is held; a batch listing it first still takes every
    // lower row before it waits for the highest.
    QSqlDatabase holder = connection(QStringLiteral("holder"));
    QVERIFY2(holder.isOpen(), qPrintable(holder.lastError().text()));
    QVERIFY(holder.transaction());
    QSqlQuery hold(holder);
    QVERIFY2(hold.exec(QStringLiteral("SELECT great FROM review_counts WHERE challenge_id = %1 FOR UPDATE").arg(kHighest)),
             qPrintable(hold.lastError().text()));

    BackgroundStore store(m_location, reviewsOf(QList<qint64>{kHighest} + lowerIds()));
    auto release = qScopeGuard([&] { holder.rollback(); }); // before the store is waited for
    const QList<qint64> lower = lowerIds();
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(lower.cbegin(), lower.cend(), [this](qint64 id) { return isLocked(id); }),
                             10000);
    QVERIFY(holder.rollback());
    QVERIFY(store.finish());
    QVERIFY2(store.stored(), qPrintable(store.error()));
    QCOMPARE(great(kHighest), 2);
    QCOMPARE(great(lower.first()), 2);
}

void TestReviewTransactions::deadlockedTransactionRunsAgain()
{
    // The holder takes the highest row, waits for the batch to hold the
    // lower ones and then asks for one of them: a deadlock. The holder has
    // written more rows, so the server rolls the batch back; it runs again
    // once the holder is done, and is stored once.
    QSqlDatabase holder = connection(QStringLiteral("holder"));
    QVERIFY2(holder.isOpen(), qPrintable(holder.lastError().text()));
    QVERIFY(holder.transaction());
    QSqlQuery hold(holder);
    QStringList rows;
    for (int i = 0; i < 500; ++i)
        rows.append(QStringLiteral("(1, 'bad', 'held')"));
    QVERIFY2(hold.exec(QStringLiteral("INSERT INTO reviews (challenge_id, verdict, created_at) VALUES ") + rows.join(u',')),
             qPrintable(hold.lastError().text()));
    QVERIFY2(hold.exec(QStringLiteral("SELECT great FROM review_counts WHERE challenge_id = %1 FOR UPDATE").arg(kHighest)),
             qPrintable(hold.lastError().text()));

    BackgroundStore store(m_location, reviewsOf(lowerIds() + QList<qint64>{kHighest}));
    auto release = qScopeGuard([&] { holder.rollback(); });
    const qint64 first = lowerIds().first();
    QTRY_VERIFY_WITH_TIMEOUT(isLocked(first), 10000);
    // Waits until the server has chosen the batch as the deadlock's victim.
    QVERIFY2(hold.exec(QStringLiteral("SELECT great FROM review_counts WHERE challenge_id = %1 FOR UPDATE").arg(first)),
             qPrintable(hold.lastError().text()));
    QVERIFY(holder.rollback());
    QVERIFY(store.finish());
    QVERIFY2(store.stored(), qPrintable(store.error()));
    QCOMPARE(great(kHighest), 2);
    QCOMPARE(great(first), 2);
}

QTEST_GUILESS_MAIN(TestReviewTransactions)
#include "tst_review_transactions.moc"
