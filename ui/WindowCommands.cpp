/*
 * Fills a window's menu from the command table; a form without an entry there, such as Form::Help,
 * gets none.
 */
#include "ui/WindowCommands.h"

#include "forms/FormWindow.h"

namespace quenlor {

void addMenuOf(Form form, FormWindow& window, const std::function<void(const Command&)>& chosen) {
    for (const WindowMenu& menu : windowMenus) {
        if (menu.form != form) {
            continue;
        }
        QMenu* added = window.addMenu({menu.name, menuTitle});
        for (const Command& command : menu.commands) {
            std::function<void()> choose;
            if (chosen) {
                // Captured by copy, so that the item can still run them after this call returns.
                choose = [chosen, command] { chosen(command); };
            }
            window.addMenuItem(added, {command.name, command.caption}, choose);
        }
    }
}

} // namespace quenlor
