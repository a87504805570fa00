/*
 * Compares the program's windows with what the random user's own actions should have left on them,
 * and adds a line to problems_ for a mismatch instead of stopping the run. checkWindows looks at
 * the windows the navigator has built, then hands Form1 to checkConversionWindow and the
 * self-check window to checkSelfCheckWindow. followPicks keeps picks_, with one entry per
 * conversion panel, and checkPanels reads it by the same index. So followPicks has to run after an
 * action and before checkWindows; otherwise the results would be held against an earlier pick or
 * an earlier Form1.
 */
#include "forms/PickList.h"
#include "tests/helpers/ConversionPanels.h"
#include "tests/helpers/RandomUser.h"
#include "tests/helpers/ResultTextForm.h"
#include "tests/helpers/StrayWidgets.h"
#include "tests/helpers/UserInput.h"
#include "tests/helpers/WindowTesting.h"

#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

// What the random user expects of the windows after each action, worked out from what it did,
// apart from the program's own tables.
namespace quenlor::testing {
namespace {

const QStringList formulaLabels{"Label2", "Label3", "Label4",  "Label5",  "Label6",  "Label7",
                                "Label8", "Label9", "Label10", "Label11", "Label12", "Label13"};

} // namespace

// A move shows its target in place of the window left; "О программе" opens beside it.
void RandomUser::checkMenuTarget(const FormWindow* window, const QString& item) {
    // "about" and "About" are two item names for the same window. A name that is not listed yields
    // the Form of value 0, not a message, so a new menu item needs its entry here.
    static const QHash<QString, Form> targets{{"Decode", Form::Conversion},
                                              {"Const", Form::Constants},
                                              {"Selfcheck", Form::SelfCheck},
                                              {"about", Form::About},
                                              {"About", Form::About}};
    const Form target = targets.value(item);
    const bool staysOpen = target == Form::About;
    // For "Const" staysOpen is false and the window left must be hidden; for "about" it is true
    // and the window left must still be visible.
    if (!shown(target) || window->isVisible() != staysOpen) {
        problems_ << QStringLiteral("%1/%2 did not show %3%4")
                         .arg(window->objectName(), item, formName(target),
                              staysOpen ? QStringLiteral(" beside it") : QStringLiteral(" alone"));
    }
}

void RandomUser::checkWindows(bool afterMenuMove) {
    int menuWindowsShown = 0;
    for (Form form : menuForms) {
        menuWindowsShown += shown(form) != nullptr;
    }
    // After other actions no menu window need be on screen, but a menu move has to leave exactly
    // one: a count of 0 fails only with afterMenuMove, a count of 2 fails either way.
    if (menuWindowsShown > 1 || (afterMenuMove && menuWindowsShown != 1)) {
        problems_ << QStringLiteral("%1 of Form1, Form2 and Form4 on screen").arg(menuWindowsShown);
    }
    for (Form form : everyForm) {
        const FormWindow* window = navigator_->window(form);
        if (!window) {
            continue;
        }
        // A parent would take this window along when it is destroyed, and a modal window would
        // block input to others.
        if (window->objectName() != formName(form) || window->parentWidget() ||
            window->windowModality() != Qt::NonModal) {
            problems_ << QStringLiteral("%1 is no longer an independent %2")
                             .arg(window->objectName(), formName(form));
        }
    }
    // The contents are checked whenever the window is built, even while it is hidden.
    if (const FormWindow* window = navigator_->window(Form::Conversion)) {
        checkConversionWindow(window);
    }
    if (const FormWindow* window = navigator_->window(Form::SelfCheck)) {
        checkSelfCheckWindow(window);
    }
    if (const QStringList strays = strayTopLevelWidgets(*navigator_); !strays.isEmpty()) {
        problems_ << QStringLiteral("stray top-level widgets: ") + strays.join(", ");
    }
}

void RandomUser::checkConversionWindow(const FormWindow* window) {
    for (const QString& name : allResultLabels()) {
        const QString text = control<QLabel>(window, name)->text();
        if (!hasResultTextForm(text)) {
            problems_ << QStringLiteral("%1 shows \"%2\"").arg(name, readable(text));
        }
    }
    for (const ConversionPanel& panel : conversionPanels()) {
        if (control<PickList>(window, panel.list)->selectedItems().size() > 1) {
            problems_ << QStringLiteral("%1 has more than one entry selected").arg(panel.list);
        }
        if (control<QLineEdit>(window, panel.textBox)->text().size() > textBoxLimit) {
            problems_ << QStringLiteral("%1 holds more than its limit").arg(panel.textBox);
        }
    }
    checkPanels(window);
}

void RandomUser::checkSelfCheckWindow(const FormWindow* window) {
    // isVisibleTo tells whether the button would show if the window did, so the answer holds for a
    // hidden window too; isVisible would then be false for both buttons.
    const bool showVisible = control<QPushButton>(window, "Command2")->isVisibleTo(window);
    const bool hideVisible = control<QPushButton>(window, "Command3")->isVisibleTo(window);
    if (showVisible == hideVisible) {
        problems_ << QStringLiteral("Command2 and Command3 both %1")
                         .arg(showVisible ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    for (const QString& name : formulaLabels) {
        // The labels must be visible exactly when Command3 is: with Command3 shown and Command2
        // hidden, Label2 to Label13 all have to show.
        if (control<QLabel>(window, name)->isVisibleTo(window) != hideVisible) {
            problems_ << QStringLiteral("%1 does not follow the formula sheet's button").arg(name);
        }
    }
    const QString label1 = control<QLabel>(window, QStringLiteral("Label1"))->text();
    if (label1 != dialogs_->expectedLabel()) {
        problems_ << QStringLiteral("Label1 shows \"%1\", not \"%2\"")
                         .arg(label1, dialogs_->expectedLabel());
    }
    problems_ << dialogs_->problems;
    // Cleared once copied, so that the next check does not report the same problems again.
    dialogs_->problems.clear();
}

// Notes the picks of the last action: each list whose selection changed, or whose selected entry
// was clicked, picked with the text its box holds now. A rebuilt Form1 starts unpicked.
void RandomUser::followPicks() {
    const FormWindow* window = navigator_->window(Form::Conversion);
    // A different window pointer, null included, drops the old picks and connects the new lists,
    // so an unchanged window is not connected twice.
    if (window != pickedForm_) {
        pickedForm_ = window;
        picks_.assign(conversionPanels().size(), PanelPick{});
        changedSelection_.clear();
        for (std::size_t i = 0; window && i < conversionPanels().size(); ++i) {
            // With the window as context the connection ends when it is destroyed. The lambda
            // writes to this object, which therefore has to outlive the window's selection
            // changes.
            QObject::connect(
                control<PickList>(window, conversionPanels()[i].list)->selectionModel(),
                &QItemSelectionModel::selectionChanged, window,
                [this, i] { changedSelection_.push_back(i); });
        }
    }
    if (window) {
        for (std::size_t i = 0; i < conversionPanels().size(); ++i) {
            const ConversionPanel& panel = conversionPanels()[i];
            const int row = control<PickList>(window, panel.list)->selectedRow();
            PanelPick& pick = picks_[i];
            // The pick takes over the negative row below, so one loss is reported once.
            if (pick.row >= 0 && row < 0) {
                problems_ << QStringLiteral("%1 lost its selected entry").arg(panel.list);
            }
            const auto noted = [i](const std::vector<std::size_t>& panels) {
                return std::find(panels.begin(), panels.end(), i) != panels.end();
            };
            // The row alone misses two cases: a click on the entry already selected, and a
            // selection that changed and came back within one action. Typing is no pick: with row
            // 3 picked at "5", changing the box to "7" leaves the pick at "5" until row 3 is
            // clicked again.
            if (row != pick.row || noted(clickedSelected_) || noted(changedSelection_)) {
                pick = {row, control<QLineEdit>(window, panel.textBox)->text()};
            }
        }
    }
    // Both lists describe a single action; left standing, they would make the next call read the
    // boxes again without a pick.
    clickedSelected_.clear();
    changedSelection_.clear();
}

// Every list with a selected entry shows the core's results for that entry and the text of its
// last pick; a list that never had one shows nothing.
void RandomUser::checkPanels(const FormWindow* window) {
    for (std::size_t i = 0; i < conversionPanels().size(); ++i) {
        const ConversionPanel& panel = conversionPanels()[i];
        const PanelPick& pick = picks_[i];
        const QStringList shown = labelTexts(window, panel.labels);
        // Without a pick, as many empty texts as the panel has labels are expected. When compute
        // gives no value, the one-entry list "(no result)" stands in, so that the mismatch is
        // reported with the row and text that caused it.
        const QStringList expected =
            pick.row < 0 ? QStringList(panel.labels.size(), QString())
                         : panel.compute(static_cast<std::int16_t>(pick.row), pick.text)
                               .value_or(QStringList{QStringLiteral("(no result)")});
        if (shown != expected) {
            problems_ << QStringLiteral("%1 shows \"%2\", not \"%3\" (row %4, text \"%5\")")
                             .arg(panel.list, readable(shown.join('|')),
                                  readable(expected.join('|')))
                             .arg(pick.row)
                             .arg(readable(pick.text));
        }
    }
}

} // namespace quenlor::testing
