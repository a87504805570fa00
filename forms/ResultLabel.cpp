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

// The label's name for assistive technology follows its text, so a new result is announced with
// its caption; QLabel itself reports each text change as a change of the name.
class AccessibleResultLabel : public QAccessibleWidget {
public:
    explicit AccessibleResultLabel(ResultLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const ResultLabel*>(widget())->spokenText();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleResultLabel(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultLabel::staticMetaObject.className())) {
        return new AccessibleResultLabel(static_cast<ResultLabel*>(object));
    }
    return nullptr;
}

} // namespace

ResultLabel::ResultLabel(const QLabel* caption, QWidget* parent)
    : QLabel(parent), caption(caption) {
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(accessibleResultLabel), true);
    // By mouse only: keyboard selection would put every result into the tab order.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QString ResultLabel::spokenText() const {
    return text().isEmpty() ? caption->text() : caption->text() + QLatin1Char(' ') + text();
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
    openMenu = &menu;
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
    if (openMenu) {
        openMenu->close();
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
