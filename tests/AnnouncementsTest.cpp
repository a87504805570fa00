// What a screen reader is told without a move of the focus: after every pick, by any gesture, the
// entry picked and all the results of its own panel, caption and value, once; after Enter in a
// retyped text box, the new results; after Ctrl+C on a list, whether the results were copied.
// Typing alone tells nothing. The expected texts are the design's values, in the C locale.

#include "forms/PickList.h"
#include "tests/helpers/HeardAnnouncements.h"
#include "tests/helpers/WindowTesting.h"
#include "ui/ConversionWindow.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

const QString threeArshins = QStringLiteral(
    "Аршин. Метров 2.1336; Дюймов 84; Калибр 8400; Аршин 3; Косых саженей 0.860322579; Ярдов "
    "2.3333331; Миль морских 0.00115143; Кабельтов 0.00972; Ри морских 0.00115143");

} // namespace

class AnnouncementsTest : public QObject {
    Q_OBJECT

private:
    // Waits for the announcements of the gesture just made, and gives them.
    QStringList heardAfterGesture() {
        QTest::qWait(0);
        QCoreApplication::processEvents();
        return heard_->take();
    }

    std::unique_ptr<HeardAnnouncements> heard_;
    std::unique_ptr<ConversionWindow> window_;

private slots:
    void initTestCase() {
        const HeardAnnouncements listening;
        QTRY_VERIFY2(QAccessible::isActive(), "Qt reports to no accessibility bus");
    }

    void init() {
        heard_ = std::make_unique<HeardAnnouncements>();
        window_ = openConversionWindow();
    }

    void cleanup() {
        window_.reset();
        heard_.reset();
    }

    void eachListTellsItsOwnResults_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("textBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("told");
        QTest::newRow("List1") << "List1"
                               << "Text1"
                               << "2" << 3
                               << "Аршин. Метров 1.4224; Дюймов 56; Калибр 5600; Аршин 2; Косых "
                                  "саженей 0.573548386; Ярдов 1.5555554; Миль морских 0.00076762; "
                                  "Кабельтов 0.00648; Ри морских 0.00076762";
        QTest::newRow("List3") << "List3"
                               << "Text3"
                               << "1" << 3
                               << "Фунт. Килограмм 0.40951; Грамм 409.51; Лот 31.9929; Фунт 1; "
                                  "Унция 14.4447971; Карат 2047.55";
        QTest::newRow("List4") << "List4"
                               << "Text4"
                               << "36" << 0
                               << "Километр/час. Км/ч 36; М/с 10.000008; Узлов 19.4552684824903";
        QTest::newRow("List2") << "List2"
                               << "Text2"
                               << "100" << 0 << "Цельсий. Цельсий 100; Фаренгейт 212";
        QTest::newRow("sinco") << "sinco"
                               << "Text5"
                               << "30" << 0 << "Sin. Результат: 0.500000000000001";
        QTest::newRow("arco") << "arco"
                              << "Text6"
                              << "0.5" << 0 << "Arcsin. Результат: 29.9999999999999";
    }

    // A click on an entry, then Space on it, which picks it again.
    void eachListTellsItsOwnResults() {
        QFETCH(QString, list);
        QFETCH(QString, textBox);
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(QString, told);
        auto* pickList = control<PickList>(window_.get(), list);
        retype(control<QLineEdit>(window_.get(), textBox), typed);
        QCOMPARE(heardAfterGesture(), QStringList());
        clickRow(pickList, row);
        QCOMPARE(heardAfterGesture(), QStringList{told});
        QTest::keyClick(pickList, Qt::Key_Space);
        QCOMPARE(heardAfterGesture(), QStringList{told});
    }

    // The first Down in a list with nothing selected picks the entry under the focus frame, which
    // moves no focus; the next Down moves to the next entry.
    void downPicksAndTells() {
        auto* list = control<PickList>(window_.get(), "List1");
        retype(control<QLineEdit>(window_.get(), "Text1"), "1");
        list->setFocus();
        heardAfterGesture();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(heardAfterGesture(),
                 QStringList{"Метр. Метров 1; Дюймов 39.370078; Калибр 3937.0078; Аршин 1.406074; "
                             "Косых саженей 0.4032258; Ярдов 1.09361329; Миль морских "
                             "0.0005396654; Кабельтов 0.0045558; Ри морских 0.0005396654"});
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(heardAfterGesture(),
                 QStringList{"Дюйм. Метров 0.0254; Дюймов 1; Калибр 100; Аршин 0.035714; Косых "
                             "саженей 0.010241; Ярдов 0.0277777; Миль морских 1.370750134E-05; "
                             "Кабельтов 0.000115717; Ри морских 1.370750134E-05"});
    }

    // Retyped, nothing is told; Enter tells the new results, never the old ones.
    void enterAfterRetypingTellsTheNewResults() {
        auto* textBox = control<QLineEdit>(window_.get(), "Text1");
        retype(textBox, "2");
        clickRow(control<PickList>(window_.get(), "List1"), 3);
        heardAfterGesture();
        retype(textBox, "3");
        QCOMPARE(heardAfterGesture(), QStringList());
        QTest::keyClick(textBox, Qt::Key_Return);
        QCOMPARE(heardAfterGesture(), QStringList{threeArshins});
        // The same values again are told again: the pupil asked for them.
        QTest::keyClick(textBox, Qt::Key_Return);
        QCOMPARE(heardAfterGesture(), QStringList{threeArshins});
    }

    void copyIsTold() {
        auto* list = control<PickList>(window_.get(), "List1");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(heardAfterGesture(), QStringList{"Результатов ещё нет"});
        clickRow(list, 3);
        heardAfterGesture();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(heardAfterGesture(), QStringList{"Результаты скопированы"});
    }
};

QTEST_MAIN(AnnouncementsTest)
#include "AnnouncementsTest.moc"
