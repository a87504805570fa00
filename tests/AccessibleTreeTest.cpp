// The tree that assistive technology reads tells the truth about what is on screen: no object of
// a hidden window, the entries of its lists included, reports itself as showing.

#include "forms/FormWindow.h"
#include "tests/support/WindowTesting.h"
#include "ui/Navigator.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QTest>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Every object of the window's tree that reports itself as on screen, by role and name.
void collectShowing(QAccessibleInterface* object, QStringList* showing, int depth = 0) {
    if (!object || depth > 20) {
        return;
    }
    if (!object->state().invisible) {
        *showing
            << QStringLiteral("%1 \"%2\"").arg(object->role()).arg(object->text(QAccessible::Name));
    }
    for (int i = 0; i < object->childCount(); ++i) {
        collectShowing(object->child(i), showing, depth + 1);
    }
}

QStringList showingIn(QWidget* window) {
    QStringList showing;
    collectShowing(QAccessible::queryAccessibleInterface(window), &showing);
    return showing;
}

} // namespace

class AccessibleTreeTest : public QObject {
    Q_OBJECT

private slots:
    // Form1 with entries picked in two lists, then left for the constants sheet by its menu.
    void hiddenWindowShowsNothing() {
        Navigator navigator;
        startThenRun(navigator, {});
        FormWindow* form1 = navigator.window(Form::Conversion);
        QVERIFY(form1);
        clickRow(control<QListWidget>(form1, "List1"), 2);
        clickRow(control<QListWidget>(form1, "arco"), 0);
        QVERIFY(
            showingIn(form1).contains(QStringLiteral("%1 \"Калибр\"").arg(QAccessible::ListItem)));
        runCommand(navigator, "Form1/Const");
        QTRY_VERIFY(!form1->isVisible());
        QCOMPARE(showingIn(form1), QStringList());
    }
};

QTEST_MAIN(AccessibleTreeTest)
#include "AccessibleTreeTest.moc"
