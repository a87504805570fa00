#pragma once

#include <QByteArray>
#include <QString>

namespace quenlor {

// The factors at which the windows work. Below 1 their texts and lines no longer fit their boxes
// (at 0.5 the labels and lists are gone). 4 is the largest scale the desktops offer; at it a
// window still shows its menu bar and a part of its client area with scroll bars even on a
// 640 x 480 screen, while far above it (100) the menu bar alone is larger than any screen.
inline constexpr double smallestScaleFactor = 1.0;
inline constexpr double largestScaleFactor = 4.0;

// What becomes of a QT_SCALE_FACTOR: the value Qt is to read, empty when the variable is to be
// unset, and why it differs from the one given, empty when it does not.
struct ScaleFactorUse {
    QByteArray value;
    QString why;
};
ScaleFactorUse useOfScaleFactor(const QByteArray& given);

// Call first in main, before the application object reads QT_SCALE_FACTOR: one that is no
// positive number is dropped, one outside the factors above is limited to them, each with a
// line on stderr that says so.
void keepScaleFactorWorkable();

} // namespace quenlor
