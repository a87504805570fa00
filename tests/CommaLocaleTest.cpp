// Run with a Russian locale: shown results take the decimal comma of the locale the window is
// given, typed values keep the point.

#include "tests/WindowTesting.h"
#include "ui/ConversionWindow.h"
#include "ui/Forms.h"
#include "ui/SystemNumberLocale.h"

#include <QLineEdit>
#include <QLocale>

using namespace quenlor;
using namespace quenlor::testing;

Q_DECLARE_METATYPE(quenlor::NumberLocale)

class CommaLocaleTest : public QObject {
    Q_OBJECT

private slots:
    // The window shows results in the locale it is given, which the navigator reads once from
    // the system; it does not read the system's own.
    void resultsShowTheGivenLocalesSeparator_data() {
        QTest::addColumn<NumberLocale>("locale");
        QTest::addColumn<QString>("inches");
        QTest::addColumn<QString>("metres");
        QTest::newRow("system's comma") << systemNumberLocale() << "19,685039"
                                        << "0,5";
        QTest::newRow("point") << pointLocale << "19.685039"
                               << "0.5";
    }

    void resultsShowTheGivenLocalesSeparator() {
        QFETCH(NumberLocale, locale);
        QFETCH(QString, inches);
        QFETCH(QString, metres);
        QCOMPARE(QLocale::system().decimalPoint(), ","); // the test runs in a comma locale
        ConversionWindow window(locale, menuOf(Form::Conversion));
        window.show();
        retype(control<QLineEdit>(&window, "Text1"), "0.5");
        clickEntry(control<QListWidget>(&window, "List1"), "Метр");
        QCOMPARE(control<QLabel>(&window, "Dy")->text(), inches);
        QCOMPARE(control<QLabel>(&window, "Metr")->text(), metres);
    }
};

QTEST_MAIN(CommaLocaleTest)
#include "CommaLocaleTest.moc"
