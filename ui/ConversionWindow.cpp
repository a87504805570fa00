/*
 * Describes the conversion window as tables of rows and builds the controls from them. The
 * constructor first adds the heading words, the picture and the dividing lines, then passes each
 * Panel to addPanel. That makes the panel's controls and hands the text box, list, result labels
 * and core computation to a ResultPanel. Changing a position or text means editing a row; changing
 * the order of rows or panels also changes behaviour.
 */
#include "ui/ConversionWindow.h"

#include "core/Angles.h"
#include "core/Conversions.h"
#include "forms/CaptionNames.h"
#include "forms/FormStyle.h"
#include "forms/PickList.h"
#include "forms/ResultLabel.h"
#include "forms/ResultPanel.h"
#include "forms/ShownWithFocus.h"

#include <QLineEdit>
#include <vector>

namespace quenlor {
namespace {

// A caption and the result label on its row.
struct CaptionedResult {
    // Added to the window before the result label, which receives the finished caption label as an
    // argument.
    LabelRow caption;
    ResultLabelRow result;
};

// One panel: its title, its text box, its list with the entries, the result rows and what its
// list computes. The angle strip is two panels, one per list.
struct Panel {
    LabelRow title;
    TextBoxRow textBox;
    ListRow list;
    // Their order is the order in which the labels reach ResultPanel.
    std::vector<CaptionedResult> results;
    PanelComputation compute;
};

// In the keyboard order: text box, then its list, panel by panel, the angle strip last.
// clang-format off
std::vector<Panel> panels() {
    // Rectangles are left, top, width and height in twips. A caption and its result share the same
    // top: "Label3" and "Metr" both have 1440, and the next row starts 240 lower, at 1680. The
    // order of list entries matters as much as their wording, since the core operations are called
    // with a row number: in "List1", row 0 is the metre and row 8 the last entry. The object
    // names, and the order of panels and results, are repeated in
    // tests/support/ConversionPanels.cpp, so the two tables must change together.
    return {
        {{"Label1", {480, 240, 1695, 255}, "Длина"},
         {"Text1", {480, 480, 1695, 375}},
         {"List1", {2400, 240, 1815, 1035},
          {"Метр", "Дюйм", "Калибр", "Аршин", "Косая сажень", "Ярд", "Миля морская",
           "Кабельтов(США)", "Ри морской(Япония)"}},
         {{{"Label3", {720, 1440, 855, 255}, "Метров"}, {"Metr", {2040, 1440, 2055, 255}}},
          {{"Label4", {720, 1680, 855, 255}, "Дюймов"}, {"Dy", {2040, 1680, 2055, 255}}},
          {{"Label5", {720, 1920, 855, 255}, "Калибр"}, {"Calibr", {2040, 1920, 2055, 255}}},
          {{"Label6", {720, 2160, 855, 255}, "Аршин"}, {"Ar", {2040, 2160, 2055, 255}}},
          {{"Label7", {720, 2400, 1095, 375}, "Косых саженей"}, {"Kossa", {2040, 2400, 2055, 495}}},
          {{"Label8", {720, 2880, 1095, 255}, "Ярдов"}, {"Yard", {2040, 2880, 2055, 255}}},
          {{"Label9", {720, 3120, 1095, 255}, "Миль морских"}, {"Mile", {2040, 3120, 2055, 255}}},
          {{"Label10", {720, 3360, 1095, 255}, "Кабельтов"}, {"Cabelt", {2160, 3360, 2055, 255}}},
          {{"Label11", {720, 3600, 1095, 255}, "Ри морских"}, {"Ry", {2040, 3600, 2055, 255}}}},
         resultsOf<convertLength>},
        {{"Label15", {5040, 1560, 1695, 255}, "Масса"},
         {"Text3", {5040, 1800, 1695, 405}},
         {"List3", {6960, 1680, 1695, 645},
          {"Килограмм", "Грамм", "Лот", "Фунт", "Унция торговая", "Карат"}},
         {{{"Kilop", {5400, 2400, 975, 255}, "Килограмм"}, {"Kilo", {6600, 2400, 2055, 255}}},
          {{"Label19", {5400, 2640, 855, 255}, "Грамм"}, {"Gram", {6600, 2640, 2055, 255}}},
          {{"Label20", {5400, 2880, 855, 255}, "Лот"}, {"Lot", {6600, 2880, 2055, 255}}},
          {{"Label21", {5400, 3120, 855, 255}, "Фунт"}, {"Funt", {6600, 3120, 2055, 255}}},
          {{"Label17", {5400, 3360, 855, 255}, "Унция"}, {"Unc", {6600, 3360, 2055, 255}}},
          {{"Label16", {5400, 3600, 855, 255}, "Карат"}, {"Karat", {6720, 3600, 2055, 255}}}},
         resultsOf<convertMass>},
        {{"Label18", {480, 4200, 1695, 255}, "Скорость"},
         {"Text4", {480, 4440, 1695, 405}},
         {"List4", {2400, 4320, 1815, 645},
          {"Километр/час", "Метр/сек", "Узел"}},
         {{{"Label24", {720, 5160, 975, 255}, "Км/ч"}, {"km4", {2040, 5160, 1935, 255}}},
          {{"Label23", {720, 5400, 975, 255}, "М/с"}, {"ms", {2040, 5400, 1935, 255}}},
          {{"Label22", {720, 5640, 975, 255}, "Узлов"}, {"uz", {2040, 5640, 1935, 255}}}},
         resultsOf<convertSpeed>},
        {{"Label2", {5040, 4200, 1695, 375}, "Температура"},
         {"Text2", {5040, 4440, 1695, 375}},
         {"List2", {6960, 4440, 1695, 450},
          {"Цельсий", "Фаренгейт"}},
         {{{"Label12", {5400, 5160, 1095, 255}, "Цельсий"}, {"Cel", {6600, 5160, 2055, 255}}},
          {{"Label13", {5400, 5400, 1095, 255}, "Фаренгейт"}, {"Fahr", {6600, 5400, 2055, 255}}}},
         resultsOf<convertTemperature>},
        {{"Label25", {480, 6480, 1815, 495}, "Угол в градусах"},
         {"Text5", {480, 6720, 1815, 405}},
         {"sinco", {2520, 6480, 1815, 645},
          {"Sin", "Cos", "Tg"}},
         {{{"Label26", {1440, 7320, 1095, 255}, "Результат:"}, {"sino", {2400, 7320, 1935, 255}}}},
         resultsOf<computeAngleFunction>},
        {{"Label14", {5040, 6480, 1695, 255}, "Радианы"},
         {"Text6", {5040, 6720, 1695, 405}},
         {"arco", {6960, 6480, 1695, 645},
          {"Arcsin", "Arccos", "Arctg"}},
         {{{"Label27", {6000, 7320, 975, 255}, "Результат:"}, {"arc", {6960, 7320, 1695, 255}}}},
         resultsOf<computeInverseAngleFunction>},
    };
}
// clang-format on

constexpr LabelRow titleWords[] = {
    {"Label28", {6720, 120, 2055, 495}, "ВЕЛМОРА"},
    {"Label29", {6720, 600, 2055, 615}, "по"},
    {"Label30", {6720, 1080, 2055, 495}, "ФИЗИКЕ"},
};

// Each row gives two end points. Line1 and Line2 overlap between 4200 and 4800 and so form one
// horizontal rule at 3960. Line3 is the vertical rule between the left and right panels; it ends
// at 9960, below the form's height of 7830. Line4 sets off the angle strip, whose controls start
// at 6480.
constexpr LineRow lines[] = {
    {"Line1", {4200, 3960}, {9600, 3960}},
    {"Line2", {0, 3960}, {4800, 3960}},
    {"Line3", {4680, 0}, {4680, 9960}},
    {"Line4", {0, 6000}, {9600, 6000}},
};

// The path starts with ":/", so the picture is read from the resources built into the program, not
// from disk.
constexpr PictureRow picture = {"Image1", {4920, 120, 1695, 1335}, ":/pictures/conversion.png"};

// The client area in twips, 1440 to the inch: at 96 dots per inch, 9615 by 7830 is 641 by 522
// pixels. The window tests list the same size.
constexpr FormRow form = {"Form1", "Перевод единиц измерения", {9615, 7830}, formBackground};

// The text box is made before the list, which puts it first in the keyboard order. The title label
// is then tied to both controls.
void addPanel(FormWindow& window, const Panel& panel, const NumberLocale& locale) {
    const QLabel* title = window.addLabel(panel.title, panelTitleStyle());
    QLineEdit* textBox = window.addTextBox(panel.textBox);
    PickList* list = window.addList(panel.list);
    std::vector<ResultLabel*> results;
    for (const CaptionedResult& row : panel.results) {
        results.push_back(window.addResultLabel(row.result, window.addLabel(row.caption)));
    }
    nameAfterCaption(title, {textBox, list});
    showWithFocus(textBox, {title});
    showWithFocus(list, {title});
    // The label vector is moved into the ResultPanel, so results must not be used after this line.
    new ResultPanel(textBox, list, std::move(results), panel.compute, locale);
}

} // namespace

// The rows in panels() are a temporary that lives until the loop over it ends. Nothing may keep a
// reference or pointer into a Panel beyond that.
ConversionWindow::ConversionWindow(const NumberLocale& locale) : FormWindow(form) {
    const TextStyle wordStyle = headingStyle(18);
    for (const LabelRow& word : titleWords) {
        addLabel(word, wordStyle);
    }
    addPicture(picture);
    for (const LineRow& line : lines) {
        addLine(line, lineColour);
    }
    // The keyboard order is the order the controls are made in.
    for (const Panel& panel : panels()) {
        addPanel(*this, panel, locale);
    }
}

} // namespace quenlor
