#pragma once

#include "core/NumberLocale.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class QLineEdit;

namespace quenlor {

class PickList;
class ResultLabel;

// The texts for a panel's result labels, in their order: what its core function gives for the row
// picked in its list and the text of its text box, read and written in the locale. None where the
// core gives none (a row outside the list).
using ResultTexts = std::optional<QStringList>;

// One function per list of the conversion window, each a call of its core function.
ResultTexts lengthResults(std::int16_t row, const QString& text, const NumberLocale& locale);
ResultTexts massResults(std::int16_t row, const QString& text, const NumberLocale& locale);
ResultTexts speedResults(std::int16_t row, const QString& text, const NumberLocale& locale);
ResultTexts temperatureResults(std::int16_t row, const QString& text, const NumberLocale& locale);
ResultTexts angleFunctionResults(std::int16_t row, const QString& text, const NumberLocale& locale);
ResultTexts inverseAngleFunctionResults(std::int16_t row, const QString& text,
                                        const NumberLocale& locale);

// One of the functions above.
using PanelComputation = ResultTexts (*)(std::int16_t row, const QString& text,
                                         const NumberLocale& locale);

// At every pick of the list, computes the results of the text box's current text and puts them
// into the result labels. Ends the program if they are not as many as the texts it gets.
void computeOnPick(PickList* list, const QLineEdit* textBox, std::vector<ResultLabel*> labels,
                   PanelComputation computation, const NumberLocale& locale);

} // namespace quenlor
