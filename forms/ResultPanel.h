#pragma once

#include "core/NumberLocale.h"
#include "forms/PanelComputation.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QContextMenuEvent;
class QLineEdit;
class QMenu;

namespace quenlor {

class PickList;
class ResultLabel;

// One panel of results: its text box, its list and the result labels the list fills. At every
// pick of the list it computes the results of the text box's current text and puts them into the
// labels. Enter in the text box is a click on the list's selected entry.
// Ctrl+C in the list, or "Копировать результаты" from its context menu (by the mouse, the menu
// key or Shift+F10), copies the panel's results, one line per result, its caption and its value
// separated by a tab, in the order shown: a two-column table for a spreadsheet or a word
// processor. Before the first pick nothing is copied. After every pick a screen reader is told
// the entry picked and all the results, as a sighted pupil sees them all at once. The text box's
// own menu takes the forms' colours.
class ResultPanel : public QObject {
    Q_OBJECT

public:
    // Ends the program at a pick whose computation gives other than as many texts as there are
    // labels.
    ResultPanel(QLineEdit* textBox, PickList* list, std::vector<ResultLabel*> results,
                PanelComputation computation, NumberLocale locale);

    // The lines copied, empty while a result has no value.
    QString resultTable() const;
    // Copies them, and tells a screen reader whether it did.
    void copyResults() const;
    // What a screen reader is told after a pick of the row: the entry, then each result with its
    // caption, in the order shown.
    QString spokenResults(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showResults(int row) const;
    void openMenu(const QContextMenuEvent& request);
    QRect currentEntry() const;

    const QLineEdit* const textBox_;
    PickList* const list_;
    const std::vector<ResultLabel*> results_;
    const PanelComputation computation_;
    const NumberLocale locale_;
    QPointer<QMenu> menu_;
};

} // namespace quenlor
