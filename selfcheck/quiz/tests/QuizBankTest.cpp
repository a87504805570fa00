/*
 * Checks the question bank's texts and the rules by which an answer counts. The first tests look
 * at the prompts byte by byte, because Latin and Cyrillic letters can look alike. A table of
 * answers is then judged in three locales, each row stating the result expected in each. The last
 * tests cover a separator of several bytes, and answers that must fail for every question.
 */
#include "selfcheck/quiz/QuizBank.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace quenlor {
namespace {

TEST(QuizBank, InitialAnswersNumberTheQuestionsInOrder) {
    for (std::size_t i = 0; i < quizQuestions.size(); ++i) {
        // Indexes start at 0 and the numbering at 1, so entry 0 must read "1 вопрос".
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
        // Testing single bytes is enough: in UTF-8 every byte of a Cyrillic letter is 0x80 or
        // above, so none falls into the ASCII letter ranges, whether char is signed or not.
        const bool hasLatin =
            std::any_of(question.prompt.begin(), question.prompt.end(),
                        [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
        EXPECT_FALSE(hasLatin) << question.prompt;
    }
}

TEST(QuizBank, UnitLettersAreCyrillic) {
    struct Case {
        // 0-based, so 7 is the question pre-filled with "8 вопрос".
        std::size_t question;
        std::string_view text;
    };
    // The letters are written as escapes so that the source shows which alphabet is meant. The
    // eighth prompt holds two temperatures and the eleventh a current and a voltage, hence two
    // rows for each.
    const Case cases[] = {
        {7, "400\u041a"},  // К
        {7, "1000\u041a"}, // К
        {10, "2\u0410"},   // А
        {10, "220\u0412"}, // В
    };
    for (const Case& c : cases) {
        // find compares bytes, so a Latin "K" in the prompt would give npos here.
        EXPECT_NE(quizQuestions[c.question].prompt.find(c.text), std::string_view::npos) << c.text;
    }
}

const NumberLocale ruRU{",", "\u00A0"};
// The second member is "." here, yet "0.4" still counts in this locale, because the exact text is
// compared first.
const NumberLocale deDE{",", "."};

// Whether the answer counts, in each locale: en_US writes "." as its decimal point, ru_RU and
// de_DE ",".
struct MatchCase {
    std::size_t question; // 0-based
    // Raw bytes, not necessarily valid UTF-8: "20\xC2" ends in the first byte of a no-break space
    // (C2 A0), and trimming must not cut that byte off alone.
    std::string_view answer;
    // Judged with pointLocale. A row where this is false and the other two are true, such as
    // "0,4", is one that depends on the comma.
    bool enUS;
    bool ruRU;
    bool deDE;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of MatchCase. The number is printed 1-based, as in the pre-filled answers.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << "question " << c.question + 1 << ", \"" << c.answer << '"';
}

class AnswerMatches : public testing::TestWithParam<MatchCase> {};

TEST_P(AnswerMatches, ComparesTheTextAsThePupilMeantIt) {
    const MatchCase& c = GetParam();
    // operator[] does not check its index, so a row's question must be below 12.
    const QuizQuestion& question = quizQuestions[c.question];
    // EXPECT rather than ASSERT, so one failing locale does not hide the results of the other two;
    // the streamed name tells which one failed.
    EXPECT_EQ(answerMatches(question, c.answer, pointLocale), c.enUS) << "en_US";
    EXPECT_EQ(answerMatches(question, c.answer, ruRU), c.ruRU) << "ru_RU";
    EXPECT_EQ(answerMatches(question, c.answer, deDE), c.deDE) << "de_DE";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AnswerMatches, testing::Values(
    //        question answer          en_US  ru_RU  de_DE
    MatchCase{0,  "20",               true,  true,  true},
    MatchCase{0,  " 20",              true,  true,  true},
    MatchCase{0,  "20 ",              true,  true,  true},
    MatchCase{0,  "\t20\t",           true,  true,  true},
    MatchCase{0,  "  20  ",           true,  true,  true},
    MatchCase{0,  "2 0",              false, false, false},
    MatchCase{0,  "20.0",             false, false, false},
    MatchCase{0,  "20,0",             false, false, false},
    MatchCase{0,  "020",              false, false, false},
    MatchCase{0,  "+20",              false, false, false},
    MatchCase{0,  "20 кг",            false, false, false},
    MatchCase{0,  "\n20",             false, false, false},
    MatchCase{0,  "20\u00A0",         true,  true,  true},
    MatchCase{0,  "\u202F20",         true,  true,  true},
    MatchCase{0,  "\u00A0 \t\u202F20\u202F\t \u00A0", true, true, true},
    MatchCase{0,  "2\u00A00",         false, false, false},
    MatchCase{0,  "\u200920",         false, false, false},
    MatchCase{0,  "20\u3000",         false, false, false},
    MatchCase{0,  "\u221220",         false, false, false},
    MatchCase{0,  "20\xC2",           false, false, false},
    MatchCase{8,  "272\u00A0000",     false, false, false},
    MatchCase{9,  "\u00A00,4\u202F",  false, true,  true},
    MatchCase{9,  "\u00A00.4\u202F",  true,  true,  true},
    MatchCase{1,  "480",              true,  true,  true},
    MatchCase{1,  " 480",             true,  true,  true},
    MatchCase{1,  "480 ",             true,  true,  true},
    MatchCase{2,  "4",                true,  true,  true},
    MatchCase{3,  "2",                true,  true,  true},
    MatchCase{4,  "2400",             true,  true,  true},
    MatchCase{4,  "2,400",            false, false, false},
    MatchCase{5,  "4",                true,  true,  true},
    MatchCase{6,  "329",              true,  true,  true},
    MatchCase{7,  "60",               true,  true,  true},
    MatchCase{8,  "272000",           true,  true,  true},
    MatchCase{8,  "272 000",          false, false, false},
    MatchCase{9,  "0.4",              true,  true,  true},
    MatchCase{9,  "0,4",              false, true,  true},
    MatchCase{9,  " 0,4 ",            false, true,  true},
    MatchCase{9,  ".4",               false, false, false},
    MatchCase{9,  ",4",               false, false, false},
    MatchCase{9,  "0.40",             false, false, false},
    MatchCase{9,  "0,40",             false, false, false},
    MatchCase{9,  "0,4,",             false, false, false},
    MatchCase{9,  "0 ,4",             false, false, false},
    MatchCase{10, "440",              true,  true,  true},
    MatchCase{11, "0.125",            true,  true,  true},
    MatchCase{11, "0,125",            false, true,  true},
    MatchCase{11, ".125",             false, false, false},
    MatchCase{11, "0,12,5",           false, false, false},
    MatchCase{11, "0.1,25",           false, false, false}));
// clang-format on

// A locale whose decimal separator takes more than one byte stands for the point just as well.
TEST(AnswerMatchesInALocale, SeparatorOfMoreThanOneByte) {
    // U+066B takes two bytes in UTF-8, so the matching answer is 4 bytes long: 3 - 1 + 2.
    const NumberLocale arabic{"\u066B", "\u066C"};
    EXPECT_TRUE(answerMatches(quizQuestions[9], "0\u066B4", arabic));
    // The comma has no special standing here: the answer is 3 bytes long where 4 are needed.
    EXPECT_FALSE(answerMatches(quizQuestions[9], "0,4", arabic));
    // The digits after the separator are missing, so this fails on its length, 3 bytes against 4.
    EXPECT_FALSE(answerMatches(quizQuestions[9], "0\u066B", arabic));
}

TEST(AnswerMatchesEveryQuestion, RejectsTheEmptyAndThePrefilledAnswer) {
    for (const NumberLocale& locale : {pointLocale, ruRU, deDE}) {
        for (const QuizQuestion& question : quizQuestions) {
            EXPECT_FALSE(answerMatches(question, "", locale)) << question.prompt;
            // Trimming leaves nothing of this answer, so it must fare like the empty one above.
            EXPECT_FALSE(answerMatches(question, " \t ", locale)) << question.prompt;
            // Accepting a box without typing returns this text, so a match would award a point for
            // no answer.
            EXPECT_FALSE(answerMatches(question, question.initialAnswer, locale))
                << question.prompt;
        }
    }
}

} // namespace
} // namespace quenlor
