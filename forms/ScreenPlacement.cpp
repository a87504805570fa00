#include "forms/ScreenPlacement.h"

#include "forms/AvailableAreaWatch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

namespace quenlor {
namespace {

// The frame the window manager gave the last window it framed: the best guess for the next
// window's frame before its own is known.
QMargins lastKnownFrame;

// How long a window's place must stay unchanged before it is checked, and how often a wrong
// place is corrected.
constexpr int stillMilliseconds = 300;
constexpr int maxCorrections = 3;

// A window's frame as the toolkit knows it. While the screen changes, the toolkit may measure
// the frame around a window as smaller than the window, as small as 1 × 1, which any area
// contains: the window's own box with the frame last known stands in for that.
QRect frameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    return frame.contains(window->geometry()) ? frame
                                              : window->geometry().marginsAdded(lastKnownFrame);
}

} // namespace

QPoint frameTopLeftOn(const QRect& available, const QSize& frameSize) {
    const QPoint centred =
        available.topLeft() + QPoint((available.width() - frameSize.width()) / 2,
                                     (available.height() - frameSize.height()) / 2);
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

QPoint clientPlace(const QRect& available, const QSize& clientSize, const QMargins& frame) {
    return frameTopLeftOn(available, clientSize.grownBy(frame)) + QPoint(frame.left(), frame.top());
}

QPoint leastMoveOnto(const QRect& available, const QRect& frame) {
    const auto along = [](int at, int length, int areaStart, int areaLength) {
        return length >= areaLength ? areaStart
                                    : std::clamp(at, areaStart, areaStart + areaLength - length);
    };
    return {along(frame.left(), frame.width(), available.left(), available.width()),
            along(frame.top(), frame.height(), available.top(), available.height())};
}

void keepBoxOnScreen(QWidget* box) {
    new AvailableAreaWatch(box, [box] {
        const QScreen* onScreen = box->screen();
        if (!box->isVisible() || !onScreen) {
            return;
        }
        const QRect available = onScreen->availableGeometry();
        const QRect frame = frameOf(box);
        if (!available.contains(frame)) {
            box->move(frameTopLeftOn(available, frame.size()));
        }
    });
}

ScreenPlacement::ScreenPlacement(QWidget* window, std::function<void(const QSize&)> fitInto)
    : QObject(window), window(window), fitInto(std::move(fitInto)) {
    stillness.setSingleShot(true);
    stillness.setInterval(stillMilliseconds);
    connect(&stillness, &QTimer::timeout, this, &ScreenPlacement::checkPlace);
    window->installEventFilter(this);
    new AvailableAreaWatch(window, [this] {
        if (placed && this->window->isVisible()) {
            keepOnScreen();
        }
    });
}

bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window && event->type() == QEvent::Show && !placed) {
        placed = true;
        place(hasWholeFrame() ? frameMargins() : lastKnownFrame);
        // The window manager frames the window only once it is mapped: from its first exposure
        // on, the frame is known.
        if (QWindow* handle = window->windowHandle()) {
            handle->installEventFilter(this);
        }
    } else if (watched == window && event->type() == QEvent::Show) {
        keepOnScreen();
    } else if (watched == window->windowHandle() &&
               (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
        // A move the program did not ask for, once settled, is the pupil's: it is their new place.
        if (settled && event->type() == QEvent::Move && pupilsPlace && isOffPlace()) {
            pupilsPlace.reset();
        }
        placeWithRealFrame();
        if (!settled) {
            stillness.start();
        }
    }
    return false;
}

// The client's own place is set: it does not depend on what the toolkit knows of the frame yet.
// The size is the window's fixed one; the toolkit may briefly report another before the window
// system has taken it.
void ScreenPlacement::place(const QMargins& frame) {
    placedWithFrame = frame;
    const QScreen* onScreen = window->screen();
    if (!onScreen) {
        return;
    }
    const QRect available = onScreen->availableGeometry();
    fitInto(available.size().shrunkBy(frame));
    const QSize clientSize = window->minimumSize();
    placedAt = clientPlace(available, clientSize, frame);
    window->setGeometry(QRect(placedAt, clientSize));
}

// Fitted to the area again, and moved only as far as it must be to lie wholly on it, from the
// place the pupil gave it.
void ScreenPlacement::keepOnScreen() {
    const QScreen* onScreen = window->screen();
    if (!onScreen) {
        return;
    }
    const QRect available = onScreen->availableGeometry();
    const QMargins frame = hasWholeFrame() ? frameMargins() : lastKnownFrame;
    const QRect before = window->geometry();
    const QPoint home = pupilsPlace.value_or(before.topLeft());
    fitInto(available.size().shrunkBy(frame));
    const QSize size = window->minimumSize();
    const QPoint to = leastMoveOnto(available, QRect(home, size).marginsAdded(frame)) +
                      QPoint(frame.left(), frame.top());
    pupilsPlace = to == home ? std::nullopt : std::optional(home);
    if (size != before.size() || to != before.topLeft()) {
        placedAt = to;
        window->setGeometry(QRect(to, size));
    }
}

// Placed again with the real frame when it differs from the one assumed.
void ScreenPlacement::placeWithRealFrame() {
    if (!hasWholeFrame()) {
        return;
    }
    lastKnownFrame = frameMargins();
    if (lastKnownFrame != placedWithFrame) {
        place(lastKnownFrame);
    }
}

// Where the window system last reported the window, against where it was asked to be.
void ScreenPlacement::checkPlace() {
    const QWindow* handle = window->windowHandle();
    if (!handle || !hasWholeFrame()) {
        return;
    }
    if (!isOffPlace() || corrections == maxCorrections) {
        settled = true;
        return;
    }
    ++corrections;
    place(frameMargins());
}

bool ScreenPlacement::isOffPlace() const {
    const QWindow* handle = window->windowHandle();
    const QPoint off = handle ? handle->position() - placedAt : QPoint();
    return std::abs(off.x()) > 1 || std::abs(off.y()) > 1;
}

QMargins ScreenPlacement::frameMargins() const {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// While the window manager is still framing the window, the toolkit may see a frame that is not
// yet whole, with negative margins; a hidden window has none.
bool ScreenPlacement::hasWholeFrame() const {
    const QMargins frame = frameMargins();
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
           frame.bottom() >= 0;
}

} // namespace quenlor
