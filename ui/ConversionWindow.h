#pragma once

#include "FormWindow.h"

#include <QLabel>
#include <array>
#include <cstddef>

namespace quenlor {

// Form1, the start-up window: four conversion panels and the angle strip. Each list runs its
// core operation on its panel's text box and copies the result texts into the panel's labels.
class ConversionWindow : public FormWindow {
public:
    ConversionWindow();

private:
    void addMenu();
    void addTitles();
    void addLines();
    void addLengthPanel();
    void addMassPanel();
    void addSpeedPanel();
    void addTemperaturePanel();
    void addAngleStrip();

    // A caption and its result label on one row; gives the result label.
    QLabel* addResultRow(const QString& captionName, const QRect& captionPlace,
                         const QString& caption, const QString& resultName,
                         const QRect& resultPlace);
};

} // namespace quenlor
