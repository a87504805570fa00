#include "ui/HelpWindow.h"

#include "forms/FormStyle.h"

namespace quenlor {
namespace {

constexpr FormRow form = {"Form3", "Помощь", {3045, 2565}, formBackground};

constexpr LabelRow heading = {"Label1", {480, 120, 2175, 375}, "Помощь"};

// Х and У are Cyrillic letters here, the X and Y of "X ^ Y" Latin ones, as on the sheet.
// clang-format off
constexpr LabelRow notation[] = {
    {"Label2", {240, 600, 3015, 615}, "* - знак умножения                       \u0425 * \u0423 = \u0425 умножить на \u0423"},
    {"Label3", {240, 1080, 2655, 615}, "^ - знак степени                  X ^ Y = \u0425  в степени \u0423"},
    {"Label4", {240, 1560, 2775, 735}, "Ф - Фарад         Кл - Кулон      Дж - Джоуль      К - Кельвин     Па - Паскаль"},
};
// clang-format on

} // namespace

HelpWindow::HelpWindow() : FormWindow(form) {
    addLabel(heading, headingStyle(12));
    const TextStyle sheet = sheetStyle();
    for (const LabelRow& line : notation) {
        addLabel(line, sheet);
    }
}

} // namespace quenlor
