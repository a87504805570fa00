/*
 * Checks for a listener at the call, then queues the text's callback on a zero timer bound to the
 * source.
 */
#include "forms/Announcement.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>

namespace quenlor {

void announce(QWidget* source, std::function<QString()> text) {
    if (!QAccessible::isActive()) {
        return;
    }
    QTimer::singleShot(0, source,
                       [source, text = std::move(text)] { sendAnnouncement(source, text()); });
}

} // namespace quenlor
