#include "forms/TextBoxMenu.h"

#include "forms/ContextMenuOpening.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace quenlor {

TextBoxMenu::TextBoxMenu(QLineEdit* textBox) : QObject(textBox), textBox_(textBox) {
    textBox->installEventFilter(this);
}

bool TextBoxMenu::eventFilter(QObject* watched, QEvent* event) {
    // A disabled text box, as in a window already closed, opens no menu, as Qt's own does not.
    if (watched != textBox_ || !textBox_->isEnabled()) {
        return false;
    }
    if (event->type() == QEvent::ContextMenu) {
        open(*static_cast<QContextMenuEvent*>(event));
        return true;
    }
    // Qt turns the menu key into a request on some platforms only, and Shift+F10 on none.
    if (event->type() == QEvent::KeyPress && isMenuKey(*static_cast<QKeyEvent*>(event))) {
        open(QContextMenuEvent(QContextMenuEvent::Keyboard, {}, {}));
        return true;
    }
    return false;
}

// As the text box opens it itself: popped up, not run in a loop of its own, and gone once closed.
void TextBoxMenu::open(const QContextMenuEvent& request) {
    QMenu* menu = textBox_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(readyContextMenu(*menu, request, *textBox_,
                                 textBox_->inputMethodQuery(Qt::ImCursorRectangle).toRect()));
}

} // namespace quenlor
