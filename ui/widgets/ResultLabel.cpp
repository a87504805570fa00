#include "ResultLabel.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace quenlor {
namespace {

// The label's name for assistive technology follows its text, so a new result is announced with
// its caption; QLabel itself reports each text change as a change of the name.
class AccessibleResultLabel : public QAccessibleWidget {
public:
    explicit AccessibleResultLabel(ResultLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const ResultLabel*>(widget())->spokenText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleResultLabel(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultLabel::staticMetaObject.className()))
        return new AccessibleResultLabel(static_cast<ResultLabel*>(object));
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
    if (!text().isEmpty())
        QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
}

void ResultLabel::selectAll() {
    setSelection(0, static_cast<int>(text().size()));
}

// Qt's own menu would be in English; this one offers what a result needs, in Russian.
void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copyItem = menu.addAction(QStringLiteral("Копировать"), this, &ResultLabel::copy);
    copyItem->setShortcut(QKeySequence::Copy);
    QAction* selectAllItem =
        menu.addAction(QStringLiteral("Выделить всё"), this, &ResultLabel::selectAll);
    selectAllItem->setShortcut(QKeySequence::SelectAll);
    copyItem->setEnabled(!text().isEmpty());
    selectAllItem->setEnabled(!text().isEmpty());
    menu.exec(event->globalPos());
}

void ResultLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else
        QLabel::keyPressEvent(event);
}

} // namespace quenlor
