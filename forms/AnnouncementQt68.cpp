#include "forms/Announcement.h"

#include <QAccessible>
#include <QWidget>

namespace quenlor {

// Qt's own announcement, which reaches AT-SPI as object:announcement and UI Automation as a
// notification. Polite: it waits for what the screen reader is saying about the focus.
void sendAnnouncement(QWidget* source, const QString& text) {
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
}

} // namespace quenlor
