// The question bank word for word: each question's pre-filled answer, prompt and expected answer,
// in the order they are asked. Written out here apart from the bank itself, so that a changed
// number or word in either shows.

#include "selfcheck/quiz/QuizBank.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace quenlor {
namespace {

struct BankRow {
    std::string_view initialAnswer;
    std::string_view prompt;
    std::string_view expectedAnswer;
};

// Every letter is Cyrillic, "А" of "2А", "В" of "220В" and "К" of "400К" included.
// clang-format off
constexpr BankRow bank[] = {
    {"1 вопрос", "На плоском столе лежит шар массой 2кг. Найдите силу реакции опоры.", "20"},
    {"2 вопрос", "Найдите кинетическую энергию стрелы массой 0.15кг, летящей со скоростью 80м/с", "480"},
    {"3 вопрос", "Расстояние между обкладками плоского конденсатора уменьшили в 2 раза, а их площадь увеличили в 2 раза. Емкость выросла в ... раз.", "4"},
    {"4 вопрос", "Газ изотермически расширился в 2 раза. Во сколько раз уменьшилось давление?", "2"},
    {"5 вопрос", "Найдите потенциальную энергию бетонного блока массой 8кг, подвешенного на высоте 30 метров.", "2400"},
    {"6 вопрос", "Мячик выстрелили вверх со скоростью 40 м/с. Он остановится через ... секунд.", "4"},
    {"7 вопрос", "Температура воды - 56 градус Цельсия. Запишите эту температуру в Кельвинах.", "329"},
    {"8 вопрос", "Температура холодильника 400К. Температура нагревателя 1000К. КПД в %?", "60"},
    {"9 вопрос", "В сосуд с ртутью(13600кг/куб.м) погружен урановый лом объемом 2куб.м. Найдите силу Архимеда.", "272000"},
    {"10 вопрос", "На пружине подвешен груз. Коэффициент жестокости пружины = 4. Пружина деформировалась на 1 м. Найдите массу груза.", "0.4"},
    {"11 вопрос", "Сила тока в участке цепи - 2А. Напряжение 220В. Найдите мощность.", "440"},
    {"12 вопрос", "Оптическая сила линзы - 8 дптр. Найдите фокусное расстояние в метрах.", "0.125"},
};
// clang-format on

TEST(QuizBankTexts, EveryQuestionWordForWordInOrder) {
    ASSERT_EQ(quizQuestions.size(), std::size(bank));
    for (std::size_t i = 0; i < std::size(bank); ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1));
        EXPECT_EQ(quizQuestions[i].initialAnswer, bank[i].initialAnswer);
        EXPECT_EQ(quizQuestions[i].prompt, bank[i].prompt);
        EXPECT_EQ(quizQuestions[i].expectedAnswer, bank[i].expectedAnswer);
    }
}

} // namespace
} // namespace quenlor
