#pragma once

#include "forms/PickList.h"
#include "ui/SystemNumberLocale.h"

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quenlor {

template <std::size_t N>
void showTexts(const std::array<QLabel*, N>& labels, const std::array<std::string, N>& texts) {
    for (std::size_t i = 0; i < N; ++i)
        labels[i]->setText(QString::fromStdString(texts[i]));
}

inline void showTexts(const std::array<QLabel*, 1>& labels, const std::string& text) {
    labels[0]->setText(QString::fromStdString(text));
}

// Runs a list's core operation on the current text of its text box at every pick of the list,
// and shows the result texts.
template <std::size_t N, typename Operation>
void computeOnPick(PickList* list, const QLineEdit* textBox, std::array<QLabel*, N> results,
                   Operation operation) {
    QObject::connect(list, &PickList::picked, list, [=](int row) {
        const auto texts = operation(static_cast<std::int16_t>(row), textBox->text().toStdString(),
                                     systemNumberLocale());
        if (texts)
            showTexts(results, *texts);
    });
}

} // namespace quenlor
