// The readable shade of a category colour: white text reaches 4.5:1 on it,
// with no more shade than that needs (the colour stays recognisable); a dark
// colour is left as it is and a translucent one is first laid over the shade.
#include "ReadableShade.h"

#include <QTest>

class TestReadableShade : public QObject {
    Q_OBJECT

    const QColor shade{0x1B, 0x15, 0x30};
    const QColor white{Qt::white};

private slots:
    void backdropReadsWithLeastShade_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("needsShade");
        // The shipped category colours (RRGGBB, RRGGBBAA as QColor reads #AARRGGBB).
        QTest::newRow("light blue") << QColor(0x4F, 0xC3, 0xF7) << true;
        QTest::newRow("orange") << QColor(0xFF, 0x70, 0x43) << true;
        QTest::newRow("pink") << QColor(0xEC, 0x40, 0x7A) << true;
        QTest::newRow("purple, dark enough") << QColor(0xAB, 0x47, 0xBC) << false;
        QTest::newRow("green") << QColor(0x66, 0xBB, 0x6A) << true;
        QTest::newRow("teal at 90 %") << QColor(0x26, 0xA6, 0x9A, 0xE6) << true;
        QTest::newRow("indigo, dark enough") << QColor(0x5C, 0x6B, 0xC0) << false;
        QTest::newRow("amber") << QColor(0xFF, 0xA7, 0x26) << true;
        QTest::newRow("white") << QColor(Qt::white) << true;
    }
    void backdropReadsWithLeastShade()
    {
        QFETCH(QColor, colour);
        QFETCH(bool, needsShade);
        const double opacity = readable::shadeOpacity(colour, shade, shade, white);
        const QColor base = readable::over(colour, shade);
        const QColor backdrop = readable::backdrop(colour, shade, white);
        QCOMPARE(backdrop, readable::mix(base, shade, opacity));
        QVERIFY2(readable::contrast(white, backdrop) >= 4.5, qPrintable(backdrop.name()));
        QCOMPARE(opacity > 0.0, needsShade);
        if (needsShade) {
            // A hundredth less shade would not do.
            QVERIFY(readable::contrast(white, readable::mix(base, shade, opacity - 0.01)) < readable::SmallTextContrast);
        } else {
            QCOMPARE(backdrop, base);
        }
    }

    // The name bands of the strip aim higher, and a shade too light for the
    // text gives all it has.
    void otherRatiosAndLimits()
    {
        const QColor amber(0xFF, 0xA7, 0x26);
        QVERIFY(readable::contrast(white, readable::backdrop(amber, shade, white, 7.0)) >= 7.0);
        QCOMPARE(readable::shadeOpacity(amber, shade, QColor(0x80, 0x80, 0x80), white), 1.0);
        QCOMPARE(readable::over(QColor(0xFF, 0, 0, 0x80), QColor(0, 0, 0xFF)), QColor(0x80, 0, 0x7F));
    }
};

QTEST_APPLESS_MAIN(TestReadableShade)
#include "tst_readable_shade.moc"
