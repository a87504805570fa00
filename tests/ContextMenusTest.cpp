// Where a context menu opens and what one Return does in it. Opened by the keyboard (the menu key,
// Shift+F10, or a request without a pointer, as a screen reader makes) it opens just below the
// list's current entry, the text box's cursor or the result, with its first item that can act
// highlighted, so that one Return acts; opened by the mouse it opens at the pointer with nothing
// highlighted, and a first Return only highlights. For the list's menu, a result's, a text box's
// and the self-check's answer box's.

#include "forms/PickList.h"
#include "forms/ResultLabel.h"
#include "forms/ResultPanel.h"
#include "selfcheck/window/QtSelfCheckDialogs.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"
#include "ui/ConversionWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

const QString before = QStringLiteral("прежнее");

enum class Asked { MenuKey, ShiftF10, KeyboardRequest, RightClick };

bool byKeyboard(Asked asked) {
    return asked != Asked::RightClick;
}

// Asks the control for its menu, with the pointer, for a right click, at `at` in its coordinates.
void askForMenu(QWidget* control, Asked asked, const QPoint& at) {
    switch (asked) {
    case Asked::MenuKey:
        QTest::keyClick(control, Qt::Key_Menu);
        break;
    case Asked::ShiftF10:
        QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
        break;
    case Asked::KeyboardRequest: {
        // Qt gives such a request the pointer's place, wherever the pointer is.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &request);
        break;
    }
    case Asked::RightClick: {
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &request);
        break;
    }
    }
}

// The menu that opens next, as it first shows, after one Return pressed into it.
struct MenuSeen {
    bool opened = false;
    QPoint at;
    QString highlighted;
    bool openAfterReturn = false;
};

// Watches for the next menu from the moment it is asked for, inside the menu's own loop or after
// it has popped up, then presses Return in it and closes it if it is still open.
class NextMenu : public QObject {
public:
    explicit NextMenu(MenuSeen* seen) {
        connect(&poll_, &QTimer::timeout, this, [this, seen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible()) {
                return;
            }
            poll_.stop();
            seen->opened = true;
            seen->at = menu->geometry().topLeft();
            const QAction* active = menu->activeAction();
            seen->highlighted = active ? active->text().section('\t', 0, 0) : QString();
            QTest::keyClick(menu, Qt::Key_Return);
            seen->openAfterReturn = QApplication::activePopupWidget() == menu;
            if (seen->openAfterReturn) {
                menu->close();
            }
        });
        poll_.start(0);
    }

private:
    QTimer poll_;
};

// Asks for the control's menu and waits for it to be seen; `opened` tells whether it was.
MenuSeen menuOf(QWidget* control, Asked asked, const QPoint& at) {
    MenuSeen seen;
    const NextMenu next(&seen);
    askForMenu(control, asked, at);
    seen.opened = QTest::qWaitFor([&] { return seen.opened; }, windowSystemWaitMilliseconds);
    return seen;
}

// Just below a rectangle of the control, in screen coordinates.
QPoint below(const QWidget* control, const QRect& anchor) {
    return control->mapToGlobal(QPoint(anchor.left(), anchor.bottom() + 1));
}

QRect textCursorOf(const QLineEdit* box) {
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

void addAskedRows() {
    QTest::addColumn<Asked>("asked");
    QTest::newRow("menu key") << Asked::MenuKey;
    QTest::newRow("Shift+F10") << Asked::ShiftF10;
    QTest::newRow("keyboard request") << Asked::KeyboardRequest;
    QTest::newRow("right click") << Asked::RightClick;
}

// A text box with its whole text selected and nothing to undo: its first item that can act is
// "Cut", which Return runs.
void selectWholeText(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->selectAll();
    box->setFocus();
}

// What one Return did to the text box: cut its text, or nothing.
void requireReturnEffect(const QLineEdit* box, const MenuSeen& seen, bool keyboard,
                         const QString& text) {
    QCOMPARE(seen.highlighted.isEmpty(), !keyboard);
    QCOMPARE(seen.openAfterReturn, !keyboard);
    QCOMPARE(box->text(), keyboard ? QString() : text);
    QCOMPARE(QApplication::clipboard()->text(), keyboard ? text : before);
}

} // namespace

Q_DECLARE_METATYPE(Asked)

class ContextMenusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ConversionWindow> window_;

private slots:
    void init() {
        window_ = openConversionWindow();
        QApplication::clipboard()->setText(before);
    }
    void cleanup() { window_.reset(); }

    void listMenu_data() { addAskedRows(); }
    void listMenu() {
        QFETCH(Asked, asked);
        retype(control<QLineEdit>(window_.get(), "Text1"), "2");
        auto* list = control<PickList>(window_.get(), "List1");
        // The current entry below the first, so that the list's top would be the wrong place.
        clickEntry(list, list->item(2)->text());
        list->setFocus();
        const QRect entry = list->visualItemRect(list->item(2));
        // A right click reaches the list's viewport, a key the list.
        QWidget* target =
            asked == Asked::RightClick ? list->viewport() : static_cast<QWidget*>(list);
        const QPoint pointer = entry.center() + QPoint(7, 0);
        const MenuSeen seen = menuOf(target, asked, pointer);
        QVERIFY(seen.opened);
        const bool keyboard = byKeyboard(asked);
        QCOMPARE(seen.at, keyboard ? below(list->viewport(), entry) : target->mapToGlobal(pointer));
        QCOMPARE(seen.highlighted, keyboard ? QStringLiteral("Копировать результаты") : QString());
        QCOMPARE(seen.openAfterReturn, !keyboard);
        QCOMPARE(QApplication::clipboard()->text(),
                 keyboard ? list->findChild<const ResultPanel*>()->resultTable() : before);
        QVERIFY(QApplication::clipboard()->text() != QString());
    }

    // A result takes no keyboard focus: its keyboard menu comes from assistive technology.
    void resultMenu_data() {
        QTest::addColumn<Asked>("asked");
        QTest::newRow("keyboard request") << Asked::KeyboardRequest;
        QTest::newRow("right click") << Asked::RightClick;
    }
    void resultMenu() {
        QFETCH(Asked, asked);
        retype(control<QLineEdit>(window_.get(), "Text1"), "2");
        clickEntry(control<PickList>(window_.get(), "List1"), "Метр");
        auto* result = control<ResultLabel>(window_.get(), "Metr");
        QVERIFY(!result->text().isEmpty());
        const QPoint pointer(9, 4);
        const MenuSeen seen = menuOf(result, asked, pointer);
        QVERIFY(seen.opened);
        const bool keyboard = byKeyboard(asked);
        QCOMPARE(seen.at,
                 keyboard ? below(result, result->contentsRect()) : result->mapToGlobal(pointer));
        QCOMPARE(seen.highlighted, keyboard ? QStringLiteral("Копировать") : QString());
        QCOMPARE(seen.openAfterReturn, !keyboard);
        QCOMPARE(QApplication::clipboard()->text(), keyboard ? result->text() : before);
    }

    void textBoxMenu_data() { addAskedRows(); }
    void textBoxMenu() {
        QFETCH(Asked, asked);
        auto* box = control<QLineEdit>(window_.get(), "Text1");
        selectWholeText(box, "2,5");
        const QRect cursor = textCursorOf(box);
        const QPoint pointer(box->width() - 5, box->height() / 2);
        const MenuSeen seen = menuOf(box, asked, pointer);
        QVERIFY(seen.opened);
        const bool keyboard = byKeyboard(asked);
        QCOMPARE(seen.at, keyboard ? below(box, cursor) : box->mapToGlobal(pointer));
        requireReturnEffect(box, seen, keyboard, "2,5");
    }

    void answerBoxMenu_data() { addAskedRows(); }
    void answerBoxMenu() {
        QFETCH(Asked, asked);
        MenuSeen seen;
        QString left;
        QString answered;
        QPoint expected;
        QPointer<QLineEdit> answerBox;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            answerBox = box ? box->findChild<QLineEdit*>() : nullptr;
            if (!answerBox) {
                return;
            }
            selectWholeText(answerBox, "1 вопрос");
            const QPoint pointer(answerBox->width() - 5, answerBox->height() / 2);
            expected = byKeyboard(asked) ? below(answerBox, textCursorOf(answerBox))
                                         : answerBox->mapToGlobal(pointer);
            seen = menuOf(answerBox, asked, pointer);
            left = answerBox->text();
            box->reject();
        });
        QtSelfCheckDialogs dialogs;
        answered = dialogs.askAnswer(window_.get(), "Какова масса 1 литра воды в кг?", "1 вопрос");
        QVERIFY(seen.opened);
        QCOMPARE(seen.at, expected);
        QCOMPARE(seen.highlighted.isEmpty(), !byKeyboard(asked));
        QCOMPARE(seen.openAfterReturn, !byKeyboard(asked));
        QCOMPARE(left, byKeyboard(asked) ? QString() : QStringLiteral("1 вопрос"));
        QCOMPARE(QApplication::clipboard()->text(),
                 byKeyboard(asked) ? QStringLiteral("1 вопрос") : before);
        QCOMPARE(answered, QString());
    }
};

QTEST_MAIN(ContextMenusTest)
#include "ContextMenusTest.moc"
