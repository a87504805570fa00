#include "ui/ConstantsWindow.h"

#include "forms/FormStyle.h"
#include "ui/Forms.h"

#include <QPushButton>

namespace quenlor {
namespace {

// The runs of blanks stood in for tab stops on the original sheet; they are kept as written.
// clang-format off
const TextRow constants[] = {
    {"Label11", {360, 720, 2775, 615}, "Скорость света в вакууме       c = 2.99792458*10^8 м/с"},
    {"Label10", {360, 1320, 2655, 615}, "Магнитная постоянная  = 1.25663706144*10^(-6) Гн/м"},
    {"Label9", {360, 1920, 3015, 615}, "Электрическая постоянная = 8.85418782*10^(-12) Ф/м"},
    {"Label8", {360, 2520, 2895, 615}, "Масса покоя электрона              me = 9.109534*10^(-31) кг"},
    {"Label7", {360, 3120, 3015, 615}, "Масса покоя протона                  mp = 1.6726485*10^(-27) кг"},
    {"Label6", {360, 3720, 3135, 615}, "Масса покоя нейтрона                mn = 1.6749543*10^(-27) кг"},
    {"Label5", {360, 4320, 3255, 615}, "Заряд электрона                             e = 1.6021892*10^(-19) Кл"},
    {"Label4", {360, 4800, 2655, 615}, "Атомная единица массы 1.660565*10^(-27 кг)"},
    {"Label2", {3360, 3720, 2655, 615}, "Постоянная Фарадея            F = 96484.56 Кл/моль"},
    {"Label13", {3360, 4440, 2775, 855}, "Нормальный (молярный) объем идеального газа при нормальных условиях            V = 2.241*10^(-2) (м^3)/моль "},
    {"Label3", {6480, 720, 3255, 615}, "Постоянная Авогадро                  NA = 6.022045*10^(23) моль^(-1)"},
    {"Label15", {6480, 1320, 3015, 615}, "Молярная газовая постоянная     R = 8.31441 Дж/(моль*К)"},
    {"Label14", {6480, 1920, 3135, 615}, "Постоянная Больцмана                 k = 1.380662*10^(-23) Дж/К "},
    {"Label16", {6480, 2520, 2655, 615}, "Ускорение свободного падения   g = 9.80665 м/с^2"},
    {"Label12", {6480, 3120, 2655, 615}, "Нормальное атмосферное давление P = 101325 Па "},
    {"Label17", {6480, 3840, 3135, 615}, "Радиус первой боровской орбиты a = 5.2917706*10^(-11) м"},
    {"Label1", {6480, 4560, 3015, 615}, "Гравитационная постоянная         G = 6.6720*10^(-11) Н*м^2/кг^2"},
};
// clang-format on

} // namespace

ConstantsWindow::ConstantsWindow(const FormMenu& menu, const std::function<void()>& showHelp)
    : FormWindow(QStringLiteral("Form2"), QStringLiteral("Физические константы"),
                 TwipsSize{9720, 5370}, formBackground) {
    addMenu(menu);

    addLabel({"Label18", {1920, 120, 5535, 375}, "Основные физические константы"},
             headingStyle(14.25));
    addLine({"Line1", {240, 480}, {9240, 480}}, lineColour);
    for (const char* name : {"Line2", "Line3", "Line4", "Line5", "Line6"})
        addLine({name, {120, 0}, {8040, 0}}, Qt::black);

    QPushButton* help = addButton(QString::fromLatin1(helpButton.item), {9240, 120, 375, 375},
                                  QString::fromUtf8(helpButton.caption));
    help->setFont(sheetFont());
    // A screen reader would read the caption as "question mark".
    help->setAccessibleName(QStringLiteral("Помощь"));
    connect(help, &QPushButton::clicked, this, showHelp);

    addPicture(QStringLiteral("Image1"), {3240, 720, 3015, 2775},
               QStringLiteral(":/pictures/blackboard.png"));

    const TextStyle sheet = sheetStyle();
    for (const TextRow& constant : constants)
        addLabel(constant, sheet);
}

} // namespace quenlor
