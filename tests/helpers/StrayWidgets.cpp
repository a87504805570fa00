#include "tests/helpers/StrayWidgets.h"

#include "tests/helpers/WindowTesting.h"

#include <QApplication>

namespace quenlor::testing {
namespace {

bool isNavigatorWindow(const Navigator& navigator, const QWidget* widget) {
    for (Form form : everyForm) {
        if (navigator.window(form) == widget) {
            return true;
        }
    }
    return false;
}

QString describe(const QWidget* widget) {
    return QStringLiteral("%1 \"%2\"%3")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(),
             widget->isVisible() ? QStringLiteral(" on screen") : QString());
}

} // namespace

QStringList strayTopLevelWidgets(const Navigator& navigator) {
    QStringList strays;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        // A window closed through its frame waits for the event loop to destroy it.
        const auto* form = dynamic_cast<const FormWindow*>(widget);
        if (isNavigatorWindow(navigator, widget) || (form && form->isClosed())) {
            continue;
        }
        const QWidget* root = widget;
        while (root->parentWidget()) {
            root = root->parentWidget();
        }
        // So do the hidden menus of a closed window, which go with it.
        const auto* rootForm = dynamic_cast<const FormWindow*>(root);
        if (rootForm && rootForm->isClosed() && !widget->isVisible()) {
            continue;
        }
        if (!isNavigatorWindow(navigator, root) || widget->isVisible()) {
            strays << describe(widget);
        }
    }
    return strays;
}

} // namespace quenlor::testing
