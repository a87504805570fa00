#pragma once

#include "core/NumberLocale.h"
#include "selfcheck/quiz/QuizBank.h"

#include <cstdint>
#include <functional>
#include <string>

namespace quenlor {

// The outcome of one finished run.
struct QuizResult {
    std::int16_t correctCount;
    std::int16_t errorCount;
    double percent;
};

// Presents one question and gives back the user's answer, an empty text when cancelled.
using AskAnswer = std::function<std::string(const QuizQuestion&)>;

// Asks every question of the bank once, in order, and scores the answers with answerMatches in
// the given locale. A run cannot be abandoned: a cancelled question is simply a wrong answer.
QuizResult runQuiz(const AskAnswer& askAnswer, const NumberLocale& locale);

QuizResult scoreQuiz(std::int16_t correctCount);

// "Вы допустили  N ошибок": the number brings its own leading blank.
std::string resultMessageText(const QuizResult& result);

// " P % правильно", P with the full fifteen digits.
std::string resultLabelText(const QuizResult& result);

} // namespace quenlor
