// The sound switch on the player list and the game screen: its state from the
// stored "zibsoundon", what a press stores, the audio sources it mutes, the
// sounds the game asks for while on and none while off, two switches on one
// screen agreeing, taps on the transparent corners of its badge passing, and
// a device output without any audio device staying silent.
#include "AudioSource.h"
#include "ContentPanelManager.h"
#include "GameplayManager.h"
#include "PlayerScreenManager.h"
#include "SoundFixture.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QQuickWindow>
#include <QTest>

using namespace soundfixture;

namespace {
const QString kPlayers = QStringLiteral("Player_New");
const QString kGameplay = QStringLiteral("Gameplay");
constexpr int kAbsent = -1;

// The switch shows `on` everywhere a person or a screen reader meets it, and
// its sources are muted exactly when it is off.
void verifyState(managesound *s, bool on)
{
    QVERIFY(s);
    QCOMPARE(s->sound(), on);
    QVERIFY2(s->picture().toString().endsWith(on ? QLatin1String("SoundOn.svg") : QLatin1String("SoundOff.svg")),
             qPrintable(s->picture().toString()));
    QCOMPARE(accessible(switchControl(s), "checked").toBool(), on);
    QVERIFY(!s->objsound.isEmpty());
    for (AudioSource *source : std::as_const(s->objsound))
        QCOMPARE(source->muted(), !on);
}
// The switch of the player canvas over the game (not the one of the game's top bar).
managesound *switchOfTheCanvas(GameHarness &h)
{
    for (auto *s : liveSwitches(h))
        for (QQuickItem *i = s; i; i = i->parentItem())
            if (qobject_cast<PlayerScreenManager *>(i))
                return GameHarness::shown(s) ? s : nullptr;
    return nullptr;
}
}  // namespace

class TestSoundSwitch : public QObject {
    Q_OBJECT
private slots:
    void stateFromTheStoredValue_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("startsOn");
        QTest::addColumn<int>("storedAtStart");
        QTest::addColumn<int>("afterOnePress");
        QTest::addColumn<int>("afterTwoPresses");
        for (const QString &screen : {kPlayers, kGameplay}) {
            const QByteArray s = screen.toLatin1();
            QTest::newRow(s + ": first start") << screen << kAbsent << true << 1 << 0 << 1;
            QTest::newRow(s + ": stored on") << screen << 1 << true << 1 << 0 << 1;
            QTest::newRow(s + ": stored off") << screen << 0 << false << 0 << 1 << 0;
            QTest::newRow(s + ": stored 2 counts as off") << screen << 2 << false << 2 << 1 << 0;
        }
    }
    void stateFromTheStoredValue()
    {
        QFETCH(QString, screen);
        QFETCH(int, stored);
        QFETCH(bool, startsOn);
        QFETCH(int, storedAtStart);
        QFETCH(int, afterOnePress);
        QFETCH(int, afterTwoPresses);
        auto h = harness();
        auto &prefs = h->platform().preferences();
        if (stored != kAbsent)
            prefs.setInt(managesound::SoundKey, stored);
        QVERIFY(h->open(screen));
        h->step(0.3);
        const auto switches = liveSwitches(*h);
        QVERIFY(!switches.isEmpty());
        for (auto *s : switches)
            verifyState(s, startsOn);
        QCOMPARE(prefs.getInt(managesound::SoundKey), storedAtStart);
        // The game's first turn sounds only when the switch is on: the switch
        // has muted its sources before the turn starts.
        QCOMPARE(h->platform().sound().played(),
                 screen == kGameplay && startsOn ? QStringList{"turn"} : QStringList{});

        const QString name = term(*h, "Sound/switch");
        // Every switch of the screen (on the game screen also the one of the
        // player canvas over it) follows the press.
        QVERIFY(h->press(name));
        QCOMPARE(prefs.getInt(managesound::SoundKey), afterOnePress);
        for (auto *s : switches)
            verifyState(s, afterOnePress == 1);
        QVERIFY(h->press(name));
        QCOMPARE(prefs.getInt(managesound::SoundKey), afterTwoPresses);
        for (auto *s : switches)
            verifyState(s, afterTwoPresses == 1);
    }

    // The game asks for the sound of each moment while the switch is on and
    // plays nothing at all while it is off.
    void gameSoundsWhileOnNoneWhileOff()
    {
        auto h = harness();
        auto &sound = h->platform().sound();
        QVERIFY(h->open(kGameplay));
        h->step(0.3);
        QCOMPARE(sound.played(), QStringList{"turn"});

        QVERIFY(h->press(term(*h, "left zib")));  // truth, in English
        h->step(0.3);
        QVERIFY(h->press(term(*h, "Gameplay/like")));
        h->step(ContentPanelManager::AcknowledgeSeconds + 0.1);  // the vote shows first
        QVERIFY(h->press(term(*h, "right zib")));  // dare
        h->step(0.3);
        QVERIFY(h->press(term(*h, "Gameplay/dislike")));
        h->step(ContentPanelManager::AcknowledgeSeconds + 0.1);  // the vote shows first
        QVERIFY(h->press(term(*h, "left zib")));
        h->step(0.3);
        QVERIFY(h->press(term(*h, "Gameplay/done")));
        h->step(0.3);
        QCOMPARE(sound.played(), (QStringList{"turn", "truth", "like", "turn", "dare", "dislike", "turn", "truth", "tap", "turn"}));

        sound.clearPlayed();
        QVERIFY(h->press(term(*h, "Sound/switch")));
        QVERIFY(h->press(term(*h, "right zib")));
        h->step(0.3);
        QVERIFY(h->press(term(*h, "Gameplay/like")));
        h->step(ContentPanelManager::AcknowledgeSeconds + 0.1);  // the vote shows first
        QVERIFY(h->press(term(*h, "Gameplay/add players")));
        h->step(0.3);
        QCOMPARE(sound.played(), QStringList{});

        // On again, on the player canvas over the game: its buttons tap as well.
        QVERIFY(h->pressItem(switchControl(switchOfTheCanvas(*h))));
        QVERIFY(h->press(term(*h, "Player/play")));
        h->step(0.3);
        QVERIFY2(sound.played().startsWith(QStringLiteral("tap")), qPrintable(sound.played().join(u',')));
    }

    // A press sounds where the button is drawn: every shared button of a
    // screen with a tap plays that tap (like and dislike their own sounds),
    // a button of a screen without sounds plays nothing, and the switch
    // mutes the tap with the screen's other sources.
    void sharedButtonsSoundTheirScreensTap_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");  // a term
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("played");
        QTest::newRow("game, back") << kGameplay << "Gameplay/back" << true << QStringList{"tap"};
        QTest::newRow("game, back, sound off") << kGameplay << "Gameplay/back" << false << QStringList{};
        QTest::newRow("player list, add") << kPlayers << "Player/add" << true << QStringList{"tap"};
        QTest::newRow("category screen, back") << QStringLiteral("Level") << "Level/back" << true << QStringList{};
    }
    void sharedButtonsSoundTheirScreensTap()
    {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(bool, soundOn);
        QFETCH(QStringList, played);
        auto h = harness();
        h->platform().preferences().setInt(managesound::SoundKey, soundOn ? 1 : 0);
        QVERIFY(h->open(screen));
        h->step(0.3);
        auto &sound = h->platform().sound();
        sound.clearPlayed();
        QVERIFY(h->press(term(*h, button.toLatin1().constData())));
        QCOMPARE(sound.played(), played);
    }

    // The end of a timed dare's countdown sounds while the switch is on.
    void countdownEndSounds_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void countdownEndSounds()
    {
        QFETCH(bool, soundOn);
        auto h = harness();
        auto plank = fixture::challenge(21, false, QStringLiteral("Hold a plank for 10 seconds"));
        plank->timer = 10;
        auto cat = fixture::category(1, 1, QStringLiteral("Warm-up"), QStringLiteral("4FC3F7"), {plank});
        fixture::setCategories({cat}, {cat});
        h->platform().preferences().setInt(managesound::SoundKey, soundOn ? 1 : 0);
        QVERIFY(h->open(kGameplay));
        h->step(0.3);
        QVERIFY(h->press(term(*h, "right zib")));
        h->step(0.3);
        auto &sound = h->platform().sound();
        sound.clearPlayed();
        QVERIFY(h->press(term(*h, "Gameplay/countdown start name")));
        h->step(9.5);
        QCOMPARE(sound.played(), soundOn ? QStringList{"tap"} : QStringList{});
        h->step(1.0);
        QCOMPARE(sound.played(), soundOn ? (QStringList{"tap", "countdown"}) : QStringList{});
    }

    // A press on one of two switches on one screen (the game's and the one of
    // the player canvas over it) turns both, and all their sources, off.
    void switchesOnOneScreenAgree()
    {
        auto h = harness();
        QVERIFY(h->open(kGameplay));
        h->step(0.3);
        QVERIFY(h->press(term(*h, "Gameplay/add players")));
        h->step(0.5);
        const auto switches = liveSwitches(*h);
        QCOMPARE(switches.size(), 2);
        managesound *onCanvas = switchOfTheCanvas(*h);
        QVERIFY(onCanvas);
        QVERIFY(h->pressItem(switchControl(onCanvas)));
        for (auto *s : switches)
            verifyState(s, false);
        QCOMPARE(h->platform().preferences().getInt(managesound::SoundKey), 0);
    }

    // Only the drawn badge takes taps: a tap in a corner of its square passes.
    void transparentCornersLetTapsPass_data()
    {
        QTest::addColumn<QPointF>("at");  // share of the control's width and height
        QTest::addColumn<bool>("flips");
        QTest::newRow("centre") << QPointF(0.5, 0.5) << true;
        QTest::newRow("near the rim") << QPointF(0.5, 0.04) << true;
        QTest::newRow("top left corner") << QPointF(0.05, 0.05) << false;
        QTest::newRow("bottom right corner") << QPointF(0.95, 0.95) << false;
    }
    void transparentCornersLetTapsPass()
    {
        QFETCH(QPointF, at);
        QFETCH(bool, flips);
        auto h = harness();
        QVERIFY(h->open(kPlayers));
        h->step(0.3);
        auto *control = h->find(term(*h, "Sound/switch"));
        QVERIFY(control);
        auto *s = liveSwitches(*h).value(0);
        QVERIFY(s && s->sound());
        const QPointF local(control->width() * at.x(), control->height() * at.y());
        QTest::mouseClick(h->window(), Qt::LeftButton, {}, control->mapToScene(local).toPoint());
        h->stepFrames(2);
        QCOMPARE(s->sound(), !flips);
    }

    // Unknown sounds and muted sources reach no output.
    void mutedAndUnknownSoundsPlayNothing()
    {
        auto h = harness();
        AudioSource source;
        source.setSound(QStringLiteral("nope"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("there is no sound .*nope"));
        source.play();
        source.setSound(QStringLiteral("tap"));
        source.setMuted(true);
        source.play();
        QCOMPARE(h->platform().sound().played(), QStringList{});
        source.setMuted(false);
        source.play();
        QCOMPARE(h->platform().sound().played(), QStringList{"tap"});
    }

    // The device output on a machine without an audio device: nothing plays,
    // nothing waits, and the log says so once.
    void withoutAnAudioDeviceTheGameIsSilent()
    {
        if (!QMediaDevices::defaultAudioOutput().isNull())
            QSKIP("this machine has an audio output device");
        static int said = 0;
        said = 0;
        const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (m.contains(QLatin1String("no audio output device")))
                ++said;
        });
        {
            Sound device(Sound::Output::Device);
            for (const char *name : {"tap", "truth", "tap", "countdown"})
                device.play(QString::fromLatin1(name));
            QCOMPARE(device.played(), QStringList{});
        }
        qInstallMessageHandler(previous);
        QCOMPARE(said, 1);
    }
};

VELMO_TEST_MAIN(TestSoundSwitch)
#include "tst_sound_switch.moc"
