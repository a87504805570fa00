#include "ui/AboutWindow.h"

#include "forms/FormStyle.h"

#include <QLabel>

namespace quenlor {

AboutWindow::AboutWindow()
    : FormWindow(QStringLiteral("Form5"), QStringLiteral("О программе"), TwipsSize{3915, 2295},
                 aboutBackground) {
    addLabel({"Label3", {1080, 120, 1575, 255}, "Quenlor 1.04 "})
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    addLabel({"Label2",
              {240, 480, 3375, 1695},
              "Программу написала команда проекта Quenlor. Руководство проектом: команда проекта "
              "Quenlor. Связь с авторами: страница проекта Quenlor."},
             sheetStyle(Qt::AlignHCenter));
    addLabel({"Label1", {1320, 2040, 1335, 375}, "Россия, 2010"});
}

} // namespace quenlor
