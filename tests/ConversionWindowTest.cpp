// The conversion window: each list runs its core operation on its panel's text box when the
// user picks an entry, and writes exactly its own result labels.

#include "ui/ConversionWindow.h"

#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QLineEdit>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Drives a conversion window as a user would, by typing, clicking and pressing keys, and reads the
// outcome back from the label texts. Most tests type into a panel's text box, pick an entry in its
// list and compare labels; the rest check the moments when nothing should be computed, such as
// opening, editing or tabbing. Controls are looked up by name on a window that is opened anew for
// each run, so no result carries over. A label left out of the list below would escape both the
// check that the window starts empty and the check that a list leaves other panels' labels alone.
const QStringList resultLabels{"Metr", "Dy",   "Calibr", "Ar",  "Kossa", "Yard", "Mile",  "Cabelt",
                               "Ry",   "Kilo", "Gram",   "Lot", "Funt",  "Unc",  "Karat", "Cel",
                               "Fahr", "km4",  "ms",     "uz",  "sino",  "arc"};

} // namespace

class ConversionWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ConversionWindow> window_;

    // The text exactly as shown, so comparisons with it check the number's formatting and last
    // digits as well as its value.
    QString result(const QString& name) const {
        return control<QLabel>(window_.get(), name)->text();
    }
    QLineEdit* textBox(const QString& name) const {
        return control<QLineEdit>(window_.get(), name);
    }
    QListWidget* list(const QString& name) const {
        return control<QListWidget>(window_.get(), name);
    }

private slots:
    // QtTest calls this before each test function and before each data row, so every row starts
    // with empty labels. The check on other panels' labels relies on that.
    void init() { window_ = openConversionWindow(); }
    // Destroys the window before the next init(); otherwise the new window would open while the
    // old one still existed, since the assignment there releases the old one last.
    void cleanup() { window_.reset(); }

    void startsEmpty() {
        for (const QString& name : resultLabels) {
            QCOMPARE(result(name), QString());
        }
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) {
            QCOMPARE(textBox(name)->text(), QString());
        }
        for (const char* name : {"List1", "List2", "List3", "List4", "sinco", "arco"}) {
            QCOMPARE(list(name)->selectedItems().size(), 0);
        }
    }

    // In each row `labels` and `texts` run in parallel, the first text belonging to the first
    // label. `labels` also sets which labels may be filled at all.
    void listWritesExactlyItsOwnLabels_data() {
        QTest::addColumn<QString>("textBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("texts");
        // Two arshins are 1.4224 m, or 1.4224 / 0.0254 = 56 inches, and 56 * 100 = 5600 calibres.
        QTest::newRow("length") << "Text1"
                                << "2"
                                << "List1"
                                << "Аршин" << QStringList{"Metr", "Dy",   "Calibr", "Ar", "Kossa",
                                                          "Yard", "Mile", "Cabelt", "Ry"}
                                << QStringList{"1.4224",     "56",          "5600",
                                               "2",          "0.573548386", "1.5555554",
                                               "0.00076762", "0.00648",     "0.00076762"};
        // An empty text box counts as zero, so the nine labels show "0" and do not stay blank.
        QTest::newRow("length, empty text box")
            << "Text1"
            << ""
            << "List1"
            << "Ри морской(Япония)"
            << QStringList{"Metr", "Dy", "Calibr", "Ar", "Kossa", "Yard", "Mile", "Cabelt", "Ry"}
            << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("mass") << "Text3"
                              << "1"
                              << "List3"
                              << "Килограмм"
                              << QStringList{"Kilo", "Gram", "Lot", "Funt", "Unc", "Karat"}
                              << QStringList{"1",         "1000",       "78.125",
                                             "2.4419428", "35.2733686", "5000"};
        // (212 - 32) * 5 / 9 = 100; the picked unit's own label repeats the typed value.
        QTest::newRow("temperature")
            << "Text2"
            << "212"
            << "List2"
            << "Фаренгейт" << QStringList{"Cel", "Fahr"} << QStringList{"100", "212"};
        QTest::newRow("speed") << "Text4"
                               << "36"
                               << "List4"
                               << "Километр/час" << QStringList{"km4", "ms", "uz"}
                               << QStringList{"36", "10.000008", "19.4552684824903"};
        // The tangent of 90 degrees has no value, and the label says so with the word "error" in
        // place of a number.
        QTest::newRow("angle") << "Text5"
                               << "90"
                               << "sinco"
                               << "Tg" << QStringList{"sino"} << QStringList{"error"};
        // A computed value, which the inverse functions would not give.
        QTest::newRow("angle, computed")
            << "Text5"
            << "30"
            << "sinco"
            << "Sin" << QStringList{"sino"} << QStringList{"0.500000000000001"};
        QTest::newRow("inverse angle")
            << "Text6"
            << "0.5"
            << "arco"
            << "Arcsin" << QStringList{"arc"} << QStringList{"29.9999999999999"};
        QTest::newRow("inverse angle, empty text box")
            << "Text6"
            << ""
            << "arco"
            << "Arcsin" << QStringList{"arc"} << QStringList{"0"};
    }
    void listWritesExactlyItsOwnLabels() {
        QFETCH(QString, textBox);
        QFETCH(QString, typed);
        QFETCH(QString, listName);
        QFETCH(QString, entry);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, texts);
        // Every text box holds a number, so a list that read the wrong box would show it.
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) {
            // `this->` is needed because QFETCH declares a local QString named textBox, which
            // hides the member function.
            retype(this->textBox(name), "7");
        }
        retype(this->textBox(textBox), typed);
        clickEntry(list(listName), entry);

        QStringList shown;
        for (const QString& label : labels) {
            shown << result(label);
        }
        QCOMPARE(shown, texts);
        // Typing the sevens must have computed nothing either, or these labels would hold text
        // from before the click.
        for (const QString& other : resultLabels) {
            if (!labels.contains(other)) {
                QVERIFY2(result(other).isEmpty(), qPrintable(other));
            }
        }
    }

    // A second click on the same entry changes no selection, so the results must follow the click
    // itself and not only a change of selection.
    void clickOnSelectedEntryRecomputes() {
        retype(textBox("Text1"), "1");
        clickEntry(list("List1"), "Метр");
        QCOMPARE(result("Dy"), "39.370078");

        QTest::keyClicks(textBox("Text1"), "0"); // now "10": editing alone changes nothing
        QCOMPARE(result("Dy"), "39.370078");

        clickEntry(list("List1"), "Метр");
        QCOMPARE(result("Dy"), "393.70078");
    }

    void editingLeavesResultsUntilNextClick() {
        retype(textBox("Text3"), "1");
        clickEntry(list("List3"), "Грамм");
        QCOMPARE(result("Kilo"), "0.001");
        // 1000 grams would make Kilo "1", so an unchanged "0.001" shows that the edit alone
        // computed nothing.
        retype(textBox("Text3"), "1000");
        QCOMPARE(result("Kilo"), "0.001");
        QCOMPARE(result("Gram"), "1");
    }

    void arrowKeysCompute() {
        retype(textBox("Text2"), "100");
        clickEntry(list("List2"), "Цельсий");
        QCOMPARE(result("Fahr"), "212");
        // The box still holds 100, now read as Fahrenheit: (100 - 32) * 5 / 9 = 37.777... Going
        // back up reads it as Celsius again, giving 212.
        QTest::keyClick(list("List2"), Qt::Key_Down);
        QCOMPARE(list("List2")->currentRow(), 1);
        QCOMPARE(result("Cel"), "37.7777777777778");
        QCOMPARE(result("Fahr"), "100");
        QTest::keyClick(list("List2"), Qt::Key_Up);
        QCOMPARE(result("Fahr"), "212");
    }

    void tabbingIntoListComputesNothing() {
        textBox("Text1")->setFocus();
        // A number is typed first so that a list computing on focus would fill Metr and be
        // noticed.
        QTest::keyClicks(textBox("Text1"), "1");
        QTest::keyClick(textBox("Text1"), Qt::Key_Tab);
        // Waits because the application has a focus widget only while its window is active, which
        // the window system may grant late.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), list("List1"),
                                  windowSystemWaitMilliseconds);
        QCOMPARE(result("Metr"), QString());
    }

    void ctrlClickKeepsTheSelectionAndRecomputes() {
        retype(textBox("Text4"), "1");
        clickEntry(list("List4"), "Узел");
        QCOMPARE(result("km4"), "1.8503985196812");
        retype(textBox("Text4"), "2");
        // The classic list box cannot be emptied: Ctrl+click is a click on the selected entry.
        clickEntry(list("List4"), "Узел", Qt::ControlModifier);
        // In a single-selection Qt list Ctrl+click normally deselects the selected entry, which
        // would leave 0 here.
        QCOMPARE(list("List4")->selectedItems().size(), 1);
        // Twice the result for one knot: 2 * 1.8503985196812 = 3.7007970393624, so the new value
        // was read.
        QCOMPARE(result("km4"), "3.7007970393624");
        QCOMPARE(result("uz"), "2");
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(ConversionWindowTest)
#include "ConversionWindowTest.moc"
