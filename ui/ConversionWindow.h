#pragma once

#include "forms/FormWindow.h"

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
    // The panel titles, whose texts also name the panels' controls for screen readers.
    struct PanelTitles {
        const QLabel* length;
        const QLabel* mass;
        const QLabel* speed;
        const QLabel* temperature;
        const QLabel* angle;
        const QLabel* inverse;
    };

    void addMenu();
    PanelTitles addPanelTitles();
    void addTitleBlock();
    void addLines();
    void addLengthPanel(const QLabel* title);
    void addMassPanel(const QLabel* title);
    void addSpeedPanel(const QLabel* title);
    void addTemperaturePanel(const QLabel* title);
    void addAngleStrip(const QLabel* angleTitle, const QLabel* inverseTitle);

    // A caption and its result label on one row; gives the result label.
    QLabel* addResultRow(const QString& captionName, const QRect& captionPlace,
                         const QString& caption, const QString& resultName,
                         const QRect& resultPlace);
};

} // namespace quenlor
