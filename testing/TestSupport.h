#pragma once

// What the window tests of every folder do to controls: find them, click list rows, retype text
// boxes. Qt only, so that the tests of any layer can use it.

#include <QListWidget>
#include <QString>
#include <QWidget>
#include <string_view>

namespace quenlor::testing {

// A UTF-8 text of the program's tables as a QString.
QString fromUtf8(std::string_view text);

// A control of a window by its name; fails the test when the window lacks it.
template <typename Control> Control* control(const QWidget* window, const QString& name) {
    auto* found = window->findChild<Control*>(name);
    if (!found) {
        qFatal("%s has no control %s", qPrintable(window->objectName()), qPrintable(name));
    }
    return found;
}

// Clicks the entry of a list in the given row, scrolling it into view first.
void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {});
// Clicks the entry of a list that shows the given text; fails the test unless exactly one does.
void clickEntry(QListWidget* list, const QString& entry, Qt::KeyboardModifiers modifiers = {});

// Empties a text box with Ctrl+A and Delete.
void clearByKeys(QWidget* textBox);
// Replaces the text of a text box by typing.
void retype(QWidget* textBox, const QString& text);

} // namespace quenlor::testing
