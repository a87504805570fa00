#include "app/BlockedWindowClose.h"
#include "app/ProgramIdentity.h"
#include "app/QtTranslations.h"
#include "app/ScaleFactor.h"
#include "app/SessionEnd.h"
#include "app/ShippedFaces.h"
#include "forms/DeferredIconStyle.h"
#include "forms/FormStyle.h"
#include "ui/Navigator.h"
#include "ui/ProgramLife.h"

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt 6.4's Wayland platform can deadlock in its own teardown: the display waits for its event
// thread, which waits for a read that never comes, and the program would hang with its windows
// gone. It keeps nothing to save, so on Wayland it ends without that teardown.
int endWithStatus(int status) {
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    quenlor::catchSessionEndSignals();
    quenlor::keepScaleFactorWorkable();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenlor"));
    QApplication::setApplicationVersion(QStringLiteral(QUENLOR_VERSION));
    // One style on every system, so that the windows look the same everywhere: Windows' own
    // style would make the list rows taller and cut the lists' last rows.
    auto* style = new quenlor::DeferredIconStyle;
    style->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setStyle(style);
    quenlor::loadQtTranslations();
    quenlor::addShippedFaces();
    // Set before any widget is built, so that no control lays its text out in a face the
    // windows never show; the question and message boxes and the menus take it too.
    QApplication::setFont(quenlor::formFont());
    quenlor::giveProgramIdentity();
    // A session that ended during start-up leaves nothing to show.
    if (!quenlor::quitWhenSessionEnds()) {
        return endWithStatus(0);
    }
    quenlor::closeBlockedWindowsOnRequest();

    quenlor::Navigator navigator;
    navigator.show(quenlor::Form::Conversion);
    return endWithStatus(quenlor::runUntilNoWindowIsLeft(navigator));
}
