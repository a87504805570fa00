/*
 * Ties each list of the conversion window to its text box, its result labels and the core function
 * behind it, so that tests can work out what the labels ought to show. The lookup by list and the
 * joined list of labels both read one table, while labelTexts reads the labels of a live window.
 */
#include "tests/helpers/ConversionPanels.h"

#include "core/Angles.h"
#include "core/Conversions.h"
#include "tests/helpers/WindowTesting.h"

#include <algorithm>

namespace quenlor::testing {

const std::vector<ConversionPanel>& conversionPanels() {
    // Built on the first call and kept, so references from conversionPanel hold until the program
    // ends.
    static const std::vector<ConversionPanel> panels{
        {"Text1",
         "List1",
         {"Metr", "Dy", "Calibr", "Ar", "Kossa", "Yard", "Mile", "Cabelt", "Ry"},
         resultsOf<convertLength>},
        {"Text3", "List3", {"Kilo", "Gram", "Lot", "Funt", "Unc", "Karat"}, resultsOf<convertMass>},
        {"Text4", "List4", {"km4", "ms", "uz"}, resultsOf<convertSpeed>},
        {"Text2", "List2", {"Cel", "Fahr"}, resultsOf<convertTemperature>},
        {"Text5", "sinco", {"sino"}, resultsOf<computeAngleFunction>},
        {"Text6", "arco", {"arc"}, resultsOf<computeInverseAngleFunction>},
    };
    return panels;
}

const ConversionPanel& conversionPanel(const QString& list) {
    const auto& panels = conversionPanels();
    const auto found =
        std::find_if(panels.begin(), panels.end(),
                     [&](const ConversionPanel& panel) { return panel.list == list; });
    if (found == panels.end()) {
        // qFatal does not return, so end() is never dereferenced below.
        qFatal("no list %s", qPrintable(list));
    }
    return *found;
}

QStringList allResultLabels() {
    QStringList labels;
    for (const ConversionPanel& panel : conversionPanels()) {
        labels << panel.labels;
    }
    return labels;
}

QStringList labelTexts(const QWidget* window, const QStringList& labels) {
    QStringList texts;
    for (const QString& name : labels) {
        texts << control<QLabel>(window, name)->text();
    }
    return texts;
}

} // namespace quenlor::testing
