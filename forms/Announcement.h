#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quenlor {

// Tells a screen reader something that changed without a move of the focus: the results of a
// pick, or what a key did. The text is asked for, and sent, once the gesture that asked for it is
// over, so that it says what the window then shows, and comes after the focus change that the
// same gesture may bring: the pupil hears the entry picked first, then its results. Nothing is
// sent while no assistive technology listens, or once the source is gone.
void announce(QWidget* source, std::function<QString()> text);

// How the toolkit carries the announcement to assistive technology; one file per Qt version.
void sendAnnouncement(QWidget* source, const QString& text);

} // namespace quenlor
