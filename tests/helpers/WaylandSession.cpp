// The program's windows on Qt's Wayland platform, against the compositor that wayland_smoke_test.sh
// started: Form1 opens at its size, which the compositor is told is fixed; the menus move between
// the windows, each keeping its fixed size; and the event loop ends with 0 once the last window on
// screen has been closed. Prints what it checked; any failure ends it with 1.

#include "forms/Twips.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <cstdio>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

bool failed = false;

void check(bool condition, const QString& what) {
    std::printf("%s: %s\n", condition ? "ok" : "FAIL", qPrintable(what));
    failed = failed || !condition;
}

// Shown, drawn by the compositor, and as large as its client area plus its menu bar, with the
// same least and largest size, so that the compositor cannot resize it.
void checkShownAtItsSize(FormWindow* window) {
    const QString name = window->objectName();
    check(QTest::qWaitForWindowExposed(window, windowSystemWaitMilliseconds), name + " exposed");
    const QSize client = toPixels(clientTwips[indexOf(formNamed(name))]);
    check(window->client()->size() == client, name + " client area " +
                                                  QString::number(client.width()) + " x " +
                                                  QString::number(client.height()));
    const int menuHeight = window->menuWidget() ? window->menuWidget()->height() : 0;
    const QWindow* surface = window->windowHandle();
    check(surface->size() == client + QSize(0, menuHeight),
          name + " window " + QString::number(surface->width()) + " x " +
              QString::number(surface->height()));
    check(surface->minimumSize() == surface->size() && surface->maximumSize() == surface->size(),
          name + " fixed size");
}

void walk(Navigator& navigator) {
    check(QGuiApplication::platformName() == "wayland",
          "platform " + QGuiApplication::platformName());
    checkShownAtItsSize(navigator.window(Form::Conversion));

    struct Move {
        const char* command;
        QStringList shown;
        Form opened;
    };
    for (const Move& move : {
             Move{"Form1/Const", {"Form2"}, Form::Constants},
             Move{"Form2/Command1", {"Form2", "Form3"}, Form::Help},
             Move{"Form2/Selfcheck", {"Form3", "Form4"}, Form::SelfCheck},
             Move{"Form4/Decode", {"Form1", "Form3"}, Form::Conversion},
             Move{"Form1/about", {"Form1", "Form3", "Form5"}, Form::About},
         }) {
        runCommand(navigator, move.command);
        check(formsOnScreen(navigator) == move.shown,
              QString(move.command) + " leaves " + formsOnScreen(navigator).join(' '));
        checkShownAtItsSize(navigator.window(move.opened));
    }

    if (failed) {
        QCoreApplication::exit(1);
        return;
    }
    // The event loop ends by itself once the last of them is closed.
    for (const QString& name : formsOnScreen(navigator)) {
        navigator.window(formNamed(name))->close();
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Navigator navigator;
    navigator.show(Form::Conversion);
    QTimer::singleShot(0, &app, [&navigator] { walk(navigator); });
    const int status = QApplication::exec();
    std::printf("event loop ended with %d\n", status);
    // Seen by the test script even when the Wayland platform's own teardown below hangs.
    std::fflush(stdout);
    return status;
}
