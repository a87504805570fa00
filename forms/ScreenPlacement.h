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

// The frame around a window: the one the toolkit reports, once it is whole. While the window
// manager is still framing the window, or while the screen changes, the toolkit may report no
// frame at all, or margins that are negative, down to a frame of 1 × 1 inside the window: the
// frame known last stands in for those.
QMargins wholeFrameOr(const QMargins& reported, const QMargins& lastKnown);

// Where a box that the toolkit has placed itself goes when the available area changes, given its
// client area and the frame reported around it (taken by the rule above): nowhere while its whole
// frame is on the area, otherwise centred on it. Gives the client area's new top-left corner.
std::optional<QPoint> boxPlaceOn(const QRect& available, const QRect& client,
                                 const QMargins& reported, const QMargins& lastKnown);

// Puts a box that the toolkit has placed itself back on its screen, by the rule above, whenever
// the available area changes.
void keepBoxOnScreen(QWidget* box);

// Places a fixed-size top-level window when it is first shown: first fitted into the available
// area of its screen less its frame (fitInto may limit the window's size to that room), then
// centred as a whole, frame included, on that area, or, when still larger than that area, with
// its frame's top-left corner on it, so that its title and menu bar stay within reach. That place
// is the pupil's until they move the window. Whenever the available area changes, or the window
// is shown again, it is fitted again and put at the pupil's place if it lies wholly on the area
// there, otherwise as near it as the least move onto the area allows; so it comes back to the
// pupil's place, exactly, once it fits there again.
//
// The window manager frames a window only once it is mapped, and on a busy desktop it may
// answer an early request after a later one, move the window itself when the screen changes, or
// the toolkit may read the frame while it is still being built. So after each placement the
// window settles: it is placed again whenever its frame turns out other than assumed, and once
// it has been still for a moment its place is checked and corrected a few times at most. While
// it settles, the window manager's reports mix its answers to earlier and later requests with
// moves of its own, so no move then is the pupil's; once settled, any move is.
class ScreenPlacement : public QObject {
public:
    ScreenPlacement(QWidget* window, std::function<void(const QSize&)> fitInto);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeFirst(const QMargins& frame);
    void goHome();
    void settle();
    void moved();
    void placeWithRealFrame();
    void checkPlace();
    // Whether the window system reports the window elsewhere than at this place; a pixel either
    // way comes from rounding at a scale factor that is not whole.
    bool isOffFrom(const QPoint& place) const;
    QMargins frame() const;

    QWidget* const window_;
    const std::function<void(const QSize&)> fitInto_;
    QTimer stillness_;
    bool placed_ = false;
    bool firstSettled_ = false;
    bool settled_ = false;
    int corrections_ = 0;
    QMargins placedWithFrame_;
    // Where the client area should be.
    QPoint placedAt_;
    // The pupil's place of the client area.
    QPoint home_;
};

} // namespace quenlor
