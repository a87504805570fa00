/*
 * Drives the program's windows as a user would, with simulated mouse clicks, and looks up windows
 * and controls by object name. Commands and control paths are split at the slash: the first part
 * goes through formNamed to the navigator's window, the second names a control or menu item in it.
 * Anything not found or not shown in time ends the run through qFatal, so callers get no error
 * value to check.
 */
#include "tests/support/WindowTesting.h"

#include "forms/SystemNumberLocale.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace quenlor::testing {

void chooseMenuItem(FormWindow* window, const QString& item) {
    QAction* action = control<QAction>(window, item);
    // The menu is found as the item's parent, so the item must have been created as a child of its
    // QMenu.
    auto* menu = qobject_cast<QMenu*>(action->parent());
    QMenuBar* bar = window->menuBar();
    // A menu's title on the bar is itself an action, menuAction, whose rectangle gives the place
    // to click.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(menu))
        qFatal("menu of %s did not open", qPrintable(window->objectName()));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

void startThenRun(Navigator& navigator, const QStringList& commands) {
    // Comes before any command, since runCommand refuses a window that is not on screen.
    navigator.show(Form::Conversion);
    if (!QTest::qWaitForWindowExposed(navigator.window(Form::Conversion)))
        qFatal("Form1 did not come on screen");
    for (const QString& command : commands)
        runCommand(navigator, command);
}

void showEveryWindow(Navigator& navigator) {
    for (Form form : everyForm)
        navigator.show(form);
    QTest::mouseClick(control<QPushButton>(navigator.window(Form::SelfCheck), "Command2"),
                      Qt::LeftButton);
    // Waits only after every window has been asked to show and the button has been clicked.
    for (Form form : everyForm)
        if (!QTest::qWaitForWindowExposed(navigator.window(form)))
            qFatal("window %d did not come on screen", static_cast<int>(form));
}

QString formName(Form form) {
    return QLatin1String(formNames[indexOf(form)]);
}

QStringList formsOnScreen(const Navigator& navigator) {
    QStringList shown;
    // A window not yet built is a null pointer here and counts as not shown.
    for (Form form : everyForm)
        if (const FormWindow* window = navigator.window(form); window && window->isVisible())
            shown << formName(form);
    return shown;
}

// The inverse of formName, by exact comparison: "Form5" gives Form::About. The loop tries every
// window, and qFatal does not return, so no value is needed after it.
Form formNamed(const QString& name) {
    for (Form form : everyForm)
        if (name == formName(form))
            return form;
    qFatal("no window %s", qPrintable(name));
}

QWidget* controlAt(const Navigator& navigator, const QString& path) {
    // The path must contain a slash, because parts[1] is read without a check.
    const QStringList parts = path.split('/');
    const FormWindow* window = navigator.window(formNamed(parts[0]));
    if (!window)
        qFatal("%s is not built for %s", qPrintable(parts[0]), qPrintable(path));
    return control<QWidget>(window, parts[1]);
}

std::unique_ptr<ConversionWindow> openConversionWindow() {
    auto window = std::make_unique<ConversionWindow>(systemNumberLocale());
    addMenuOf(Form::Conversion, *window);
    window->show();
    // Waits for activation, not just exposure, because Qt gives keyboard focus only to widgets of
    // the active window.
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("Form1 did not become active");
    return window;
}

void runCommand(Navigator& navigator, const QString& command) {
    const QStringList parts = command.split('/');
    FormWindow* window = navigator.window(formNamed(parts[0]));
    if (!window || !window->isVisible())
        qFatal("%s is not on screen for %s", qPrintable(parts[0]), qPrintable(command));
    // Buttons are looked up first; a name that no button has is taken for a menu item. If a button
    // and an item shared a name, the button would be clicked.
    if (auto* button = window->findChild<QAbstractButton*>(parts[1]))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        chooseMenuItem(window, parts[1]);
}

} // namespace quenlor::testing
