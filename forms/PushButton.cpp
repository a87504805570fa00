/*
 * Turns a plain Enter or Return into one click and leaves other keys to QPushButton.
 */
#include "forms/PushButton.h"

#include <QKeyEvent>

namespace quenlor {

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void PushButton::keyPressEvent(QKeyEvent* event) {
    // Keypad Enter carries KeypadModifier, so that flag is masked out; Ctrl+Enter still fails the
    // test.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        // Held down, the key presses once, as Space does.
        if (!event->isAutoRepeat()) {
            click();
        }
        // Auto-repeats end here too, without a click.
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace quenlor
