#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QMainWindow;
class QScrollArea;
class QWidget;

namespace quenlor {

// A form's client area on a screen too small for it. The window is limited to the room it is
// given and the client area scrolls inside it, below the menu bar: by its scroll bars, by the
// wheel, and to whichever of its controls takes the keyboard focus, together with what that
// control wants in view with it (showWithFocus). Given room enough, the client area is the
// window's central widget again, as if it had never scrolled.
class ScrollingClient : public QObject {
public:
    ScrollingClient(QMainWindow* window, QWidget* client);

    // Room: the most the window may take, menu bar included, frame excluded.
    void fitInto(const QSize& room);

private:
    void scroll();
    void unscroll();
    void showFocused(QWidget* focused);

    QMainWindow* const window_;
    QWidget* const client_;
    QPointer<QScrollArea> scroller_;
};

} // namespace quenlor
