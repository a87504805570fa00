// Keyboard, screen reader and clipboard: a pupil can work through every panel of Form1 and the
// self-check with the keyboard alone, every control is named after its caption, and a result can
// be selected and copied.

#include "forms/ResultLabel.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"
#include "ui/ConversionWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Works the windows as a keyboard or screen reader user would and checks what is focused, spoken,
// selected and copied. Each test gets its own Navigator with the conversion form shown and active;
// the tests of other forms then hide it and show theirs. Keys mostly go to whichever widget has
// the focus, so a wrong Tab order shows up as a wrong name or result. What is spoken is read
// through Qt's accessibility interfaces, and the clipboard, shared by all tests, is emptied before
// each.
QWidget* focused() {
    return QApplication::focusWidget();
}

// With no focus it gives a placeholder, so a comparison fails with readable text and no null
// pointer is followed.
QString focusedName() {
    return focused() ? focused()->objectName() : QStringLiteral("(none)");
}

QString accessibleName(QObject* object) {
    // The interface belongs to Qt's own cache and must not be deleted here.
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

// The names of the objects related to this one as RELATION, in their order.
QStringList relatedNames(QObject* object, QAccessible::Relation relation) {
    QStringList names;
    if (QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object)) {
        // Qt names a relation by what the other object is to this one: Label finds the captions of
        // a result, Labelled finds the results a caption stands for.
        for (const auto& [related, kind] : interface->relations(relation)) {
            names << related->text(QAccessible::Name);
        }
    }
    return names;
}

// What a screen reader says of an object on its own: what labels it, then its name.
QString readWithItsLabels(QObject* object) {
    QStringList parts = relatedNames(object, QAccessible::Label);
    // A result without text has an empty name. Leaving it out avoids a trailing blank: "Дюймов"
    // before a pick, "Дюймов 39.370078" after it.
    if (const QString name = accessibleName(object); !name.isEmpty()) {
        parts << name;
    }
    return parts.join(QLatin1Char(' '));
}

// Null both for an object without an interface and for one that offers no text, so callers check
// it before use.
QAccessibleTextInterface* accessibleText(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->textInterface() : nullptr;
}

QString textOffered(QObject* object) {
    QAccessibleTextInterface* text = accessibleText(object);
    // The end offset is exclusive, so the character count asks for the whole text.
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
}

// The names Tab visits, starting from the control that has the focus.
QStringList tabOrder(int steps) {
    // The starting control is included, so the list is one longer than the number of steps: two
    // steps give three names.
    QStringList names{focusedName()};
    for (int i = 0; i < steps; ++i) {
        // The focus is looked up anew for each press, as the previous Tab has moved it.
        QTest::keyClick(focused(), Qt::Key_Tab);
        names << focusedName();
    }
    return names;
}

// Picks the entry of a context menu by its text once the menu is open, and closes it.
void chooseFromContextMenu(const QString& item, QStringList* itemsSeen) {
    // Must be called before the event that opens the menu. The zero timer waits for an event loop,
    // and the open menu's own loop is the one that runs it while the sender is still blocked. The
    // list behind the pointer has to live until then.
    QTimer::singleShot(0, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a menu the list stays empty, which a caller can see by comparing it.
        if (!menu) {
            return;
        }
        // Notes every entry before one is triggered, so the record shows the menu as it opened.
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                *itemsSeen << action->text();
            }
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == item) {
                // Triggering runs the action but does not close the menu.
                action->trigger();
            }
        }
        // Ends the menu's loop, so that sending the event returns to the test. This happens even
        // when no entry has the wanted text.
        menu->close();
    });
}

} // namespace

class KeyboardAccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Navigator> navigator_;

    // The window belongs to navigator_; the pointer is good until cleanup and should not be kept
    // beyond a test.
    FormWindow* form1() const { return navigator_->window(Form::Conversion); }
    ResultLabel* result(const QString& name) const { return control<ResultLabel>(form1(), name); }

private slots:
    void init() {
        // The clipboard outlives the windows. A result copied by an earlier test could otherwise
        // make a later copy test pass.
        QGuiApplication::clipboard()->clear();
        navigator_ = std::make_unique<Navigator>();
        navigator_->show(Form::Conversion);
        // Focus and key events depend on an active window, and activation may come some time after
        // the window is shown.
        QVERIFY(QTest::qWaitForWindowActive(form1(), windowSystemWaitMilliseconds));
    }
    void cleanup() { navigator_.reset(); }

    // Six text boxes and six lists make twelve Tabs, so the thirteenth name is the one the round
    // began with.
    void tabFollowsPanelsOfForm1() { QCOMPARE(tabOrder(12), form1TabRound()); }

    void keyboardAloneWorksThroughEveryPanel() {
        struct Step {
            const char* typed;
            // With 4 presses the current row is 3, since the first press lands on row 0.
            int downs; // arrow presses in the list; the first press selects its first entry
            const char* label;
            const char* text;
        };
        // In keyboard order: length, mass, speed, temperature, angle, inverse angle.
        const Step steps[] = {
            {"2", 4, "Metr", "1.4224"},         {"1", 2, "Kilo", "0.001"},
            {"1", 3, "km4", "1.8503985196812"}, {"100", 2, "Fahr", "100"},
            {"90", 3, "sino", "error"},         {"-0.5", 2, "arc", "120"},
        };
        for (const Step& step : steps) {
            // No control is named here: typing goes where the last Tab led. A wrong order would
            // put the number in another panel and leave this step's label without its result.
            QTest::keyClicks(focused(), step.typed);
            QTest::keyClick(focused(), Qt::Key_Tab);
            for (int i = 0; i < step.downs; ++i) {
                // Each press picks an entry and recalculates; only the result of the last one is
                // compared.
                QTest::keyClick(focused(), Qt::Key_Down);
            }
            QCOMPARE(result(step.label)->text(), QString::fromUtf8(step.text));
            // Leaves the list for the next panel's text box, where the following step starts
            // typing.
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        // The Tab after the last list wraps round to the first text box.
        QCOMPARE(focusedName(), "Text1");
    }

    void f10OpensTheMenuAndLeadsToTheSelfCheck() {
        QTest::keyClick(form1(), Qt::Key_F10);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Stops here if F10 opened nothing, as the name is read through this pointer next.
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), "Menu");
        QTest::keyClick(menu, Qt::Key_Down); // "Физические константы"
        QTest::keyClick(menu, Qt::Key_Down); // "Самопроверка"
        QTest::keyClick(menu, Qt::Key_Return);
        FormWindow* form4 = navigator_->window(Form::SelfCheck);
        QVERIFY(form4);
        QVERIFY(QTest::qWaitForWindowActive(form4, windowSystemWaitMilliseconds));
        // The forms replace each other: the conversion form is hidden once the self-check has come
        // up.
        QVERIFY(!form1()->isVisible());
    }

    void tabFollowsButtonsOfForm4_data() {
        QTest::addColumn<bool>("sheetShown");
        QTest::addColumn<QStringList>("order");
        // Three names come from two Tabs. With the sheet shown Command3 stands where Command2 was,
        // and the hidden button must not be visited.
        QTest::newRow("sheet hidden") << false << QStringList{"Command1", "Command2", "Command1"};
        QTest::newRow("sheet shown") << true << QStringList{"Command1", "Command3", "Command1"};
    }
    void tabFollowsButtonsOfForm4() {
        QFETCH(bool, sheetShown);
        QFETCH(QStringList, order);
        navigator_->hide(Form::Conversion);
        navigator_->show(Form::SelfCheck);
        FormWindow* form4 = navigator_->window(Form::SelfCheck);
        QVERIFY(QTest::qWaitForWindowActive(form4, windowSystemWaitMilliseconds));
        if (sheetShown) {
            // The click is what shows the sheet. It also disturbs the focus, so the next line puts
            // it back on Command1, where both orders begin.
            QTest::mouseClick(control<QPushButton>(form4, "Command2"), Qt::LeftButton);
            control<QPushButton>(form4, "Command1")->setFocus();
        }
        QCOMPARE(tabOrder(2), order);
    }

    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shownAfter"); // "Form3", or the button that takes its place
        // Return is the main key and Enter the one on the keypad; Qt reports them as different
        // keys, so a handler for one does not cover the other.
        for (const auto& [key, name] :
             {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Enter, "Enter"}}) {
            QTest::addRow("%s on Form4/Command2", name) << "Form4"
                                                        << "Command2" << int(key) << "Command3";
            QTest::addRow("%s on Form2/Command1", name) << "Form2"
                                                        << "Command1" << int(key) << "Form3";
        }
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, shownAfter);
        navigator_->hide(Form::Conversion);
        navigator_->show(formNamed(window));
        FormWindow* shown = navigator_->window(formNamed(window));
        QVERIFY(QTest::qWaitForWindowActive(shown, windowSystemWaitMilliseconds));
        auto* pressed = control<QPushButton>(shown, button);
        // Gives the focus as Tab would, so the button is reached without a mouse click.
        pressed->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused(), Qt::Key(key));
        // "Form3" means that another window opens. Any other value names a button of the same
        // window which replaces the one pressed.
        if (shownAfter == "Form3") {
            // Checked before its visibility is asked, as the line after it uses the pointer.
            QVERIFY(navigator_->window(Form::Help));
            QVERIFY(navigator_->window(Form::Help)->isVisible());
        } else {
            QVERIFY(!pressed->isVisible());
            QVERIFY(control<QPushButton>(shown, shownAfter)->isVisible());
        }
    }

    void enterInATextBoxPressesNothing() {
        auto* text = control<QLineEdit>(form1(), "Text1");
        text->setFocus();
        QTest::keyClicks(text, "1");
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(focused(), key);
        }
        QCOMPARE(focused(), text);
        // The text box holds 1 but no list entry is picked, so Enter must not produce a result
        // either.
        QCOMPARE(result("Metr")->text(), QString());
        // Any visible window besides Form1 would mean that Enter had pressed a button or opened a
        // menu.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(window == form1() || !window->isVisible(), qPrintable(window->objectName()));
        }
    }

    void focusComesBackAfterAMenuRoundTrip_data() {
        QTest::addColumn<QStringList>("commands");
        // Each command is the window's name and the menu entry's name. The last one in each row
        // leads back to Form1.
        QTest::newRow("constants and back") << QStringList{"Form1/Const", "Form2/Decode"};
        QTest::newRow("self-check and back") << QStringList{"Form1/Selfcheck", "Form4/Decode"};
        QTest::newRow("constants, self-check and back")
            << QStringList{"Form1/Const", "Form2/Selfcheck", "Form4/Decode"};
    }
    // Under a window manager the same round trip is the focus smoke test.
    void focusComesBackAfterAMenuRoundTrip() {
        QFETCH(QStringList, commands);
        // Text3 is not where the Tab round starts, so a window that merely focused its first
        // control on return would fail.
        auto* text = control<QLineEdit>(form1(), "Text3");
        QTest::mouseClick(text, Qt::LeftButton);
        QCOMPARE(focused(), text);
        for (const QString& command : commands) {
            runCommand(*navigator_, command);
            // Handles what showing and hiding has queued before the next command goes to the
            // window just opened.
            QCoreApplication::processEvents();
        }
        QVERIFY(QTest::qWaitForWindowActive(form1(), windowSystemWaitMilliseconds));
        QCOMPARE(focusedName(), "Text3");
        // Typing proves that the box really takes keys again, beyond being named as the focus
        // widget.
        QTest::keyClicks(focused(), "5");
        QCOMPARE(text->text(), "5");
    }

    void textBoxesAndListsAreNamedAfterTheirCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const char* const controls[][3] = {
            {"Text1", "List1", "Длина"},           {"Text3", "List3", "Масса"},
            {"Text4", "List4", "Скорость"},        {"Text2", "List2", "Температура"},
            {"Text5", "sinco", "Угол в градусах"}, {"Text6", "arco", "Радианы"},
        };
        for (const auto& panel : controls) {
            // The first two columns are the text box and the list, the third the caption they
            // share: six panels give twelve rows.
            for (int i = 0; i < 2; ++i) {
                QTest::newRow(panel[i]) << panel[i] << QString::fromUtf8(panel[2]);
            }
        }
    }
    void textBoxesAndListsAreNamedAfterTheirCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(accessibleName(control<QWidget>(form1(), name)), caption);
    }

    void helpButtonIsNamedForWhatItOpens() {
        navigator_->show(Form::Constants);
        auto* help = control<QPushButton>(navigator_->window(Form::Constants), "Command1");
        // The visible text stays a question mark, which says little when spoken, so the accessible
        // name has to differ from it.
        QCOMPARE(help->text(), "?");
        QCOMPARE(accessibleName(help), "Помощь");
    }

    void resultLabelsAreReadWithCaptionAndText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Twenty-two results: nine lengths, six masses, three speeds, two temperatures and one for
        // each angle panel. The last two captions read the same, so rows go by the label's object
        // name.
        const char* const labels[][2] = {
            {"Metr", "Метров"},
            {"Dy", "Дюймов"},
            {"Calibr", "Калибр"},
            {"Ar", "Аршин"},
            {"Kossa", "Косых саженей"},
            {"Yard", "Ярдов"},
            {"Mile", "Миль морских"},
            {"Cabelt", "Кабельтов"},
            {"Ry", "Ри морских"},
            {"Kilo", "Килограмм"},
            {"Gram", "Грамм"},
            {"Lot", "Лот"},
            {"Funt", "Фунт"},
            {"Unc", "Унция"},
            {"Karat", "Карат"},
            {"km4", "Км/ч"},
            {"ms", "М/с"},
            {"uz", "Узлов"},
            {"Cel", "Цельсий"},
            {"Fahr", "Фаренгейт"},
            {"sino", "Результат:"},
            {"arc", "Результат:"},
        };
        for (const auto& label : labels) {
            QTest::newRow(label[0]) << label[0] << QString::fromUtf8(label[1]);
        }
    }
    // The result is its value, labelled by its caption, which is its own object on screen: read
    // on its own, the result says both; nothing says the caption twice.
    void resultLabelsAreReadWithCaptionAndText() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        ResultLabel* label = result(name);
        const auto* captionLabel = label->captionLabel();
        // Exactly one label is expected. A second relation to the caption would make a reader say
        // it twice.
        QCOMPARE(relatedNames(label, QAccessible::Label), QStringList{caption});
        QCOMPARE(accessibleName(const_cast<QLabel*>(captionLabel)), caption);
        // No entry has been picked yet, so the result's own name is empty and the caption is all
        // there is to say.
        QCOMPARE(readWithItsLabels(label), caption);
        // Every list with an empty text box gives a result for 0, so every label gets a text.
        for (const char* list : {"List1", "List3", "List4", "List2", "sinco", "arco"}) {
            // Takes the first entry by its own text, whatever it is, so the loop needs no table of
            // names.
            clickEntry(control<QListWidget>(form1(), list),
                       control<QListWidget>(form1(), list)->item(0)->text());
        }
        QVERIFY(!label->text().isEmpty());
        // The name is the bare value. The caption reaches the reader through the relation alone.
        QCOMPARE(accessibleName(label), label->text());
        QCOMPARE(textOffered(label), label->text());
        // The same link from the caption's side: it has to lead to this result and to its new
        // text.
        QCOMPARE(relatedNames(const_cast<QLabel*>(captionLabel), QAccessible::Labelled),
                 QStringList{label->text()});
        QCOMPARE(readWithItsLabels(label), caption + ' ' + label->text());
    }

    void readsTheExampleResult() {
        retype(control<QLineEdit>(form1(), "Text1"), "1");
        clickEntry(control<QListWidget>(form1(), "List1"), "Метр");
        QCOMPARE(readWithItsLabels(result("Dy")), "Дюймов 39.370078");
    }

    // A screen reader's review reads the result as text: the value of the last pick, each
    // character where it is painted, the pupil's selection.
    void resultTextFollowsEveryPick_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("inches");
        QTest::newRow("1 m") << "1"
                             << "Метр"
                             << "39.370078";
        QTest::newRow("1 inch") << "1"
                                << "Дюйм"
                                << "1";
        QTest::newRow("3 arshins") << "3"
                                   << "Аршин"
                                   << "84";
        QTest::newRow("-2 yards") << "-2"
                                  << "Ярд"
                                  << "-72";
    }
    void resultTextFollowsEveryPick() {
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QFETCH(QString, inches);
        // Puts another value in the label first: 5 calibres of 0.01 inch are 0.05. A text
        // interface that kept its first text would then fail below.
        retype(control<QLineEdit>(form1(), "Text1"), "5");
        clickEntry(control<QListWidget>(form1(), "List1"), "Калибр");
        QCOMPARE(textOffered(result("Dy")), "0.05");
        retype(control<QLineEdit>(form1(), "Text1"), typed);
        clickEntry(control<QListWidget>(form1(), "List1"), entry);
        ResultLabel* label = result("Dy");
        QCOMPARE(label->text(), inches);
        QAccessibleTextInterface* text = accessibleText(label);
        QVERIFY(text);
        QCOMPARE(text->characterCount(), inches.size());
        QCOMPARE(text->text(0, text->characterCount()), inches);
        // Character rectangles are in screen coordinates, so the label's box is mapped to the
        // screen as well.
        const QRect box(label->mapToGlobal(QPoint(0, 0)), label->size());
        int left = box.left();
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect character = text->characterRect(offset);
            // Each character lies inside the label, has some width and starts no further left than
            // the one before it ended.
            QVERIFY2(box.contains(character) && character.width() > 0 && character.left() >= left,
                     qPrintable(QStringLiteral("character %1 at %2,%3 %4x%5")
                                    .arg(offset)
                                    .arg(character.x())
                                    .arg(character.y())
                                    .arg(character.width())
                                    .arg(character.height())));
            // The way back: the point in the middle of a character has to give its offset again.
            QCOMPARE(text->offsetAtPoint(character.center()), offset);
            // QRect::right() is the last column inside the rectangle, so neighbours may share one
            // pixel: a character at 10 with width 7 lets the next start at 16.
            left = character.right();
        }
        QCOMPARE(text->selectionCount(), 0);
        // Selects through the accessibility interface and expects the label itself to show it, so
        // both work on one selection.
        text->setSelection(0, 0, 2);
        QCOMPARE(label->selectedText(), inches.left(2));
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        // "1" has a single character, so asking for two must end the selection at 1 and not beyond
        // the text.
        QCOMPARE(std::pair(start, end), std::pair(0, std::min(2, text->characterCount())));
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
    }

    void ctrlCCopiesTheClickedResult() {
        retype(control<QLineEdit>(form1(), "Text1"), "1");
        clickEntry(control<QListWidget>(form1(), "List1"), "Метр");
        // The click does no more than give the label the focus; with nothing selected, Ctrl+C has
        // to copy the whole result.
        QTest::mouseClick(result("Dy"), Qt::LeftButton);
        QCOMPARE(focused(), result("Dy"));
        QTest::keyClick(focused(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "39.370078");
    }

    void mouseSelectionIsCopiedAndChangesNothingElse() {
        retype(control<QLineEdit>(form1(), "Text3"), "1");
        clickEntry(control<QListWidget>(form1(), "List3"), "Килограмм");
        ResultLabel* gram = result("Gram"); // "1000"
        const QPoint start(1, gram->height() / 2);
        // The width of "10" in the label's font is the border between the second and third
        // character of "1000", so the drag covers exactly two.
        const QPoint end(gram->fontMetrics().horizontalAdvance("10"), gram->height() / 2);
        QTest::mousePress(gram, Qt::LeftButton, {}, start);
        // The move between press and release is what makes this a drag; a selection follows the
        // mouse while the button is down.
        QTest::mouseMove(gram, end);
        QTest::mouseRelease(gram, Qt::LeftButton, {}, end);
        QCOMPARE(gram->selectedText(), "10");
        QTest::keyClick(gram, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "10");

        // Selecting and copying must not touch the conversion: both results, the picked row and
        // the typed text stay as they were.
        QCOMPARE(gram->text(), "1000");
        QCOMPARE(result("Kilo")->text(), "1");
        QCOMPARE(control<QListWidget>(form1(), "List3")->currentRow(), 0);
        QCOMPARE(control<QLineEdit>(form1(), "Text3")->text(), "1");
    }

    void contextMenuCopies_data() {
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("copied");
        QTest::newRow("nothing selected: the whole result") << 0 << "39.370078";
        // Four characters include the decimal separator, so the copy is a piece of the text and
        // not a number formatted again.
        QTest::newRow("part selected: that part") << 4 << "39.3";
    }
    void contextMenuCopies() {
        QFETCH(int, selectionLength);
        QFETCH(QString, copied);
        retype(control<QLineEdit>(form1(), "Text1"), "1");
        clickEntry(control<QListWidget>(form1(), "List1"), "Метр");
        ResultLabel* label = result("Dy");
        if (selectionLength > 0) {
            label->setSelection(0, selectionLength);
        }

        QStringList itemsSeen;
        // Set up before the event is sent, because sending it does not return until the menu is
        // closed.
        chooseFromContextMenu("Копировать", &itemsSeen);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &event);
        // Exactly these two entries in this order. An empty list here means that no menu opened.
        QCOMPARE(itemsSeen, (QStringList{"Копировать", "Выделить всё"}));
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    void contextMenuSelectsAll() {
        retype(control<QLineEdit>(form1(), "Text2"), "100");
        // 100 °C is 212 °F, and the whole of that text has to end up selected.
        clickEntry(control<QListWidget>(form1(), "List2"), "Цельсий");
        ResultLabel* label = result("Fahr");
        QStringList itemsSeen;
        chooseFromContextMenu("Выделить всё", &itemsSeen);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &event);
        QCOMPARE(label->selectedText(), "212");
    }

    void resultLabelsStayOutOfTheKeyboardOrder() {
        for (ResultLabel* label : form1()->findChildren<ResultLabel*>()) {
            // Tests the Tab bit alone: a label may still take the focus from a click, which
            // copying with Ctrl+C relies on.
            QVERIFY2(!(label->focusPolicy() & Qt::TabFocus), qPrintable(label->objectName()));
        }
        // Makes sure that the loop had labels to look at, as it would pass on an empty list.
        QCOMPARE(form1()->findChildren<ResultLabel*>().size(), 22);
    }
};

// The test class is declared in a .cpp, so its moc output has to be included after it, under the
// file's own name.
QTEST_MAIN(KeyboardAccessibilityTest)
#include "KeyboardAccessibilityTest.moc"
