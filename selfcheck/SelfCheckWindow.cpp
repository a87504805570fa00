#include "SelfCheckWindow.h"

namespace quenlor {

SelfCheckWindow::SelfCheckWindow()
    : FormWindow(QStringLiteral("Form4"), QStringLiteral("Самопроверка"), QSize(7440, 3195),
                 QColor(224, 224, 224)) {
    QMenu* menu = addTopMenu(QStringLiteral("Menu"), QStringLiteral("Меню"));
    addMenuItem(menu, QStringLiteral("Decode"), QStringLiteral("Перевод единиц измерения"));
    addMenuItem(menu, QStringLiteral("Const"), QStringLiteral("Физические константы"));
    addMenuItem(menu, QStringLiteral("About"), QStringLiteral("О программе"));
}

} // namespace quenlor
