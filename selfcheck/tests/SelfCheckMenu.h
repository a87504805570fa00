#pragma once

#include "forms/FormMenu.h"

namespace quenlor {

// The self-check window's menu as the program gives it, with items that do nothing: the moves
// they stand for belong to the program's navigator, beyond these tests.
inline FormMenu selfCheckMenu() {
    return {QStringLiteral("Menu"),
            QStringLiteral("Меню"),
            {{QStringLiteral("Decode"), QStringLiteral("Перевод единиц измерения"), {}},
             {QStringLiteral("Const"), QStringLiteral("Физические константы"), {}},
             {QStringLiteral("About"), QStringLiteral("О программе"), {}}}};
}

} // namespace quenlor
