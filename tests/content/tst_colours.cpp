// The colour codes of Special: hex digits to numbers and floats and back.
#include "SpecialColours.h"

#include <QTest>

#include <cmath>
#include <limits>

// Checks how Special turns hex text into whole numbers, 0-to-1 floats and Colour values, and back
// again. Each _data function fills a table, and Qt Test runs the function of the same name once
// per row; only the byte loop works without a table. Wrong input is expected to give a fixed
// fallback, 0 for a number and opaque black for a code that is too short. This declaration lets a
// Colour be a column in such a table.
Q_DECLARE_METATYPE(Colour)

class TestColours : public QObject {
    Q_OBJECT

private slots:
    void hexToDec_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<int>("value");
        QTest::newRow("FF") << "FF" << 255;
        QTest::newRow("lower case") << "ff" << 255;
        // Case does not matter, even within one pair: 10 * 16 + 11 = 171.
        QTest::newRow("mixed case") << "aB" << 171;
        QTest::newRow("one digit") << "7" << 7;
        QTest::newRow("leading zeros") << "000080" << 128;
        QTest::newRow("six digits") << "FF8000" << 0xFF8000;
        QTest::newRow("largest positive") << "7FFFFFFF" << std::numeric_limits<int>::max();
        // Eight digits fill all 32 bits, so this reads as the signed value -1; 7FFFFFFF in the row
        // above is the last value that stays positive.
        QTest::newRow("eight digits wrap") << "FFFFFFFF" << -1;
        QTest::newRow("too large") << "100000000" << 0;
        // Bad text reads as 0, the same as a real zero, so a caller cannot tell the two apart from
        // the result.
        QTest::newRow("not hex") << "G0" << 0;
        QTest::newRow("not hex at the end") << "0Z" << 0;
        QTest::newRow("hash sign") << "#FF" << 0;
        // QString::toInt skips blanks and takes a sign, so this row and the minus row fail if
        // HexToDec becomes a plain toInt call.
        QTest::newRow("blank") << " F" << 0;
        QTest::newRow("minus") << "-1" << 0;
        QTest::newRow("full-width digit") << QStringLiteral("１") << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("null") << QString() << 0;
    }

    void hexToDec()
    {
        QFETCH(QString, hex);
        QTEST(Special::HexToDec(hex), "value");
    }

    void decToHex_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("hex");
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("10") << 10 << "0A";
        QTest::newRow("255") << 255 << "FF";
        // Two digits are a minimum, not a width: 10 is padded to 0A, while 300 = 1 * 256 + 2 * 16
        // + 12 keeps its third digit.
        QTest::newRow("300") << 300 << "12C";
        QTest::newRow("-1") << -1 << "FFFFFFFF";
    }

    void decToHex()
    {
        QFETCH(int, value);
        QFETCH(QString, hex);
        QCOMPARE(Special::DecToHex(value), hex);
        // The way back must give the same number, negative ones included: -1 becomes FFFFFFFF and
        // reads as -1 again.
        QCOMPARE(Special::HexToDec(hex), value);
    }

    void floatNormalizedToHex_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("hex");
        QTest::newRow("1.0") << 1.f << "FF";
        QTest::newRow("0.0") << 0.f << "00";
        // 0.5 * 255 = 127.5 lies halfway, and the even neighbour 128 is 80 in hex.
        QTest::newRow("half rounds to even 128") << 0.5f << "80";
        QTest::newRow("1.5/255 rounds to even 2") << 1.5f / 255.f << "02";
        // This row tells the rounding rules apart: rounding halves up would give 03, rounding to
        // even gives 02.
        QTest::newRow("2.5/255 rounds to even 2") << 2.5f / 255.f << "02";
        QTest::newRow("just above half") << 0.502f << "80";
        QTest::newRow("below zero clamps") << -0.3f << "00";
        QTest::newRow("above one clamps") << 1.7f << "FF";
        // NaN fails every ordered comparison, so it can slip through a clamp, and converting it to
        // an integer is undefined in C++; the result is fixed at 00.
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << "00";
    }

    void floatNormalizedToHex()
    {
        QFETCH(float, value);
        QTEST(Special::FloatNormalizedToHex(value), "hex");
    }

    void everyByteSurvivesHexToFloatAndBack()
    {
        for (int i = 0; i < 256; ++i) {
            const QString hex = Special::DecToHex(i);
            QCOMPARE(hex.size(), 2);
            const float f = Special::HexToFloatNormalized(hex);
            // QCOMPARE allows floats a small tolerance, so the text comparison below is the exact
            // check that no byte drifts.
            QCOMPARE(f, float(i) / 255.f);
            QCOMPARE(Special::FloatNormalizedToHex(f), hex);
        }
    }

    void getColorFromString_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<float>("r");
        QTest::addColumn<float>("g");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("a");
        QTest::newRow("FF8000") << "FF8000" << 1.f << 128.f / 255 << 0.f << 1.f;
        QTest::newRow("FF800080") << "FF800080" << 1.f << 128.f / 255 << 0.f << 128.f / 255;
        QTest::newRow("green") << "00FF00" << 0.f << 1.f << 0.f << 1.f;
        // Alpha is read only from a full pair: the lone 7 is dropped and alpha stays 1.
        QTest::newRow("seven characters keep alpha 1") << "00FF007" << 0.f << 1.f << 0.f << 1.f;
        QTest::newRow("eight characters") << "00FF0080" << 0.f << 1.f << 0.f << 128.f / 255;
        QTest::newRow("after the eighth ignored") << "00FF0080FFFF" << 0.f << 1.f << 0.f << 128.f / 255;
        QTest::newRow("lower case") << "0a0b0c" << 10.f / 255 << 11.f / 255 << 12.f / 255 << 1.f;
        // A bad pair spoils only its own channel; red and blue are still read.
        QTest::newRow("non-hex pair reads 0") << "FFZZ00" << 1.f << 0.f << 0.f << 1.f;
        // Below six characters nothing is read, not even the complete pairs FF and 80: the result
        // is opaque black.
        QTest::newRow("five characters") << "FF800" << 0.f << 0.f << 0.f << 1.f;
        QTest::newRow("one character") << "F" << 0.f << 0.f << 0.f << 1.f;
        QTest::newRow("empty") << "" << 0.f << 0.f << 0.f << 1.f;
        QTest::newRow("null") << QString() << 0.f << 0.f << 0.f << 1.f;
    }

    void getColorFromString()
    {
        QFETCH(QString, code);
        const Colour c = Special::GetColorFromString(code);
        QTEST(c.r, "r");
        QTEST(c.g, "g");
        QTEST(c.b, "b");
        QTEST(c.a, "a");
    }

    void getStringFromColor_data()
    {
        QTest::addColumn<Colour>("colour");
        QTest::addColumn<bool>("useAlpha");
        QTest::addColumn<QString>("code");
        QTest::newRow("half rounds to 80") << Colour{1.f, 0.5f, 0.f, 1.f} << false << "FF8000";
        QTest::newRow("with alpha") << Colour{1.f, 0.5f, 0.f, 1.f} << true << "FF8000FF";
        QTest::newRow("transparent") << Colour{0.f, 0.f, 0.f, 0.f} << true << "00000000";
        // Four different bytes show that no channel is swapped or rounded away on the trip through
        // floats.
        QTest::newRow("from a code") << Special::GetColorFromString(QStringLiteral("12AB7F40")) << true << "12AB7F40";
    }

    void getStringFromColor()
    {
        QFETCH(Colour, colour);
        QFETCH(bool, useAlpha);
        QTEST(Special::GetStringFromColor(colour, useAlpha), "code");
    }
};

QTEST_GUILESS_MAIN(TestColours)
#include "tst_colours.moc"
