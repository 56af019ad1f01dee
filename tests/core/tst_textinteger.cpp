// The text-to-integer rule that every entry step and hidden box relies on.
#include <QtTest>

#include "TextToInteger.h"

using namespace kelvaro;

// Pins a text-to-integer conversion to a table of accepted and refused spellings, and checks the
// two functions that write integers and refusals as text. Qt Test pairs conversion_data with
// conversion by name and runs the test once for each row, so a new spelling needs only a new row.
// The rows hold bytes rather than QString, which lets them carry a NUL or non-ASCII bytes
// unchanged. In a refused row the 0 is a filler that is not compared.
class TestTextInteger : public QObject {
    Q_OBJECT
 private slots:
    void conversion_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("2003") << true << 2003;
        QTest::newRow("leading blanks") << QByteArray("  2005") << true << 2005;
        QTest::newRow("trailing blank") << QByteArray("2005 ") << false << 0;
        QTest::newRow("plus") << QByteArray("+12") << true << 12;
        QTest::newRow("minus") << QByteArray("-5") << true << -5;
        QTest::newRow("leading zeros") << QByteArray("0007") << true << 7;
        QTest::newRow("sign only") << QByteArray("-") << false << 0;
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("blanks only") << QByteArray("   ") << false << 0;
        QTest::newRow("tab is no blank") << QByteArray("\t5") << false << 0;
        QTest::newRow("int32 max") << QByteArray("2147483647") << true << 2147483647;
        // Built by subtraction because 2147483648 does not fit an int, so a plain minus before it
        // would negate a wider type.
        QTest::newRow("int32 min") << QByteArray("-2147483648") << true << int(-2147483647 - 1);
        QTest::newRow("above int32") << QByteArray("2147483648") << false << 0;
        QTest::newRow("below int32") << QByteArray("-2147483649") << false << 0;
        QTest::newRow("dollar hex") << QByteArray("$7D3") << true << 2003;
        QTest::newRow("x hex") << QByteArray("x1f") << true << 31;
        QTest::newRow("X hex") << QByteArray("XFF") << true << 255;
        QTest::newRow("0x hex") << QByteArray("0x10") << true << 16;
        QTest::newRow("0X hex") << QByteArray("0X10") << true << 16;
        QTest::newRow("hex pattern -1") << QByteArray("$FFFFFFFF") << true << -1;
        // The limit is on the count of digits, not on the value: this is just 1, yet nine digits
        // are refused. Decimal text has no such limit, as the 5000 zeros before 42 show.
        QTest::newRow("nine hex digits") << QByteArray("$000000001") << false << 0;
        QTest::newRow("prefix only") << QByteArray("0x") << false << 0;
        QTest::newRow("sign before prefix") << QByteArray("-$10") << false << 0;
        QTest::newRow("bad hex digit") << QByteArray("$1G") << false << 0;
        QTest::newRow("decimal point") << QByteArray("12.5") << false << 0;
        QTest::newRow("letter") << QByteArray("x") << false << 0;
        // The literal is split because \0 followed directly by 3 would be one octal escape. The
        // length 4 takes in 1, 2, NUL and 3; without it the array would end at the NUL and hold a
        // convertible 12.
        QTest::newRow("NUL inside") << QByteArray(
                                           "12\0"
                                           "3",
                                           4)
                                    << false << 0;
        QTest::newRow("non-ASCII") << QByteArray("1\xc3\xa9") << false << 0;
        QTest::newRow("long digits") << QByteArray(5000, '9') << false << 0;
        QTest::newRow("many leading zeros") << (QByteArray(5000, '0') + "42") << true << 42;
    }

    void conversion() {
        QFETCH(QByteArray, text);
        QFETCH(bool, converts);
        QFETCH(int, value);
        const auto result = TextToInteger(std::string_view(text.constData(), text.size()));
        QCOMPARE(result.has_value(), converts);
        // A failed QCOMPARE returns from the test, so a value is there whenever it is
        // dereferenced.
        if (converts) QCOMPARE(*result, value);
    }

    void textOfIntegers() {
        QCOMPARE(QString::fromStdString(IntegerToText(42)), QStringLiteral("42"));
        QCOMPARE(QString::fromStdString(IntegerToText(-7)), QStringLiteral("-7"));
        QCOMPARE(QString::fromStdString(IntegerToText(0)), QStringLiteral("0"));
        QCOMPARE(QString::fromStdString(NotAnIntegerMessage("9:")),
                 QStringLiteral("'9:' is not a valid integer value"));
        QCOMPARE(QString::fromStdString(NotAnIntegerMessage("")),
                 QStringLiteral("'' is not a valid integer value"));
    }
};

QTEST_APPLESS_MAIN(TestTextInteger)
#include "tst_textinteger.moc"
