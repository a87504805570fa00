/*
 * Holds the quiz's questions with their expected answers and decides whether a typed answer
 * counts. The decision compares text and converts nothing to a number, so a different spelling of
 * the same value, such as "20.0" for "20", is wrong. The one freedom inside the text is the
 * locale's decimal separator in place of the point.
 */
#include "selfcheck/quiz/QuizBank.h"

#include "core/Blanks.h"

#include <cstddef>

namespace quenlor {

// Every letter in the prompts is Cyrillic, the unit letters in "2А", "220В" and "400К" included.
const std::array<QuizQuestion, 12> quizQuestions{{
    {"На плоском столе лежит шар массой 2кг. Найдите силу реакции опоры.", "1 вопрос", "20"},
    {"Найдите кинетическую энергию стрелы массой 0.15кг, летящей со скоростью 80м/с", "2 вопрос",
     "480"},
    {"Расстояние между обкладками плоского конденсатора уменьшили в 2 раза, а их площадь "
     "увеличили в 2 раза. Емкость выросла в ... раз.",
     "3 вопрос", "4"},
    {"Газ изотермически расширился в 2 раза. Во сколько раз уменьшилось давление?", "4 вопрос",
     "2"},
    {"Найдите потенциальную энергию бетонного блока массой 8кг, подвешенного на высоте 30 "
     "метров.",
     "5 вопрос", "2400"},
    {"Мячик выстрелили вверх со скоростью 40 м/с. Он остановится через ... секунд.", "6 вопрос",
     "4"},
    {"Температура воды - 56 градус Цельсия. Запишите эту температуру в Кельвинах.", "7 вопрос",
     "329"},
    {"Температура холодильника 400К. Температура нагревателя 1000К. КПД в %?", "8 вопрос", "60"},
    {"В сосуд с ртутью(13600кг/куб.м) погружен урановый лом объемом 2куб.м. Найдите силу "
     "Архимеда.",
     "9 вопрос", "272000"},
    {"На пружине подвешен груз. Коэффициент жестокости пружины = 4. Пружина деформировалась на 1 "
     "м. Найдите массу груза.",
     "10 вопрос", "0.4"},
    {"Сила тока в участке цепи - 2А. Напряжение 220В. Найдите мощность.", "11 вопрос", "440"},
    {"Оптическая сила линзы - 8 дптр. Найдите фокусное расстояние в метрах.", "12 вопрос", "0.125"},
}};

bool answerMatches(const QuizQuestion& question, std::string_view answer,
                   const NumberLocale& locale) {
    // Blanks inside the answer stay, so "2 0" does not match "20".
    const std::string_view given = withoutBlanksAround(answer, " \t");
    const std::string_view expected = question.expectedAnswer;
    // Tried before the locale matters, so "0.4" counts in a comma locale too.
    if (given == expected) {
        return true;
    }
    // A pupil writes the decimal point as their school does: in a comma locale, a comma.
    const std::size_t point = expected.find('.');
    const std::string_view separator = locale.decimalSeparator;
    // An empty separator has to stop here: the comparison below would otherwise take "04" for
    // "0.4".
    if (point == std::string_view::npos || separator.empty() || separator == ".") {
        return false;
    }
    // The length comes first because it guarantees that the substr positions lie within given;
    // substr throws past the end. For "0,4" against "0.4" the length is 3 - 1 + 1 = 3, then "0",
    // "," and "4" are compared in turn.
    return given.size() == expected.size() - 1 + separator.size() &&
           given.substr(0, point) == expected.substr(0, point) &&
           given.substr(point, separator.size()) == separator &&
           given.substr(point + separator.size()) == expected.substr(point + 1);
}

} // namespace quenlor
