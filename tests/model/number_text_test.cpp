/*
 * Checks the conversions between text and numbers. IsNumeric and ReadDouble must accept the same
 * texts, including surrounding blanks, exponents, a separator that may be several bytes long, and
 * full-width forms. ReadDouble refuses values that overflow, while values that underflow read as
 * zero with their sign kept. ToSingle narrows a double to a float only when the result is finite.
 * PlainText and PlainTextDouble switch between decimal and exponent form by magnitude. PatternText
 * and PatternTextDouble always write a fixed count of decimals. Every writer gives empty text for
 * infinity or NaN.
 */
#include "model/number_text.h"
#include "test_text.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

class NumberTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numericTest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("numeric");

        const QString dot = QStringLiteral(".");
        QTest::addRow("whole") << u"12"_s << dot << true;
        // One side of the separator may lack digits, but not both: "1." and ".5" pass, while ".",
        // "-" and "-." fail.
        QTest::addRow("digit and separator") << u"1."_s << dot << true;
        QTest::addRow("separator and digit") << u".5"_s << dot << true;
        QTest::addRow("negative") << u"-3"_s << dot << true;
        QTest::addRow("plus sign") << u"+3"_s << dot << true;
        QTest::addRow("exponent") << u"2.5E3"_s << dot << true;
        QTest::addRow("small exponent") << u"1e-5"_s << dot << true;
        // Blanks and tabs are trimmed only at the ends; a blank between digits makes the text
        // non-numeric.
        QTest::addRow("blanks around") << u"  7 "_s << dot << true;
        QTest::addRow("tabs around") << u"\t7\t"_s << dot << true;
        QTest::addRow("empty") << QString() << dot << false;
        QTest::addRow("only blanks") << u"   "_s << dot << false;
        QTest::addRow("lone separator") << u"."_s << dot << false;
        QTest::addRow("lone minus") << u"-"_s << dot << false;
        QTest::addRow("minus and separator") << u"-."_s << dot << false;
        QTest::addRow("two separators") << u"1.2.3"_s << dot << false;
        QTest::addRow("letters") << u"abc"_s << dot << false;
        // An exponent needs digits before it and at least one digit after its optional sign.
        QTest::addRow("exponent without digits") << u"1E"_s << dot << false;
        QTest::addRow("exponent sign only") << u"1E+"_s << dot << false;
        QTest::addRow("exponent alone") << u"E5"_s << dot << false;
        QTest::addRow("blank inside") << u"1 2"_s << dot << false;
        QTest::addRow("two signs") << u"--1"_s << dot << false;
        QTest::addRow("trailing letter") << u"12a"_s << dot << false;
        // Only the given separator counts as a decimal point; the other mark is rejected rather
        // than skipped.
        QTest::addRow("comma with full stop separator") << u"1,5"_s << dot << false;
        QTest::addRow("comma separator") << u"1,5"_s << u","_s << true;
        QTest::addRow("full stop with comma separator") << u"1.5"_s << u","_s << false;
        // A multi-byte separator is matched as a whole string, like a one-byte separator.
        QTest::addRow("multi-byte separator") << u"1٫5"_s << u"٫"_s << true;
        // What a Chinese input method types is read as its ASCII form.
        QTest::addRow("full-width point as a comma separator") << u"１．５"_s << u","_s << true;
        QTest::addRow("full-width digits and a letter") << u"１２ａ"_s << dot << false;
        // A full-width comma is no decimal point under a full-stop separator, though the
        // full-width point was taken as one under a comma separator.
        QTest::addRow("full-width comma") << u"１，５"_s << dot << false;
    }

    void numericTest() {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(bool, numeric);
        QCOMPARE(IsNumeric(S(text), S(separator)), numeric);
        // The test and the reading accept the same texts.
        QCOMPARE(ReadDouble(S(text), S(separator)).has_value() || !numeric, true);
        // With the check above, accept and reject agree both ways for every row here. Texts that
        // are numeric yet unreadable are the overflow cases, which are checked separately.
        if (!numeric) {
            QVERIFY(!ReadDouble(S(text), S(separator)));
        }
    }

    // These read with ReadDouble's default separator, the full stop.
    void readDouble_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");

        QTest::addRow("digit and separator") << u"1."_s << 1.0;
        QTest::addRow("half") << u".5"_s << 0.5;
        QTest::addRow("negative") << u"-3"_s << -3.0;
        QTest::addRow("exponent") << u"2.5E3"_s << 2500.0;
        QTest::addRow("lower-case exponent") << u"25e-1"_s << 2.5;
        QTest::addRow("blanks") << u" 7 "_s << 7.0;
        QTest::addRow("full-width digits") << u"１２"_s << 12.0;
        QTest::addRow("full-width point") << u"８．５"_s << 8.5;
        // The ideographic full stop serves as the decimal point, as the full-width point does.
        QTest::addRow("ideographic full stop") << u"１２。５"_s << 12.5;
        QTest::addRow("full-width sign and exponent") << u"－１Ｅ３"_s << -1000.0;
        // Ideographic spaces are trimmed like blanks, and half-width and full-width characters may
        // be mixed in one number: "１2.５ｅ1" reads as 12.5 × 10 = 125.
        QTest::addRow("mixed widths, ideographic spaces") << u"\u3000１2.５ｅ1\u3000"_s << 125.0;
        // Underflow is not a failure: a value below the smallest double reads as zero.
        QTest::addRow("below the smallest double") << u"1E-400"_s << 0.0;
        // Length alone does not make a text unreadable: ten thousand zeros after the point still
        // give a value, which underflows to 0.
        QTest::addRow("long fraction of zeros")
            << QString(u"0." + QString(10000, u'0') + u"1") << 0.0;
        QTest::addRow("leading zeros") << QString(QString(5000, u'0') + u"42") << 42.0;
    }

    void readDouble() {
        QFETCH(QString, text);
        QFETCH(double, value);
        const auto read = ReadDouble(S(text));
        QVERIFY(read);
        QCOMPARE(*read, value);
    }

    void readDoubleRefusesOverflow_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("exponent") << u"1E400"_s;
        QTest::addRow("huge exponent") << u"1E99999999999999999999"_s;
        // A 1 followed by 9999 zeros is 10^9999, an overflow written without an exponent.
        QTest::addRow("ten thousand digits") << QString(u"1" + QString(9999, u'0'));
        QTest::addRow("negative") << u"-1E309"_s;
    }

    // Overflow is where the two functions part: the text is well formed, but ReadDouble still
    // gives nothing.
    void readDoubleRefusesOverflow() {
        QFETCH(QString, text);
        QVERIFY(IsNumeric(S(text)));
        QVERIFY(!ReadDouble(S(text)));
    }

    // QCOMPARE cannot tell -0.0 from 0.0, so signbit checks that the minus sign survived the
    // underflow.
    void readDoubleKeepsSignOfZero() {
        const auto value = ReadDouble("-1E-400");
        QVERIFY(value);
        QCOMPARE(*value, 0.0);
        QVERIFY(std::signbit(*value));
    }

    void toSingle_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("fits");

        QTest::addRow("largest single") << double(std::numeric_limits<float>::max()) << true;
        // This double lies just below the midpoint between the largest float and 2^128, so it
        // rounds down to the largest float and fits.
        QTest::addRow("just below the rounding edge") << 0x1.fffffefffffffp+127 << true;
        // This is exactly the midpoint; round to nearest even goes up to 2^128, which is infinity
        // in single, so ToSingle gives nothing.
        QTest::addRow("rounding edge") << 0x1.ffffffp+127 << false;
        QTest::addRow("1E39") << 1e39 << false;
        QTest::addRow("-1E39") << -1e39 << false;
        QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << false;
        QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
        // A value that rounds to zero in single is finite and fits.
        QTest::addRow("1E-46 becomes zero") << 1e-46 << true;
    }

    void toSingle() {
        QFETCH(double, value);
        QFETCH(bool, fits);
        const auto single = ToSingle(value);
        QCOMPARE(single.has_value(), fits);
        if (single) {
            QVERIFY(std::isfinite(*single));
        }
    }

    // Values from 0.0001 through 9999999 are written in decimal form, and anything outside in
    // exponent form with at most seven significant digits and a signed, at least two-digit
    // exponent.
    void plainText_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");

        const QString dot = QStringLiteral(".");
        QTest::addRow("zero") << 0.0f << dot << u"0"_s;
        // Negative zero is written without its sign.
        QTest::addRow("negative zero") << -0.0f << dot << u"0"_s;
        QTest::addRow("three decimals") << 2.031f << dot << u"2.031"_s;
        QTest::addRow("whole") << 3.0f << dot << u"3"_s;
        QTest::addRow("below one") << 0.1f << dot << u"0.1"_s;
        // The float nearest 13244.62 is written as 13244.62, not as its binary expansion.
        QTest::addRow("two decimals") << 13244.62f << dot << u"13244.62"_s;
        QTest::addRow("one decimal") << 301709.8f << dot << u"301709.8"_s;
        QTest::addRow("negative") << -7.4f << dot << u"-7.4"_s;
        QTest::addRow("smallest ordinary") << 0.0001f << dot << u"0.0001"_s;
        QTest::addRow("largest ordinary") << 9999999.0f << dot << u"9999999"_s;
        QTest::addRow("exponent above") << 12345678.0f << dot << u"1.234568E+07"_s;
        QTest::addRow("ten million") << 1e7f << dot << u"1E+07"_s;
        QTest::addRow("exponent below") << 0.00001f << dot << u"1E-05"_s;
        QTest::addRow("negative exponent form") << -0.00002f << dot << u"-2E-05"_s;
        QTest::addRow("three-digit exponent") << 3e38f << dot << u"3E+38"_s;
        // 1e-45f becomes the smallest denormal float, so the text gives that float's own value to
        // seven digits.
        QTest::addRow("denormal") << 1e-45f << dot << u"1.401298E-45"_s;
        QTest::addRow("comma separator") << 2.031f << u","_s << u"2,031"_s;
        QTest::addRow("comma in exponent form") << 12345678.0f << u","_s << u"1,234568E+07"_s;
    }

    void plainText() {
        QFETCH(float, value);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(Q(PlainText(value, S(separator))), text);
    }

    // Doubles keep fifteen significant digits, and 10^15, the first value needing sixteen,
    // switches to exponent form.
    void plainTextDouble_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::addRow("whole") << 17.0 << u"17"_s;
        QTest::addRow("negative") << -2.0 << u"-2"_s;
        QTest::addRow("fifteen digits") << 123456789012345.0 << u"123456789012345"_s;
        QTest::addRow("exponent above") << 1e15 << u"1E+15"_s;
        QTest::addRow("fraction") << 0.1 << u"0.1"_s;
        QTest::addRow("rounded to fifteen digits") << 2.0 / 3.0 << u"0.666666666666667"_s;
    }

    void plainTextDouble() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Q(PlainTextDouble(value)), text);
    }

    // Empty text is what every writer gives for infinity or NaN, so a caller can test for it with
    // empty().
    void nonFiniteHasNoText() {
        QVERIFY(PlainText(std::numeric_limits<float>::infinity()).empty());
        QVERIFY(PlainText(std::numeric_limits<float>::quiet_NaN()).empty());
        QVERIFY(PlainTextDouble(-std::numeric_limits<double>::infinity()).empty());
        QVERIFY(PatternText(std::numeric_limits<float>::quiet_NaN(), 1).empty());
    }

    void patternText_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");

        const QString dot = QStringLiteral(".");
        // 0.35f lies just below 0.35 yet rounds up, so rounding goes by the decimal the float
        // stands for rather than its exact binary value.
        QTest::addRow("single nearest 0.35") << 0.35f << 1 << dot << u"0.4"_s;
        QTest::addRow("single nearest 2.0305") << 2.0305f << 3 << dot << u"2.031"_s;
        QTest::addRow("default capacity") << 2.0310786f << 3 << dot << u"2.031"_s;
        QTest::addRow("rounds up to whole") << 2.9998081f << 3 << dot << u"3.000"_s;
        QTest::addRow("tenth") << 0.0997222f << 3 << dot << u"0.100"_s;
        QTest::addRow("thirty-four hundredths") << 0.3398138f << 3 << dot << u"0.340"_s;
        QTest::addRow("below a thousandth") << 0.00043628f << 3 << dot << u"0.000"_s;
        // Only about seven significant digits come from the float; the decimals beyond them are
        // filled with zeros, so 13244.616 becomes 13244.620.
        QTest::addRow("five digits before") << 13244.616f << 3 << dot << u"13244.620"_s;
        QTest::addRow("six digits before") << 301709.84f << 3 << dot << u"301709.800"_s;
        QTest::addRow("large day count") << 63786000.0f << 1 << dot << u"63786000.0"_s;
        // A half is rounded away from zero on both sides.
        QTest::addRow("half away from zero") << 0.05f << 1 << dot << u"0.1"_s;
        QTest::addRow("negative half away from zero") << -0.05f << 1 << dot << u"-0.1"_s;
        QTest::addRow("negative") << -7.385f << 1 << dot << u"-7.4"_s;
        // A negative value that rounds to zero is written without a minus sign.
        QTest::addRow("negative rounding to zero") << -0.0001f << 1 << dot << u"0.0"_s;
        QTest::addRow("zero") << 0.0f << 1 << dot << u"0.0"_s;
        // No exponent form, however large the value, and the digits past the float's precision are
        // written as zeros.
        QTest::addRow("never exponent form")
            << 1e30f << 3 << dot << u"1000000000000000000000000000000.000"_s;
        QTest::addRow("tiny") << 1e-30f << 3 << dot << u"0.000"_s;
        QTest::addRow("comma separator") << 7.385f << 1 << u","_s << u"7,4"_s;
    }

    void patternText() {
        QFETCH(float, value);
        QFETCH(int, decimals);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(Q(PatternText(value, decimals, S(separator))), text);
    }

    void patternTextDouble_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");

        // 0.15 and 1.0005 are doubles just below the decimals they stand for.
        QTest::addRow("just below a half") << 0.15 << 1 << u"0.2"_s;
        QTest::addRow("just below a half, three decimals") << 1.0005 << 3 << u"1.001"_s;
        // 0.125 is exactly representable, so this is a true half, rounded away from zero.
        QTest::addRow("exactly a half") << 0.125 << 2 << u"0.13"_s;
        QTest::addRow("negative half") << -0.125 << 2 << u"-0.13"_s;
        QTest::addRow("below the half") << 0.1249999999 << 2 << u"0.12"_s;
        // Fifteen significant digits survive: nine before the point and the first three decimals.
        QTest::addRow("fifteen digits kept") << 123456789.0123456 << 3 << u"123456789.012"_s;
        QTest::addRow("rounds to a whole") << 1.99979996681 << 3 << u"2.000"_s;
        // As with singles, a result of zero gets no minus sign.
        QTest::addRow("negative rounding to zero") << -0.004 << 2 << u"0.00"_s;
        QTest::addRow("never exponent form") << 1e20 << 1 << u"100000000000000000000.0"_s;
        QTest::addRow("tiny") << 1e-300 << 2 << u"0.00"_s;
    }

    void patternTextDouble() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(Q(PatternTextDouble(value, decimals)), text);
        // Every decimals count gives empty text for infinity.
        QVERIFY(PatternTextDouble(std::numeric_limits<double>::infinity(), decimals).empty());
    }
};

QTEST_GUILESS_MAIN(NumberTextTest)
#include "number_text_test.moc"
