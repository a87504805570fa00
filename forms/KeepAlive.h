#pragma once

#include <QPointer>
#include <QWidget>

namespace quenlor {

// A window that defers its own destruction while a handler inside it holds it (see KeepAlive).
class Keepable {
public:
    virtual void hold() = 0;
    // The last release of a window closed meanwhile destroys it.
    virtual void release() = 0;

protected:
    ~Keepable() = default;
};

// Held by a handler of a window or of one of its controls while it runs a nested event loop (a
// box, a menu): every event gets through such a loop, a close of the window included. A close
// meanwhile hides the window at once; it is destroyed only once the last handler holding it has
// returned. Holds nothing when the widget's window is not Keepable.
class KeepAlive {
public:
    explicit KeepAlive(QWidget* inside);
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;
    ~KeepAlive();

private:
    QPointer<QWidget> window_;
    Keepable* keepable_;
};

} // namespace quenlor
