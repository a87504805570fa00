// A double click on a result selects the whole of it, sign, decimal separator and exponent
// included, and Ctrl+C then copies it whole: Qt's own word selection stops at the comma, the
// point, the minus and the exponent's sign. Run in ru_RU, de_DE and en_US.

#include "forms/PickList.h"
#include "forms/ResultLabel.h"
#include "tests/helpers/WindowTesting.h"
#include "ui/ConversionWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Where the character at `index` of the result's text is drawn, in the result's coordinates.
QPoint characterAt(const ResultLabel* result, qsizetype index) {
    // The x position is the text's left edge plus the width of everything before `index`. This
    // holds while the text is drawn whole from the left edge; `index` must be below the text's
    // size, because `text.at(index)` reads that character.
    const QFontMetrics metrics(result->font());
    const QString text = result->text();
    const int left = result->contentsRect().left() + result->margin() +
                     metrics.horizontalAdvance(text.left(index));
    // Half the character's own width puts the point in its middle, so the click does not fall on
    // the border with a neighbour.
    return {left + metrics.horizontalAdvance(text.at(index)) / 2,
            result->contentsRect().center().y()};
}

} // namespace

// Each data row types a value, picks a list entry, double-clicks one character of the result, and
// expects both the selection and the clipboard to equal the label's whole text.
class ResultSelectionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ConversionWindow> window_;

private slots:
    // Qt Test runs this before each data row and `cleanup` after it, so no typed value or
    // selection carries over from one row to the next.
    void init() { window_ = openConversionWindow(); }
    void cleanup() { window_.reset(); }

    // The value typed, with "#" for the locale's decimal separator, and the entry picked; the
    // character double-clicked, the first after `clickAfter` in the result's text; the parts the
    // result must hold, so that the case is the one meant.
    void doubleClickSelectsTheWholeResult_data() {
        QTest::addColumn<QString>("textBox");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("clickAfter");
        QTest::addColumn<QStringList>("holds");
        QTest::newRow("fraction") << "Text1"
                                  << "List1"
                                  << "0#1778"
                                  << "Метр"
                                  << "Metr"
                                  << "#" << QStringList{"0#1778"};
        QTest::newRow("negative fraction") << "Text1"
                                           << "List1"
                                           << "-0#1778"
                                           << "Метр"
                                           << "Metr"
                                           << "#" << QStringList{"-0#1778"};
        // With "E-" as `clickAfter` the click lands on the first digit of the exponent, past its
        // sign; "E-0" makes sure that digit is the padding zero.
        QTest::newRow("negative exponent") << "Text1"
                                           << "List1"
                                           << "-0#0000001"
                                           << "Метр"
                                           << "Dy"
                                           << "E-" << QStringList{"-", "#", "E-0"};
        QTest::newRow("exponent, clicked in the mantissa") << "Text1"
                                                           << "List1"
                                                           << "1000000000000000000000"
                                                           << "Метр"
                                                           << "Dy"
                                                           << "#" << QStringList{"#", "E+"};
        // "-" is found at index 0 and is one character long, so the click goes to index 1, the
        // "4".
        QTest::newRow("negative whole number") << "Text2"
                                               << "List2"
                                               << "-40"
                                               << "Цельсий"
                                               << "Fahr"
                                               << "-" << QStringList{"-40"};
        QTest::newRow("negative, all fifteen digits") << "Text6"
                                                      << "arco"
                                                      << "-0#5"
                                                      << "Arcsin"
                                                      << "arc"
                                                      << "#" << QStringList{"-29#9999999999999"};
        // "er" is a prefix of "error", so the click goes to index 2, inside a result that is a
        // word and not a number.
        QTest::newRow("error") << "Text5"
                               << "sinco"
                               << "90"
                               << "Tg"
                               << "sino"
                               << "er" << QStringList{"error"};
    }
    void doubleClickSelectsTheWholeResult() {
        QFETCH(QString, textBox);
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QFETCH(QString, result);
        QFETCH(QString, clickAfter);
        QFETCH(QStringList, holds);
        const QString separator = QLocale().decimalPoint();
        // The text is taken by value, as `replace` changes it in place: "-0#1778" becomes
        // "-0,1778" where the separator is a comma, and the fetched string keeps its "#".
        const auto inLocale = [&](QString text) { return text.replace('#', separator); };
        auto* box = control<QLineEdit>(window_.get(), textBox);
        retype(box, inLocale(typed));
        clickEntry(control<PickList>(window_.get(), list), entry);
        auto* label = control<ResultLabel>(window_.get(), result);
        const QString shown = label->text();
        // Checked before the click, so that a conversion giving another text fails here with that
        // text printed, and not later as a selection fault.
        for (const QString& part : holds) {
            QVERIFY2(shown.contains(inLocale(part)), qPrintable(shown));
        }
        // In "-0,1778" the separator is at index 2, so the click goes to index 3, the "1". Adding
        // the size of the unreplaced `clickAfter` is right while the separator is one character
        // long, like "#".
        const qsizetype clicked = shown.indexOf(inLocale(clickAfter)) + clickAfter.size();
        // A missing "#" gives -1 + 1 = 0 and is refused here. A missing two-character mark would
        // give 1 and pass, so those rows rely on `holds` to prove that the mark is there. The
        // upper bound keeps the index valid for `characterAt`.
        QVERIFY2(clicked > 0 && clicked < shown.size(), qPrintable(shown));

        // Another text is put on the clipboard first, so a Ctrl+C that copies nothing fails the
        // last comparison.
        QApplication::clipboard()->setText(QStringLiteral("прежнее"));
        QTest::mouseDClick(label, Qt::LeftButton, {}, characterAt(label, clicked));
        QCOMPARE(label->selectedText(), shown);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), shown);
    }
};

QTEST_MAIN(ResultSelectionTest)
#include "ResultSelectionTest.moc"
