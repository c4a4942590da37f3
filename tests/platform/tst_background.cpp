// Background work awaited from routines: the work runs on a worker thread, the
// routine resumes on the UI thread, or unwinds when its owner went meanwhile.
#include "BackgroundWork.h"
#include "Platform.h"
#include "Routine.h"
#include "Ui.h"

#include <QGuiApplication>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {
PlatformOptions virtualOptions(const QTemporaryDir &dir)
{
    PlatformOptions o;
    o.dataDir = dir.path();
    o.virtualClock = true;
    return o;
}

// Awaits one piece of work and notes the threads it ran on. The work itself
// holds nothing of its owner, which may go while it runs.
class Waiter : public QObject {
public:
    QStringList log;
    std::shared_ptr<std::atomic<QThread *>> workThread = std::make_shared<std::atomic<QThread *>>(nullptr);
    QThread *resumedOn = nullptr;
    QSemaphore *gate = nullptr;  // when set, the work waits for one release

    routine::Task run(bool fail)
    {
        log << "start";
        try {
            const int value = co_await Platform::current().background().run(this, work(fail));
            log << QLatin1String("got ") + QString::number(value);
        } catch (const std::runtime_error &e) {
            log << QString::fromUtf8(e.what());
        }
        resumedOn = QThread::currentThread();
    }

private:
    std::function<int()> work(bool fail)
    {
        return [thread = workThread, gate = gate, fail] {
            *thread = QThread::currentThread();
            if (gate)
                gate->acquire();
            if (fail)
                throw std::runtime_error("the work failed");
            return 42;
        };
    }
};
}  // namespace

class TestBackground : public QObject {
    Q_OBJECT
private slots:
    void workRunsOffTheUiThreadAndHandsBackOnIt_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("a value") << false << "got 42";
        QTest::newRow("an exception, thrown again in the routine") << true << "the work failed";
    }
    void workRunsOffTheUiThreadAndHandsBackOnIt()
    {
        QFETCH(bool, fail);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        Platform p(virtualOptions(dir));
        QSemaphore gate;
        Waiter w;
        w.gate = &gate;
        routine::launch(w.run(fail));
        // Started, not done: the routine waits and the UI thread goes on.
        QCOMPARE(p.background().inFlight(), 1);
        QCOMPARE(w.log, QStringList{"start"});
        gate.release();
        QTRY_COMPARE_WITH_TIMEOUT(p.background().inFlight(), 0, 20000);
        QCOMPARE(w.log, (QStringList{"start", outcome}));
        QVERIFY(*w.workThread && *w.workThread != QThread::currentThread());
        QCOMPARE(w.resumedOn, QThread::currentThread());
    }

    void routineOfRemovedOwnerDoesNotResume_data()
    {
        QTest::addColumn<bool>("deleteOwner");
        QTest::newRow("owner deleted") << true;
        QTest::newRow("owner removed from its screen") << false;
    }
    void routineOfRemovedOwnerDoesNotResume()
    {
        QFETCH(bool, deleteOwner);
        QTemporaryDir dir;
        Platform p(virtualOptions(dir));
        QSemaphore gate;
        auto *w = new Waiter;
        w->gate = &gate;
        QStringList seen;
        routine::launch(w->run(false));
        if (deleteOwner) {
            // What the owner had logged when it went; a resumption into it
            // after this would write into freed memory (the sanitizer run sees it).
            seen = w->log;
            delete w;
        } else {
            ui::markRemoved(w);
        }
        gate.release();
        QTRY_COMPARE_WITH_TIMEOUT(p.background().inFlight(), 0, 20000);
        if (!deleteOwner) {
            seen = w->log;
            QCOMPARE(w->resumedOn, nullptr);
            delete w;
        }
        QCOMPARE(seen, QStringList{"start"});
    }
};

QTEST_MAIN(TestBackground)
#include "tst_background.moc"
