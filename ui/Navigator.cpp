#include "ui/Navigator.h"

#include "forms/SystemNumberLocale.h"
#include "selfcheck/QtSelfCheckDialogs.h"
#include "selfcheck/SelfCheckWindow.h"
#include "ui/AboutWindow.h"
#include "ui/ConstantsWindow.h"
#include "ui/ConversionWindow.h"
#include "ui/HelpWindow.h"

#include <QAbstractButton>
#include <QAction>

namespace quenlor {

Navigator::Navigator() : Navigator([] { return std::make_unique<QtSelfCheckDialogs>(); }) {}

Navigator::Navigator(SelfCheckDialogsFactory selfCheckDialogs)
    : selfCheckDialogs(std::move(selfCheckDialogs)), numberLocale(systemNumberLocale()) {}

Navigator::~Navigator() {
    for (const QPointer<FormWindow>& window : windows)
        delete window.data();
}

void Navigator::show(Form form) {
    QPointer<FormWindow>& window = windows[static_cast<std::size_t>(form)];
    if (!window || window->isClosed()) {
        window = create(form);
        connectCommands(form, window);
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
    if (FormWindow* shown = window(form))
        shown->hide();
}

FormWindow* Navigator::window(Form form) const {
    FormWindow* window = windows[static_cast<std::size_t>(form)];
    // A closed window waits for the event loop to destroy it; it no longer counts as existing.
    return window && !window->isClosed() ? window : nullptr;
}

FormWindow* Navigator::create(Form form) const {
    switch (form) {
    case Form::Conversion:
        return new ConversionWindow(numberLocale);
    case Form::Constants:
        return new ConstantsWindow();
    case Form::Help:
        return new HelpWindow();
    case Form::SelfCheck:
        return new SelfCheckWindow(selfCheckDialogs(), numberLocale);
    case Form::About:
        return new AboutWindow();
    }
    Q_UNREACHABLE();
}

// The steps of every command, in their order: a move shows its target and hides the window left,
// so one of the three menu windows is on screen at a time; help and about open beside it.
void Navigator::connectCommands(Form form, FormWindow* window) {
    switch (form) {
    case Form::Conversion:
        onCommand(window, "Const", [this] {
            hide(Form::Conversion);
            show(Form::Constants);
        });
        onCommand(window, "Selfcheck", [this] {
            hide(Form::Conversion);
            show(Form::SelfCheck);
        });
        onCommand(window, "about", [this] { show(Form::About); });
        break;
    case Form::Constants:
        onCommand(window, "Decode", [this] {
            show(Form::Conversion);
            hide(Form::Constants);
        });
        onCommand(window, "Selfcheck", [this] {
            hide(Form::Constants);
            show(Form::SelfCheck);
        });
        onCommand(window, "About", [this] { show(Form::About); });
        onCommand(window, "Command1", [this] { show(Form::Help); });
        break;
    case Form::SelfCheck:
        onCommand(window, "Decode", [this] {
            show(Form::Conversion);
            hide(Form::SelfCheck);
        });
        onCommand(window, "Const", [this] {
            show(Form::Constants);
            hide(Form::SelfCheck);
        });
        onCommand(window, "About", [this] { show(Form::About); });
        break;
    case Form::Help:
    case Form::About:
        break;
    }
}

void Navigator::onCommand(FormWindow* window, const char* command, std::function<void()> steps) {
    const QString name = QString::fromLatin1(command);
    if (auto* item = window->findChild<QAction*>(name))
        QObject::connect(item, &QAction::triggered, window, steps);
    else if (auto* button = window->findChild<QAbstractButton*>(name))
        QObject::connect(button, &QAbstractButton::clicked, window, steps);
    else
        Q_ASSERT_X(false, "Navigator", "window lacks one of its commands");
}

} // namespace quenlor
