#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace quenlor {

// An item of a window's menu: its control's name, its caption and what choosing it does.
struct MenuItem {
    QString name;
    QString caption;
    std::function<void()> chosen;
};

// A window's one top menu: its control's name, its title and its items in their order.
struct FormMenu {
    QString name;
    QString title;
    std::vector<MenuItem> items;
};

} // namespace quenlor
