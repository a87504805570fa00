#include "ui/HelpWindow.h"

#include "forms/Fonts.h"
#include "forms/Twips.h"

namespace quenlor {

HelpWindow::HelpWindow()
    : FormWindow(QStringLiteral("Form3"), QStringLiteral("Помощь"), QSize(3045, 2565),
                 QColor(224, 224, 224)) {
    addLabel(QStringLiteral("Label1"), twipsRect(480, 120, 2175, 375), QStringLiteral("Помощь"),
             comicSansMs(12, true), QColor(0, 0, 128), Qt::AlignHCenter);

    const QFont font = msSansSerif(8.25, true);
    // Х and У are Cyrillic letters here, the X and Y of "X ^ Y" Latin ones, as on the sheet.
    addLabel(QStringLiteral("Label2"), twipsRect(240, 600, 3015, 615),
             QStringLiteral("* - знак умножения                       \u0425 * \u0423 = \u0425 "
                            "умножить на \u0423"),
             font, Qt::black, Qt::AlignLeft);
    addLabel(QStringLiteral("Label3"), twipsRect(240, 1080, 2655, 615),
             QStringLiteral("^ - знак степени                  X ^ Y = \u0425  в степени \u0423"),
             font, Qt::black, Qt::AlignLeft);
    addLabel(QStringLiteral("Label4"), twipsRect(240, 1560, 2775, 735),
             QStringLiteral("Ф - Фарад         Кл - Кулон      Дж - Джоуль      К - Кельвин     "
                            "Па - Паскаль"),
             font, Qt::black, Qt::AlignLeft);
}

} // namespace quenlor
