// In ru_RU, with the keyboard alone: Space and Enter on a list's selected entry and Enter in its
// text box recompute the panel for the retyped value, and editing alone recomputes nothing; Ctrl+C
// on a list and its context menu (by the menu key, Shift+F10 or the mouse) copy the panel's
// results as a two-column table, and nothing before the first pick.

#include "forms/PickList.h"
#include "tests/helpers/OffscreenWarnings.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"
#include "ui/ConversionWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

QWidget* focused() {
    return QApplication::focusWidget();
}

void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(focused(), key, modifiers);
}

// Replaces the focused text box's text as a pupil does: Ctrl+A, then the new text typed.
void retypeFocused(const QString& text) {
    key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), text);
}

// What the menu that opens next shows, and its items' names for assistive technology; each step
// is then pressed into it, key by key.
struct MenuSeen {
    QString name;
    QStringList items;
    QStringList accessibleNames;
    QList<bool> enabled;
};

void actInNextMenu(MenuSeen* seen, const QList<Qt::Key>& keys) {
    QTimer::singleShot(0, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        seen->name = menu->objectName();
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; tree && i < tree->childCount(); ++i) {
            seen->accessibleNames << tree->child(i)->text(QAccessible::Name);
        }
        for (QAction* action : menu->actions()) {
            seen->items << action->text();
            seen->enabled << action->isEnabled();
        }
        for (Qt::Key pressed : keys) {
            QTest::keyClick(menu, pressed);
        }
        if (QApplication::activePopupWidget() == menu) {
            menu->close();
        }
    });
}

const QString copyItem = QStringLiteral("Копировать результаты");

// The nine length results of 2,5 m, as Form1 shows them in ru_RU.
const QString lengthTable = QStringLiteral("Метров\t2,5\n"
                                           "Дюймов\t98,425195\n"
                                           "Калибр\t9842,5195\n"
                                           "Аршин\t3,515185\n"
                                           "Косых саженей\t1,0080645\n"
                                           "Ярдов\t2,734033225\n"
                                           "Миль морских\t0,0013491635\n"
                                           "Кабельтов\t0,0113895\n"
                                           "Ри морских\t0,0013491635");

} // namespace

class KeyboardResultsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ConversionWindow> window_;

    // Types the value into the text box, Tab to its list, Down picks its first entry.
    void pickFirstEntry(const QString& textBox, const QString& value) {
        control<QLineEdit>(window_.get(), textBox)->setFocus();
        retypeFocused(value);
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
    }

    QString label(const char* name) const { return control<QLabel>(window_.get(), name)->text(); }

private slots:
    void initTestCase() {
        QCOMPARE(QLocale::system().name(), "ru_RU");
        dropUnsupportedFeatureWarnings();
    }
    void init() {
        window_ = openConversionWindow();
        QApplication::clipboard()->setText(QStringLiteral("прежнее"));
    }
    void cleanup() { window_.reset(); }

    // Each way back to the panel's results, after "2,5" picked as metres and "3" retyped.
    void retypedValueRecomputes_data() {
        QTest::addColumn<std::function<void()>>("recompute");
        QTest::newRow("Space on the list") << std::function<void()>([] {
            key(Qt::Key_Tab);
            key(Qt::Key_Space);
        });
        QTest::newRow("Enter on the list") << std::function<void()>([] {
            key(Qt::Key_Tab);
            key(Qt::Key_Return);
        });
        QTest::newRow("keypad Enter on the list") << std::function<void()>([] {
            key(Qt::Key_Tab);
            key(Qt::Key_Enter, Qt::KeypadModifier);
        });
        QTest::newRow("Enter in the text box")
            << std::function<void()>([] { key(Qt::Key_Return); });
        QTest::newRow("keypad Enter in the text box")
            << std::function<void()>([] { key(Qt::Key_Enter, Qt::KeypadModifier); });
    }
    void retypedValueRecomputes() {
        QFETCH(std::function<void()>, recompute);
        pickFirstEntry("Text1", "2,5");
        QCOMPARE(label("Metr"), "2,5");
        QCOMPARE(label("Dy"), "98,425195");
        key(Qt::Key_Backtab);
        QCOMPARE(focused()->objectName(), "Text1");
        retypeFocused("3");
        // Editing alone changes no result.
        QCOMPARE(label("Metr"), "2,5");
        QCOMPARE(label("Dy"), "98,425195");
        recompute();
        QCOMPARE(label("Metr"), "3");
        QCOMPARE(label("Dy"), "118,110234");
        // The other panels keep what they showed: nothing.
        QCOMPARE(label("Kilo"), "");
    }

    void enterInTheTextBoxWithNothingSelectedDoesNothing() {
        control<QLineEdit>(window_.get(), "Text2")->setFocus();
        retypeFocused("100");
        key(Qt::Key_Return);
        QCOMPARE(label("Cel"), "");
        QCOMPARE(label("Fahr"), "");
        QVERIFY(control<QListWidget>(window_.get(), "List2")->selectedItems().isEmpty());
        QCOMPARE(focused()->objectName(), "Text2");
    }

    void ctrlCCopiesThePanelsResults_data() {
        QTest::addColumn<QString>("textBox");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("table");
        QTest::newRow("length") << "Text1"
                                << "2,5" << lengthTable;
        QTest::newRow("temperature") << "Text2"
                                     << "2,5"
                                     << "Цельсий\t2,5\nФаренгейт\t36,5";
        QTest::newRow("sine") << "Text5"
                              << "2,5"
                              << "Результат:\t0,0436193873653361";
        QTest::newRow("arcsine") << "Text6"
                                 << "0,5"
                                 << "Результат:\t29,9999999999999";
        QTest::newRow("arcsine outside its range") << "Text6"
                                                   << "1,5"
                                                   << "Результат:\terror";
    }
    void ctrlCCopiesThePanelsResults() {
        QFETCH(QString, textBox);
        QFETCH(QString, value);
        QFETCH(QString, table);
        pickFirstEntry(textBox, value);
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), table);
    }

    void nothingIsCopiedBeforeTheFirstPick() {
        control<QLineEdit>(window_.get(), "Text1")->setFocus();
        retypeFocused("2,5");
        key(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), "List1");
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "прежнее");
        MenuSeen seen;
        actInNextMenu(&seen, {Qt::Key_Down, Qt::Key_Return});
        key(Qt::Key_Menu);
        QCOMPARE(seen.items, QStringList{copyItem});
        QCOMPARE(seen.enabled, QList<bool>{false});
        QCOMPARE(QApplication::clipboard()->text(), "прежнее");
    }

    void listMenuCopiesThePanelsResults_data() {
        QTest::addColumn<std::function<void(PickList*)>>("open");
        QTest::newRow("menu key") << std::function<void(PickList*)>(
            [](PickList*) { key(Qt::Key_Menu); });
        QTest::newRow("Shift+F10") << std::function<void(PickList*)>(
            [](PickList*) { key(Qt::Key_F10, Qt::ShiftModifier); });
        QTest::newRow("keyboard's context menu request")
            << std::function<void(PickList*)>([](PickList* list) {
                   QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                             list->mapToGlobal(QPoint(2, 2)));
                   QApplication::sendEvent(list, &request);
               });
        QTest::newRow("right click on the selected entry")
            << std::function<void(PickList*)>([](PickList* list) {
                   const QPoint at = list->visualItemRect(list->item(0)).center();
                   QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
                   QContextMenuEvent request(QContextMenuEvent::Mouse, at,
                                             list->viewport()->mapToGlobal(at));
                   QApplication::sendEvent(list->viewport(), &request);
               });
    }
    void listMenuCopiesThePanelsResults() {
        QFETCH(std::function<void(PickList*)>, open);
        pickFirstEntry("Text1", "2,5");
        auto* list = control<PickList>(window_.get(), "List1");
        QCOMPARE(focused(), list);
        MenuSeen seen;
        actInNextMenu(&seen, {Qt::Key_Down, Qt::Key_Return});
        open(list);
        QCOMPARE(seen.name, "List1Menu");
        QCOMPARE(seen.items, QStringList{copyItem});
        QCOMPARE(seen.accessibleNames, QStringList{copyItem});
        QCOMPARE(seen.enabled, QList<bool>{true});
        QCOMPARE(QApplication::clipboard()->text(), lengthTable);
        // The window keeps its focus on the list; the offscreen platform leaves no window active
        // once a popup has closed, where a window manager gives the activation back.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get(), windowSystemWaitMilliseconds));
        QCOMPARE(focused(), list);
        QCOMPARE(list->currentRow(), 0);
    }
};

QTEST_MAIN(KeyboardResultsTest)
#include "KeyboardResultsTest.moc"
