#include "ui/Navigator.h"

#include "forms/SystemNumberLocale.h"
#include "selfcheck/QtSelfCheckDialogs.h"
#include "selfcheck/SelfCheckWindow.h"
#include "ui/AboutWindow.h"
#include "ui/ConstantsWindow.h"
#include "ui/ConversionWindow.h"
#include "ui/HelpWindow.h"

namespace quenlor {

Navigator::Navigator() : Navigator([] { return std::make_unique<QtSelfCheckDialogs>(); }) {}

Navigator::Navigator(SelfCheckDialogsFactory selfCheckDialogs)
    : selfCheckDialogs(std::move(selfCheckDialogs)), numberLocale(systemNumberLocale()) {}

Navigator::~Navigator() {
    for (const QPointer<FormWindow>& window : windows) {
        delete window.data();
    }
}

void Navigator::show(Form form) {
    QPointer<FormWindow>& window = windows[indexOf(form)];
    if (!window || window->isClosed()) {
        window = create(form);
    }
    const bool wasOnScreen = window->isVisible();
    window->show();
    // An open help or about window may lie behind the window whose command asks for it again
    // (a click raises the window clicked in): bring it to the front where the pupil can see it.
    if (wasOnScreen) {
        window->raise();
        window->activateWindow();
    }
}

void Navigator::hide(Form form) {
    if (FormWindow* shown = window(form)) {
        shown->hide();
    }
}

FormWindow* Navigator::window(Form form) const {
    FormWindow* window = windows[indexOf(form)];
    // A closed window waits for the event loop to destroy it; it no longer counts as existing.
    return window && !window->isClosed() ? window : nullptr;
}

FormWindow* Navigator::create(Form form) {
    FormWindow* window = newWindow(form);
    addMenuOf(form, *window, [this, form](const Command& command) { carryOut(form, command); });
    return window;
}

FormWindow* Navigator::newWindow(Form form) {
    switch (form) {
    case Form::Conversion:
        return new ConversionWindow(numberLocale);
    case Form::Constants:
        return new ConstantsWindow([this] { carryOut(Form::Constants, helpCommand); });
    case Form::Help:
        return new HelpWindow();
    case Form::SelfCheck:
        return new SelfCheckWindow(selfCheckDialogs(), numberLocale);
    case Form::About:
        return new AboutWindow();
    }
    Q_UNREACHABLE();
}

void Navigator::carryOut(Form from, const Command& command) {
    if (command.leaving == Leaving::HideThenShow) {
        hide(from);
    }
    show(command.target);
    if (command.leaving == Leaving::ShowThenHide) {
        hide(from);
    }
}

} // namespace quenlor
