// Run in ru_RU, a real locale of the C library too: shown results take the decimal comma of the
// locale the window is given, and a value typed with that comma reads as the number it shows.

#include "forms/SystemNumberLocale.h"
#include "tests/helpers/ConversionPanels.h"
#include "tests/helpers/WindowTesting.h"
#include "ui/ConversionWindow.h"
#include "ui/WindowCommands.h"

#include <QLineEdit>
#include <QLocale>
#include <clocale>

using namespace quenlor;
using namespace quenlor::testing;

Q_DECLARE_METATYPE(quenlor::NumberLocale)

class CommaLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QLocale::system().name(), "ru_RU");
        QVERIFY2(QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)).startsWith("ru_RU"),
                 "ru_RU.UTF-8 is not generated: scripts/install-deps.sh makes it");
        QCOMPARE(std::localeconv()->decimal_point, ",");
    }

    // Each panel, typed "2,5" (the inverse functions "0,5", within their range) and one entry
    // picked, shows the results of 2.5 (0.5). Worked out apart from the program, in Python.
    void commaTypedValuesReadAsShown_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("length") << "List1"
                                << "Метр"
                                << "2,5"
                                << QStringList{"2,5",          "98,425195", "9842,5195",
                                               "3,515185",     "1,0080645", "2,734033225",
                                               "0,0013491635", "0,0113895", "0,0013491635"};
        QTest::newRow("mass") << "List3"
                              << "Килограмм"
                              << "2,5" << QStringList{"2,5",      "2500",       "195,3125",
                                                      "6,104857", "88,1834215", "12500"};
        QTest::newRow("temperature") << "List2"
                                     << "Цельсий"
                                     << "2,5" << QStringList{"2,5", "36,5"};
        QTest::newRow("speed") << "List4"
                               << "Километр/час"
                               << "2,5" << QStringList{"2,5", "0,694445", "1,35106031128405"};
        QTest::newRow("sine") << "sinco"
                              << "Sin"
                              << "2,5" << QStringList{"0,0436193873653361"};
        QTest::newRow("arcsine") << "arco"
                                 << "Arcsin"
                                 << "0,5" << QStringList{"29,9999999999999"};
        QTest::newRow("arcsine outside its range") << "arco"
                                                   << "Arcsin"
                                                   << "1,5" << QStringList{"error"};
        QTest::newRow("a result typed back")
            << "List1"
            << "Дюйм"
            << "19,685039"
            << QStringList{"0,4999999906",         "19,685039",         "1968,5039",
                           "0,703031482846",       "0,201594484399",    "0,5468051078303",
                           "0,000269832698470452", "0,002277893657963", "0,000269832698470452"};
    }

    void commaTypedValuesReadAsShown() {
        QFETCH(QString, list);
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QStringList, results);
        ConversionWindow window(systemNumberLocale());
        addMenuOf(Form::Conversion, window);
        window.show();
        const ConversionPanel& panel = conversionPanel(list);
        retype(control<QLineEdit>(&window, panel.textBox), typed);
        clickEntry(control<QListWidget>(&window, panel.list), entry);
        QCOMPARE(labelTexts(&window, panel.labels), results);
    }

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
        ConversionWindow window(locale);
        addMenuOf(Form::Conversion, window);
        window.show();
        retype(control<QLineEdit>(&window, "Text1"), "0.5");
        clickEntry(control<QListWidget>(&window, "List1"), "Метр");
        QCOMPARE(control<QLabel>(&window, "Dy")->text(), inches);
        QCOMPARE(control<QLabel>(&window, "Metr")->text(), metres);
    }
};

QTEST_MAIN(CommaLocaleTest)
#include "CommaLocaleTest.moc"
