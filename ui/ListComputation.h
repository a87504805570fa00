#pragma once

#include "core/NumberLocale.h"
#include "forms/PickList.h"

#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quenlor {

// The texts a list's core operation gives for its result labels, in their order.
using ResultTexts = std::vector<std::string>;
using ListOperation = std::optional<ResultTexts> (*)(std::int16_t index, std::string_view text,
                                                     const NumberLocale& locale);

// A core operation, whether it gives one text or one per unit, as a ListOperation.
template <auto operation>
std::optional<ResultTexts> resultTexts(std::int16_t index, std::string_view text,
                                       const NumberLocale& locale) {
    const auto computed = operation(index, text, locale);
    if (!computed)
        return std::nullopt;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*computed)>, std::string>)
        return ResultTexts{*computed};
    else
        return ResultTexts(computed->begin(), computed->end());
}

// Runs a list's core operation on the current text of its text box at every pick of the list,
// and shows the result texts.
inline void computeOnPick(PickList* list, const QLineEdit* textBox, std::vector<QLabel*> results,
                          ListOperation operation, const NumberLocale& locale) {
    QObject::connect(list, &PickList::picked, list, [=](int row) {
        const auto texts =
            operation(static_cast<std::int16_t>(row), textBox->text().toStdString(), locale);
        if (!texts)
            return;
        Q_ASSERT(texts->size() == results.size());
        for (std::size_t i = 0; i < results.size(); ++i)
            results[i]->setText(QString::fromStdString((*texts)[i]));
    });
}

} // namespace quenlor
