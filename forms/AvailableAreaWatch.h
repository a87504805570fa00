#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QScreen;
class QWidget;
class QWindow;

namespace quenlor {

// Tells when the available area a top-level window may be on changes: a screen resized or given
// another panel, a screen added, or the window taken to another screen. `changed` is called once
// the event that caused it has been handled; `seen`, when given, at once, before the events that
// follow in the same batch (the window manager's own moves of the window among them).
class AvailableAreaWatch : public QObject {
public:
    AvailableAreaWatch(QWidget* window, std::function<void()> changed,
                       std::function<void()> seen = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QScreen* screen);
    // Calls `seen` at once and `changed` later, when the source of this signal emits it.
    template <typename Sender, typename Signal> void follow(Sender* sender, Signal signal);

    QWidget* const window_;
    const std::function<void()> changed_;
    const std::function<void()> seen_;
    QPointer<QWindow> watchedHandle_;
};

} // namespace quenlor
