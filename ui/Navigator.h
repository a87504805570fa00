#pragma once

#include "core/NumberLocale.h"
#include "forms/FormWindow.h"
#include "selfcheck/window/SelfCheckDialogs.h"
#include "ui/WindowCommands.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

namespace quenlor {

// Gives the modal boxes of each newly built self-check window.
using SelfCheckDialogsFactory = std::function<std::unique_ptr<SelfCheckDialogs>()>;

// Owns the five windows, one instance each, and carries out the moves between them as the rows of
// their commands give them. A window is built on its first show; a menu move only hides it, so it
// keeps its content, while closing it through its frame destroys it and the next show builds it
// afresh. It reads the user's number locale once, when it is made, and chooses the self-check's
// boxes: the windows get both from it.
class Navigator {
public:
    // With the real input and message boxes.
    Navigator();
    // Tests pass boxes that answer a self-check run without a user.
    explicit Navigator(SelfCheckDialogsFactory selfCheckDialogs);
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;
    // Windows that were only hidden are still alive when the program ends.
    ~Navigator();

    void show(Form form);
    void hide(Form form);
    // The window, or nullptr while it does not exist.
    FormWindow* window(Form form) const;
    // One of the windows is on screen: shown, and not closed.
    bool anyWindowOnScreen() const;
    // `left` runs each time one of the windows has been hidden or closed, while the event that
    // took it off the screen is being handled; an empty function stops it.
    void whenWindowLeaves(std::function<void()> left);

private:
    // The window with its menu and its commands connected.
    FormWindow* create(Form form);
    FormWindow* newWindow(Form form);
    void carryOut(Form from, const Command& command);

    SelfCheckDialogsFactory selfCheckDialogs_;
    std::function<void()> windowLeft_;
    // Sees every window's hide events.
    std::unique_ptr<QObject> hideWatch_;
    NumberLocale numberLocale_;
    std::array<QPointer<FormWindow>, formCount> windows_;
};

} // namespace quenlor
