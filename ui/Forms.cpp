/*
 * Builds a form's menu description from its entry in the menu table, binding each item to the
 * caller's callback.
 */
#include "ui/Forms.h"

#include <QtGlobal>

namespace quenlor {

FormMenu menuOf(Form form, const std::function<void(const CommandRow&)>& chosen) {
    for (const MenuRows& rows : menuRows) {
        if (rows.form != form)
            continue;
        FormMenu menu{QString::fromLatin1(rows.name), QString::fromUtf8(menuTitle), {}};
        for (const CommandRow& row : rows.items) {
            std::function<void()> choose;
            // Each closure holds its own copies of the callback and the row, so it stays usable
            // after this call.
            if (chosen)
                choose = [chosen, row] { chosen(row); };
            menu.items.push_back(
                {QString::fromLatin1(row.item), QString::fromUtf8(row.caption), std::move(choose)});
        }
        return menu;
    }
    qFatal("%s has no menu rows", formNames[indexOf(form)]);
}

} // namespace quenlor
