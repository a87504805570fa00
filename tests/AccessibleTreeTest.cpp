// The tree that assistive technology reads tells the truth about what is on screen and where the
// focus is: no object of a hidden window, the entries of its lists included, reports itself as
// showing, and only the control with the focus reports itself as focused, with the entry under
// the focus frame when it is a list; a review of the window line by line meets each result once,
// with its caption.

#include "forms/FormWindow.h"
#include "forms/ResultLabel.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"
#include "ui/Navigator.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <algorithm>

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

// Every object of the tree that reports itself as focused, by role and name.
void collectFocused(QAccessibleInterface* object, QStringList* focused, int depth = 0) {
    if (!object || depth > 20) {
        return;
    }
    if (object->state().focused) {
        *focused
            << QStringLiteral("%1 \"%2\"").arg(object->role()).arg(object->text(QAccessible::Name));
    }
    for (int i = 0; i < object->childCount(); ++i) {
        collectFocused(object->child(i), focused, depth + 1);
    }
}

QStringList focusedIn(QWidget* window) {
    QStringList focused;
    collectFocused(QAccessible::queryAccessibleInterface(window), &focused);
    return focused;
}

QString described(QAccessible::Role role, const QString& name) {
    return QStringLiteral("%1 \"%2\"").arg(role).arg(name);
}

// Every named object of the tree that is on screen, with its place.
void collectNamedPlaces(QAccessibleInterface* object, QList<std::pair<QRect, QString>>* named,
                        int depth = 0) {
    if (!object || depth > 20) {
        return;
    }
    if (!object->state().invisible && !object->text(QAccessible::Name).isEmpty()) {
        named->append({object->rect(), object->text(QAccessible::Name)});
    }
    for (int i = 0; i < object->childCount(); ++i) {
        collectNamedPlaces(object->child(i), named, depth + 1);
    }
}

// What a screen reader's review of the window reads on the stretch of screen from the left of
// a result's caption to the right of the result, along the result's middle: the names of the
// objects there, from left to right.
QString readAcross(QWidget* window, const ResultLabel* result) {
    const QRect caption(result->captionLabel()->mapToGlobal(QPoint(0, 0)),
                        result->captionLabel()->size());
    const QRect box(result->mapToGlobal(QPoint(0, 0)), result->size());
    const int middle = box.center().y();
    QList<std::pair<QRect, QString>> named;
    collectNamedPlaces(QAccessible::queryAccessibleInterface(window), &named);
    std::sort(named.begin(), named.end(),
              [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
    QStringList read;
    for (const auto& [place, name] : named) {
        if (place.top() <= middle && place.bottom() >= middle && place.left() >= caption.left() &&
            place.right() <= box.right()) {
            read << name;
        }
    }
    return read.join(QLatin1Char(' '));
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
    // Entries picked in two lists, and the focus in a text box, then in one of the lists.
    void oneControlIsFocused() {
        Navigator navigator;
        startThenRun(navigator, {});
        FormWindow* form1 = navigator.window(Form::Conversion);
        QVERIFY(form1);
        auto* list1 = control<QListWidget>(form1, "List1");
        clickRow(list1, 2);
        clickRow(control<QListWidget>(form1, "arco"), 0);
        control<QWidget>(form1, "Text1")->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(control<QWidget>(form1, "Text1")->hasFocus(),
                                 windowSystemWaitMilliseconds);
        QCOMPARE(focusedIn(form1), QStringList{described(QAccessible::EditableText, "Длина")});
        list1->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(list1->hasFocus(), windowSystemWaitMilliseconds);
        QCOMPARE(focusedIn(form1), (QStringList{described(QAccessible::List, "Длина"),
                                                described(QAccessible::ListItem, "Калибр")}));
    }

    // A review of the window line by line meets each result once, with its caption: the caption
    // and the value, never the caption again in the result.
    void eachResultIsReadOnceWithItsCaption() {
        Navigator navigator;
        startThenRun(navigator, {});
        FormWindow* form1 = navigator.window(Form::Conversion);
        QVERIFY(form1);
        retype(control<QWidget>(form1, "Text1"), "1");
        for (const char* list : {"List1", "List3", "List4", "List2", "sinco", "arco"}) {
            clickRow(control<QListWidget>(form1, list), 0);
        }
        QCOMPARE(readAcross(form1, control<ResultLabel>(form1, "Dy")), "Дюймов 39.370078");
        const QList<ResultLabel*> results = form1->findChildren<ResultLabel*>();
        QCOMPARE(results.size(), 22);
        for (const ResultLabel* result : results) {
            QVERIFY(!result->text().isEmpty());
            QCOMPARE(readAcross(form1, result),
                     result->captionLabel()->text() + QLatin1Char(' ') + result->text());
        }
    }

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
        QTRY_VERIFY_WITH_TIMEOUT(!form1->isVisible(), windowSystemWaitMilliseconds);
        QCOMPARE(showingIn(form1), QStringList());
    }
};

QTEST_MAIN(AccessibleTreeTest)
#include "AccessibleTreeTest.moc"
