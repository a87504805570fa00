#pragma once

#include <QStringList>
#include <optional>

class QAccessibleEvent;

namespace quenlor::testing {

// What assistive technology is told while it lives: the text of every announcement, as the Qt
// version at hand carries it, in order. Turns accessibility on, as a screen reader would, and
// takes Qt's updates for itself; one at a time.
class HeardAnnouncements {
public:
    HeardAnnouncements();
    ~HeardAnnouncements();
    HeardAnnouncements(const HeardAnnouncements&) = delete;
    HeardAnnouncements& operator=(const HeardAnnouncements&) = delete;

    // The texts heard so far; and those, emptied.
    const QStringList& texts() const { return heard_; }
    QStringList take();

private:
    static void update(QAccessibleEvent* event);
    QStringList heard_;
};

// The text an update announces, if it is an announcement; one file per Qt version.
std::optional<QString> announcedText(QAccessibleEvent* event);

} // namespace quenlor::testing
