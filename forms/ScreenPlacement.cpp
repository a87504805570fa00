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
// place is corrected after each placement.
constexpr int stillMilliseconds = 300;
constexpr int maxCorrections = 3;

QMargins reportedFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

bool isWhole(const QMargins& frame) {
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
           frame.bottom() >= 0;
}

QPoint topLeftOf(const QMargins& frame) {
    return {frame.left(), frame.top()};
}

} // namespace

QPoint frameTopLeftOn(const QRect& available, const QSize& frameSize) {
    const QPoint centred =
        available.topLeft() + QPoint((available.width() - frameSize.width()) / 2,
                                     (available.height() - frameSize.height()) / 2);
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

QPoint clientPlace(const QRect& available, const QSize& clientSize, const QMargins& frame) {
    return frameTopLeftOn(available, clientSize.grownBy(frame)) + topLeftOf(frame);
}

QPoint leastMoveOnto(const QRect& available, const QRect& frame) {
    const auto along = [](int at, int length, int areaStart, int areaLength) {
        return length >= areaLength ? areaStart
                                    : std::clamp(at, areaStart, areaStart + areaLength - length);
    };
    return {along(frame.left(), frame.width(), available.left(), available.width()),
            along(frame.top(), frame.height(), available.top(), available.height())};
}

QMargins wholeFrameOr(const QMargins& reported, const QMargins& lastKnown) {
    return isWhole(reported) ? reported : lastKnown;
}

std::optional<QPoint> boxPlaceOn(const QRect& available, const QRect& client,
                                 const QMargins& reported, const QMargins& lastKnown) {
    const QMargins frame = wholeFrameOr(reported, lastKnown);
    if (available.contains(client.marginsAdded(frame))) {
        return std::nullopt;
    }
    return clientPlace(available, client.size(), frame);
}

void keepBoxOnScreen(QWidget* box) {
    new AvailableAreaWatch(box, [box] {
        const QScreen* onScreen = box->screen();
        if (!box->isVisible() || !onScreen) {
            return;
        }
        const QRect client = box->geometry();
        if (const std::optional<QPoint> to = boxPlaceOn(onScreen->availableGeometry(), client,
                                                        reportedFrame(box), lastKnownFrame)) {
            box->setGeometry(QRect(*to, client.size()));
        }
    });
}

ScreenPlacement::ScreenPlacement(QWidget* window, std::function<void(const QSize&)> fitInto)
    : QObject(window), window_(window), fitInto_(std::move(fitInto)) {
    stillness_.setSingleShot(true);
    stillness_.setInterval(stillMilliseconds);
    connect(&stillness_, &QTimer::timeout, this, &ScreenPlacement::checkPlace);
    window->installEventFilter(this);
    // The window manager may move the window as soon as the screen changes, before the program
    // has taken the new area: from then on, the window settles.
    const auto whileShown = [this](void (ScreenPlacement::*step)()) {
        return [this, step] {
            if (placed_ && window_->isVisible()) {
                (this->*step)();
            }
        };
    };
    new AvailableAreaWatch(window, whileShown(&ScreenPlacement::goHome),
                           whileShown(&ScreenPlacement::settle));
}

bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show) {
        if (!placed_) {
            placed_ = true;
            placeFirst(wholeFrameOr(frame(), lastKnownFrame));
            // The window manager frames the window only once it is mapped: from its first
            // exposure on, the frame is known.
            if (QWindow* handle = window_->windowHandle()) {
                handle->installEventFilter(this);
            }
        } else {
            goHome();
        }
        settle();
    } else if (watched == window_->windowHandle() &&
               (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
        if (event->type() == QEvent::Move) {
            moved();
        }
        placeWithRealFrame();
        if (!settled_) {
            stillness_.start();
        }
    }
    return false;
}

// Centred, frame included: the pupil's place until they move the window.
void ScreenPlacement::placeFirst(const QMargins& frame) {
    const QScreen* onScreen = window_->screen();
    if (!onScreen) {
        return;
    }
    const QRect available = onScreen->availableGeometry();
    fitInto_(available.size().shrunkBy(frame));
    home_ = clientPlace(available, window_->minimumSize(), frame);
    goHome();
}

// Fitted to the area, and put at the pupil's place, or moved from there only as far as it must
// be to lie wholly on the area. The client's own place is set: it does not depend on what the
// toolkit knows of the frame yet. The size is the window's fixed one; the toolkit may briefly
// report another before the window system has taken it.
void ScreenPlacement::goHome() {
    const QScreen* onScreen = window_->screen();
    if (!onScreen) {
        return;
    }
    const QRect available = onScreen->availableGeometry();
    const QMargins frame = wholeFrameOr(this->frame(), lastKnownFrame);
    placedWithFrame_ = frame;
    fitInto_(available.size().shrunkBy(frame));
    const QSize size = window_->minimumSize();
    const QPoint to =
        leastMoveOnto(available, QRect(home_, size).marginsAdded(frame)) + topLeftOf(frame);
    placedAt_ = to;
    if (size != window_->geometry().size() || to != window_->geometry().topLeft()) {
        window_->setGeometry(QRect(to, size));
    }
}

void ScreenPlacement::settle() {
    settled_ = false;
    corrections_ = 0;
    stillness_.start();
}

// A move while the window is settled is the pupil's: their place from now on. While it settles,
// a move is the window manager's, which the check puts right once the window is still.
void ScreenPlacement::moved() {
    const QWindow* handle = window_->windowHandle();
    if (handle && settled_ && isOffFrom(placedAt_)) {
        home_ = handle->position();
        placedAt_ = home_;
    }
}

// Placed again with the real frame when it differs from the one assumed.
void ScreenPlacement::placeWithRealFrame() {
    const QMargins reported = frame();
    if (!isWhole(reported)) {
        return;
    }
    lastKnownFrame = reported;
    if (reported == placedWithFrame_) {
        return;
    }
    if (firstSettled_) {
        goHome();
    } else {
        placeFirst(reported);
    }
}

// Where the window system last reported the window, against where it was asked to be.
void ScreenPlacement::checkPlace() {
    if (!window_->windowHandle() || !isWhole(frame())) {
        return;
    }
    if (!isOffFrom(placedAt_) || corrections_ == maxCorrections) {
        settled_ = true;
        firstSettled_ = true;
        return;
    }
    ++corrections_;
    if (firstSettled_) {
        goHome();
    } else {
        placeFirst(frame());
    }
    stillness_.start();
}

bool ScreenPlacement::isOffFrom(const QPoint& place) const {
    const QWindow* handle = window_->windowHandle();
    if (!handle) {
        return false;
    }
    const QPoint off = handle->position() - place;
    const int slack = handle->devicePixelRatio() == 1.0 ? 0 : 1;
    return std::abs(off.x()) > slack || std::abs(off.y()) > slack;
}

QMargins ScreenPlacement::frame() const {
    return reportedFrame(window_);
}

} // namespace quenlor
