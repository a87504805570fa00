/*
 * Checks the scoring at two levels: the arithmetic and texts for a given count, and whole runs
 * driven by scripted callbacks instead of boxes. One table of outcomes serves both levels, so a
 * count reached by answering must give the same texts as the count passed in directly. Further
 * tests fix the exact percentages, the order of the questions, and the effect of cancelled,
 * misspelt or locale-dependent answers.
 */
#include "selfcheck/quiz/QuizScoring.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace quenlor {
namespace {

// Answers the first rightCount questions with their expected text and the rest with a wrong one.
AskAnswer firstRight(int rightCount) {
    // The counter lives in the callback and is not reset, so each callback serves one run. In a
    // second run it would start at 12 and answer everything wrong.
    return [rightCount, asked = 0](const QuizQuestion& question) mutable {
        // With rightCount 5, asked values 0 to 4 give the expected text and 5 to 11 give "x",
        // which no question expects.
        return asked++ < rightCount ? std::string(question.expectedAnswer) : std::string("x");
    };
}

struct Outcome {
    std::int16_t correctCount;
    std::int16_t errorCount;
    // Has two blanks before the number: one from the sentence, one that the number text brings
    // along.
    std::string_view message;
    // Shows fifteen significant digits: 2 right gives 16.6666666666667, while 3 right gives a
    // plain 25.
    std::string_view label;
};

// Names the row in GoogleTest's output instead of a dump of its bytes.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << o.correctCount << " right";
}

class Outcomes : public testing::TestWithParam<Outcome> {};

// Passes the count straight to scoreQuiz, so a failure here lies in the arithmetic or the texts,
// not in the asking.
TEST_P(Outcomes, ScoreGivesBothTexts) {
    const Outcome& o = GetParam();
    const QuizResult result = scoreQuiz(o.correctCount);
    EXPECT_EQ(result.correctCount, o.correctCount);
    EXPECT_EQ(result.errorCount, o.errorCount);
    EXPECT_EQ(resultMessageText(result), o.message);
    EXPECT_EQ(resultLabelText(result), o.label);
}

// Reaches the same count through runQuiz. If this fails while the test above passes, the fault is
// in the matching or counting.
TEST_P(Outcomes, RunCountsTheRightAnswers) {
    const Outcome& o = GetParam();
    const QuizResult result = runQuiz(firstRight(o.correctCount), pointLocale);
    EXPECT_EQ(result.correctCount, o.correctCount);
    EXPECT_EQ(resultMessageText(result), o.message);
    EXPECT_EQ(resultLabelText(result), o.label);
}

// Covers each count from 0 to 12, which is every result a twelve-question run can have.
INSTANTIATE_TEST_SUITE_P(
    AllThirteen, Outcomes,
    testing::Values(Outcome{0, 12, "Вы допустили  12 ошибок", " 0 % правильно"},
                    Outcome{1, 11, "Вы допустили  11 ошибок", " 8.33333333333333 % правильно"},
                    Outcome{2, 10, "Вы допустили  10 ошибок", " 16.6666666666667 % правильно"},
                    Outcome{3, 9, "Вы допустили  9 ошибок", " 25 % правильно"},
                    Outcome{4, 8, "Вы допустили  8 ошибок", " 33.3333333333333 % правильно"},
                    Outcome{5, 7, "Вы допустили  7 ошибок", " 41.6666666666667 % правильно"},
                    Outcome{6, 6, "Вы допустили  6 ошибок", " 50 % правильно"},
                    Outcome{7, 5, "Вы допустили  5 ошибок", " 58.3333333333333 % правильно"},
                    Outcome{8, 4, "Вы допустили  4 ошибок", " 66.6666666666667 % правильно"},
                    Outcome{9, 3, "Вы допустили  3 ошибок", " 75 % правильно"},
                    Outcome{10, 2, "Вы допустили  2 ошибок", " 83.3333333333333 % правильно"},
                    Outcome{11, 1, "Вы допустили  1 ошибок", " 91.6666666666667 % правильно"},
                    Outcome{12, 0, "Вы допустили  0 ошибок", " 100 % правильно"}),
    [](const testing::TestParamInfo<Outcome>& info) {
        // Test names must be unique and made of letters, digits or underscores; the count differs
        // in every row, giving "0Right" to "12Right".
        return std::to_string(info.param.correctCount) + "Right";
    });

// Worked out in python3 as count / 12 * 100 in IEEE doubles; the rows marked "order" give
// another double as count * 100 / 12.
TEST(ScoreQuiz, PercentIsDividedFirst) {
    struct Case {
        std::int16_t correctCount;
        // Hexadecimal literals give the double bit for bit: 0x1.0aaaaaaaaaaaap+3 is about 1.0417 *
        // 8, or 8.3333.
        double percent;
    };
    const Case cases[] = {
        {0, 0},
        {1, 0x1.0aaaaaaaaaaaap+3}, // 8.333333333333332, order
        {2, 0x1.0aaaaaaaaaaaap+4}, // 16.666666666666664, order
        {3, 25},
        {4, 0x1.0aaaaaaaaaaaap+5}, // 33.33333333333333, order
        {5, 0x1.4d55555555556p+5}, // 41.66666666666667, order
        {6, 50},
        {7, 0x1.d2aaaaaaaaaabp+5}, // 58.333333333333336
        {8, 0x1.0aaaaaaaaaaaap+6}, // 66.66666666666666, order
        {9, 75},
        {10, 0x1.4d55555555556p+6}, // 83.33333333333334, order
        {11, 0x1.6eaaaaaaaaaaap+6}, // 91.66666666666666, order
        {12, 100},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ is deliberate: EXPECT_DOUBLE_EQ accepts a difference of up to 4 units in the
        // last place and would pass the other order of operations too.
        EXPECT_EQ(scoreQuiz(c.correctCount).percent, c.percent) << c.correctCount << " right";
    }
}

TEST(RunQuiz, AsksEveryQuestionOnceInBankOrder) {
    // Addresses are kept instead of texts, so the test also shows that the callback gets the
    // bank's own entries. They stay valid because the bank is a global array.
    std::vector<const QuizQuestion*> asked;
    runQuiz(
        [&asked](const QuizQuestion& question) {
            asked.push_back(&question);
            return std::string();
        },
        pointLocale);
    // ASSERT stops the test on a wrong count, before the loop could index past the end of the
    // bank.
    ASSERT_EQ(asked.size(), quizQuestions.size());
    for (std::size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i], &quizQuestions[i]) << "question " << i + 1;
    }
}

// Every one of the twelve is still asked after wrong and cancelled answers.
TEST(RunQuiz, GoesOnAfterCancelledAnswers) {
    int asked = 0;
    const QuizResult result = runQuiz(
        [&asked](const QuizQuestion& question) {
            // The even-numbered questions, 2 to 12, are answered correctly and the odd ones are
            // cancelled: six right.
            return ++asked % 2 == 0 ? std::string(question.expectedAnswer) : std::string();
        },
        pointLocale);
    EXPECT_EQ(asked, 12);
    EXPECT_EQ(result.correctCount, 6);
}

struct RunCase {
    const char* name;
    // Called for two runs, one per locale, so it must keep no state between calls, unlike the
    // callback from firstRight.
    AskAnswer askAnswer;
    std::int16_t correctCount;       // in en_US
    std::int16_t correctCountInRuRU; // where "," is the decimal separator
};

TEST(RunQuiz, ScoresWholeRuns) {
    // The expected counts follow from the bank: "4" is the answer to questions 3 and 6, hence 2
    // right.
    const RunCase cases[] = {
        {"all cancelled", [](const QuizQuestion&) { return std::string(); }, 0, 0},
        {"pre-filled answers accepted",
         [](const QuizQuestion& q) { return std::string(q.initialAnswer); }, 0, 0},
        {"\"4\" everywhere", [](const QuizQuestion&) { return std::string("4"); }, 2, 2},
        {"comma and bare point decimals",
         [](const QuizQuestion& q) {
             // In en_US both decimals fail, 12 - 2 = 10. The comma locale accepts "0,4" but not
             // ".125", which lacks its zero, so it gives 11.
             return q.expectedAnswer == "0.4"     ? std::string("0,4")
                    : q.expectedAnswer == "0.125" ? std::string(".125")
                                                  : std::string(q.expectedAnswer);
         },
         10, 11},
        {"blanks around, commas for points",
         [](const QuizQuestion& q) {
             // The blanks cost nothing in either locale. The two commas are wrong in en_US, giving
             // 10, and right in ru_RU, giving 12.
             return q.expectedAnswer == "20"      ? std::string(" 20")
                    : q.expectedAnswer == "480"   ? std::string("480\t")
                    : q.expectedAnswer == "0.4"   ? std::string("0,4")
                    : q.expectedAnswer == "0.125" ? std::string("0,125")
                                                  : std::string(q.expectedAnswer);
         },
         10, 12},
        {"numbers that stay wrong",
         [](const QuizQuestion& q) {
             // Equal in value but not in text, so both fail in either locale: 12 - 2 = 10.
             return q.expectedAnswer == "20"    ? std::string("20.0")
                    : q.expectedAnswer == "0.4" ? std::string("0.40")
                                                : std::string(q.expectedAnswer);
         },
         10, 10},
    };
    const NumberLocale ruRU{",", "\u00A0"};
    for (const RunCase& c : cases) {
        EXPECT_EQ(runQuiz(c.askAnswer, pointLocale).correctCount, c.correctCount) << c.name;
        EXPECT_EQ(runQuiz(c.askAnswer, ruRU).correctCount, c.correctCountInRuRU) << c.name;
    }
}

TEST(RunQuiz, RunsAreScoredIndependently) {
    // A fresh callback per run, so that only runQuiz could carry a count over.
    EXPECT_EQ(runQuiz(firstRight(12), pointLocale).errorCount, 0);
    // Follows a run with twelve right: a count carried over would show here as fewer than 12
    // errors.
    EXPECT_EQ(runQuiz(firstRight(0), pointLocale).errorCount, 12);
    EXPECT_EQ(runQuiz(firstRight(12), pointLocale).errorCount, 0);
    // 12 - 5 = 7, a partial score after a full one.
    EXPECT_EQ(runQuiz(firstRight(5), pointLocale).errorCount, 7);
}

} // namespace
} // namespace quenlor
