#include "forms/Announcement.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>

namespace quenlor {

void announce(QWidget* source, std::function<QString()> text) {
    QTimer::singleShot(0, source, [source, text = std::move(text)] {
        if (QAccessible::isActive()) {
            sendAnnouncement(source, text());
        }
    });
}

} // namespace quenlor
