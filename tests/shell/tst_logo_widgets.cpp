// The logo's truth and dare words in every language on the loader and the
// player list, the loader's words held hidden until 0.2 s after the start,
// and screenshots of the player list and the game screen with the sound
// switch at a phone's, a tablet's and a landscape window's shape.
#include "ActivatorScript.h"
#include "LogoManager.h"
#include "SoundFixture.h"

#include <QTest>

using namespace soundfixture;

namespace {
// Truth and dare each keep one colour whichever side they are drawn on, so comparing a side's
// colour with these two tells which word that side carries.
const QColor kTruth(0x1A, 0x78, 0xC2);
const QColor kDare(0xD6, 0x33, 0x4A);

// The logo of the current screen, found as a screen reader finds it: by the
// two words it reads out.
LogoManager *logoReading(GameHarness &h, const QString &left, const QString &right)
{
    return qobject_cast<LogoManager *>(h.find(left + QStringLiteral(" · ") + right));
}

// The colour drawn inside the left and the right pill of the logo: a point
// inside the round end of each, clear of its word and its rim.
QColor drawnPill(GameHarness &h, LogoManager *logo, bool left)
{
    const QImage shot = h.screenshot(QStringLiteral("logo-pill.png"));
    const double r = logo->height() / 2;
    const QPointF inside(left ? r * 0.7 : logo->width() - r * 0.7, r);
    const QPointF at = logo->mapToScene(inside) * h.window()->devicePixelRatio();
    return shot.pixelColor(at.toPoint());
}
}  // namespace

class TestLogoWidgets : public QObject {
    Q_OBJECT
private slots:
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
        h->step(0.3);
        // A screen reader reads the two words in the order they are drawn.
        auto *logo = logoReading(*h, left, right);
        QVERIFY2(logo, qPrintable(h->accessibleNames().join(QStringLiteral(" | "))));
        QVERIFY(GameHarness::shown(logo));
        QCOMPARE(logo->leftText(), left);
        QCOMPARE(logo->rightText(), right);
        QCOMPARE(drawnPill(*h, logo, true), truthLeft ? kTruth : kDare);
        QCOMPARE(drawnPill(*h, logo, false), truthLeft ? kDare : kTruth);
        h->screenshot(QStringLiteral("logo-%1-%2.png").arg(screen, language));
    }

    // The loader's words wait hidden until they are filled in, and show 0.2 s
    // after the screen started.
    void loaderWordsShowAMomentAfterTheStart()
    {
        auto h = harness();
        QVERIFY(h->open(QStringLiteral("Loader")));
        h->stepFrames(1);
        const QString words = QStringLiteral("Truth · Dare");
        QVERIFY(!h->find(words));
        // Filled in already, while still hidden.
        QCOMPARE(h->component<LogoManager>()->leftText(), QStringLiteral("Truth"));
        h->step(ActivatorScript::Delay - 0.05);
        QVERIFY(!h->find(words));
        h->step(0.1);
        QVERIFY(h->find(words));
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
