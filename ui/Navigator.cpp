#include "ui/Navigator.h"

#include "forms/SystemNumberLocale.h"
#include "selfcheck/window/QtSelfCheckDialogs.h"
#include "selfcheck/window/SelfCheckWindow.h"
#include "ui/AboutWindow.h"
#include "ui/ConstantsWindow.h"
#include "ui/ConversionWindow.h"
#include "ui/HelpWindow.h"

#include <QEvent>
#include <algorithm>

namespace quenlor {
namespace {

// Calls its function after every hide of a window it watches.
class HideWatch : public QObject {
public:
    explicit HideWatch(std::function<void()> hidden) : hidden_(std::move(hidden)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            hidden_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> hidden_;
};

} // namespace

Navigator::Navigator() : Navigator([] { return std::make_unique<QtSelfCheckDialogs>(); }) {}

Navigator::Navigator(SelfCheckDialogsFactory selfCheckDialogs)
    : selfCheckDialogs_(std::move(selfCheckDialogs)),
      hideWatch_(std::make_unique<HideWatch>([this] {
          if (windowLeft_) {
              windowLeft_();
          }
      })),
      numberLocale_(systemNumberLocale()) {}

Navigator::~Navigator() {
    for (const QPointer<FormWindow>& window : windows_) {
        delete window.data();
    }
}

void Navigator::show(Form form) {
    QPointer<FormWindow>& window = windows_[indexOf(form)];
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
    FormWindow* window = windows_[indexOf(form)];
    // A closed window waits for the event loop to destroy it; it no longer counts as existing.
    return window && !window->isClosed() ? window : nullptr;
}

bool Navigator::anyWindowOnScreen() const {
    return std::any_of(windows_.begin(), windows_.end(), [](const QPointer<FormWindow>& window) {
        return window && !window->isClosed() && window->isVisible();
    });
}

void Navigator::whenWindowLeaves(std::function<void()> left) {
    windowLeft_ = std::move(left);
}

FormWindow* Navigator::create(Form form) {
    FormWindow* window = newWindow(form);
    window->installEventFilter(hideWatch_.get());
    addMenuOf(form, *window, [this, form](const Command& command) { carryOut(form, command); });
    return window;
}

FormWindow* Navigator::newWindow(Form form) {
    switch (form) {
    case Form::Conversion:
        return new ConversionWindow(numberLocale_);
    case Form::Constants:
        return new ConstantsWindow([this] { carryOut(Form::Constants, helpCommand); });
    case Form::Help:
        return new HelpWindow();
    case Form::SelfCheck:
        return new SelfCheckWindow(selfCheckDialogs_(), numberLocale_);
    case Form::About:
        return new AboutWindow();
    }
    Q_UNREACHABLE();
}

void Navigator::carryOut(Form from, const Command& command) {
    // A command queued before its window was closed (a menu's item, a button) finds the window
    // gone: the pupil closed it, and nothing it asked for afterwards is carried out.
    if (!window(from)) {
        return;
    }
    if (command.leaving == Leaving::HideThenShow) {
        hide(from);
    }
    show(command.target);
    if (command.leaving == Leaving::ShowThenHide) {
        hide(from);
    }
}

} // namespace quenlor
