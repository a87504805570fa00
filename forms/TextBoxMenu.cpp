#include "forms/TextBoxMenu.h"

#include "forms/FormPalette.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace quenlor {

TextBoxMenu::TextBoxMenu(QLineEdit* textBox) : QObject(textBox), textBox(textBox) {
    textBox->installEventFilter(this);
}

// As the text box opens it itself: popped up, not run in a loop of its own, and gone once closed.
bool TextBoxMenu::eventFilter(QObject* watched, QEvent* event) {
    // A disabled text box, as in a window already closed, opens no menu, as Qt's own does not.
    if (watched != textBox || event->type() != QEvent::ContextMenu || !textBox->isEnabled()) {
        return false;
    }
    QMenu* menu = textBox->createStandardContextMenu();
    menu->setPalette(formPalette());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

} // namespace quenlor
