// The clock, routines, tweens and panel-group fades, on the virtual clock.
#include "PanelGroup.h"
#include "Platform.h"
#include "Routine.h"
#include "Ui.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Options for a Platform whose time moves only when a test calls advance() or stepFrame(). Each
// test declares its QTemporaryDir before its Platform, so the Platform is destroyed first and the
// directory outlives it.
PlatformOptions virtualOptions(const QTemporaryDir &dir)
{
    PlatformOptions o;
    o.dataDir = dir.path();
    o.virtualClock = true;
    o.seed = 7;
    return o;
}

// A routine owner with a few waits, to see where it resumes.
class Stepper : public QObject {
public:
    QStringList log;
    routine::Task run()
    {
        log << "start";
        co_await routine::wait(this, 0.5);
        log << "after 0.5";
        co_await routine::nextFrame(this);
        log << "after frame";
        // The parent stays suspended until the child routine has finished, so "child done" is
        // logged before "after child".
        co_await child();
        log << "after child";
    }
    routine::Task child()
    {
        co_await routine::wait(this, 1.0);
        log << "child done";
    }
};
}  // namespace

// Each test builds its own Platform, so virtual time starts at zero and no call, tween or routine
// carries over from the test before.
class TestClock : public QObject {
    Q_OBJECT
private slots:
    void delayedCallsRunInDueOrder()
    {
        QTemporaryDir dir;
        Platform p(virtualOptions(dir));
        QStringList order;
        p.clock().callAfter(0.3, [&] { order << "b"; });
        p.clock().callAfter(0.1, [&] { order << "a"; });
        p.clock().callAfter(0.3, [&] { order << "c"; });  // same time: in the order given
        p.clock().advance(0.2);
        QCOMPARE(order, QStringList{"a"});
        p.clock().advance(0.1);
        QCOMPARE(order, (QStringList{"a", "b", "c"}));
        // QCOMPARE is fuzzy for doubles: 0.2 + 0.1 is not exactly 0.3 in binary, yet it matches
        // here.
        QCOMPARE(p.clock().now(), 0.3);
    }

    void cancelledAndOrphanedCallsDoNotRun()
    {
        QTemporaryDir dir;
        Platform p(virtualOptions(dir));
        int runs = 0;
        const auto id = p.clock().callAfter(0.1, [&] { ++runs; });
        p.clock().cancel(id);
        // The owner is the third argument of callAfter. Deleting it before the call is due has the
        // same effect as cancel(): the callback does not run and nothing stays pending.
        auto *owner = new QObject;
        p.clock().callAfter(0.1, [&] { ++runs; }, owner);
        delete owner;
        p.clock().advance(1.0);
        QCOMPARE(runs, 0);
        QVERIFY(!p.clock().hasPending());
    }

    void everyFrameSeesFrameTime()
    {
        QTemporaryDir dir;
        Platform p(virtualOptions(dir));
        double total = 0;
        int frames = 0;
        const auto id = p.clock().everyFrame([&](double dt) { total += dt; ++frames; });
        p.clock().advance(1.0);
        // One virtual second holds 60 frames, so each dt is about 1/60 s. The sum is compared with
        // a tolerance because adding 60 rounded steps need not give exactly 1.0.
        QCOMPARE(frames, 60);
        QVERIFY(qAbs(total - 1.0) < 1e-9);
        p.clock().cancel(id);
        p.clock().advance(1.0);
        QCOMPARE(frames, 60);
    }

    void realClockSleepsWhenNothingWaits()
    {
        QTemporaryDir dir;
        PlatformOptions o = virtualOptions(dir);
        o.virtualClock = false;
        Platform p(o);
        QVERIFY(!p.clock().hasPending());
        bool ran = false;
        p.clock().callAfter(0.05, [&] { ran = true; });
        // Real time passes only while the event loop runs, which this macro sees to; it ends as
        // soon as the 50 ms call has run, or fails after two seconds.
        QTRY_VERIFY_WITH_TIMEOUT(ran, 2000);
        // Nothing is left to wait for: the clock has no timer running.
        QVERIFY(!p.clock().hasPending());
        QVERIFY(!p.clock().awake());
        p.clock().everyFrame([](double) {});
        QVERIFY(p.clock().awake());
    }

    void routineResumesOnTheClock()
    {
        QTemporaryDir dir;
        Platform p(virtualOptions(dir));
        Stepper s;
        // launch() runs the routine at once up to its first wait, so "start" is in the log before
        // the clock has moved.
        routine::launch(s.run());
        QCOMPARE(s.log, QStringList{"start"});
        p.clock().advance(0.49);
        QCOMPARE(s.log, QStringList{"start"});
        // 0.49 + 0.02 = 0.51 s passes the 0.5 s wait, but the frame awaited next has not come yet,
        // so "after 0.5" is still the last entry.
        p.clock().advance(0.02);
        QCOMPARE(s.log.last(), QStringLiteral("after 0.5"));
        p.clock().stepFrame();
        QCOMPARE(s.log.last(), QStringLiteral("after frame"));
        // The child's one-second wait began in the frame just stepped. This advance completes it,
        // and the parent resumes within the same advance.
        p.clock().advance(1.0);
        QCOMPARE(s.log, (QStringList{"start", "after 0.5", "after frame", "child done", "after child"}));
    }

    void routineOfRemovedOwnerNeverResumes_data()
    {
        QTest::addColumn<double>("removeAt");
        QTest::addColumn<int>("entries");
        QTest::newRow("during the first wait") << 0.2 << 1;
        // At 1.0 s the log holds "start", "after 0.5" and "after frame"; the child's own wait
        // would end only at about 1.5 s.
        QTest::newRow("during the awaited child routine") << 1.0 << 3;
    }
    void routineOfRemovedOwnerNeverResumes()
    {
        QFETCH(double, removeAt);
        QFETCH(int, entries);
        QTemporaryDir dir;
        Platform p(virtualOptions(dir));
        auto *s = new Stepper;
        QStringList *log = &s->log;
        QStringList seen;
        routine::launch(s->run());
        p.clock().advance(removeAt);
        // The log lives inside the Stepper, so it is copied while the owner exists; the pointer
        // dangles after the delete below.
        seen = *log;
        QCOMPARE(seen.size(), entries);
        delete s;  // the owner goes away while the routine waits
        p.clock().advance(5.0);
        QVERIFY(!p.clock().hasPending());
    }

    void routineOfObjectMarkedRemovedStops()
    {
        QTemporaryDir dir;
        Platform p(virtualOptions(dir));
        Stepper s;
        routine::launch(s.run());
        // The object itself stays alive, unlike in the test above, so its log can be read
        // afterwards. Five seconds is well beyond the roughly 1.5 s the whole routine would take.
        ui::markRemoved(&s);
        p.clock().advance(5.0);
        QCOMPARE(s.log, QStringList{"start"});
    }

    void numberTweenRunsLinearlyAndCompletesOnce()
    {
        QTemporaryDir dir;
        Platform p(virtualOptions(dir));
        QObject owner;
        QList<double> values;
        int done = 0;
        // Runs from 0 to 100 in 1.5 s after a delay of 0.3 s, so it ends at 1.8 s. One frame moves
        // the value by 100 / (1.5 * 60), about 1.11.
        p.tweens().number(&owner, 0, 100, 1.5, [&](double v) { values << v; }, [&] { ++done; }, 0.3);
        p.clock().advance(0.3);
        // At most the first frame's step of the run has happened.
        QVERIFY(std::all_of(values.begin(), values.end(), [](double v) { return v < 100.0 / 90 + 1e-6; }));
        // Now at 1.05 s, which is 0.75 s into the run and half of it, hence 50. The margin of 1.5
        // allows for one frame's step.
        p.clock().advance(0.75);
        QVERIFY(qAbs(values.last() - 50.0) < 1.5);
        p.clock().advance(1.0);
        QCOMPARE(values.last(), 100.0);
        QCOMPARE(done, 1);
        QVERIFY(std::is_sorted(values.begin(), values.end()));
    }

    void panelFades_data()
    {
        QTest::addColumn<bool>("fadeIn");
        QTest::newRow("fade in") << true;
        QTest::newRow("fade out") << false;
    }
    void panelFades()
    {
        QFETCH(bool, fadeIn);
        QTemporaryDir dir;
        Platform p(virtualOptions(dir));
        PanelGroup panel;
        if (fadeIn)
            panel.hideAtOnce();
        else
            panel.showAtOnce();
        // The flags start opposite to what the fade leads to: off before a fade-in, on before a
        // fade-out. They switch only when the fade completes.
        const bool before = !fadeIn;
        fadeIn ? panel.fadeIn(0.1) : panel.fadeOut(0.1);
        p.clock().advance(0.05);
        // Halfway: the opacity moves, the flags keep their old state.
        QVERIFY(panel.opacity() > 0.2 && panel.opacity() < 0.8);
        QCOMPARE(panel.interactive(), before);
        QCOMPARE(panel.catchesTouches(), before);
        p.clock().advance(0.06);
        QCOMPARE(panel.opacity(), fadeIn ? 1.0 : 0.0);
        QCOMPARE(panel.interactive(), fadeIn);
        QCOMPARE(panel.catchesTouches(), fadeIn);
    }

    void hiddenAtOnceStopsARunningFade()
    {
        QTemporaryDir dir;
        Platform p(virtualOptions(dir));
        PanelGroup panel;
        panel.hideAtOnce();
        panel.fadeIn(0.1);
        p.clock().advance(0.05);
        // Hiding has to end the running tween as well as set the opacity, or the next frames would
        // raise the opacity again.
        panel.hideAtOnce();
        QCOMPARE(panel.opacity(), 0.0);
        QVERIFY(!panel.interactive());
        QVERIFY(!panel.catchesTouches());
        p.clock().advance(0.2);  // the stopped fade-in never sets the flags
        QCOMPARE(panel.opacity(), 0.0);
        QVERIFY(!panel.interactive());
    }
};

// Runs on a QCoreApplication, so no display is needed; the panel groups here are used without a
// window.
QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
