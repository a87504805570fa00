#pragma once

#include "core/NumberLocale.h"
#include "forms/PickList.h"

#include <QLabel>
#include <QLineEdit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace quenlor {

// The texts a list's core operation gives for its result labels, in their order.
using ResultTexts = std::vector<std::string>;

// A list's core operation, whether it gives one text or one per unit, and how many texts it
// gives: as many as its unit enumeration has members.
struct ListOperation {
    std::optional<ResultTexts> (*compute)(std::int16_t index, std::string_view text,
                                          const NumberLocale& locale);
    std::size_t resultCount;
};

template <auto operation> constexpr ListOperation listOperation() {
    using Texts = typename std::invoke_result_t<decltype(operation), std::int16_t, std::string_view,
                                                const NumberLocale&>::value_type;
    constexpr bool oneText = std::is_same_v<Texts, std::string>;
    const auto compute = [](std::int16_t index, std::string_view text,
                            const NumberLocale& locale) -> std::optional<ResultTexts> {
        const auto computed = operation(index, text, locale);
        if (!computed)
            return std::nullopt;
        if constexpr (oneText)
            return ResultTexts{*computed};
        else
            return ResultTexts(computed->begin(), computed->end());
    };
    if constexpr (oneText)
        return {compute, 1};
    else
        return {compute, std::tuple_size_v<Texts>};
}

// Runs a list's core operation, in the given locale, on the current text of its text box at
// every pick of the list, and shows the result texts.
inline void computeOnPick(PickList* list, const QLineEdit* textBox, std::vector<QLabel*> results,
                          ListOperation operation, const NumberLocale& locale) {
    if (results.size() != operation.resultCount)
        qFatal("%s has %zu result labels for %zu results", qPrintable(list->objectName()),
               results.size(), operation.resultCount);
    QObject::connect(list, &PickList::picked, list, [=](int row) {
        const auto texts = operation.compute(static_cast<std::int16_t>(row),
                                             textBox->text().toStdString(), locale);
        if (!texts)
            return;
        for (std::size_t i = 0; i < results.size(); ++i)
            results[i]->setText(QString::fromStdString((*texts)[i]));
    });
}

} // namespace quenlor
