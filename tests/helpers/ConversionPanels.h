#pragma once

#include "forms/PanelComputation.h"
#include "forms/SystemNumberLocale.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace quenlor::testing {

// One list of the conversion window with the text box it reads and the labels it writes.
struct ConversionPanel {
    QString textBox;
    QString list;
    QStringList labels; // in the order of the core's result texts
    // The program's own call of the list's core function.
    PanelComputation computation;

    // What the list shows for a row and a text, in the system's locale as the program reads it.
    ResultTexts compute(std::int16_t row, const QString& text) const {
        return computation(row, text, systemNumberLocale());
    }
};

// The six lists of Form1, in the order of its panels.
const std::vector<ConversionPanel>& conversionPanels();

// The panel of the named list ("List1", "sinco"...); a name of no list ends the test program.
const ConversionPanel& conversionPanel(const QString& list);

// Every result label of Form1.
QStringList allResultLabels();

// The texts of the named labels of a window, in that order.
QStringList labelTexts(const QWidget* window, const QStringList& labels);

} // namespace quenlor::testing
