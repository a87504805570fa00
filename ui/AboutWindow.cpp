#include "ui/AboutWindow.h"

#include "forms/Fonts.h"
#include "forms/Twips.h"

#include <QLabel>

namespace quenlor {

AboutWindow::AboutWindow()
    : FormWindow(QStringLiteral("Form5"), QStringLiteral("О программе"), QSize(3915, 2295),
                 QColor(192, 192, 255)) {
    addLabel(QStringLiteral("Label3"), twipsRect(1080, 120, 1575, 255),
             QStringLiteral("Quenlor 1.04 "))
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    addLabel(QStringLiteral("Label2"), twipsRect(240, 480, 3375, 1695),
             QStringLiteral("Программу написала команда проекта Quenlor. Руководство проектом: "
                            "команда проекта Quenlor. Связь с авторами: страница проекта "
                            "Quenlor."),
             msSansSerif(8.25, true), Qt::black, Qt::AlignHCenter);
    addLabel(QStringLiteral("Label1"), twipsRect(1320, 2040, 1335, 375),
             QStringLiteral("Россия, 2010"));
}

} // namespace quenlor
