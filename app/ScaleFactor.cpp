/*
 * Settles the scale variable in the environment before Qt reads it. One function decides from the
 * given bytes alone, touching nothing; the other reads the variable, applies that decision and
 * prints its reason.
 */
#include "app/ScaleFactor.h"

#include <QtGlobal>
#include <cmath>
#include <cstdio>

namespace quenlor {
namespace {

const char* const variable = "QT_SCALE_FACTOR";

} // namespace

ScaleFactorUse useOfScaleFactor(const QByteArray& given) {
    const QByteArray text = given.trimmed();
    // Set but empty, as a script's "QT_SCALE_FACTOR=" leaves it: nothing was asked for.
    if (text.isEmpty()) {
        return {};
    }
    bool isNumber = false;
    // Reads in the C locale whatever the system's: "1.5" is a number, "1,5" is not.
    const double factor = text.toDouble(&isNumber);
    const QString named =
        QStringLiteral("%1=%2").arg(QLatin1String(variable), QString::fromLocal8Bit(given));
    if (!isNumber || !std::isfinite(factor) || factor <= 0) {
        // Qt would take 0 or a negative factor and lay every window out with negative sizes.
        return {{},
                QStringLiteral("%1 is not a positive number; it is ignored, and the windows "
                               "are shown at the desktop's own scale.")
                    .arg(named)};
    }
    if (factor < smallestScaleFactor) {
        // A given 0.5 becomes "1" here.
        return {QByteArray::number(smallestScaleFactor),
                QStringLiteral("%1 would make the windows too small to hold their texts; "
                               "scale %2 is used instead, the smallest at which they are whole.")
                    .arg(named)
                    .arg(smallestScaleFactor)};
    }
    if (factor > largestScaleFactor) {
        return {QByteArray::number(largestScaleFactor),
                QStringLiteral("%1 would make the windows larger than a screen can show; scale %2 "
                               "is used instead, the largest at which they work.")
                    .arg(named)
                    .arg(largestScaleFactor)};
    }
    // The limits themselves pass, and the text is kept without its outer blanks: " 1.5 " gives
    // "1.5" and no reason.
    return {text, {}};
}

void keepScaleFactorWorkable() {
    if (!qEnvironmentVariableIsSet(variable)) {
        return;
    }
    const ScaleFactorUse use = useOfScaleFactor(qgetenv(variable));
    // Covers a blank variable as well as a rejected one; only the latter has a reason to print.
    if (use.value.isEmpty()) {
        qunsetenv(variable);
    } else {
        qputenv(variable, use.value);
    }
    if (!use.why.isEmpty()) {
        std::fprintf(stderr, "quenlor: %s\n", use.why.toLocal8Bit().constData());
    }
}

} // namespace quenlor
