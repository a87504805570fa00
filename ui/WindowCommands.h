#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace quenlor {

class FormWindow;

// The five windows, at most one instance of each at a time.
enum class Form { Conversion, Constants, Help, SelfCheck, About };
inline constexpr std::size_t formCount = 5;

constexpr std::size_t indexOf(Form form) {
    return static_cast<std::size_t>(form);
}

// What a command does with the window it is given in. A move between the menu windows hides it,
// before or after it shows its target, so that one of them is on screen at a time; help and
// about open beside it.
enum class Leaving { Stays, HideThenShow, ShowThenHide };

// A command: its control's name and its caption in UTF-8, the window it shows, and what becomes
// of the window it is given in.
struct Command {
    const char* name;
    const char* caption;
    Form target;
    Leaving leaving;
};

// A window's one top menu: the window, the menu's control name, and its commands in their order.
struct WindowMenu {
    Form form;
    const char* name;
    std::array<Command, 3> commands;
};

inline constexpr const char* menuTitle = "Меню";

// clang-format off
inline constexpr WindowMenu windowMenus[] = {
    {Form::Conversion, "Menu", {{
        {"Const", "Физические константы", Form::Constants, Leaving::HideThenShow},
        {"Selfcheck", "Самопроверка", Form::SelfCheck, Leaving::HideThenShow},
        {"about", "О программе", Form::About, Leaving::Stays}}}},
    {Form::Constants, "menu", {{
        {"Decode", "Перевод единиц измерения", Form::Conversion, Leaving::ShowThenHide},
        {"Selfcheck", "Самопроверка", Form::SelfCheck, Leaving::HideThenShow},
        {"About", "О программе", Form::About, Leaving::Stays}}}},
    {Form::SelfCheck, "Menu", {{
        {"Decode", "Перевод единиц измерения", Form::Conversion, Leaving::ShowThenHide},
        {"Const", "Физические константы", Form::Constants, Leaving::ShowThenHide},
        {"About", "О программе", Form::About, Leaving::Stays}}}},
};
// clang-format on

// The "?" button of the constants window.
inline constexpr Command helpCommand = {"Command1", "?", Form::Help, Leaving::Stays};

// Gives the window its form's menu, if the form has one; choosing an item runs `chosen`, if it is
// given, with the item's command.
void addMenuOf(Form form, FormWindow& window,
               const std::function<void(const Command&)>& chosen = {});

} // namespace quenlor
