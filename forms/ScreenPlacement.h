#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>

class QWidget;

namespace quenlor {

// Where a window's frame of this size goes on an available area: centred on it, or, when larger
// than the area, with its top-left corner on it.
QPoint frameTopLeftOn(const QRect& available, const QSize& frameSize);

// Where the client area of a window goes on an available area, given the frame around it: the
// frame placed by the rule above.
QPoint clientPlace(const QRect& available, const QSize& clientSize, const QMargins& frame);

// Puts a box that the toolkit has placed itself back on its screen, by the rule above, whenever
// the available area changes and the box is no longer wholly on it.
void keepBoxOnScreen(QWidget* box);

// Places a fixed-size top-level window when it is first shown: first fitted into the available
// area of its screen less its frame (fitInto may limit the window's size to that room), then
// centred as a whole, frame included, on that area, or, when still larger than that area, with
// its frame's top-left corner on it, so that its title and menu bar stay within reach. Whenever
// the available area changes, or the window is shown again, a window that is no longer wholly on
// its screen's area, or whose fitted size changes, is placed again by the same rules.
//
// The window manager frames a window only once it is mapped, and on a busy desktop it may
// answer an early request after a later one, or the toolkit may read the frame while it is
// still being built. So the window is placed again whenever its frame turns out other than
// assumed, and once it has been still for a moment its place is checked and corrected a few
// times at most; after that, the window is the user's to move.
class ScreenPlacement : public QObject {
public:
    ScreenPlacement(QWidget* window, std::function<void(const QSize&)> fitInto);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(const QMargins& frame);
    void placeWithRealFrame();
    void checkPlace();
    void keepOnScreen();
    QMargins frameMargins() const;
    bool hasWholeFrame() const;

    QWidget* const window;
    const std::function<void(const QSize&)> fitInto;
    QTimer stillness;
    bool placed = false;
    bool settled = false;
    int corrections = 0;
    QMargins placedWithFrame;
    QPoint placedAt;
};

} // namespace quenlor
