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
        : QObject(parent), watchedWindow(qEnvironmentVariable("QUENLOR_PROBE_WINDOW")) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) {
            if (type == QEvent::Polish && !polishedAt && isWatched(widget)) {
                polishedAt = monotonicNanoseconds();
                window = widget;
            }
            if (type == QEvent::Show && !shownAt && widget == window) {
                shownAt = monotonicNanoseconds();
            }
        }
        if (type == QEvent::Expose && !exposedAt && window && watched == window->windowHandle()) {
            exposedAt = monotonicNanoseconds();
        }
        if (!painted && type == QEvent::Paint && isWatched(watched)) {
            paintStartedAt = monotonicNanoseconds();
            painted = true;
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
               (watchedWindow.isEmpty() || widget->window()->objectName() == watchedWindow);
    }

    void reportFirstPaint() {
        std::printf("first-paint-ns %lld\nrss-at-paint-kib %lld\n", monotonicNanoseconds(),
                    residentKibibytes());
        std::printf("application-ns %lld\npolished-ns %lld\nshown-ns %lld\nexposed-ns %lld\n"
                    "paint-started-ns %lld\n",
                    applicationAt, polishedAt, shownAt, exposedAt, paintStartedAt);
        std::fflush(stdout);
        QTimer::singleShot(1000, this, [] {
            std::printf("rss-idle-kib %lld\n", residentKibibytes());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

    const QString watchedWindow;
    const long long applicationAt = monotonicNanoseconds();
    long long polishedAt = 0, shownAt = 0, exposedAt = 0, paintStartedAt = 0;
    const QWidget* window = nullptr;
    bool painted = false;
};

void installProbe() {
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
