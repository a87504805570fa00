// A result too long for its label loses digits from the end of its mantissa, marked by "…", and
// only those: the sign, the whole part, the decimal separator and the exponent stay, and the text
// keeps as many digits as fit. Widths are those of a proportional face: a digit is twice as wide
// as a separator, a sign, a letter or the mark.

#include "forms/NumberElision.h"

#include <QTest>

using namespace quenlor;

namespace {

int width(const QString& text) {
    int units = 0;
    for (const QChar c : text) {
        units += c.isDigit() ? 2 : 1;
    }
    return units;
}

} // namespace

class NumberElisionTest : public QObject {
    Q_OBJECT

private slots:
    void longestFormThatFits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room"); // in the units of width() above
        QTest::addColumn<QString>("shown");
        // 1.2345 is 11 units wide; without its last digit and with the mark, 10.
        QTest::newRow("fits whole") << "1.2345" << 11 << "1.2345";
        QTest::newRow("one digit short of the whole") << "1.2345" << 10 << "1.234…";
        QTest::newRow("two digits short") << "1.2345" << 9 << "1.23…";
        QTest::newRow("one digit left") << "1.2345" << 6 << "1.2…";
        QTest::newRow("nothing fits: the separator stays") << "1.2345" << 0 << "1.…";
        QTest::newRow("negative, nothing fits") << "-12.75" << 0 << "-12.…";
        QTest::newRow("comma separator") << "0,123456" << 10 << "0,123…";
        QTest::newRow("comma separator, nothing fits") << "0,123456" << 0 << "0,…";
        // -1.2345E+20 is 18 units wide.
        QTest::newRow("exponent fits whole") << "-1.2345E+20" << 18 << "-1.2345E+20";
        QTest::newRow("exponent stays, one digit short") << "-1.2345E+20" << 17 << "-1.234…E+20";
        QTest::newRow("exponent stays, nothing fits") << "-1.2345E+20" << 0 << "-1.…E+20";
        QTest::newRow("one fraction digit, nothing fits") << "7.5E-300" << 0 << "7.…E-300";
        // Nothing can go without changing the number read.
        QTest::newRow("whole number") << "123456" << 0 << "123456";
        QTest::newRow("whole negative number with exponent") << "-12E+5" << 0 << "-12E+5";
        QTest::newRow("ends at its separator") << "12." << 0 << "12.";
        QTest::newRow("negative, ends at its separator") << "-7," << 0 << "-7,";
        QTest::newRow("error") << "error" << 0 << "error";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void longestFormThatFits() {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(QString, shown);
        QCOMPARE(elidedNumberText(text, [room](const QString& t) { return width(t) <= room; }),
                 shown);
    }
};

QTEST_GUILESS_MAIN(NumberElisionTest)
#include "NumberElisionTest.moc"
