#include "forms/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>

namespace quenlor {
namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QObject* watched, QObject* context, std::function<void()> work)
        : QObject(context), watched_(watched), work_(std::move(work)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The paint runs on after this; the work waits until the event loop is back.
            watched_->removeEventFilter(this);
            QTimer::singleShot(0, parent(), std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    QObject* const watched_;
    std::function<void()> work_;
};

} // namespace

void afterFirstPaint(QObject* watched, QObject* context, std::function<void()> work) {
    new FirstPaintWatch(watched, context, std::move(work));
}

} // namespace quenlor
