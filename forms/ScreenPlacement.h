#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QTimer>

class QRect;
class QSize;
class QWidget;

namespace quenlor {

// Where the client area of a window goes on the available area of a screen, given the frame
// around it: the frame centred, or its top-left corner on the area's where the framed window is
// larger than the area.
QPoint clientPlace(const QRect& available, const QSize& clientSize, const QMargins& frame);

// Places a fixed-size top-level window when it is first shown: centred as a whole, frame
// included, on the available area of its screen, or, when larger than that area, with its
// frame's top-left corner on it, so that its title and menu bar stay within reach.
//
// The window manager frames a window only once it is mapped, and on a busy desktop it may
// answer an early request after a later one, or the toolkit may read the frame while it is
// still being built. So the window is placed again whenever its frame turns out other than
// assumed, and once it has been still for a moment its place is checked and corrected a few
// times at most; after that, the window is the user's to move.
class ScreenPlacement : public QObject {
public:
    explicit ScreenPlacement(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(const QMargins& frame);
    void placeWithRealFrame();
    void checkPlace();
    QMargins frameMargins() const;
    bool hasWholeFrame() const;

    QWidget* const window;
    QTimer stillness;
    bool placed = false;
    bool settled = false;
    int corrections = 0;
    QMargins placedWithFrame;
    QPoint placedAt;
};

} // namespace quenlor
