/*
 * Operates the program's windows by pointer and click, and finds windows and controls by name.
 * runCommand takes a command such as "Form1/Const" and either clicks a button or goes through
 * chooseMenuItem, which opens the menu, points at the item and clicks it, in that order. The waits
 * between the steps let the window system catch up before the next event is sent. A step that
 * fails ends the test through qFatal with the window and item named, since later steps would only
 * fail for the same reason.
 */
#include "tests/helpers/WindowTesting.h"

#include "forms/SystemNumberLocale.h"
#include "tests/helpers/WindowSystemWait.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

namespace quenlor::testing {

namespace {

QString stepName(const FormWindow* window, const QAction* item) {
    return window->objectName() + u'/' + item->objectName();
}

// Moves the pointer over a point of a widget as the window system would report it. Qt 6.4 moves
// a widget's pointer by placing the cursor, which Wayland does not allow; a window's pointer
// moves by an event on every platform.
void movePointer(QWidget* widget, QPoint at) {
    QWidget* window = widget->window();
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, at));
}

} // namespace

// Works only for an item whose parent is the menu it stands in; the menu's own action gives the
// place of its title on the bar.
QMenu* openMenuOf(FormWindow* window, QAction* item) {
    auto* menu = qobject_cast<QMenu*>(item->parent());
    if (!menu) {
        qFatal("%s: the item is in no menu", qPrintable(stepName(window, item)));
    }
    QMenuBar* bar = window->menuBar();
    const QPoint title = bar->actionGeometry(menu->menuAction()).center();
    movePointer(bar, title);
    QTest::mouseClick(bar, Qt::LeftButton, {}, title);
    if (!QTest::qWaitForWindowExposed(menu, windowSystemWaitMilliseconds)) {
        qFatal("%s: the menu did not open", qPrintable(stepName(window, item)));
    }
    return menu;
}

void pointAtMenuItem(FormWindow* window, QAction* item) {
    auto* menu = qobject_cast<QMenu*>(item->parent());
    movePointer(menu, menu->actionGeometry(item).center());
    // The highlight may follow the pointer event late, so the click has to wait until this item is
    // the active one.
    if (!QTest::qWaitFor([menu, item] { return menu->activeAction() == item; },
                         windowSystemWaitMilliseconds)) {
        qFatal("%s: the item is not highlighted under the pointer",
               qPrintable(stepName(window, item)));
    }
}

void clickMenuItem(FormWindow* window, QAction* item) {
    auto* menu = qobject_cast<QMenu*>(item->parent());
    // Built before the click, because the command runs during it and the message should not depend
    // on the window or item afterwards.
    const QString step = stepName(window, item);
    QSignalSpy triggered(item, &QAction::triggered);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // The spy sees the signal during the click itself, so no wait is needed; a count of 0 means
    // the click missed or the item was disabled.
    if (triggered.count() != 1) {
        qFatal("%s: the click on the item did not run its command", qPrintable(step));
    }
}

void chooseMenuItem(FormWindow* window, const QString& item) {
    QAction* action = control<QAction>(window, item);
    openMenuOf(window, action);
    pointAtMenuItem(window, action);
    clickMenuItem(window, action);
}

void startThenRun(Navigator& navigator, const QStringList& commands) {
    navigator.show(Form::Conversion);
    if (!QTest::qWaitForWindowExposed(navigator.window(Form::Conversion),
                                      windowSystemWaitMilliseconds)) {
        qFatal("Form1 did not come on screen");
    }
    // A command may name a window that an earlier one brought up, so the order of the list
    // matters.
    for (const QString& command : commands) {
        runCommand(navigator, command);
    }
}

void showEveryWindow(Navigator& navigator) {
    for (Form form : everyForm) {
        navigator.show(form);
    }
    QTest::mouseClick(control<QPushButton>(navigator.window(Form::SelfCheck), "Command2"),
                      Qt::LeftButton);
    // Waiting starts only after show has been called for all the windows.
    for (Form form : everyForm) {
        if (!QTest::qWaitForWindowExposed(navigator.window(form), windowSystemWaitMilliseconds)) {
            qFatal("window %d did not come on screen", static_cast<int>(form));
        }
    }
}

QString formName(Form form) {
    return QLatin1String(formNames[indexOf(form)]);
}

// Text1 stands at both ends: twelve controls make thirteen entries, the last being the return to
// the start.
QStringList form1TabRound() {
    return {"Text1", "List1", "Text3", "List3", "Text4", "List4", "Text2",
            "List2", "Text5", "sinco", "Text6", "arco",  "Text1"};
}

// The names come in the order of everyForm, not in that of opening, so the result can be compared
// with a fixed list.
QStringList formsOnScreen(const Navigator& navigator) {
    QStringList shown;
    for (Form form : everyForm) {
        if (const FormWindow* window = navigator.window(form); window && window->isVisible()) {
            shown << formName(form);
        }
    }
    return shown;
}

Form formNamed(const QString& name) {
    for (Form form : everyForm) {
        if (name == formName(form)) {
            return form;
        }
    }
    qFatal("no window %s", qPrintable(name));
}

// The path needs both parts, as in "Form1/Text1". The window has to be built but may be hidden,
// unlike in runCommand.
QWidget* controlAt(const Navigator& navigator, const QString& path) {
    const QStringList parts = path.split('/');
    const FormWindow* window = navigator.window(formNamed(parts[0]));
    if (!window) {
        qFatal("%s is not built for %s", qPrintable(parts[0]), qPrintable(path));
    }
    return control<QWidget>(window, parts[1]);
}

// Builds the window without a navigator and hands its ownership to the caller. It waits for
// activation, not just exposure, because keyboard focus goes to the active window.
std::unique_ptr<ConversionWindow> openConversionWindow() {
    auto window = std::make_unique<ConversionWindow>(systemNumberLocale());
    addMenuOf(Form::Conversion, *window);
    window->show();
    if (!QTest::qWaitForWindowActive(window.get(), windowSystemWaitMilliseconds)) {
        qFatal("Form1 did not become active");
    }
    return window;
}

void runCommand(Navigator& navigator, const QString& command) {
    const QStringList parts = command.split('/');
    FormWindow* window = navigator.window(formNamed(parts[0]));
    if (!window || !window->isVisible()) {
        qFatal("%s is not on screen for %s", qPrintable(parts[0]), qPrintable(command));
    }
    // Buttons are looked up first, so a name that fits both a button and a menu item means the
    // button: "Form2/Command1" clicks one, while "Form1/Const" goes through the menu.
    if (auto* button = window->findChild<QAbstractButton*>(parts[1])) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        chooseMenuItem(window, parts[1]);
    }
}

} // namespace quenlor::testing
