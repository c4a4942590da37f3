// The back key (Escape; Android's back button) on the player canvas and its
// covers, played on the real screens: it closes the topmost cover first (a
// picker, the language panel, the warning, the canvas over the game), does
// nothing while a cover is still fading in, and only with nothing left over
// the game goes back to the category screen.
#include "../gameplay/GameplayFixture.h"
#include "PlayersFixture.h"

#include <QTest>

class TestBackKey : public QObject {
    Q_OBJECT

private slots:
    void closesTheTopmostCoverFirst_data();
    void closesTheTopmostCoverFirst();
};

namespace {
// What lies on top: the name of the open panel of the player canvas, the
// canvas itself over the game, or the screen.
QString onTop(GameHarness &h)
{
    auto *m = PlayerScreenManager::instance.data();
    const QString screen = h.screenName();
    if (!m || (screen != QLatin1String("Gameplay") && screen != QLatin1String("Player_New")))
        return screen;
    if (m->languagePanel && m->languagePanel->thisGroup->opacity() > 0.0)
        return QStringLiteral("language");
    if (m->selectAvatarManager->thisGroup->opacity() > 0.0)
        return QStringLiteral("avatars");
    if (m->partnerPanelManager->thisGroup->opacity() > 0.0)
        return QStringLiteral("partners");
    if (m->warningPanelGroup->opacity() > 0.0)
        return QStringLiteral("warning");
    if (screen == QLatin1String("Gameplay") && m->thisCanvas->opacity() > 0.0)
        return QStringLiteral("canvas");
    return screen;
}
}  // namespace

void TestBackKey::closesTheTopmostCoverFirst_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("players");
    QTest::addColumn<QStringList>("presses");  // controls pressed to open the covers
    QTest::addColumn<QStringList>("backs");    // what is on top after each back key

    QTest::newRow("the canvas over the game") << "Gameplay" << 2 << QStringList{"Add players"}
                                              << QStringList{"Gameplay", "Level"};
    QTest::newRow("the avatar picker over the canvas")
        << "Gameplay" << 2 << QStringList{"Add players", "Avatar of Ann"} << QStringList{"canvas", "Gameplay", "Level"};
    QTest::newRow("the partner picker over the canvas")
        << "Gameplay" << 2 << QStringList{"Add players", "Partner of Bob: none"} << QStringList{"canvas", "Gameplay"};
    // With one player the canvas cannot close: its play shows the warning again.
    QTest::newRow("the warning over the canvas, one player")
        << "Gameplay" << 1 << QStringList{} << QStringList{"canvas", "warning", "canvas"};
    QTest::newRow("the avatar picker on the list") << "Player_New" << 2 << QStringList{"Avatar of Bob"}
                                                   << QStringList{"Player_New", "Player_New"};
    QTest::newRow("the language panel on the list") << "Player_New" << 2 << QStringList{"Language"}
                                                    << QStringList{"Player_New"};
}

void TestBackKey::closesTheTopmostCoverFirst()
{
    QFETCH(QString, screen);
    QFETCH(int, players);
    QFETCH(QStringList, presses);
    QFETCH(QStringList, backs);

    GameHarness h;
    GameData::resetForTests();
    fixture::twoPlayersOneCategory();
    if (players == 1)
        fixture::setPlayers({fixture::player(QStringLiteral("Ann"), QStringLiteral("W"))});
    QVERIFY(h.open(screen));
    h.step(0.5);
    for (const QString &control : presses) {
        QVERIFY2(h.press(control), qPrintable(control));
        // While the cover fades in, the key reaches nothing, neither the
        // cover's own close control nor anything beneath.
        const QString opening = onTop(h);
        QTest::keyClick(h.window(), Qt::Key_Escape);
        h.step(0.5);
        QCOMPARE(onTop(h), opening);
    }
    for (const QString &expected : backs) {
        const QString before = onTop(h);
        QTest::keyClick(h.window(), Qt::Key_Escape);
        h.step(0.5);
        QVERIFY2(onTop(h) == expected, qPrintable(QStringLiteral("back on %1 gave %2, not %3").arg(before, onTop(h), expected)));
    }
}

VELMO_TEST_MAIN(TestBackKey)
#include "tst_backkey.moc"
