#pragma once

#include "ui/Navigator.h"

#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QTest>

namespace quenlor::testing {

// A control of a window by its name; fails the test when the window lacks it.
template <typename Control> Control* control(const QWidget* window, const QString& name) {
    auto* found = window->findChild<Control*>(name);
    if (!found)
        qFatal("%s has no control %s", qPrintable(window->objectName()), qPrintable(name));
    return found;
}

// Opens the window's menu on its menu bar and clicks the item, as a user does.
void chooseMenuItem(FormWindow* window, const QString& item);
// Clicks the entry of a list that shows the given text.
void clickEntry(QListWidget* list, const QString& entry, Qt::KeyboardModifiers modifiers = {});
// Replaces the text of a text box by typing.
void retype(QWidget* textBox, const QString& text);
// Runs a command of a window given as "Form1/Const": a menu item or a push button.
void runCommand(Navigator& navigator, const QString& command);

// The window of that object name; fails the test for a name no window has.
Form formNamed(const QString& name);

// Shows all five windows, the self-check with its formula sheet, and waits until each is on
// screen; fails the test otherwise.
void showEveryWindow(Navigator& navigator);

} // namespace quenlor::testing
