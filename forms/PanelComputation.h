#pragma once

#include "core/NumberLocale.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quenlor {

// The texts for a panel's result labels, in their order: what its core function gives for the row
// picked in its list and the text of its text box, read and written in the locale. None where the
// core gives none (a row outside the list).
using ResultTexts = std::optional<QStringList>;

// What a panel's list computes at every pick.
using PanelComputation = ResultTexts (*)(std::int16_t row, const QString& text,
                                         const NumberLocale& locale);

// A converter gives a text per unit, an angle function one text.
template <std::size_t count>
QStringList resultTexts(const std::array<std::string, count>& computed) {
    QStringList texts;
    for (const std::string& text : computed) {
        texts << QString::fromStdString(text);
    }
    return texts;
}

inline QStringList resultTexts(const std::string& computed) {
    return {QString::fromStdString(computed)};
}

// The computation of a core function of (row, text, locale), for a panel of its results:
// resultsOf<convertLength>.
template <auto coreFunction>
ResultTexts resultsOf(std::int16_t row, const QString& text, const NumberLocale& locale) {
    const auto computed = coreFunction(row, text.toStdString(), locale);
    if (!computed) {
        return std::nullopt;
    }
    return resultTexts(*computed);
}

} // namespace quenlor
