// Run with a Russian locale: shown results take the locale's decimal comma, typed values keep
// the point.

#include "tests/WindowTesting.h"
#include "ui/ConversionWindow.h"
#include "ui/SystemNumberLocale.h"

#include <QLineEdit>
#include <QLocale>

using namespace quenlor;
using namespace quenlor::testing;

class CommaLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void resultsShowTheLocalesComma() {
        QCOMPARE(QLocale::system().decimalPoint(), ","); // the test runs in a comma locale
        ConversionWindow window(systemNumberLocale());
        window.show();
        retype(control<QLineEdit>(&window, "Text1"), "0.5");
        clickEntry(control<QListWidget>(&window, "List1"), "Метр");
        QCOMPARE(control<QLabel>(&window, "Dy")->text(), "19,685039");
        QCOMPARE(control<QLabel>(&window, "Metr")->text(), "0,5");
    }
};

QTEST_MAIN(CommaLocaleTest)
#include "tst_comma_locale.moc"
