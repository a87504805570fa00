#pragma once

#include "NumberLocale.h"
#include "SystemNumberLocale.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlor {

// The row of the selected entry, -1 when none is selected.
std::int16_t selectedRow(const QListWidget* list);

template <std::size_t N>
void showTexts(const std::array<QLabel*, N>& labels, const std::array<std::string, N>& texts) {
    for (std::size_t i = 0; i < N; ++i)
        labels[i]->setText(QString::fromStdString(texts[i]));
}

inline void showTexts(const std::array<QLabel*, 1>& labels, const std::string& text) {
    labels[0]->setText(QString::fromStdString(text));
}

// Runs a list's core operation on the current text of its text box whenever the user picks an
// entry, by mouse (also the entry already selected) or by keyboard, and shows the result texts.
// A mouse press moves the current row before it selects, and tabbing into a list moves it without
// selecting at all; so a row change counts only once its row is selected (arrow keys), and a
// mouse pick runs once, on the click.
template <std::size_t N, typename Operation>
void computeOnPick(QListWidget* list, const QLineEdit* textBox, std::array<QLabel*, N> results,
                   Operation operation) {
    const auto run = [=](std::int16_t row) {
        const auto texts = operation(row, textBox->text().toStdString(), systemNumberLocale());
        if (texts)
            showTexts(results, *texts);
    };
    QObject::connect(list, &QListWidget::currentRowChanged, list, [=](int row) {
        if (row >= 0 && list->item(row)->isSelected())
            run(static_cast<std::int16_t>(row));
    });
    QObject::connect(list, &QListWidget::itemClicked, list, [=] { run(selectedRow(list)); });
}

} // namespace quenlor
