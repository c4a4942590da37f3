// The logo's truth and dare words in every language on the loader and the
// player list, the loader's words held hidden until 0.2 s after the start,
// and screenshots of the player list and the game screen with the sound
// switch at a phone's, a tablet's and a landscape window's shape.
#include "ActivatorScript.h"
#include "LogoManager.h"
#include "SoundFixture.h"
#include "Ui.h"

#include <QTest>

using namespace soundfixture;

namespace {
// Truth and dare each keep one colour whichever side they are drawn on, so comparing a side's
// colour with these two tells which word that side carries.
const QColor kTruth(0x1A, 0x78, 0xC2);
const QColor kDare(0xD6, 0x33, 0x4A);

// Gives nullptr when no screen is open, when no item has that object name, or when the item found
// is not a LogoManager, so callers check the result before they use it.
LogoManager *logoOn(GameHarness &h, const char *objectName)
{
    auto *screen = h.platform().screens().currentScreen();
    return screen ? qobject_cast<LogoManager *>(ui::findChildItem(screen, QString::fromLatin1(objectName))) : nullptr;
}

// A missing part gives an invalid colour, which equals neither kTruth nor kDare, so the comparison
// fails instead of dereferencing null.
QColor colourOf(QQuickItem *logo, const char *part)
{
    auto *item = ui::findChildItem(logo, QString::fromLatin1(part));
    return item ? item->property("color").value<QColor>() : QColor();
}

// The marker text keeps a missing part apart from a part whose text is empty.
QString textOf(QQuickItem *logo, const char *part)
{
    auto *item = ui::findChildItem(logo, QString::fromLatin1(part));
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}
}  // namespace

class TestLogoWidgets : public QObject {
    Q_OBJECT
private slots:
    // Five languages on two screens make ten rows. The side of truth changes with the language:
    // French draws "Action" on the left and "Vérité" on the right, so its truthLeft is false.
    void wordsAndColoursByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("truthLeft");
        const struct {
            const char *language, *left, *right;
            bool truthLeft;
        } rows[] = {
            {"English", "Truth", "Dare", true},     {"French", "Action", "Vérité", false},
            {"Italian", "Obbligo", "Verità", false}, {"Spanish", "Verdad", "Reto", true},
            {"German", "Wahrheit", "Pflicht", true},
        };
        for (const auto &r : rows)
            for (const char *screen : {"Loader", "Player_New"})
                QTest::newRow(QByteArray(r.language) + " on " + screen)
                    << QString::fromLatin1(r.language) << QString::fromLatin1(screen) << QString::fromUtf8(r.left)
                    << QString::fromUtf8(r.right) << r.truthLeft;
    }
    void wordsAndColoursByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, screen);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, truthLeft);
        auto h = harness(QSize(432, 936), language);
        QVERIFY(h->open(screen));
        // Long enough to pass the 0.2 s for which the loader keeps its words hidden; without it
        // the visibility check below would fail on that screen.
        h->step(0.3);
        auto *logo = logoOn(*h, screen == QLatin1String("Loader") ? "logoWords" : "playerLogo");
        QVERIFY(logo);
        QVERIFY(GameHarness::shown(logo));
        QCOMPARE(textOf(logo, "leftText"), left);
        QCOMPARE(textOf(logo, "rightText"), right);
        // For French truthLeft is false, so the left side must have the dare colour and the right
        // side the truth colour.
        QCOMPARE(colourOf(logo, "leftImage"), truthLeft ? kTruth : kDare);
        QCOMPARE(colourOf(logo, "rightImage"), truthLeft ? kDare : kTruth);
        // A screen reader reads the two words in the order they are drawn.
        QCOMPARE(accessible(logo, "name").toString(), left + QStringLiteral(" · ") + right);
        h->screenshot(QStringLiteral("logo-%1-%2.png").arg(screen, language));
    }

    // The loader's words wait hidden until they are filled in, and show 0.2 s
    // after the screen started.
    void loaderWordsShowAMomentAfterTheStart()
    {
        auto h = harness();
        QVERIFY(h->open(QStringLiteral("Loader")));
        // A single frame fills in the texts but stays well short of the delay, so the words can be
        // checked while still hidden.
        h->stepFrames(1);
        auto *logo = logoOn(*h, "logoWords");
        QVERIFY(logo);
        QVERIFY(!logo->isVisible());
        QCOMPARE(textOf(logo, "leftText"), QStringLiteral("Truth"));
        // The two steps bracket the delay: with 0.2 s, the first adds 0.15 s and the words must
        // still be hidden, the second brings the total past 0.25 s and they must show.
        h->step(ActivatorScript::Delay - 0.05);
        QVERIFY(!logo->isVisible());
        h->step(0.1);
        QVERIFY(logo->isVisible());
    }

    void screenshotsWithTheSoundSwitch_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("soundOn");
        for (const char *screen : {"Player_New", "Gameplay"}) {
            QTest::newRow(QByteArray(screen) + " phone") << QString::fromLatin1(screen) << QSize(432, 936) << true;
            QTest::newRow(QByteArray(screen) + " phone, sound off") << QString::fromLatin1(screen) << QSize(432, 936) << false;
            QTest::newRow(QByteArray(screen) + " tablet") << QString::fromLatin1(screen) << QSize(834, 1112) << true;
            QTest::newRow(QByteArray(screen) + " landscape") << QString::fromLatin1(screen) << QSize(936, 432) << false;
        }
    }
    void screenshotsWithTheSoundSwitch()
    {
        QFETCH(QString, screen);
        QFETCH(QSize, window);
        QFETCH(bool, soundOn);
        auto h = harness(window);
        // Stored before the screen opens, because the switch takes its starting state from this
        // key.
        h->platform().preferences().setInt(managesound::SoundKey, soundOn ? 1 : 0);
        QVERIFY(h->open(screen));
        h->step(0.5);
        // The switch is on screen, whole and reachable by its name.
        auto *control = h->find(term(*h, "Sound/switch"));
        QVERIFY(control);
        // Mapped to the scene, the rectangle includes any scaling and offset of the parents, so
        // the checks below measure the switch as it appears in the window.
        const QRectF r = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(window)).contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        QVERIFY(r.width() >= 48 && r.height() >= 48);
        QCOMPARE(accessible(control, "checked").toBool(), soundOn);
        // The sound state is part of the name because the two phone rows share screen and size;
        // the second would otherwise overwrite the first, as with
        // sound-switch-Gameplay-432x936-on.png and its "off" twin.
        const QString file = QStringLiteral("sound-switch-%1-%2x%3-%4.png")
                                 .arg(screen).arg(window.width()).arg(window.height()).arg(soundOn ? "on" : "off");
        QVERIFY(!h->screenshot(file).isNull());
    }
};

VELMO_TEST_MAIN(TestLogoWidgets)
#include "tst_logo_widgets.moc"
