#include "forms/ResultPanel.h"

#include "forms/Announcement.h"
#include "forms/ContextMenuOpening.h"
#include "forms/KeepAlive.h"
#include "forms/PickList.h"
#include "forms/ResultLabel.h"
#include "forms/ShownWithFocus.h"
#include "forms/TextBoxMenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace quenlor {

ResultPanel::ResultPanel(QLineEdit* textBox, PickList* list, std::vector<ResultLabel*> results,
                         PanelComputation computation, NumberLocale locale)
    : QObject(list), textBox_(textBox), list_(list), results_(std::move(results)),
      computation_(computation), locale_(std::move(locale)) {
    setObjectName(list->objectName() + QStringLiteral("Panel"));
    connect(textBox, &QLineEdit::returnPressed, list, &PickList::clickSelected);
    new TextBoxMenu(textBox);
    list->installEventFilter(this);
    // A right click reaches the list's viewport first.
    list->viewport()->installEventFilter(this);
    // The results are what the pupil looks for next.
    for (const ResultLabel* result : results_) {
        showWithFocus(list, {result, result->captionLabel()});
    }
    connect(list, &PickList::picked, this, &ResultPanel::showResults);
    // After the results of the pick are in their labels.
    connect(list, &PickList::picked, this,
            [this](int row) { announce(list_, [this, row] { return spokenResults(row); }); });
}

void ResultPanel::showResults(int row) const {
    const ResultTexts texts =
        computation_(static_cast<std::int16_t>(row), textBox_->text(), locale_);
    if (!texts) {
        return;
    }
    if (texts->size() != static_cast<qsizetype>(results_.size())) {
        qFatal("%s has %zu result labels for %lld results", qPrintable(list_->objectName()),
               results_.size(), static_cast<long long>(texts->size()));
    }
    for (std::size_t i = 0; i < results_.size(); ++i) {
        results_[i]->setText((*texts)[static_cast<qsizetype>(i)]);
    }
}

QString ResultPanel::resultTable() const {
    QStringList lines;
    for (const ResultLabel* result : results_) {
        if (result->text().isEmpty()) {
            return {};
        }
        lines << result->captionLabel()->text() + QLatin1Char('\t') + result->text();
    }
    return lines.join(QLatin1Char('\n'));
}

QString ResultPanel::spokenResults(int row) const {
    QStringList parts;
    for (const ResultLabel* result : results_) {
        parts << result->spokenText();
    }
    const QListWidgetItem* entry = list_->item(row);
    return (entry ? entry->text() : QString()) + QStringLiteral(". ") +
           parts.join(QStringLiteral("; "));
}

void ResultPanel::copyResults() const {
    const QString table = resultTable();
    if (!table.isEmpty()) {
        QGuiApplication::clipboard()->setText(table);
    }
    announce(list_, [copied = !table.isEmpty()] {
        return copied ? QStringLiteral("Результаты скопированы")
                      : QStringLiteral("Результатов ещё нет");
    });
}

bool ResultPanel::eventFilter(QObject* watched, QEvent* event) {
    // A disabled list, as in a window already closed, takes no keys and opens no menu, as Qt's
    // own widgets do.
    const bool takesInput = list_->isEnabled();
    if (event->type() == QEvent::KeyPress && watched == list_ && takesInput) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            // Instead of the list's own copy of its current entry's name.
            copyResults();
            return true;
        }
        if (isMenuKey(*key)) {
            openMenu(QContextMenuEvent(QContextMenuEvent::Keyboard, {}, {}));
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu && takesInput) {
        openMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    } else if (event->type() == QEvent::Hide && watched == list_ && menu_) {
        menu_->close();
    }
    return false;
}

// The entry under the focus frame, in the viewport's coordinates, or the viewport's top left.
QRect ResultPanel::currentEntry() const {
    const QModelIndex current = list_->currentIndex();
    const QRect entry = current.isValid() ? list_->visualRect(current) : QRect();
    return entry.isValid() ? entry : QRect(0, 0, 0, 0);
}

// Qt's own list has no menu; this one is in Russian. It belongs to no widget, and the window is
// kept alive while it is open, as for a result's own menu.
void ResultPanel::openMenu(const QContextMenuEvent& request) {
    if (menu_) {
        return;
    }
    const KeepAlive keepAlive(list_);
    QMenu shown;
    shown.setObjectName(list_->objectName() + QStringLiteral("Menu"));
    QAction* copyItem =
        shown.addAction(QStringLiteral("Копировать результаты"), this, &ResultPanel::copyResults);
    copyItem->setObjectName(QStringLiteral("copyResults"));
    copyItem->setShortcut(QKeySequence::Copy);
    copyItem->setEnabled(!resultTable().isEmpty());
    menu_ = &shown;
    shown.exec(readyContextMenu(shown, request, *list_->viewport(), currentEntry()));
}

} // namespace quenlor
