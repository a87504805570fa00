#pragma once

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

// Only the exact expected text counts: no trimming, no reading as a number, no locale.
bool answerMatches(const QuizQuestion& question, std::string_view answer);

} // namespace quenlor
