/*
 * Collects announcements through Qt's accessibility update handler. That handler is a plain
 * function without a context, so the constructor leaves the object in a file-wide pointer for
 * update to find, and the destructor clears it.
 */
#include "tests/helpers/HeardAnnouncements.h"

#include <QAccessible>

namespace quenlor::testing {
namespace {

HeardAnnouncements* listening = nullptr;

} // namespace

HeardAnnouncements::HeardAnnouncements() {
    listening = this;
    QAccessible::installUpdateHandler(&HeardAnnouncements::update);
    QAccessible::setActive(true);
}

HeardAnnouncements::~HeardAnnouncements() {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);
    listening = nullptr;
}

QStringList HeardAnnouncements::take() {
    // Returns the texts and leaves the list empty for the next step.
    return std::exchange(heard_, {});
}

void HeardAnnouncements::update(QAccessibleEvent* event) {
    if (listening) {
        if (const std::optional<QString> text = announcedText(event)) {
            listening->heard_ << *text;
        }
    }
}

} // namespace quenlor::testing
