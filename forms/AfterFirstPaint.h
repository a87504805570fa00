#pragma once

#include <QObject>
#include <functional>

namespace quenlor {

// Runs work once, at the turn of the event loop after watched is first painted: what can wait
// stays out of that paint. watched is a widget, or the application for the first paint of any
// widget; the work belongs to context and is dropped with it.
void afterFirstPaint(QObject* watched, QObject* context, std::function<void()> work);

} // namespace quenlor
