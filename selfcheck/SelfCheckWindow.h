#pragma once

#include "FormWindow.h"
#include "SelfCheckDialogs.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace quenlor {

// Form4, the self-check window: runs the twelve-question test through modal boxes, shows the
// outcome in Label1, and shows or hides a sheet of twelve formulas.
class SelfCheckWindow : public FormWindow {
public:
    // With the real Qt input and message boxes.
    SelfCheckWindow();
    explicit SelfCheckWindow(std::unique_ptr<SelfCheckDialogs> dialogs);

private:
    void addFormulaSheet();
    void runTest();
    void showFormulas();
    void hideFormulas();

    std::unique_ptr<SelfCheckDialogs> dialogs;
    QLabel* resultLabel;
    QPushButton* showFormulasButton;
    QPushButton* hideFormulasButton;
    // Label2 to Label13, in the order of their numbers.
    std::array<QLabel*, 12> formulaLabels{};
};

} // namespace quenlor
