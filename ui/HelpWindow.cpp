#include "ui/HelpWindow.h"

#include "forms/FormStyle.h"

namespace quenlor {

HelpWindow::HelpWindow()
    : FormWindow(QStringLiteral("Form3"), QStringLiteral("Помощь"), TwipsSize{3045, 2565},
                 formBackground) {
    addLabel({"Label1", {480, 120, 2175, 375}, "Помощь"}, headingStyle(12));

    const TextStyle sheet = sheetStyle();
    // Х and У are Cyrillic letters here, the X and Y of "X ^ Y" Latin ones, as on the sheet.
    addLabel({"Label2",
              {240, 600, 3015, 615},
              "* - знак умножения                       \u0425 * \u0423 = \u0425 умножить на "
              "\u0423"},
             sheet);
    addLabel({"Label3",
              {240, 1080, 2655, 615},
              "^ - знак степени                  X ^ Y = \u0425  в степени \u0423"},
             sheet);
    addLabel({"Label4",
              {240, 1560, 2775, 735},
              "Ф - Фарад         Кл - Кулон      Дж - Джоуль      К - Кельвин     Па - Паскаль"},
             sheet);
}

} // namespace quenlor
