/*
 * An event filter on the application sees a text box's FocusIn before the box itself does, and
 * reports the focus to assistive technology at that point.
 */
#include "forms/FocusBeforeSelection.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace quenlor {
namespace {

class FocusBeforeSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
            if (auto* textBox = qobject_cast<QLineEdit*>(watched)) {
                QAccessibleEvent focus(textBox, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        }
        // Never consumed: the text box still needs its FocusIn to select its text.
        return false;
    }
};

} // namespace

void reportTextBoxFocusFirst() {
    static QPointer<FocusBeforeSelection> filter;
    // Later calls add no second filter, which would report each focus twice.
    if (!filter) {
        filter = new FocusBeforeSelection(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace quenlor
