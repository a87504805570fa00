#include "forms/ResultLabel.h"

#include "forms/ContextMenuOpening.h"
#include "forms/FormPalette.h"
#include "forms/KeepAlive.h"
#include "forms/NumberElision.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace quenlor {
namespace {

// The label as assistive technology reads it: named by the value it shows and offering it as
// text, so that a screen reader's review can read it by word and character, and labelled by its
// caption through the buddy relation. QLabel reports each text change as a change of the name.
class AccessibleResultLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleResultLabel(ResultLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // QAccessibleWidget would name it after its buddy, the caption, which is on screen itself.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return label()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }

    // In screen coordinates. A shortened number's characters are not each painted: each of them
    // lies somewhere in the painted line.
    QRect characterRect(int offset) const override {
        const QString& whole = label()->text();
        if (offset < 0 || offset >= whole.size()) {
            return {};
        }
        const QString line = label()->paintedText();
        const QFontMetrics metrics(label()->font());
        const QRect painted = QStyle::alignedRect(
            label()->layoutDirection(),
            QStyle::visualAlignment(label()->layoutDirection(), label()->alignment()),
            QSize(metrics.horizontalAdvance(line), metrics.height()), label()->contentsRect());
        QRect box = painted;
        if (line == whole) {
            box.setLeft(painted.left() + metrics.horizontalAdvance(line.left(offset)));
            box.setWidth(metrics.horizontalAdvance(line.at(offset)));
        }
        return {label()->mapToGlobal(box.topLeft()), box.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }

    // The pupil's selection by the mouse.
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && label()->hasSelectedText()) {
            *startOffset = label()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(label()->selectedText().size());
        }
    }
    // Offsets beyond the text, or an end of -1, mean its end, as for Qt's own text widgets.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        const int count = characterCount();
        const auto clamped = [count](int offset) {
            return offset < 0 || offset > count ? count : offset;
        };
        if (selectionIndex == 0) {
            const int start = clamped(startOffset);
            label()->setSelection(start, clamped(endOffset) - start);
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            label()->setSelection(0, 0);
        }
    }

    // A label has no text cursor; the selection's end stands for it, as the mouse left it.
    int cursorPosition() const override {
        int start = 0;
        int end = 0;
        selection(0, &start, &end);
        return end;
    }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    // The whole text is always in view: it is painted shortened rather than scrolled.
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    ResultLabel* label() const { return static_cast<ResultLabel*>(widget()); }
};

QAccessibleInterface* accessibleResultLabel(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultLabel::staticMetaObject.className())) {
        return new AccessibleResultLabel(static_cast<ResultLabel*>(object));
    }
    return nullptr;
}

} // namespace

ResultLabel::ResultLabel(QLabel* caption, QWidget* parent) : QLabel(parent), caption_(caption) {
    caption->setBuddy(this);
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(accessibleResultLabel), true);
    // By mouse only: keyboard selection would put every result into the tab order.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QString ResultLabel::spokenText() const {
    return text().isEmpty() ? caption_->text() : caption_->text() + QLatin1Char(' ') + text();
}

void ResultLabel::copy() const {
    // A selection in a shortened text is not what the pupil sees; the whole number is copied.
    if (!text().isEmpty()) {
        QGuiApplication::clipboard()->setText(hasSelectedText() && !isShortened() ? selectedText()
                                                                                  : text());
    }
}

void ResultLabel::selectAll() {
    setSelection(0, static_cast<int>(text().size()));
}

QString ResultLabel::paintedText() const {
    const QFontMetricsF metrics(font());
    const qreal room = contentsRect().width();
    return elidedNumberText(
        text(), [&](const QString& line) { return metrics.horizontalAdvance(line) <= room; });
}

bool ResultLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        if (isShortened()) {
            // A tooltip is a window of its own and would take the desktop's colours.
            QToolTip::setPalette(formPalette());
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QLabel::event(event);
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    const QString line = paintedText();
    if (line == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), line, foregroundRole());
}

// What a result needs: its whole number copied, whatever part of it is painted, in Russian. By the
// keyboard (a request without a pointer) it opens below the label. The menu belongs to no widget,
// and the window is kept alive while it is open: a close of the window meanwhile closes the menu
// and cannot delete anything under exec().
void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
    const KeepAlive keepAlive(this);
    QMenu menu;
    QAction* copyItem = menu.addAction(QStringLiteral("Копировать"), this, &ResultLabel::copy);
    copyItem->setShortcut(QKeySequence::Copy);
    QAction* selectAllItem =
        menu.addAction(QStringLiteral("Выделить всё"), this, &ResultLabel::selectAll);
    selectAllItem->setShortcut(QKeySequence::SelectAll);
    copyItem->setEnabled(!text().isEmpty());
    selectAllItem->setEnabled(!text().isEmpty());
    openMenu_ = &menu;
    menu.exec(readyContextMenu(menu, *event, *this, contentsRect()));
}

// A result is one number, or "error": Qt's word selection would stop at its decimal separator,
// sign and exponent, so a double click takes it whole, and, where the system has one (X11), puts
// it in the selection that a middle click pastes, as Qt's own selection does.
void ResultLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selectAll();
        if (QClipboard* clipboard = QGuiApplication::clipboard(); clipboard->supportsSelection()) {
            clipboard->setText(text(), QClipboard::Selection);
        }
    } else {
        QLabel::mouseDoubleClickEvent(event);
    }
}

void ResultLabel::hideEvent(QHideEvent* event) {
    if (openMenu_) {
        openMenu_->close();
    }
    QLabel::hideEvent(event);
}

void ResultLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else {
        QLabel::keyPressEvent(event);
    }
}

} // namespace quenlor
