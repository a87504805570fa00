#include "forms/ResultPanel.h"

#include "forms/Announcement.h"
#include "forms/FormPalette.h"
#include "forms/KeepAlive.h"
#include "forms/PickList.h"
#include "forms/ResultLabel.h"
#include "forms/TextBoxMenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace quenlor {

ResultPanel::ResultPanel(QLineEdit* textBox, PickList* list, std::vector<ResultLabel*> results)
    : QObject(list), list(list), results(std::move(results)) {
    setObjectName(list->objectName() + QStringLiteral("Panel"));
    connect(textBox, &QLineEdit::returnPressed, list, &PickList::clickSelected);
    new TextBoxMenu(textBox);
    list->installEventFilter(this);
    // A right click reaches the list's viewport first.
    list->viewport()->installEventFilter(this);
    // After the results of the pick are in their labels.
    connect(list, &PickList::picked, this,
            [this](int row) { announce(this->list, [this, row] { return spokenResults(row); }); });
}

const ResultPanel* ResultPanel::of(const QWidget* list) {
    return list ? list->findChild<const ResultPanel*>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

QString ResultPanel::resultTable() const {
    QStringList lines;
    for (const ResultLabel* result : results) {
        if (result->text().isEmpty()) {
            return {};
        }
        lines << result->captionLabel()->text() + QLatin1Char('\t') + result->text();
    }
    return lines.join(QLatin1Char('\n'));
}

QString ResultPanel::spokenResults(int row) const {
    QStringList parts;
    for (const ResultLabel* result : results) {
        parts << result->spokenText();
    }
    const QListWidgetItem* entry = list->item(row);
    return (entry ? entry->text() : QString()) + QStringLiteral(". ") +
           parts.join(QStringLiteral("; "));
}

void ResultPanel::copyResults() const {
    const QString table = resultTable();
    if (!table.isEmpty()) {
        QGuiApplication::clipboard()->setText(table);
    }
    announce(list, [copied = !table.isEmpty()] {
        return copied ? QStringLiteral("Результаты скопированы")
                      : QStringLiteral("Результатов ещё нет");
    });
}

QRect ResultPanel::area() const {
    QRect area = list->geometry();
    for (const ResultLabel* result : results) {
        area |= result->geometry() | result->captionLabel()->geometry();
    }
    return area;
}

bool ResultPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == list) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool shiftF10 = key->key() == Qt::Key_F10 &&
                              (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
        if (key->matches(QKeySequence::Copy)) {
            // Instead of the list's own copy of its current entry's name.
            copyResults();
            return true;
        }
        if (key->key() == Qt::Key_Menu || shiftF10) {
            openMenu(keyboardMenuPos());
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        openMenu(request->reason() == QContextMenuEvent::Mouse ? request->globalPos()
                                                               : keyboardMenuPos());
        return true;
    } else if (event->type() == QEvent::Hide && watched == list && menu) {
        menu->close();
    }
    return false;
}

// Below the entry under the focus frame, or at the list's top left.
QPoint ResultPanel::keyboardMenuPos() const {
    const QModelIndex current = list->currentIndex();
    const QRect entry = current.isValid() ? list->visualRect(current) : QRect();
    return list->viewport()->mapToGlobal(entry.isValid() ? entry.bottomLeft() : QPoint(0, 0));
}

// Qt's own list has no menu; this one is in Russian and in the forms' colours. It belongs to no
// widget, and the window is kept alive while it is open, as for a result's own menu.
void ResultPanel::openMenu(const QPoint& globalPos) {
    if (menu) {
        return;
    }
    const KeepAlive keepAlive(list);
    QMenu shown;
    shown.setObjectName(list->objectName() + QStringLiteral("Menu"));
    shown.setPalette(formPalette());
    QAction* copyItem =
        shown.addAction(QStringLiteral("Копировать результаты"), this, &ResultPanel::copyResults);
    copyItem->setObjectName(QStringLiteral("copyResults"));
    copyItem->setShortcut(QKeySequence::Copy);
    copyItem->setEnabled(!resultTable().isEmpty());
    menu = &shown;
    shown.exec(globalPos);
}

} // namespace quenlor
