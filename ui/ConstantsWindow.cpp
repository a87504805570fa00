/*
 * Lays out a sheet of physical constants from tables of rows in twips. The constructor hands the
 * rows to FormWindow's add methods: first the heading and lines, then the help button and the
 * picture, and last the constants, which stand in three columns starting at 360, 3360 and 6480.
 * The figures are plain text inside the labels and take no part in a calculation here. What the
 * help button does is left to the function the caller passes in.
 */
#include "ui/ConstantsWindow.h"

#include "forms/FormStyle.h"
#include "ui/WindowCommands.h"

#include <QPushButton>

namespace quenlor {
namespace {

// The runs of blanks stood in for tab stops on the original sheet; they are kept as written.
// clang-format off
constexpr LabelRow constants[] = {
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

constexpr FormRow form = {"Form2", "Физические константы", {9720, 5370}, formBackground};

constexpr LabelRow heading = {"Label18", {1920, 120, 5535, 375}, "Основные физические константы"};

// A level rule from x 240 to 9240, where the help button begins; at y 480 it crosses the last 15
// twips of the heading's box, which ends at 120 + 375 = 495.
constexpr LineRow headingRule = {"Line1", {240, 480}, {9240, 480}};

// Five black lines lying on one another along the top edge, as on the original sheet.
// clang-format off
constexpr LineRow topEdgeLines[] = {
    {"Line2", {120, 0}, {8040, 0}},
    {"Line3", {120, 0}, {8040, 0}},
    {"Line4", {120, 0}, {8040, 0}},
    {"Line5", {120, 0}, {8040, 0}},
    {"Line6", {120, 0}, {8040, 0}},
};
// clang-format on

constexpr ButtonRow helpButtonRow = {helpCommand.name, {9240, 120, 375, 375}, helpCommand.caption};
// A screen reader would read the caption as "question mark".
constexpr const char* helpButtonSpokenName = "Помощь";

constexpr PictureRow blackboard = {"Image1", {3240, 720, 3015, 2775}, ":/pictures/blackboard.png"};

} // namespace

ConstantsWindow::ConstantsWindow(const std::function<void()>& showHelp) : FormWindow(form) {
    addLabel(heading, headingStyle(14.25));
    addLine(headingRule, lineColour);
    for (const LineRow& line : topEdgeLines) {
        addLine(line, Qt::black);
    }

    QPushButton* help = addButton(helpButtonRow);
    help->setFont(sheetFont());
    help->setAccessibleName(QString::fromUtf8(helpButtonSpokenName));
    // connect keeps its own copy of showHelp, so the caller's may go after the constructor;
    // whatever it refers to must last as long as the window. The signal's checked flag is dropped,
    // as showHelp takes no argument.
    connect(help, &QPushButton::clicked, this, showHelp);

    // Some label boxes reach over the picture: Label9's ends at 360 + 3015 = 3375, past the
    // picture's left edge at 3240. The labels are made later and so lie above it.
    addPicture(blackboard);

    const TextStyle sheet = sheetStyle();
    for (const LabelRow& constant : constants) {
        addLabel(constant, sheet);
    }
}

} // namespace quenlor
