#include "ui/ProgramLife.h"

#include "ui/Navigator.h"

#include <QApplication>
#include <QTimer>

namespace quenlor {

int runUntilNoWindowIsLeft(Navigator& navigator) {
    // Qt's own rule cannot hold this: it posts its quit when the last window closes and drops it
    // again whenever any window is shown before the quit is handled, a menu opened by a key that
    // was already queued for the closed window included, and then nothing ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The checks belong to this run: none is left for a later one.
    const QObject run;
    navigator.whenWindowLeaves([&navigator, &run] {
        // Looked at once the event that took the window off has been handled, so that a menu
        // move, which hides its window before it shows the next one, is seen whole.
        QTimer::singleShot(0, &run, [&navigator] {
            if (!navigator.anyWindowOnScreen()) {
                // Ends every loop that runs, a menu's or a box's too, and makes any loop that
                // starts after it return at once.
                QCoreApplication::exit(0);
            }
        });
    });
    const int status = QApplication::exec();
    navigator.whenWindowLeaves({});
    return status;
}

} // namespace quenlor
