#include "forms/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace quenlor {
namespace {

// A notice that is never drawn: its only part is to be shown to assistive technology, with the
// text as its name, and hidden again at once.
class AnnouncementNotice : public QWidget {
    Q_OBJECT

public:
    explicit AnnouncementNotice(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(0, 0);
        hide();
    }
};

QAccessibleInterface* accessibleNotice(const QString& className, QObject* object) {
    if (className == QLatin1String(AnnouncementNotice::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

// Qt 6.4 has no announcement event, and what it sends for a change of a description does not
// carry the text. Orca 43 speaks a notification as it is shown, wherever the focus is, from its
// name: so each window has a notice that is shown with the text as its name and hidden again at
// once. Orca reads the name after the notice is hidden, which the name survives.
void sendAnnouncement(QWidget* source, const QString& text) {
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(accessibleNotice), true);
    QWidget* window = source->window();
    auto* notice = window->findChild<AnnouncementNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new AnnouncementNotice(window);
    }
    notice->setAccessibleName(text);
    notice->show();
    notice->hide();
}

} // namespace quenlor

#include "AnnouncementQt64.moc"
