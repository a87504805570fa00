#include "tests/helpers/HeardAnnouncements.h"

#include <QAccessible>

namespace quenlor::testing {

// A notification shown: its name is the text.
std::optional<QString> announcedText(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectShow) {
        return std::nullopt;
    }
    QAccessibleInterface* shown = event->accessibleInterface();
    if (!shown || shown->role() != QAccessible::Notification) {
        return std::nullopt;
    }
    return shown->text(QAccessible::Name);
}

} // namespace quenlor::testing
