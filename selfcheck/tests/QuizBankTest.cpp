/*
 * Checks the quiz's question table and the rule that judges an answer against it. The first tests
 * read quizQuestions directly: the numbered pre-filled answers, the wording of the first prompt
 * and the alphabet its prompts are written in. The parameterised suite then hands answerMatches
 * one question and one typed text at a time, and the last test walks the table with two texts that
 * must be wrong for every question. The tests share nothing but that table, so they can run in any
 * order.
 */
#include "selfcheck/QuizBank.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace quenlor {
namespace {

TEST(QuizBank, InitialAnswersNumberTheQuestionsInOrder) {
    for (std::size_t i = 0; i < quizQuestions.size(); ++i) {
        // The index is 0-based and the text 1-based: entry 0 must read "1 вопрос".
        EXPECT_EQ(quizQuestions[i].initialAnswer, std::to_string(i + 1) + " вопрос");
    }
}

TEST(QuizBank, FirstPromptIsTheTableProblem) {
    EXPECT_EQ(quizQuestions.front().prompt,
              "На плоском столе лежит шар массой 2кг. Найдите силу реакции опоры.");
}

// A Latin look-alike ("A" for "А") would show the same on screen, so check the bytes.
TEST(QuizBank, PromptsHaveNoLatinLetters) {
    for (const QuizQuestion& question : quizQuestions) {
        // In UTF-8 every byte of a Cyrillic letter is 0x80 or above, so none falls into these
        // ASCII ranges, whether char is signed or not.
        const bool hasLatin =
            std::any_of(question.prompt.begin(), question.prompt.end(),
                        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
        EXPECT_FALSE(hasLatin) << question.prompt;
    }
}

TEST(QuizBank, UnitLettersAreCyrillic) {
    struct Case {
        std::size_t question;
        std::string_view text;
    };
    // The indexes are 0-based, so 7 is the eighth question. Written as escapes, the letters cannot
    // be mistaken for Latin K, A and B.
    const Case cases[] = {
        {7, "400\u041a"},  // К
        {7, "1000\u041a"}, // К
        {10, "2\u0410"},   // А
        {10, "220\u0412"}, // В
    };
    for (const Case& c : cases) {
        EXPECT_NE(quizQuestions[c.question].prompt.find(c.text), std::string_view::npos) << c.text;
    }
}

struct MatchCase {
    std::size_t question; // 0-based
    std::string_view answer;
    bool matches;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in MatchCase's namespace.
// The case {9, "0,4"} prints as question 10, "0,4"; the quotes make a blank at either end visible.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << "question " << c.question + 1 << ", \"" << c.answer << '"';
}

class AnswerMatches : public testing::TestWithParam<MatchCase> {};

TEST_P(AnswerMatches, ComparesTheWholeTextExactly) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(answerMatches(quizQuestions[c.question], c.answer), c.matches);
}

// "0.4", ".4" and "0.40" are equal as numbers, yet only the first matches: the texts are compared
// with no trimming and no parsing.
INSTANTIATE_TEST_SUITE_P(Cases, AnswerMatches,
                         testing::Values(MatchCase{0, "20", true}, MatchCase{0, " 20", false},
                                         MatchCase{0, "20 ", false}, MatchCase{0, "20.0", false},
                                         MatchCase{0, "020", false}, MatchCase{0, "+20", false},
                                         MatchCase{1, "480", true}, MatchCase{2, "4", true},
                                         MatchCase{3, "2", true}, MatchCase{4, "2400", true},
                                         MatchCase{5, "4", true}, MatchCase{6, "329", true},
                                         MatchCase{7, "60", true}, MatchCase{8, "272000", true},
                                         MatchCase{9, "0.4", true}, MatchCase{9, "0,4", false},
                                         MatchCase{9, ".4", false}, MatchCase{9, "0.40", false},
                                         MatchCase{10, "440", true}, MatchCase{11, "0.125", true},
                                         MatchCase{11, ".125", false},
                                         MatchCase{11, "0,125", false}));

TEST(AnswerMatchesEveryQuestion, RejectsTheEmptyAndThePrefilledAnswer) {
    for (const QuizQuestion& question : quizQuestions) {
        EXPECT_FALSE(answerMatches(question, "")) << question.prompt;
        // This is what makes OK on an untouched box count as a mistake.
        EXPECT_FALSE(answerMatches(question, question.initialAnswer)) << question.prompt;
    }
}

} // namespace
} // namespace quenlor
