#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

namespace quenlor {

// Where a window's frame of this size goes on an available area: centred on it, or, when larger
// than the area, with its top-left corner on it.
QPoint frameTopLeftOn(const QRect& available, const QSize& frameSize);

// Where the client area of a window goes on an available area, given the frame around it: the
// frame placed by the rule above.
QPoint clientPlace(const QRect& available, const QSize& clientSize, const QMargins& frame);

// Where a frame goes on an available area by the least move that puts it wholly on the area: it
// stays where it is when it is on it already. Along a side where the frame is larger than the
// area, its edge goes on the area's top or left edge.
QPoint leastMoveOnto(const QRect& available, const QRect& frame);

// Puts a box that the toolkit has placed itself back on its screen, by the rule above, whenever
// the available area changes and the box is no longer wholly on it.
void keepBoxOnScreen(QWidget* box);

// Places a fixed-size top-level window when it is first shown: first fitted into the available
// area of its screen less its frame (fitInto may limit the window's size to that room), then
// centred as a whole, frame included, on that area, or, when still larger than that area, with
// its frame's top-left corner on it, so that its title and menu bar stay within reach. Whenever
// the available area changes, or the window is shown again, it is fitted again, and stays where
// the pupil left it while it is wholly on the area there; otherwise it moves by the least distance
// that puts it wholly on the area, and goes back to the pupil's place once it fits there again,
// unless the pupil has moved it meanwhile.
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
    // Whether the window system reports the window elsewhere than it was asked to be; a pixel
    // either way comes from rounding at a scale factor.
    bool isOffPlace() const;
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
    // Where the pupil left the window, while a change of the area keeps it elsewhere.
    std::optional<QPoint> pupilsPlace;
};

} // namespace quenlor
