#include "forms/MenuLook.h"

#include "forms/FormPalette.h"
#include "forms/FormStyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>

namespace quenlor {
namespace {

// Set on the menu itself, not for its class: a theme sets class palettes of its own, and a
// palette given to the menu outlasts them and any later change of the application's palette.
class MenuLook : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                menu->setPalette(formPalette());
                menu->setFont(formFont());
            }
        }
        return false;
    }
};

} // namespace

void giveEveryMenuTheFormsLook() {
    static QPointer<QObject> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (installed || !application) {
        return;
    }
    installed = new MenuLook(application);
    application->installEventFilter(installed);
}

} // namespace quenlor
