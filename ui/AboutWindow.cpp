/*
 * Lays out the about window from three constant label rows, which the constructor adds to the form
 * in turn; nothing in it is computed at run time.
 */
#include "ui/AboutWindow.h"

#include "forms/FormStyle.h"

namespace quenlor {
namespace {

constexpr FormRow form = {"Form5", "О программе", {3915, 2295}, aboutBackground};

// The version macro must expand to a string literal, since it is joined with its neighbours at
// compile time.
constexpr LabelRow nameAndVersion = {
    "Label3", {1080, 120, 1575, 255}, "Quenlor " QUENLOR_VERSION " "};

constexpr LabelRow credits = {
    "Label2",
    {240, 480, 3375, 1695},
    "Программу написала команда проекта Quenlor. Руководство проектом: "
    "команда проекта Quenlor. Связь с авторами: страница проекта Quenlor."};

constexpr LabelRow placeAndYear = {"Label1", {1320, 2040, 1335, 375}, "Россия, 2010"};

} // namespace

AboutWindow::AboutWindow() : FormWindow(form) {
    addLabel(nameAndVersion, formTextStyle(Qt::AlignHCenter));
    addLabel(credits, sheetStyle(Qt::AlignHCenter));
    addLabel(placeAndYear);
}

} // namespace quenlor
