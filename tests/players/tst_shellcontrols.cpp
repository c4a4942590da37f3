// The shared controls of shell/: the contrast rule behind every button label,
// labels that shrink rather than be cut in a longer language, and round
// buttons that take taps over at least 48 px however small they are drawn.
#include "Contrast.h"
#include "PlayersFixture.h"
#include "TextContrast.h"
#include "Ui.h"

#include <QQmlComponent>
#include <QJSValue>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace players_test;

class TestShellControls : public QObject {
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void buttonLabelReadsOnItsFill_data();
    void buttonLabelReadsOnItsFill();
    void longLabelShrinksBeforeItIsCut();
    void iconButtonTapArea();
    void drawnTextContrast_data();
    void drawnTextContrast();

private:
    // A QML snippet made under the current screen; null (and a failure
    // message) when it does not build.
    QQuickItem *make(PlayersScreen &s, const QString &qml)
    {
        QQmlComponent c(qmlEngine(s.screen()));
        c.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/test/Snippet.qml")));
        auto *item = ui::instantiate(&c, s.screen());
        if (!item)
            qWarning().noquote() << c.errorString();
        s.h.stepFrames(1);
        return item;
    }
};

void TestShellControls::ratio_data()
{
    QTest::addColumn<QColor>("fg");
    QTest::addColumn<QColor>("bg");
    QTest::addColumn<double>("expected");
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor("#3A2F5E") << QColor("#3A2F5E") << 1.0;
    QTest::newRow("order does not matter") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on the bright accent") << QColor(Qt::white) << QColor("#FF4F81") << 3.14;
    QTest::newRow("white on the strong accent") << QColor(Qt::white) << QColor("#D6336C") << 4.62;
    // Half-transparent white over black is a mid grey.
    QTest::newRow("translucent foreground") << QColor::fromRgbF(1, 1, 1, 0.5) << QColor(Qt::black) << 5.28;
}

void TestShellControls::ratio()
{
    QFETCH(QColor, fg);
    QFETCH(QColor, bg);
    QFETCH(double, expected);
    QVERIFY2(qAbs(Contrast::ratio(fg, bg) - expected) < 0.01, qPrintable(QString::number(Contrast::ratio(fg, bg))));
}

void TestShellControls::buttonLabelReadsOnItsFill_data()
{
    QTest::addColumn<QString>("fill");   // a Theme colour
    QTest::addColumn<QString>("label");  // white, dark (Theme.background) or black
    QTest::newRow("accent") << "accent" << "dark";
    QTest::newRow("strong accent") << "accentStrong" << "white";
    QTest::newRow("second accent") << "accent2" << "dark";
    QTest::newRow("surface") << "surface" << "white";
    QTest::newRow("raised surface") << "surfaceHigh" << "white";
    QTest::newRow("truth") << "truth" << "dark";
    QTest::newRow("dare") << "dare" << "dark";
    // Neither white (3.9:1) nor the dark (4.48:1) read on it.
    QTest::newRow("danger") << "danger" << "black";
}

void TestShellControls::buttonLabelReadsOnItsFill()
{
    QFETCH(QString, fill);
    QFETCH(QString, label);
    PlayersScreen s({QList<PlayerPtr>{}});
    auto *button = make(s, QStringLiteral("import QtQuick\nimport Velmo.Platform\nimport Velmo.Shell\n"
                                          "ActionButton { text: \"Play\"; accentColor: Theme.%1 }").arg(fill));
    QVERIFY(button);
    const auto fillColour = button->property("accentColor").value<QColor>();
    const auto colour = button->property("labelColor").value<QColor>();
    const double ratio = Contrast::ratio(colour, fillColour);
    QVERIFY2(ratio >= Contrast::SmallText, qPrintable(QStringLiteral("%1 on %2: %3").arg(colour.name(), fillColour.name()).arg(ratio)));
    const QColor expected = label == "white" ? QColor(Qt::white) : label == "black" ? QColor(Qt::black) : QColor("#1B1530");
    QCOMPARE(colour, expected);
    // What is drawn is that colour.
    auto *text = qobject_cast<QQuickItem *>(button->property("contentItem").value<QObject *>());
    QVERIFY(text);
    QCOMPARE(text->property("color").value<QColor>(), colour);
}

void TestShellControls::longLabelShrinksBeforeItIsCut()
{
    PlayersScreen::Setup setup;
    setup.savedPlayers = QList<PlayerPtr>{};
    setup.options.windowSize = QSize(360, 640);
    PlayersScreen s(setup);
    auto *button = make(s, QStringLiteral("import QtQuick\nimport Velmo.Platform\nimport Velmo.Shell\n"
                                          "ActionButton { width: 240; text: \"Aktuelle Sprache beibehalten\" }"));
    QVERIFY(button);
    auto *text = qobject_cast<QQuickItem *>(button->property("contentItem").value<QObject *>());
    QVERIFY(text);
    QVERIFY(!text->property("truncated").toBool());
    const int drawn = text->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
    QVERIFY2(drawn < button->property("fontSize").toInt(), qPrintable(QString::number(drawn)));
    QVERIFY(drawn >= button->property("minimumFontSize").toInt());
}

void TestShellControls::iconButtonTapArea()
{
    PlayersScreen s({QList<PlayerPtr>{}});
    auto *button = make(s, QStringLiteral("import QtQuick\nimport Velmo.Shell\n"
                                          "IconButton { size: 20; glyph: \"x\"; accessibleName: \"Tiny\" }"));
    QVERIFY(button);
    QVERIFY(button->width() >= 48 && button->height() >= 48);
    // A tap near the edge of the area, well outside the 20 px disc, counts.
    QSignalSpy clicked(button, SIGNAL(clicked()));
    const QPointF corner = button->mapToScene(QPointF(3, 3));
    QTest::mouseClick(s.h.window(), Qt::LeftButton, Qt::NoModifier, corner.toPoint());
    s.h.stepFrames(1);
    QCOMPARE(clicked.size(), 1);
}

// The contrast check of the screen tests measures what is drawn: a text's
// colour against the pixels around it, opacity and fill included.
void TestShellControls::drawnTextContrast_data()
{
    QTest::addColumn<QString>("text");      // colour of the text
    QTest::addColumn<QString>("fill");      // colour behind it
    QTest::addColumn<double>("opacity");    // of the text's holder
    QTest::addColumn<bool>("readable");
    QTest::newRow("white on the dark") << "#FFFFFF" << "#1B1530" << 1.0 << true;
    QTest::newRow("grey on grey") << "#8A8A8A" << "#666666" << 1.0 << false;
    QTest::newRow("white on the bright accent, small") << "#FFFFFF" << "#FF4F81" << 1.0 << false;
    QTest::newRow("white faded to a third") << "#FFFFFF" << "#1B1530" << 0.3 << false;
}

void TestShellControls::drawnTextContrast()
{
    QFETCH(QString, text);
    QFETCH(QString, fill);
    QFETCH(double, opacity);
    QFETCH(bool, readable);
    PlayersScreen s({QList<PlayerPtr>{}});
    auto *item = make(s, QStringLiteral("import QtQuick\nimport Velmo.Shell\n"
                                        "Rectangle { z: 100; width: 300; height: 80; color: \"%1\"\n"
                                        "  Item { anchors.fill: parent; opacity: %3\n"
                                        "    GameText { anchors.centerIn: parent; text: \"Readable?\"; color: \"%2\"; font.pixelSize: 16 } } }")
                              .arg(fill, text).arg(opacity));
    QVERIFY(item);
    s.h.screenshot(QStringLiteral("contrast-check.png"));
    const auto readings = textcontrast::read(s.h.window(), item);
    QCOMPARE(readings.size(), 1);
    QCOMPARE(readings.first().backdrop.name(), QColor(fill).name());
    QCOMPARE(textcontrast::failures(readings).isEmpty(), readable);
}

VELMO_TEST_MAIN(TestShellControls)
#include "tst_shellcontrols.moc"
