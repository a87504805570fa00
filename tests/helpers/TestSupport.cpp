/*
 * Drives list rows and text boxes through Qt Test's mouse and key events, so that the controls
 * react as they do to a user; clickEntry finds the row and leaves the click to clickRow.
 */
#include "tests/helpers/TestSupport.h"

#include <QTest>

namespace quenlor::testing {

void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    // visualItemRect is in viewport coordinates and depends on the scroll position, hence the
    // viewport as target and the scrolling beforehand.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(item).center());
}

void clickEntry(QListWidget* list, const QString& entry, Qt::KeyboardModifiers modifiers) {
    const QList<QListWidgetItem*> items = list->findItems(entry, Qt::MatchExactly);
    if (items.size() != 1) {
        qFatal("%s has no entry %s", qPrintable(list->objectName()), qPrintable(entry));
    }
    clickRow(list, list->row(items[0]), modifiers);
}

void clearByKeys(QWidget* textBox) {
    QTest::keyClick(textBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(textBox, Qt::Key_Delete);
}

void retype(QWidget* textBox, const QString& text) {
    clearByKeys(textBox);
    QTest::keyClicks(textBox, text);
}

} // namespace quenlor::testing
