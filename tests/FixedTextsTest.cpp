// Every fixed text of the conversion window, the constants sheet, its help and the about window,
// exactly as it is to stand there, blanks included: each label and button, and each list's
// entries in row order. The rows are written out here, apart from the windows' own tables, so
// that a slip in either shows.

#include "tests/helpers/WindowTesting.h"

#include <QPushButton>
#include <QRegularExpression>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

struct FixedText {
    const char* path; // window/control
    const char* text;
};

// The runs of blanks stand for the tab stops of the original sheets and are part of the texts.
// clang-format off
const FixedText fixedTexts[] = {
    // Panel titles, the title block, the captions of the result labels.
    {"Form1/Label1", "Длина"},
    {"Form1/Label15", "Масса"},
    {"Form1/Label18", "Скорость"},
    {"Form1/Label2", "Температура"},
    {"Form1/Label25", "Угол в градусах"},
    {"Form1/Label14", "Радианы"},
    {"Form1/Label28", "ВЕЛМОРА"},
    {"Form1/Label29", "по"},
    {"Form1/Label30", "ФИЗИКЕ"},
    {"Form1/Label3", "Метров"},
    {"Form1/Label4", "Дюймов"},
    {"Form1/Label5", "Калибр"},
    {"Form1/Label6", "Аршин"},
    {"Form1/Label7", "Косых саженей"},
    {"Form1/Label8", "Ярдов"},
    {"Form1/Label9", "Миль морских"},
    {"Form1/Label10", "Кабельтов"},
    {"Form1/Label11", "Ри морских"},
    {"Form1/Kilop", "Килограмм"},
    {"Form1/Label19", "Грамм"},
    {"Form1/Label20", "Лот"},
    {"Form1/Label21", "Фунт"},
    {"Form1/Label17", "Унция"},
    {"Form1/Label16", "Карат"},
    {"Form1/Label24", "Км/ч"},
    {"Form1/Label23", "М/с"},
    {"Form1/Label22", "Узлов"},
    {"Form1/Label12", "Цельсий"},
    {"Form1/Label13", "Фаренгейт"},
    {"Form1/Label26", "Результат:"},
    {"Form1/Label27", "Результат:"},
    // The heading, the help button and the seventeen constants.
    {"Form2/Label18", "Основные физические константы"},
    {"Form2/Command1", "?"},
    {"Form2/Label11", "Скорость света в вакууме       c = 2.99792458*10^8 м/с"},
    {"Form2/Label10", "Магнитная постоянная  = 1.25663706144*10^(-6) Гн/м"},
    {"Form2/Label9", "Электрическая постоянная = 8.85418782*10^(-12) Ф/м"},
    {"Form2/Label8", "Масса покоя электрона              me = 9.109534*10^(-31) кг"},
    {"Form2/Label7", "Масса покоя протона                  mp = 1.6726485*10^(-27) кг"},
    {"Form2/Label6", "Масса покоя нейтрона                mn = 1.6749543*10^(-27) кг"},
    {"Form2/Label5", "Заряд электрона                             e = 1.6021892*10^(-19) Кл"},
    {"Form2/Label4", "Атомная единица массы 1.660565*10^(-27 кг)"},
    {"Form2/Label2", "Постоянная Фарадея            F = 96484.56 Кл/моль"},
    {"Form2/Label13", "Нормальный (молярный) объем идеального газа при нормальных условиях            V = 2.241*10^(-2) (м^3)/моль "},
    {"Form2/Label3", "Постоянная Авогадро                  NA = 6.022045*10^(23) моль^(-1)"},
    {"Form2/Label15", "Молярная газовая постоянная     R = 8.31441 Дж/(моль*К)"},
    {"Form2/Label14", "Постоянная Больцмана                 k = 1.380662*10^(-23) Дж/К "},
    {"Form2/Label16", "Ускорение свободного падения   g = 9.80665 м/с^2"},
    {"Form2/Label12", "Нормальное атмосферное давление P = 101325 Па "},
    {"Form2/Label17", "Радиус первой боровской орбиты a = 5.2917706*10^(-11) м"},
    {"Form2/Label1", "Гравитационная постоянная         G = 6.6720*10^(-11) Н*м^2/кг^2"},
    // Х and У are Cyrillic letters; the X and Y of "X ^ Y" are Latin.
    {"Form3/Label1", "Помощь"},
    {"Form3/Label2", "* - знак умножения                       \u0425 * \u0423 = \u0425 умножить на \u0423"},
    {"Form3/Label3", "^ - знак степени                  X ^ Y = \u0425  в степени \u0423"},
    {"Form3/Label4", "Ф - Фарад         Кл - Кулон      Дж - Джоуль      К - Кельвин     Па - Паскаль"},
    // The version, with its blank.
    {"Form5/Label3", "Quenlor 1.04 "},
};

struct ListEntries {
    const char* list;
    QStringList entries;
};

const ListEntries listEntries[] = {
    {"List1", {"Метр", "Дюйм", "Калибр", "Аршин", "Косая сажень", "Ярд", "Миля морская", "Кабельтов(США)", "Ри морской(Япония)"}},
    {"List3", {"Килограмм", "Грамм", "Лот", "Фунт", "Унция торговая", "Карат"}},
    {"List4", {"Километр/час", "Метр/сек", "Узел"}},
    {"List2", {"Цельсий", "Фаренгейт"}},
    {"sinco", {"Sin", "Cos", "Tg"}},
    {"arco", {"Arcsin", "Arccos", "Arctg"}},
};
// clang-format on

// The about window's credits and its place of making are the program's own; only their form is
// fixed: some credit text, and the place and the year 2010 with a comma between.
const QRegularExpression placeAndYear(QStringLiteral("^\\S.*, 2010$"));
const char* const freeTexts[] = {"Form5/Label1", "Form5/Label2"};

// The text a label or push button shows; fails the test for any other control.
QString shownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        return button->text();
    }
    qFatal("%s shows no text of its own", qPrintable(control->objectName()));
}

} // namespace

class FixedTextsTest : public QObject {
    Q_OBJECT

    Navigator navigator_;

private slots:
    void initTestCase() { showEveryWindow(navigator_); }

    void texts_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        for (const FixedText& row : fixedTexts) {
            QTest::newRow(row.path) << row.path << QString::fromUtf8(row.text);
        }
    }
    void texts() {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QCOMPARE(shownText(controlAt(navigator_, path)), text);
    }

    void listEntriesInRowOrder_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("entries");
        for (const ListEntries& row : listEntries) {
            QTest::newRow(row.list) << row.list << row.entries;
        }
    }
    void listEntriesInRowOrder() {
        QFETCH(QString, list);
        QFETCH(QStringList, entries);
        const auto* shown = control<QListWidget>(navigator_.window(Form::Conversion), list);
        QStringList rows;
        for (int row = 0; row < shown->count(); ++row) {
            rows << shown->item(row)->text();
        }
        QCOMPARE(rows, entries);
    }

    void aboutWindowNamesItsPlaceAndYear() {
        const QString place = shownText(controlAt(navigator_, "Form5/Label1"));
        QVERIFY2(placeAndYear.match(place).hasMatch(), qPrintable(place));
        QVERIFY(!shownText(controlAt(navigator_, "Form5/Label2")).trimmed().isEmpty());
    }

    // No label or button of these windows shows a text the rows above do not hold.
    void noTextBesidesTheRows() {
        QStringList expected(std::begin(freeTexts), std::end(freeTexts));
        for (const FixedText& row : fixedTexts) {
            expected << row.path;
        }
        QStringList shown;
        for (Form form : {Form::Conversion, Form::Constants, Form::Help, Form::About}) {
            const FormWindow* window = navigator_.window(form);
            for (const QWidget* widget : window->findChildren<QWidget*>()) {
                if ((qobject_cast<const QLabel*>(widget) ||
                     qobject_cast<const QPushButton*>(widget)) &&
                    !shownText(widget).isEmpty()) {
                    shown << window->objectName() + '/' + widget->objectName();
                }
            }
        }
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
    }
};

QTEST_MAIN(FixedTextsTest)
#include "FixedTextsTest.moc"
