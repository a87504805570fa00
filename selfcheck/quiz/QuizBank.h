#pragma once

#include "core/NumberLocale.h"

#include <array>
#include <string_view>

namespace quenlor {

// One problem of the self-check. Texts are UTF-8.
struct QuizQuestion {
    std::string_view prompt;
    // Pre-filled in the answer field; accepting it unchanged is a wrong answer.
    std::string_view initialAnswer;
    std::string_view expectedAnswer;
};

// The twelve problems in the order they are asked. Gravity problems take g as 10 m/s².
extern const std::array<QuizQuestion, 12> quizQuestions;

// The expected text, as the pupil may write it: blanks, tabs and no-break spaces around the answer
// are ignored, and where the locale's decimal separator is not "." it may stand for the expected
// text's decimal point. Nothing else is read as a number: the rest is an exact comparison.
//   answerMatches(question 10 ("0.4"), " 0,4\t", {",", "\u00A0"}) -> true   (as in ru_RU)
//   answerMatches(question 10 ("0.4"), "0,4", pointLocale) -> false           (as in en_US)
//   answerMatches(question 10 ("0.4"), "0.4", {",", "\u00A0"}) -> true
//   answerMatches(question 10 ("0.4"), "0.40", {",", "\u00A0"}) -> false
//   answerMatches(question 1 ("20"), "20.0", pointLocale) -> false
bool answerMatches(const QuizQuestion& question, std::string_view answer,
                   const NumberLocale& locale);

} // namespace quenlor
