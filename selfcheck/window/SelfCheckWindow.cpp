#include "selfcheck/window/SelfCheckWindow.h"

#include "forms/AfterFirstPaint.h"
#include "forms/FormStyle.h"
#include "forms/Utf8.h"
#include "selfcheck/quiz/QuizScoring.h"

#include <QLabel>
#include <QPushButton>
#include <string_view>

namespace quenlor {
namespace {

// In the order of the label numbers, which is the order the sheet is shown and hidden in.
// Letters are Latin except the Cyrillic words опоры, к, п, н, где, плотность, упр, используется.
constexpr LabelRow formulas[] = {
    {"Label2", {3120, 480, 1455, 375}, "Nопоры=mg"},
    {"Label3", {3120, 1200, 1455, 375}, "C=S/l"},
    {"Label4", {4800, 1560, 2655, 495}, "g=9.8, используется (10)"},
    {"Label5", {3120, 2640, 1455, 375}, "D=1/F"},
    {"Label6", {4800, 1920, 1455, 375}, "P = IU"},
    {"Label7", {4800, 1200, 1455, 375}, "Fупр=k(x0-x1)"},
    {"Label8", {4800, 840, 2535, 375}, "Fa=pgh, где p - плотность"},
    {"Label9", {4800, 480, 1455, 375}, "n=(1-Tx/Tн)*100%"},
    {"Label10", {3120, 2280, 1455, 375}, "T=t+273"},
    {"Label11", {3120, 1920, 1455, 375}, "Eп=mgh"},
    {"Label12", {3120, 1560, 1455, 375}, "P1 V1 = P2 V2"},
    {"Label13", {3120, 840, 1455, 375}, "Eк=(mv^2)/2"},
};

constexpr FormRow form = {"Form4", "Самопроверка", {7440, 3195}, formBackground};

constexpr LabelRow heading = {"Label14", {0, 0, 2895, 375}, "Проверь себя"};
// Empty until a test run ends.
constexpr LabelRow score = {"Label1", {0, 480, 2775, 495}, ""};

constexpr PictureRow picture = {
    "Image1", {120, 840, 2535, 1575}, ":/selfcheck/selfcheck-picture.png"};

constexpr ButtonRow startButtonRow = {"Command1", {600, 2520, 1575, 495}, "Начать тест"};
// The two stand on the same spot, one shown at a time.
constexpr ButtonRow showFormulasButtonRow = {
    "Command2", {5160, 2520, 1575, 495}, "Показать формулы"};
constexpr ButtonRow hideFormulasButtonRow = {"Command3", {5160, 2520, 1575, 495}, "Спрятать"};

} // namespace

SelfCheckWindow::SelfCheckWindow(std::unique_ptr<SelfCheckDialogs> dialogs,
                                 const NumberLocale& locale)
    : FormWindow(form), dialogs_(std::move(dialogs)), locale_(locale) {
    addLabel(heading, headingStyle(14.25));
    resultLabel_ = addLabel(score, scoreStyle());

    addPicture(picture);

    QPushButton* startButton = addButton(startButtonRow);
    showFormulasButton_ = addButton(showFormulasButtonRow);
    hideFormulasButton_ = addButton(hideFormulasButtonRow);
    hideFormulasButton_->hide();
    addFormulaSheet();

    setTabOrder(startButton, showFormulasButton_);
    setTabOrder(showFormulasButton_, hideFormulasButton_);
    startButton->setFocus();
    // Once the start button is on screen, the boxes it opens are prepared while the pupil reads.
    afterFirstPaint(startButton, this, [this] { dialogs_->prepare(); });

    connect(startButton, &QPushButton::clicked, this, [this] { runTest(); });
    connect(showFormulasButton_, &QPushButton::clicked, this, [this] { showFormulas(); });
    connect(hideFormulasButton_, &QPushButton::clicked, this, [this] { hideFormulas(); });
}

void SelfCheckWindow::addFormulaSheet() {
    const TextStyle sheet = sheetStyle();
    for (std::size_t i = 0; i < std::size(formulas); ++i) {
        formulaLabels_[i] = addLabel(formulas[i], sheet);
        formulaLabels_[i]->hide();
    }
}

void SelfCheckWindow::runTest() {
    const KeepAlive keepAlive(this);
    const AskAnswer askAnswer = [this](const QuizQuestion& question) {
        if (isClosed()) {
            return std::string();
        }
        return dialogs_
            ->askAnswer(this, fromUtf8(question.prompt), fromUtf8(question.initialAnswer))
            .toStdString();
    };
    const QuizResult result = runQuiz(askAnswer, locale_);
    if (isClosed()) {
        return;
    }
    dialogs_->showMessage(this, QString::fromStdString(resultMessageText(result)),
                          QStringLiteral("конец опроса"));
    if (isClosed()) {
        return;
    }
    // Only now: while the boxes are open the label still shows the previous run.
    resultLabel_->setText(QString::fromStdString(resultLabelText(result)));
}

void SelfCheckWindow::closeEvent(QCloseEvent* event) {
    FormWindow::closeEvent(event);
    if (isClosed()) {
        dialogs_->closeOpenBox();
    }
}

void SelfCheckWindow::showFormulas() {
    for (QLabel* label : formulaLabels_) {
        label->show();
    }
    hideFormulasButton_->show();
    const bool clickedHadFocus = showFormulasButton_->hasFocus();
    showFormulasButton_->hide();
    // The replacement stands on the same spot; keep the focus there rather than jump away.
    if (clickedHadFocus) {
        hideFormulasButton_->setFocus(Qt::OtherFocusReason);
    }
}

void SelfCheckWindow::hideFormulas() {
    for (QLabel* label : formulaLabels_) {
        label->hide();
    }
    const bool clickedHadFocus = hideFormulasButton_->hasFocus();
    hideFormulasButton_->hide();
    showFormulasButton_->show();
    if (clickedHadFocus) {
        showFormulasButton_->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace quenlor
