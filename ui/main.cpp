#include "forms/DeferredIconStyle.h"
#include "forms/FormStyle.h"
#include "ui/BlockedWindowClose.h"
#include "ui/Navigator.h"
#include "ui/ProgramIdentity.h"
#include "ui/SessionEnd.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    quenlor::catchSessionEndSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenlor"));
    QApplication::setApplicationVersion(QStringLiteral("1.04"));
    QApplication::setStyle(new quenlor::DeferredIconStyle);
    // Set before any widget is built, so that no control lays its text out in a face the
    // windows never show; the question and message boxes and the menus take it too.
    QApplication::setFont(quenlor::formFont());
    quenlor::giveProgramIdentity();
    // A session that ended during start-up leaves nothing to show.
    if (!quenlor::quitWhenSessionEnds())
        return 0;
    quenlor::closeBlockedWindowsOnRequest();

    // The program ends when its last window on screen is closed; windows that a menu move only
    // hid do not keep it running.
    quenlor::Navigator navigator;
    navigator.show(quenlor::Form::Conversion);
    return QApplication::exec();
}
