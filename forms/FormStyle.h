#pragma once

#include "forms/Fonts.h"

#include <QColor>
#include <QFont>

namespace quenlor {

// The colours and faces of the forms, named once.
inline constexpr QColor formBackground(224, 224, 224);
inline constexpr QColor aboutBackground(192, 192, 255);
inline constexpr QColor headingColour(0, 0, 128);
inline constexpr QColor panelTitleColour(0, 64, 0);
inline constexpr QColor lineColour(192, 192, 255);
inline constexpr QColor scoreColour(192, 0, 0);
inline constexpr QColor sheetColour(0, 0, 0);
// As the forms' palette draws text.
inline constexpr QColor formTextColour(0, 0, 0);

// The face every control of a form has unless it is given another.
inline QFont formFont() {
    return sansFace(8.25, false);
}

// The bold face of the constants, the formulas, the help and the about text.
inline QFont sheetFont() {
    return sansFace(8.25, true);
}

// How a label's text is drawn: the face, the colour and the horizontal alignment.
struct TextStyle {
    QFont font;
    QColor colour;
    Qt::Alignment alignment;
};

// The form's own face and colour, aligned otherwise.
inline TextStyle formTextStyle(Qt::Alignment alignment) {
    return {formFont(), formTextColour, alignment};
}

// A window's heading: the informal face, navy and centred.
inline TextStyle headingStyle(qreal pointSize) {
    return {informalFace(pointSize, true), headingColour, Qt::AlignHCenter};
}

inline TextStyle panelTitleStyle() {
    return {sansFace(9.75, true), panelTitleColour, Qt::AlignHCenter};
}

// The self-check's score: the sheet's face in red, centred.
inline TextStyle scoreStyle() {
    return {sheetFont(), scoreColour, Qt::AlignHCenter};
}

inline TextStyle sheetStyle(Qt::Alignment alignment = Qt::AlignLeft) {
    return {sheetFont(), sheetColour, alignment};
}

} // namespace quenlor
