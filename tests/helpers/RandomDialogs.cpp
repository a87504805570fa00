/*
 * Stands in for the boxes of a self-check run: gives random answers, keeps its own count of the
 * right ones and holds the window to the texts that follow from that count. askAnswer steps
 * through the question bank; showMessage ends the run, compares the shown score with the one
 * worked out here and resets the counters for the next. Both check Label1 first and then let
 * closeArrives decide whether the window is closed under the box. Departures are added to problems
 * and do not stop the run.
 */
#include "tests/helpers/RandomDialogs.h"

#include "selfcheck/quiz/QuizScoring.h"
#include "tests/helpers/HostileTexts.h"
#include "tests/helpers/TestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QWidget>
#include <QWindow>

namespace quenlor::testing {

QString RandomDialogs::askAnswer(QWidget* parent, const QString& prompt,
                                 const QString& initialAnswer) {
    if (asked_ == 0) {
        // Drawn only at the first question, so that one choice holds for the whole run. A
        // cancelled run gets a null text for each question and must end with no right answers.
        cancelling_ = std::bernoulli_distribution(0.2)(random_);
    }
    checkLabel1(parent, "while an input box is open");
    if (asked_ >= static_cast<int>(quizQuestions.size())) {
        problems << QStringLiteral("more than twelve questions in one run");
        return {};
    }
    // asked_ is raised here, before the texts are compared, so the number in a reported problem
    // counts from one.
    const QuizQuestion& question = quizQuestions[static_cast<std::size_t>(asked_++)];
    if (prompt != fromUtf8(question.prompt) || initialAnswer != fromUtf8(question.initialAnswer)) {
        problems << QStringLiteral("question %1 asked as \"%2\" with \"%3\"")
                        .arg(asked_)
                        .arg(prompt, initialAnswer);
    }
    if (closeArrives(parent, "an input box")) {
        return {};
    }
    const Answer answer =
        cancelling_ ? Answer{} : pickAnswer(fromUtf8(question.expectedAnswer), initialAnswer);
    right_ += answer.right;
    return answer.text;
}

void RandomDialogs::showMessage(QWidget* parent, const QString& text, const QString& title) {
    checkLabel1(parent, "while the message box is open");
    if (closeArrives(parent, "the message box")) {
        return;
    }
    const QuizResult result = scoreQuiz(static_cast<std::int16_t>(right_));
    if (asked_ != static_cast<int>(quizQuestions.size())) {
        problems << QStringLiteral("message after %1 questions").arg(asked_);
    }
    if (text != QString::fromStdString(resultMessageText(result)) ||
        title != QStringLiteral("конец опроса")) {
        problems << QStringLiteral("message \"%1\" titled \"%2\" after %3 right answers")
                        .arg(text, title)
                        .arg(right_);
    }
    // The window is expected to set Label1 only after this box returns: the check above still
    // wanted the label of the run before, and the checks from here on want this text.
    lastLabel_ = QString::fromStdString(resultLabelText(result));
    asked_ = 0;
    right_ = 0;
    ++runs_;
}

RandomDialogs::Answer RandomDialogs::pickAnswer(const QString& expected,
                                                const QString& initialAnswer) {
    const QList<HostileText>& hostile = hostileTexts();
    // Six equal chances: two for the right answer, one each for the pre-filled text, a near miss,
    // a hostile text and Cancel.
    switch (std::uniform_int_distribution(0, 5)(random_)) {
    case 0:
    case 1:
        return {expected, true};
    case 2:
        return {initialAnswer, false};
    case 3: {
        // Near misses: blanks and tabs around the answer are ignored; in this point locale a
        // comma for the point is as wrong as any other change.
        const Answer misses[] = {{" " + expected, true},
                                 {expected + "\t ", true},
                                 {"+" + expected, false},
                                 {expected + QChar(u'\0'), false},
                                 {"\n" + expected, false},
                                 {QString(expected).replace('.', ','), !expected.contains('.')}};
        // The last near miss turns an expected 0.5 into 0,5, which is wrong, but leaves 180 as it
        // is, which must still count as right.
        return misses[std::uniform_int_distribution<std::size_t>(0,
                                                                 std::size(misses) - 1)(random_)];
    }
    case 4: {
        // No hostile text is an answer of the bank, with or without blanks around it.
        const QString& text =
            hostile[std::uniform_int_distribution<qsizetype>(0, hostile.size() - 1)(random_)].text;
        return {text, false};
    }
    default:
        return {};
    }
}

// The box closes with its window: what it gives back is that of Cancel, and the window must ask
// nothing more.
bool RandomDialogs::closeArrives(QWidget* parent, const char* box) {
    if (closed_) {
        problems << QStringLiteral("%1 opened after its window was closed").arg(QLatin1String(box));
    }
    // After a close no further chance is drawn and the result stays true. At 0.04 a box, the
    // twelve questions and the message of a full run meet a close in about 41 runs of 100.
    if (closed_ || !std::bernoulli_distribution(0.04)(random_)) {
        return closed_;
    }
    closed_ = true;
    if (std::bernoulli_distribution(0.3)(random_)) {
        QApplication::closeAllWindows();
    } else {
        // The event queue takes ownership of the posted event. Sending the window's close events
        // right away has the close handled before this box gives its answer back.
        QCoreApplication::postEvent(parent->windowHandle(), new QCloseEvent);
        QCoreApplication::sendPostedEvents(parent->windowHandle(), QEvent::Close);
    }
    if (parent->isVisible()) {
        problems << QStringLiteral("the window stayed on screen when asked to close under %1")
                        .arg(QLatin1String(box));
    }
    return true;
}

void RandomDialogs::checkLabel1(QWidget* parent, const char* when) {
    const auto* label1 = parent ? parent->findChild<QLabel*>(QStringLiteral("Label1")) : nullptr;
    if (!label1) {
        problems << QStringLiteral("no Label1 on the boxes' parent %1").arg(QLatin1String(when));
    } else if (label1->text() != lastLabel_) {
        problems
            << QStringLiteral("Label1 showed \"%1\" %2").arg(label1->text(), QLatin1String(when));
    }
}

} // namespace quenlor::testing
