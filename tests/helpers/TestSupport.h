#pragma once

// What the window tests of every folder do to controls: find them, click list rows, retype text
// boxes. Qt and the forms only, so that the tests of any layer can use it. A bank's or table's
// text is read as the program reads it (fromUtf8).

#include "forms/Utf8.h"

#include <QListWidget>
#include <QString>
#include <QWidget>

namespace quenlor::testing {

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
