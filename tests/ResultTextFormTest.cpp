// The form check that the hostile-input and random-user tests apply to every result label.

#include "tests/helpers/ResultTextForm.h"

#include <QTest>

using namespace quenlor::testing;

// A table of texts, each with the verdict expected of `hasResultTextForm`; no window is opened.
class ResultTextFormTest : public QObject {
    Q_OBJECT

private slots:
    // The rows write the decimal separator as a point, and "1,5" is expected to be refused, so the
    // table holds only under this separator. When this check fails, Qt Test skips the rows.
    void initTestCase() { QCOMPARE(windowDecimalSeparator(), "."); }

    void form_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowed");
        // Pairs on both sides of a limit fix it: fifteen digits pass and sixteen do not, "1E+15"
        // passes and "1E+14" does not, "0.0005396654" stays plain while "0.00001" is refused.
        // Exponents have a sign and two or three digits, so "1E+5" and "1E+1000" fail.
        const std::pair<const char*, bool> cases[] = {
            {"", true},
            {"error", true},
            {"0", true},
            {"90", true},
            {"-90", true},
            {"180", true},
            {"1.4224", true},
            {"-0.9144", true},
            {"0.0005396654", true},
            {"0.333333333333333", true},
            {"123456789012345", true},
            {"403225800000000", true},
            {"1E+15", true},
            {"3.9370078E+16", true},
            {"1.3707501E-07", true},
            {"4.94065645841247E-324", true},
            {"1.79769313486232E+308", true},
            {"-0", false},
            {"00", false},
            {"012", false},
            {"+5", false},
            {" 5", false},
            {"5 ", false},
            {"1.50", false},
            {"1.", false},
            {".5", false},
            {"1,5", false},
            {"1.2.3", false},
            {"0.00001", false},
            {"1234567890123456", false},
            {"1.23456789012345678", false},
            {"1E+14", false},
            {"1E-04", false},
            {"1E+5", false},
            {"10E+15", false},
            {"1e+15", false},
            {"1E+1000", false},
            {"inf", false},
            {"nan", false},
            {"Error", false},
            {"-", false},
        };
        for (const auto& [text, allowed] : cases) {
            // The text itself names the row, so a failure shows which one it was; the empty text
            // needs a name of its own.
            QTest::newRow(*text ? text : "empty") << QString::fromUtf8(text) << allowed;
        }
    }
    void form() {
        QFETCH(QString, text);
        QFETCH(bool, allowed);
        QCOMPARE(hasResultTextForm(text), allowed);
    }
};

QTEST_MAIN(ResultTextFormTest)
#include "ResultTextFormTest.moc"
