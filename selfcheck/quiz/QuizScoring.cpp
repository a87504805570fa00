/*
 * Runs the quiz through a callback, counts the matching answers and turns the count into numbers
 * and Russian texts.
 */
#include "selfcheck/quiz/QuizScoring.h"

#include "core/NumberText.h"

namespace quenlor {

QuizResult runQuiz(const AskAnswer& askAnswer, const NumberLocale& locale) {
    std::int16_t correctCount = 0;
    for (const QuizQuestion& question : quizQuestions) {
        // The returned string lives until this condition is evaluated, long enough for the view
        // answerMatches takes.
        if (answerMatches(question, askAnswer(question), locale)) {
            ++correctCount;
        }
    }
    return scoreQuiz(correctCount);
}

// Expects 0 to 12: 9 gives 3 errors and 75 percent.
QuizResult scoreQuiz(std::int16_t correctCount) {
    constexpr auto questionCount = static_cast<std::int16_t>(quizQuestions.size());
    // Divided first, then multiplied: the order the percentages were always computed in.
    const double percent = static_cast<double>(correctCount) / questionCount * 100;
    // The subtraction yields int, which braces would not narrow without the cast.
    return {correctCount, static_cast<std::int16_t>(questionCount - correctCount), percent};
}

std::string resultMessageText(const QuizResult& result) {
    return "Вы допустили " + spacedNumberText(result.errorCount) + " ошибок";
}

std::string resultLabelText(const QuizResult& result) {
    return spacedNumberText(result.percent) + " % правильно";
}

} // namespace quenlor
