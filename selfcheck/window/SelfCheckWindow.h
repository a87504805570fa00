#pragma once

#include "core/NumberLocale.h"
#include "forms/FormWindow.h"
#include "selfcheck/window/SelfCheckDialogs.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace quenlor {

// Form4, the self-check window: runs the twelve-question test through modal boxes, shows the
// outcome in Label1, and shows or hides a sheet of twelve formulas. Closed while a test runs
// (through its frame, by closing every window, or as the program or the session ends), the
// window closes at once: the open box closes, the questions left are not asked and the run
// gives no score.
class SelfCheckWindow : public FormWindow {
public:
    // The program passes the real boxes (QtSelfCheckDialogs); tests pass boxes they answer.
    // Answers are judged in the given locale, whose decimal separator may stand for a point.
    SelfCheckWindow(std::unique_ptr<SelfCheckDialogs> dialogs, const NumberLocale& locale);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addFormulaSheet();
    void runTest();
    void showFormulas();
    void hideFormulas();

    std::unique_ptr<SelfCheckDialogs> dialogs_;
    NumberLocale locale_;
    QLabel* resultLabel_;
    QPushButton* showFormulasButton_;
    QPushButton* hideFormulasButton_;
    // Label2 to Label13, in the order of their numbers.
    std::array<QLabel*, 12> formulaLabels_{};
};

} // namespace quenlor
