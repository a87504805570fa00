#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

namespace quenlor::testing {

// The contrast ratio of two opaque colours by their relative luminance (WCAG 2): 1 for equal
// colours, 21 for black on white.
double contrastRatio(QColor first, QColor second);

struct TextContrast {
    QString text; // which text: its control, and the entry or item
    double ratio;
};

// Every text a window shows on screen (labels, text boxes, buttons, list entries, the titles of
// its menu bar, or the items of a menu), each against the ground it is drawn on, from the
// window's own rendering: the window is grabbed with the text and again with the text taken
// away, and the text's pixels are the ones that differ. A text's ratio is that of its strongest
// pixel, the inside of its strokes; a text that leaves no pixel of its own has ratio 1.
QList<TextContrast> textContrasts(QWidget* window);

} // namespace quenlor::testing
