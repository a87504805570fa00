#include "forms/PickList.h"

#include "forms/AccessiblePickList.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quenlor {

PickList::PickList(QWidget* parent) : QListWidget(parent) {
    reportPickListFocusTruly();
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line in the list's one face, so the list stacks them by the height of
    // the first rather than measuring each one, which is a good part of building a window.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        pressOnSelected_ = false;
        if (const int row = selectedRow(); row >= 0) {
            emit picked(row);
        }
    });
}

int PickList::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// The style strokes the frame along the boundary of its outermost pixel, half of it inside. At a
// scale of 1.25 or 1.5 that half falls into the device pixels the entries or the clip take, and a
// side of the frame vanishes; filled over the whole outermost pixel, it keeps at least one device
// pixel of its own on every side, at every scale.
bool PickList::event(QEvent* event) {
    const bool handled = QListWidget::event(event);
    if (event->type() == QEvent::Paint && frameWidth() > 0) {
        QPainter painter(this);
        // The outline of Qt's Fusion style, which frames the text boxes beside the lists.
        const QColor outline = palette().color(QPalette::Window).darker(140).lighter(108);
        const QRect box = rect();
        painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), outline);
        painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), outline);
        painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), outline);
        painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), outline);
    }
    return handled;
}

void PickList::clickSelected() {
    if (const int row = selectedRow(); row >= 0) {
        emit picked(row);
    }
}

QItemSelectionModel::SelectionFlags PickList::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    // Every gesture that changes the selection selects the one entry under it: a Ctrl+click or
    // Ctrl+Space that would deselect that entry selects it, and a press or a drag beside the
    // entries leaves the selection as it is.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command == QItemSelectionModel::NoUpdate) {
        return QItemSelectionModel::NoUpdate;
    }
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void PickList::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && selectedRow() < 0 && count() > 0 &&
        (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Space)) {
        // The focus frame already marks an entry (the first one after Tab); the first key picks
        // it rather than stepping past it.
        const QModelIndex frame = currentIndex().isValid() ? currentIndex() : model()->index(0, 0);
        selectionModel()->setCurrentIndex(frame, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
        event->accept();
        return;
    }
    const bool onSelected = !currentIndex().isValid() || currentIndex().row() == selectedRow();
    if (plain && selectedRow() >= 0 &&
        ((key == Qt::Key_Space && onSelected) || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Nothing else on the keyboard picks an entry that is already selected.
        clickSelected();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// Qt reports an entry to assistive technology as on screen while its box meets the list's; the
// entries of a hidden window are not on screen.
QRect PickList::visualRect(const QModelIndex& index) const {
    return isVisible() ? QListWidget::visualRect(index) : QRect();
}

void PickList::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    pressOnSelected_ =
        event->button() == Qt::LeftButton && at.isValid() && at.row() == selectedRow();
    QListWidget::mousePressEvent(event);
}

void PickList::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click belongs to the click before it.
    pressOnSelected_ = false;
    QListWidget::mouseDoubleClickEvent(event);
}

void PickList::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    const bool click = pressOnSelected_ && event->button() == Qt::LeftButton && at.isValid() &&
                       at.row() == selectedRow();
    pressOnSelected_ = false;
    QListWidget::mouseReleaseEvent(event);
    if (click) {
        emit picked(at.row());
    }
}

} // namespace quenlor
