#pragma once

#include "tests/helpers/TestSupport.h"

#include <QListWidget>
#include <QString>
#include <QWidget>

namespace quenlor::testing {

// The most a QLineEdit holds by default; a longer paste is cut there.
inline constexpr qsizetype textBoxLimit = 32767;

// Types a text key by key, as a keyboard whose layout has every character would. The text box
// takes what such keys can type: printable characters, not control characters or lone surrogates.
void typeText(QWidget* widget, const QString& text);

// Puts a text on the clipboard and pastes it with Ctrl+V.
void pasteText(QWidget* widget, const QString& text);

// A double click as a mouse makes it: press, release, double click, release. QTest's own sends
// the double click alone and leaves the button down.
void doubleClick(QWidget* widget, QPoint at);

} // namespace quenlor::testing
