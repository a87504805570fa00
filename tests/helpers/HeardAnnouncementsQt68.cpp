/*
 * Takes the text from Qt's own announcement event, whose type is checked before the cast.
 */
#include "tests/helpers/HeardAnnouncements.h"

#include <QAccessible>

namespace quenlor::testing {

std::optional<QString> announcedText(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Announcement) {
        return std::nullopt;
    }
    return static_cast<QAccessibleAnnouncementEvent*>(event)->message();
}

} // namespace quenlor::testing
