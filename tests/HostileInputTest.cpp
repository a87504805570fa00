// Hostile texts typed and pasted into every text box of the conversion window: each box holds
// what the user could put there, and every list shows what the core gives for that text, in a
// result form, without a crash or a freeze.

#include "tests/helpers/ConversionPanels.h"
#include "tests/helpers/HostileTexts.h"
#include "tests/helpers/OffscreenWarnings.h"
#include "tests/helpers/ResultTextForm.h"
#include "tests/helpers/UserInput.h"
#include "tests/helpers/WindowTesting.h"
#include "ui/ConversionWindow.h"

#include <QLineEdit>
#include <algorithm>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Drives one conversion window per data row: a text goes into a panel's box, entries of its list
// are picked, and the result labels are read back. One test walks every panel and row and expects
// what the panel's own compute gives for the text the box can hold. The other pins results written
// out by hand, so an error shared by window and core still shows. Both enter text through the same
// helper, which leaves the checking to them.
enum class Entry { Typed, Pasted };

// Texts a keyboard can type: short, and only characters a text box takes from a key.
bool typable(const QString& text) {
    // The size counts UTF-16 units, so 64 emoji outside the basic plane measure 128 and are left
    // to pasting.
    if (text.size() > 64) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is one character. Its low half is skipped here, or the next pass would
        // take it for a lone surrogate and refuse the text.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (!c.isPrint() || c.isSurrogate()) {
            // Tabs, line feeds and NULs are not printable, so texts holding them only get a pasted
            // row.
            return false;
        }
    }
    // An empty text also ends here and counts as typable.
    return true;
}

// The expectations below are written with a decimal point; the window writes its locale's.
QStringList inWindowLocale(QStringList texts) {
    // Works on its own copy and changes every point: with a comma as separator "0.001" becomes
    // "0,001", while "0" and "error" stay as they are.
    for (QString& text : texts) {
        text.replace(u'.', windowDecimalSeparator());
    }
    return texts;
}

} // namespace

// Makes Entry usable as a test data column. The macro has to stand at global scope, after the enum
// is complete.
Q_DECLARE_METATYPE(Entry)

class HostileInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ConversionWindow> window_;

    void enter(QLineEdit* box, const QString& text, Entry entry) {
        box->setFocus();
        // Clears first, so that the box ends up with this text alone, whatever it held before.
        clearByKeys(box);
        if (entry == Entry::Typed) {
            typeText(box, text);
        } else {
            pasteText(box, text);
        }
    }

private slots:
    void initTestCase() { dropUnsupportedFeatureWarnings(); }
    // Runs before each data row, so no text, pick or result is carried from one hostile text to
    // the next.
    void init() { window_ = openConversionWindow(); }
    void cleanup() { window_.reset(); }

    void everyListFollowsTheCore_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Entry>("entry");
        for (const HostileText& hostile : hostileTexts()) {
            QTest::addRow("%s, pasted", qPrintable(hostile.name)) << hostile.text << Entry::Pasted;
            // Each text is pasted; only typable ones get a second row. A text of 65 units has its
            // pasted row alone.
            if (typable(hostile.text)) {
                QTest::addRow("%s, typed", qPrintable(hostile.name))
                    << hostile.text << Entry::Typed;
            }
        }
    }
    void everyListFollowsTheCore() {
        QFETCH(QString, text);
        QFETCH(Entry, entry);
        // The part a box with this maximum length keeps: the start of the text, cut at the limit.
        // The same string goes to the core, so both sides work from equal input.
        const QString held = text.left(textBoxLimit);
        for (const ConversionPanel& panel : conversionPanels()) {
            auto* box = control<QLineEdit>(window_.get(), panel.textBox);
            // The cut above only describes the box if its own limit is the same number, so that is
            // checked first.
            QCOMPARE(box->maxLength(), textBoxLimit);
            enter(box, text, entry);
            // The text must be held unchanged up to the limit, control characters included; a
            // failure here concerns the box and not the conversion.
            QCOMPARE(box->text(), held);

            auto* list = control<QListWidget>(window_.get(), panel.list);
            for (int row = 0; row < list->count(); ++row) {
                clickRow(list, row);
                const QStringList shown = labelTexts(window_.get(), panel.labels);
                // The row number doubles as the core's number for the entry, so the list's order
                // has to match the core's. The result is compared as it comes, without
                // inWindowLocale.
                const std::optional<QStringList> expected =
                    panel.compute(static_cast<std::int16_t>(row), held);
                // Leaves the test when there is no result, before the next line reads through the
                // optional.
                QVERIFY(expected);
                QCOMPARE(shown, *expected);
                for (const QString& result : shown) {
                    // Looks at the form of each text on its own, which the comparison cannot do:
                    // window and core could agree on a malformed one.
                    QVERIFY2(hasResultTextForm(result), qPrintable(result));
                }
            }
        }
    }

    void literalResults_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("results");
        // One text for each length label. The other panels need six (mass), three (speed), two
        // (temperature) and one (either angle panel), in the order of the panel's labels.
        const QStringList nineZeros(9, "0");
        const QStringList nineErrors(9, "error");
        QTest::newRow("blanks only, length") << "      "
                                             << "List1"
                                             << "Аршин" << nineZeros;
        QTest::newRow("blanks only, mass") << " \t \n \t"
                                           << "List3"
                                           << "Лот" << QStringList(6, "0");
        QTest::newRow("blanks only, speed") << "   "
                                            << "List4"
                                            << "Узел" << QStringList(3, "0");
        // Blanks read as 0, and 0 °C is 32 °F, so the second label shows that a real conversion
        // took place.
        QTest::newRow("blanks only, temperature") << "   "
                                                  << "List2"
                                                  << "Цельсий" << QStringList{"0", "32"};
        QTest::newRow("blanks only, arcsine") << "   "
                                              << "arco"
                                              << "Arcsin" << QStringList{"0"};
        QTest::newRow("1e999999, length") << "1e999999"
                                          << "List1"
                                          << "Метр" << nineErrors;
        QTest::newRow("1e999999, sine") << "1e999999"
                                        << "sinco"
                                        << "Sin" << QStringList{"error"};
        // The arctangent has a finite limit at infinity, yet a number too large for a double still
        // has to give an error and not 90.
        QTest::newRow("1e999999, arctangent") << "1e999999"
                                              << "arco"
                                              << "Arctg" << QStringList{"error"};
        QTest::newRow("-1e400, mass") << "-1e400"
                                      << "List3"
                                      << "Килограмм" << QStringList(6, "error");
        QTest::newRow("-1e400, temperature") << "-1e400"
                                             << "List2"
                                             << "Фаренгейт" << QStringList(2, "error");
        QTest::newRow("digits to the limit, length") << QString(textBoxLimit, u'7') << "List1"
                                                     << "Ярд" << nineErrors;
        // Too small for a double, whose least positive value is near 4.9e-324. Underflow gives 0,
        // where overflow gives an error.
        QTest::newRow("1e-400, length") << "1e-400"
                                        << "List1"
                                        << "Метр" << nineZeros;
        // Underflow from below must not show as "-0".
        QTest::newRow("-1e-400, speed") << "-1e-400"
                                        << "List4"
                                        << "Метр/сек" << QStringList(3, "0");
        // Two characters, then the limit less three zeros, then the 1: exactly the limit, so the
        // last digit is still in the box.
        QTest::newRow("tiny fraction to the limit, length")
            << "0." + QString(textBoxLimit - 3, u'0') + "1"
            << "List1"
            << "Дюйм" << nineZeros;
        // Each label scales this value by its factor for a gram. Times 0.001 or 0.078125 it rounds
        // to 0, times 1 it stays, and times 5 it is 2.47E-323.
        QTest::newRow("4.9e-324, the smallest subnormal")
            << "4.9e-324"
            << "List3"
            << "Грамм"
            << QStringList{"0", "4.94065645841247E-324", "0", "0", "0", "2.47032822920623E-323"};
        // The text is 1003 characters long, so the result 1.5 also needs a box limit of at least
        // that many.
        QTest::newRow("thousand leading zeros")
            << QString(1000, u'0') + "1.5"
            << "List1"
            << "Метр"
            << QStringList{"1.5",         "59.055117",    "5905.5117", "2.109111",    "0.6048387",
                           "1.640419935", "0.0008094981", "0.0068337", "0.0008094981"};
        QTest::newRow("letters to the limit") << QString(textBoxLimit, u'ж') << "List4"
                                              << "Километр/час" << QStringList(3, "0");
        QTest::newRow("NUL first") << QChar(u'\0') + QStringLiteral("12") << "List4"
                                   << "Узел" << QStringList(3, "0");
        // Reading stops at the NUL, leaving 12: (12 - 32) * 5 / 9 = -11.11. The 3 after it has no
        // effect.
        QTest::newRow("NUL inside")
            << QStringLiteral("12") + QChar(u'\0') + QStringLiteral("3") << "List2"
            << "Фаренгейт" << QStringList{"-11.1111111111111", "12"};
        // Tab and line feed are passed over inside a number, so the digits join to 123, and 123 *
        // 1.8 + 32 = 253.4.
        QTest::newRow("tab and line feed dropped") << "1\t2\n3"
                                                   << "List2"
                                                   << "Цельсий" << QStringList{"123", "253.4"};
        // Unlike the line feed, a carriage return ends the number: 1 is read, whose arcsine is 90
        // degrees. Joined digits would give 12, which has no arcsine.
        QTest::newRow("carriage return ends the number") << "1\r2"
                                                         << "arco"
                                                         << "Arcsin" << QStringList{"90"};
        // The mark is invisible but is no blank to be skipped: no number starts here, so the value
        // is 0.
        QTest::newRow("right-to-left mark first") << QStringLiteral("\u200F12") << "List4"
                                                  << "Метр/сек" << QStringList(3, "0");
        QTest::newRow("combining mark ends the number")
            << QStringLiteral("1\u03012") << "List3"
            << "Грамм"
            << QStringList{"0.001", "1", "0.078125", "0.0024419428", "0.0352733686", "5"};
        QTest::newRow("emoji after a number")
            << QStringLiteral("5\U0001F600") << "List4"
            << "Метр/сек" << QStringList{"18", "5", "9.727626459144"};
        QTest::newRow("lone surrogate first") << QChar(0xD800) + QStringLiteral("5") << "List4"
                                              << "Узел" << QStringList(3, "0");
    }
    void literalResults() {
        QFETCH(QString, text);
        QFETCH(QString, listName);
        QFETCH(QString, entry);
        QFETCH(QStringList, results);
        const ConversionPanel& panel = conversionPanel(listName);
        // These rows are always pasted, since several hold characters that no key types.
        enter(control<QLineEdit>(window_.get(), panel.textBox), text, Entry::Pasted);
        clickEntry(control<QListWidget>(window_.get(), panel.list), entry);
        QCOMPARE(labelTexts(window_.get(), panel.labels), inWindowLocale(results));
    }
};

QTEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
