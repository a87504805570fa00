// Loaded into a Qt widgets program with LD_PRELOAD, so that the program needs no hook of its own:
// reports on standard output when the first paint of the watched window is done, the resident
// memory then and once the program has been idle for a second, and ends the program. On the way
// it notes the steps of the start: the application object made, the window polished (so built),
// shown, exposed by the window system, and its first paint begun.
// QUENLOR_PROBE_WINDOW names the watched top-level window; without it, any window counts.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// VmRSS in kibibytes, from the kernel's own accounting.
long long residentKibibytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QObject* parent)
        : QObject(parent), watchedWindow_(qEnvironmentVariable("QUENLOR_PROBE_WINDOW")) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) {
            if (type == QEvent::Polish && !polishedAt_ && isWatched(widget)) {
                polishedAt_ = monotonicNanoseconds();
                window_ = widget;
            }
            if (type == QEvent::Show && !shownAt_ && widget == window_) {
                shownAt_ = monotonicNanoseconds();
            }
        }
        if (type == QEvent::Expose && !exposedAt_ && window_ &&
            watched == window_->windowHandle()) {
            exposedAt_ = monotonicNanoseconds();
        }
        if (!painted_ && type == QEvent::Paint && isWatched(watched)) {
            paintStartedAt_ = monotonicNanoseconds();
            painted_ = true;
            // The paint event is only the start of the paint; the frame is on screen once the
            // event loop is reached again.
            QTimer::singleShot(0, this, &FirstPaintProbe::reportFirstPaint);
        }
        return false;
    }

private:
    bool isWatched(QObject* object) const {
        const auto* widget = qobject_cast<QWidget*>(object);
        return widget &&
               (watchedWindow_.isEmpty() || widget->window()->objectName() == watchedWindow_);
    }

    void reportFirstPaint() {
        std::printf("first-paint-ns %lld\nrss-at-paint-kib %lld\n", monotonicNanoseconds(),
                    residentKibibytes());
        std::printf("application-ns %lld\npolished-ns %lld\nshown-ns %lld\nexposed-ns %lld\n"
                    "paint-started-ns %lld\n",
                    applicationAt_, polishedAt_, shownAt_, exposedAt_, paintStartedAt_);
        std::fflush(stdout);
        QTimer::singleShot(1000, this, [] {
            std::printf("rss-idle-kib %lld\n", residentKibibytes());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

    const QString watchedWindow_;
    const long long applicationAt_ = monotonicNanoseconds();
    long long polishedAt_ = 0, shownAt_ = 0, exposedAt_ = 0, paintStartedAt_ = 0;
    const QWidget* window_ = nullptr;
    bool painted_ = false;
};

void installProbe() {
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
