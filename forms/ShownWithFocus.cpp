/*
 * Keeps a list of companion widgets as a child object of each control, and unites their rectangles
 * with the control's own on request.
 */
#include "forms/ShownWithFocus.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quenlor {
namespace {

// Held by the control, so that it goes with it.
class Companions : public QObject {
    Q_OBJECT

public:
    explicit Companions(QWidget* control) : QObject(control) {}

    // A companion deleted before the control turns null here, and areaInView passes over it.
    std::vector<QPointer<const QWidget>> widgets;
};

QRect within(const QWidget* widget, const QWidget* ancestor) {
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

} // namespace

void showWithFocus(QWidget* control, const std::vector<const QWidget*>& companions) {
    // Direct children only, or a list held by a nested control could be taken for this one's.
    auto* held = control->findChild<Companions*>(QString(), Qt::FindDirectChildrenOnly);
    if (!held) {
        held = new Companions(control);
    }
    held->widgets.insert(held->widgets.end(), companions.begin(), companions.end());
}

QRect areaInView(const QWidget* control, const QWidget* ancestor) {
    QRect area = within(control, ancestor);
    if (const auto* held =
            control->findChild<const Companions*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (const QWidget* companion : held->widgets) {
            // mapTo needs a real ancestor, so a companion outside it is left out.
            if (companion && ancestor->isAncestorOf(companion)) {
                area |= within(companion, ancestor);
            }
        }
    }
    return area;
}

} // namespace quenlor

#include "ShownWithFocus.moc"
