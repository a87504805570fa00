#pragma once

#include "forms/FormWindow.h"

namespace quenlor {

// Gives the self-check window its menu as the program does, with items that do nothing: the moves
// they stand for belong to the program's navigator, beyond these tests.
inline void addSelfCheckMenu(FormWindow& window) {
    QMenu* menu = window.addMenu({"Menu", "Меню"});
    for (const MenuItemRow& item :
         {MenuItemRow{"Decode", "Перевод единиц измерения"},
          MenuItemRow{"Const", "Физические константы"}, MenuItemRow{"About", "О программе"}}) {
        window.addMenuItem(menu, item, {});
    }
}

} // namespace quenlor
