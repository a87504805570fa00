// Start-up as the X server sees it: an X client on the same display starts each program, notes
// when its first top-level window is mapped and when that window first shows pixels of more than
// one colour, and reads the program's resident memory a second later. With --switch it then
// clicks the first item of the window's first menu and times the click to the moment the next
// top-level window shows pixels of more than one colour; there it takes the second item of the
// menu to the self-check window, clicks its "Начать тест" a second after that window's first
// paint and times the click to the first paint of the question's box in the same way. The first
// program is the floor; all run in turn, round after round, in an order that rotates each round,
// and the medians are printed with the ratios to the floor. With more than one program, each later
// one is also set against the first by the median of their differences within a round, which a
// drift of the machine's load between rounds does not move. Meant for a display without a window
// manager, so that top-level windows are children of the root window. Usage:
// quenlor_x_startup_bench [--rounds N]
// [--switch] FLOOR PROGRAM...

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

constexpr long long waitLimitNs = 15'000'000'000LL;

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

double millisecondsBetween(long long from, long long to) {
    return static_cast<double>(to - from) / 1e6;
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "quenlor_x_startup_bench: %s\n", what.c_str());
    std::exit(1);
}

// Windows vanish while they are watched (a popup closes, a program ends); requests on them then
// fail, which is expected and harmless here.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

// VmRSS in kibibytes, from the kernel's accounting of the process.
long long residentKibibytes(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* status = std::fopen(path.c_str(), "r");
    if (!status) {
        return -1;
    }
    long long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmRSS: %lld", &kib) == 1) {
            break;
        }
    }
    std::fclose(status);
    return kib;
}

struct Sample {
    double mapMs;
    double paintedMs;
    double rssMib;
    std::optional<double> switchMs;
    std::optional<double> boxMs;
};

class Watcher {
public:
    Watcher() : display_(XOpenDisplay(nullptr)) {
        if (!display_) {
            fail("cannot open the display named by DISPLAY");
        }
        int error = 0, major = 0, minor = 0;
        if (!XDamageQueryExtension(display_, &damageEventBase_, &error)) {
            fail("the display has no DAMAGE extension");
        }
        if (!XTestQueryExtension(display_, &error, &error, &major, &minor)) {
            fail("the display has no XTEST extension");
        }
        XSetErrorHandler(ignoreXError);
        root_ = DefaultRootWindow(display_);
        // Creation, mapping and unmapping of every top-level window.
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;
    ~Watcher() { XCloseDisplay(display_); }

    Sample run(const std::string& program, bool measureSwitch) {
        mapped_.clear();
        const long long started = monotonicNanoseconds();
        const pid_t pid = spawn(program);

        const Window first = waitForMap(false, None);
        const long long mappedAt = monotonicNanoseconds();
        const long long paintedAt = waitForPaint(first);
        // Idle memory: the program has nothing left to do once its window is on screen.
        sleepUntil(paintedAt + 1'000'000'000LL);
        const long long rss = residentKibibytes(pid);

        std::optional<double> switchMs, boxMs;
        if (measureSwitch) {
            const auto [constants, firstSwitchMs] = timeMenuItem(first, firstItem);
            switchMs = firstSwitchMs;
            const Window selfCheck = timeMenuItem(constants, secondItem).first;
            // A pupil reads the window before clicking, as the program was left idle before
            // the first switch.
            sleepUntil(monotonicNanoseconds() + 1'000'000'000LL);
            boxMs = timeFirstQuestionBox(selfCheck);
        }

        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        drain();
        if (rss < 0) {
            fail(program + " ended before its memory was read");
        }
        return {millisecondsBetween(started, mappedAt), millisecondsBetween(started, paintedAt),
                static_cast<double>(rss) / 1024.0, switchMs, boxMs};
    }

private:
    static pid_t spawn(const std::string& program) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            fail(program + ": " + std::strerror(spawned));
        }
        return pid;
    }

    static void sleepUntil(long long deadline) {
        const long long left = deadline - monotonicNanoseconds();
        if (left > 0) {
            const timespec pause{static_cast<time_t>(left / 1'000'000'000LL),
                                 static_cast<long>(left % 1'000'000'000LL)};
            nanosleep(&pause, nullptr);
        }
    }

    // The next X event, or a failure once the wait has gone on for too long.
    XEvent nextEvent(long long since) {
        while (!XPending(display_)) {
            const long long left = since + waitLimitNs - monotonicNanoseconds();
            if (left <= 0) {
                fail("no window appeared or was painted in time");
            }
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left / 1'000'000));
        }
        XEvent event;
        XNextEvent(display_, &event);
        // Every new top-level window is watched for drawing from its creation on, so that its
        // first paint cannot come before the watch.
        if (event.type == CreateNotify) {
            XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
            created_.push_back(event.xcreatewindow.window);
        }
        if (event.type == MapNotify) {
            mapped_.push_back(event.xmap.window);
        }
        if (event.type == damageEventBase_ + XDamageNotify) {
            XDamageSubtract(display_, reinterpret_cast<XDamageNotifyEvent&>(event).damage, None,
                            None);
        }
        return event;
    }

    // The first top-level window mapped from now on (or already mapped unseen) that is, or is
    // not, a popup, other than the one excluded; with `createdSinceClick`, only a window created
    // after the last click, so that a window of before cannot pass for the one the click opens.
    Window waitForMap(bool popup, Window excluded, bool createdSinceClick = false) {
        const long long since = monotonicNanoseconds();
        for (std::size_t seen = 0;; ++seen) {
            while (seen >= mapped_.size()) {
                nextEvent(since);
            }
            const Window window = mapped_[seen];
            XWindowAttributes attributes;
            if (window != excluded &&
                (!createdSinceClick ||
                 std::find(created_.begin(), created_.end(), window) != created_.end()) &&
                XGetWindowAttributes(display_, window, &attributes) &&
                (attributes.override_redirect != 0) == popup) {
                mapped_.erase(mapped_.begin(), mapped_.begin() + static_cast<long>(seen) + 1);
                return window;
            }
        }
    }

    // When the window first shows pixels of more than one colour: checked once it is mapped and
    // then after each report of drawing into it. The time is when the check saw it, never
    // before the frame was drawn.
    long long waitForPaint(Window window) {
        const long long since = monotonicNanoseconds();
        if (showsSeveralColours(window)) {
            return since;
        }
        for (;;) {
            const XEvent event = nextEvent(since);
            if (event.type != damageEventBase_ + XDamageNotify ||
                reinterpret_cast<const XDamageNotifyEvent&>(event).drawable != window) {
                continue;
            }
            const long long reported = monotonicNanoseconds();
            if (showsSeveralColours(window)) {
                return reported;
            }
        }
    }

    bool showsSeveralColours(Window window) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window, &attributes) ||
            attributes.map_state != IsViewable) {
            return false;
        }
        XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (!image) {
            return false;
        }
        bool several = false;
        const unsigned long firstPixel = XGetPixel(image, 0, 0);
        for (int y = 0; y < image->height && !several; ++y) {
            for (int x = 0; x < image->width && !several; ++x) {
                several = XGetPixel(image, x, y) != firstPixel;
            }
        }
        XDestroyImage(image);
        return several;
    }

    // Clicks a point of the window and gives the time just before the click went to the server:
    // a time taken after the flush could follow the program's first reaction. Every event of
    // before is handled first, and only windows created from now on count as created since the
    // click.
    long long click(Window window, int x, int y) {
        settle();
        int rootX = 0, rootY = 0;
        Window child = None;
        XTranslateCoordinates(display_, window, root_, x, y, &rootX, &rootY, &child);
        created_.clear();
        const long long sent = monotonicNanoseconds();
        XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
        return sent;
    }

    // Handles every event the server has sent so far.
    void settle() {
        XSync(display_, False);
        const long long since = monotonicNanoseconds();
        while (XPending(display_)) {
            nextEvent(since);
        }
    }

    // Where an item is in a menu of three: the first at the top, the second in the middle.
    static int firstItem(int) { return 10; }
    static int secondItem(int menuHeight) { return menuHeight / 2; }

    // Opens the first menu of the window's menu bar, clicks an item and gives the window it
    // shows with the time from that click to its first paint.
    std::pair<Window, double> timeMenuItem(Window window, int (*itemY)(int)) {
        // The title of the first menu stands at the left end of the menu bar, at the top.
        click(window, 12, 8);
        const Window popup = waitForMap(true, None);
        waitForPaint(popup);
        XWindowAttributes menu;
        XGetWindowAttributes(display_, popup, &menu);
        const long long clicked = click(popup, menu.width / 2, itemY(menu.height));
        const Window shown = waitForMap(false, window, true);
        return {shown, millisecondsBetween(clicked, waitForPaint(shown))};
    }

    // Clicks "Начать тест" of the self-check window and gives the time to the first paint of
    // the question's box. The button's middle is 92 × 184 pixels into the window's client area,
    // which is 213 pixels high below the menu bar.
    double timeFirstQuestionBox(Window selfCheck) {
        XWindowAttributes attributes;
        XGetWindowAttributes(display_, selfCheck, &attributes);
        const long long clicked = click(selfCheck, 92, attributes.height - 213 + 184);
        const Window box = waitForMap(false, selfCheck, true);
        return millisecondsBetween(clicked, waitForPaint(box));
    }

    // Leaves no event of a finished run to the next.
    void drain() {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    Display* display_;
    Window root_ = None;
    int damageEventBase_ = 0;
    std::vector<Window> mapped_;
    std::vector<Window> created_; // since the last click
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double medianDifference(const std::vector<double>& later, const std::vector<double>& earlier) {
    std::vector<double> differences;
    for (std::size_t i = 0; i < later.size() && i < earlier.size(); ++i) {
        differences.push_back(later[i] - earlier[i]);
    }
    return differences.empty() ? 0.0 : median(differences);
}

struct Series {
    std::string program;
    std::vector<double> mapMs, paintedMs, rssMib, switchMs, boxMs;
};

} // namespace

int main(int argc, char* argv[]) {
    int rounds = 21;
    bool measureSwitch = false;
    std::vector<Series> series;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (argument == "--switch") {
            measureSwitch = true;
        } else {
            series.push_back({argument, {}, {}, {}, {}, {}});
        }
    }
    if (series.size() < 2 || rounds < 1) {
        std::fprintf(stderr, "usage: %s [--rounds N] [--switch] FLOOR PROGRAM...\n", argv[0]);
        return 2;
    }

    Watcher watcher;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < series.size(); ++turn) {
            // A rotating order keeps a warm-up or a drift from favouring any program.
            Series& s = series[(turn + static_cast<std::size_t>(round)) % series.size()];
            const bool isFloor = &s == &series.front();
            const Sample sample = watcher.run(s.program, measureSwitch && !isFloor);
            s.mapMs.push_back(sample.mapMs);
            s.paintedMs.push_back(sample.paintedMs);
            s.rssMib.push_back(sample.rssMib);
            if (sample.switchMs) {
                s.switchMs.push_back(*sample.switchMs);
            }
            if (sample.boxMs) {
                s.boxMs.push_back(*sample.boxMs);
            }
        }
    }

    const Series& floor = series.front();
    const double floorPainted = median(floor.paintedMs), floorRss = median(floor.rssMib);
    std::printf("medians of %d interleaved rounds; times from the start of the program\n", rounds);
    std::printf("%-8s %9s %11s %8s %9s %8s %10s %7s  %s\n", "", "mapped ms", "painted ms",
                "x floor", "RSS MiB", "x floor", "switch ms", "box ms", "program");
    for (std::size_t i = 0; i < series.size(); ++i) {
        const Series& s = series[i];
        const std::string name = i == 0 ? "floor" : "#" + std::to_string(i);
        char switchMs[16] = "-", boxMs[16] = "-";
        if (!s.switchMs.empty()) {
            std::snprintf(switchMs, sizeof switchMs, "%.1f", median(s.switchMs));
        }
        if (!s.boxMs.empty()) {
            std::snprintf(boxMs, sizeof boxMs, "%.1f", median(s.boxMs));
        }
        std::printf("%-8s %9.1f %11.1f %8.2f %9.1f %8.2f %10s %7s  %s\n", name.c_str(),
                    median(s.mapMs), median(s.paintedMs), median(s.paintedMs) / floorPainted,
                    median(s.rssMib), median(s.rssMib) / floorRss, switchMs, boxMs,
                    s.program.c_str());
    }
    // The shortest samples: a figure below the work the program must do would show a clock
    // read out of order.
    for (std::size_t i = 1; i < series.size(); ++i) {
        const Series& s = series[i];
        if (!s.boxMs.empty()) {
            std::printf("#%zu shortest: switch %.2f ms, box %.2f ms\n", i,
                        *std::min_element(s.switchMs.begin(), s.switchMs.end()),
                        *std::min_element(s.boxMs.begin(), s.boxMs.end()));
        }
    }
    for (std::size_t i = 2; i < series.size(); ++i) {
        const Series &s = series[i], &first = series[1];
        std::printf("#%zu - #1, median of the differences within a round: painted %+.1f ms, RSS "
                    "%+.2f MiB",
                    i, medianDifference(s.paintedMs, first.paintedMs),
                    medianDifference(s.rssMib, first.rssMib));
        if (!s.switchMs.empty()) {
            std::printf(", switch %+.1f ms, box %+.1f ms",
                        medianDifference(s.switchMs, first.switchMs),
                        medianDifference(s.boxMs, first.boxMs));
        }
        std::printf("\n");
    }
    return 0;
}
