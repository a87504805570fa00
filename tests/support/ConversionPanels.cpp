/*
 * Holds a table of the six panels of the conversion window and the helpers that read it. Each
 * entry ties a text box and a list, by object name, to its result labels and to a function that
 * calls the core operation directly. Expected texts thus come from the core without any window,
 * while labelTexts reads what a window really shows.
 */
#include "tests/support/ConversionPanels.h"

#include "core/Angles.h"
#include "core/Conversions.h"
#include "forms/SystemNumberLocale.h"
#include "tests/support/WindowTesting.h"

#include <algorithm>
#include <array>
#include <string>

namespace quenlor::testing {
namespace {

template <std::size_t N> QStringList toQStrings(const std::array<std::string, N>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

QStringList toQStrings(const std::string& text) {
    return {QString::fromStdString(text)};
}

// The two toQStrings overloads let one wrapper serve operations that give an array and those that
// give a single text, which becomes a list of one. The locale is asked for at each call, and an
// empty result is passed on as nullopt.
template <typename Operation> auto throughCore(Operation operation) {
    return [operation](std::int16_t row, const QString& text) -> std::optional<QStringList> {
        const auto texts = operation(row, text.toStdString(), systemNumberLocale());
        if (!texts)
            return std::nullopt;
        return toQStrings(*texts);
    };
}

} // namespace

const std::vector<ConversionPanel>& conversionPanels() {
    // Built once, on the first call, and never changed, so the references handed out by
    // conversionPanel stay valid.
    static const std::vector<ConversionPanel> panels{
        {"Text1",
         "List1",
         {"Metr", "Dy", "Calibr", "Ar", "Kossa", "Yard", "Mile", "Cabelt", "Ry"},
         throughCore(convertLength)},
        {"Text3",
         "List3",
         {"Kilo", "Gram", "Lot", "Funt", "Unc", "Karat"},
         throughCore(convertMass)},
        {"Text4", "List4", {"km4", "ms", "uz"}, throughCore(convertSpeed)},
        {"Text2", "List2", {"Cel", "Fahr"}, throughCore(convertTemperature)},
        {"Text5", "sinco", {"sino"}, throughCore(computeAngleFunction)},
        {"Text6", "arco", {"arc"}, throughCore(computeInverseAngleFunction)},
    };
    return panels;
}

const ConversionPanel& conversionPanel(const QString& list) {
    const auto& panels = conversionPanels();
    const auto found =
        std::find_if(panels.begin(), panels.end(),
                     [&](const ConversionPanel& panel) { return panel.list == list; });
    // qFatal ends the program, so the end iterator is never dereferenced.
    if (found == panels.end())
        qFatal("no list %s", qPrintable(list));
    return *found;
}

// Joined in table order: 9 + 6 + 3 + 2 + 1 + 1 = 22 names.
QStringList allResultLabels() {
    QStringList labels;
    for (const ConversionPanel& panel : conversionPanels())
        labels << panel.labels;
    return labels;
}

QStringList labelTexts(const QWidget* window, const QStringList& labels) {
    QStringList texts;
    for (const QString& name : labels)
        texts << control<QLabel>(window, name)->text();
    return texts;
}

} // namespace quenlor::testing
