/*
 * Filters Qt's messages: warnings that open with one fixed phrase are dropped, and everything else
 * goes on to the handler that was installed before.
 */
#include "tests/helpers/OffscreenWarnings.h"

#include <QString>
#include <QtGlobal>

namespace quenlor::testing {
namespace {

QtMessageHandler previousHandler = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QStringLiteral("This plugin does not support "))) {
        return;
    }
    previousHandler(type, context, message);
}

} // namespace

void dropUnsupportedFeatureWarnings() {
    // Call it once: a second call would make handle its own predecessor.
    previousHandler = qInstallMessageHandler(handle);
}

} // namespace quenlor::testing
