#include "forms/ContextMenuOpening.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

namespace quenlor {

bool isMenuKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Menu ||
           (key.key() == Qt::Key_F10 &&
            (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier);
}

QPoint readyContextMenu(QMenu& menu, const QContextMenuEvent& request, const QWidget& control,
                        const QRect& anchor) {
    if (request.reason() == QContextMenuEvent::Mouse) {
        return request.globalPos();
    }
    // The items Qt's own menu would step to first with the arrow keys.
    const QList<QAction*> items = menu.actions();
    const auto first = std::find_if(items.cbegin(), items.cend(), [](const QAction* item) {
        return !item->isSeparator() && item->isVisible() && item->isEnabled();
    });
    if (first != items.cend()) {
        menu.setActiveAction(*first);
    }
    // A keyboard request's own position is the pointer's, wherever the pointer is.
    return control.mapToGlobal(QPoint(anchor.left(), anchor.top() + anchor.height()));
}

} // namespace quenlor
