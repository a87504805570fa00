/*
 * Builds a small form with a quiz button and a sheet of physics formulas that can be shown or
 * hidden. The constructor creates the controls and connects the three buttons to the methods that
 * do the work. A quiz run blocks inside modal boxes whose event loops still deliver events to this
 * window, so it may be closed halfway through a run. The run therefore checks isClosed() after the
 * boxes, and closing the window also closes the open box so that the run can finish.
 */
#include "selfcheck/SelfCheckWindow.h"

#include "forms/Fonts.h"
#include "forms/Twips.h"
#include "selfcheck/QtSelfCheckDialogs.h"
#include "selfcheck/QuizScoring.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <string_view>

namespace quenlor {
namespace {

const QColor background(224, 224, 224);

// A twip is 1/1440 inch, so at 96 dpi a left of 3120 is 208 pixels and a width of 1455 is 97.
struct Formula {
    // Gives the object name "Label<number>"; the label's place in formulaLabels is number - 2.
    int number;
    int left, top, width, height; // twips
    const char* text;
};

// In the order of the label numbers, which is the order the sheet is shown and hidden in.
// Letters are Latin except the Cyrillic words опоры, к, п, н, где, плотность, упр, используется.
constexpr Formula formulas[] = {
    {2, 3120, 480, 1455, 375, "Nопоры=mg"},
    {3, 3120, 1200, 1455, 375, "C=S/l"},
    {4, 4800, 1560, 2655, 495, "g=9.8, используется (10)"},
    {5, 3120, 2640, 1455, 375, "D=1/F"},
    {6, 4800, 1920, 1455, 375, "P = IU"},
    {7, 4800, 1200, 1455, 375, "Fупр=k(x0-x1)"},
    {8, 4800, 840, 2535, 375, "Fa=pgh, где p - плотность"},
    {9, 4800, 480, 1455, 375, "n=(1-Tx/Tн)*100%"},
    {10, 3120, 2280, 1455, 375, "T=t+273"},
    {11, 3120, 1920, 1455, 375, "Eп=mgh"},
    {12, 3120, 1560, 1455, 375, "P1 V1 = P2 V2"},
    {13, 3120, 840, 1455, 375, "Eк=(mv^2)/2"},
};

// A string_view need not end in a zero byte, so the length is passed along.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

SelfCheckWindow::SelfCheckWindow() : SelfCheckWindow(std::make_unique<QtSelfCheckDialogs>()) {}

// In the body the name dialogs means the parameter, already moved from and empty. Code there that
// needs the boxes must go through this->dialogs, as the member functions do.
SelfCheckWindow::SelfCheckWindow(std::unique_ptr<SelfCheckDialogs> dialogs)
    : FormWindow(QStringLiteral("Form4"), QStringLiteral("Самопроверка"), QSize(7440, 3195),
                 background),
      dialogs(std::move(dialogs)) {
    QMenu* menu = addTopMenu(QStringLiteral("Menu"), QStringLiteral("Меню"));
    addMenuItem(menu, QStringLiteral("Decode"), QStringLiteral("Перевод единиц измерения"));
    addMenuItem(menu, QStringLiteral("Const"), QStringLiteral("Физические константы"));
    addMenuItem(menu, QStringLiteral("About"), QStringLiteral("О программе"));

    addLabel(QStringLiteral("Label14"), twipsRect(0, 0, 2895, 375), QStringLiteral("Проверь себя"),
             comicSansMs(14.25, true), QColor(0, 0, 128), Qt::AlignHCenter);
    resultLabel = addLabel(QStringLiteral("Label1"), twipsRect(0, 480, 2775, 495), QString(),
                           msSansSerif(8.25, true), QColor(192, 0, 0), Qt::AlignHCenter);

    auto* picture = new QLabel(client());
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(twipsRect(120, 840, 2535, 1575));
    // Stretches the picture to the label's rectangle without keeping its proportions.
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/selfcheck/selfcheck-picture.jpg")));

    QPushButton* startButton = addButton(
        QStringLiteral("Command1"), twipsRect(600, 2520, 1575, 495), QStringLiteral("Начать тест"));
    showFormulasButton = addButton(QStringLiteral("Command2"), twipsRect(5160, 2520, 1575, 495),
                                   QStringLiteral("Показать формулы"));
    // Takes the same rectangle as the button above, so one of the two must be hidden at any time.
    hideFormulasButton = addButton(QStringLiteral("Command3"), twipsRect(5160, 2520, 1575, 495),
                                   QStringLiteral("Спрятать"));
    hideFormulasButton->hide();
    addFormulaSheet();

    setTabOrder(startButton, showFormulasButton);
    // Tab skips hidden widgets, so both buttons can stay in the chain and the visible one gets its
    // turn.
    setTabOrder(showFormulasButton, hideFormulasButton);
    startButton->setFocus();

    connect(startButton, &QPushButton::clicked, this, [this] { runTest(); });
    connect(showFormulasButton, &QPushButton::clicked, this, [this] { showFormulas(); });
    connect(hideFormulasButton, &QPushButton::clicked, this, [this] { hideFormulas(); });
}

void SelfCheckWindow::addFormulaSheet() {
    const QFont font = msSansSerif(8.25, true);
    // The row index is also the array index, so the table and formulaLabels must keep the same
    // length, twelve.
    for (std::size_t i = 0; i < std::size(formulas); ++i) {
        const Formula& f = formulas[i];
        formulaLabels[i] = addLabel(QStringLiteral("Label%1").arg(f.number),
                                    twipsRect(f.left, f.top, f.width, f.height),
                                    QString::fromUtf8(f.text), font, Qt::black, Qt::AlignLeft);
        formulaLabels[i]->hide();
    }
}

void SelfCheckWindow::runTest() {
    // Declared first, so it lasts until the method returns: members are used again after each
    // box's event loop.
    const KeepAlive keepAlive(this);
    const QuizResult result = runQuiz([this](const QuizQuestion& question) {
        // runQuiz asks all its questions whatever happens. If the window closes during question 3,
        // questions 4 to 12 get an empty answer at once and open no box.
        if (isClosed())
            return std::string();
        return dialogs->askAnswer(this, fromUtf8(question.prompt), fromUtf8(question.initialAnswer))
            .toStdString();
    });
    if (isClosed())
        return;
    dialogs->showMessage(this, QString::fromStdString(resultMessageText(result)),
                         QStringLiteral("конец опроса"));
    // The message box runs an event loop too, so the window may have been closed since the last
    // check.
    if (isClosed())
        return;
    // Only now: while the boxes are open the label still shows the previous run.
    resultLabel->setText(QString::fromStdString(resultLabelText(result)));
}

void SelfCheckWindow::closeEvent(QCloseEvent* event) {
    // The base class handles the event first, because isClosed() is read right after it.
    FormWindow::closeEvent(event);
    if (isClosed())
        dialogs->closeOpenBox();
}

void SelfCheckWindow::showFormulas() {
    for (QLabel* label : formulaLabels) {
        label->show();
    }
    hideFormulasButton->show();
    // Read before hide(), since hiding a focused widget moves the focus elsewhere. The button may
    // also lack focus after a click, as on macOS by default.
    const bool clickedHadFocus = showFormulasButton->hasFocus();
    showFormulasButton->hide();
    // The replacement stands on the same spot; keep the focus there rather than jump away.
    if (clickedHadFocus) {
        hideFormulasButton->setFocus(Qt::OtherFocusReason);
    }
}

void SelfCheckWindow::hideFormulas() {
    for (QLabel* label : formulaLabels) {
        label->hide();
    }
    // Same order as in showFormulas: the focus has to be read while the button is still visible.
    const bool clickedHadFocus = hideFormulasButton->hasFocus();
    hideFormulasButton->hide();
    showFormulasButton->show();
    if (clickedHadFocus) {
        showFormulasButton->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace quenlor
