#include "ui/ConversionWindow.h"

#include "core/Angles.h"
#include "core/Conversions.h"
#include "forms/CaptionNames.h"
#include "forms/Fonts.h"
#include "forms/PickList.h"
#include "forms/ResultLabel.h"
#include "forms/Twips.h"
#include "ui/ListComputation.h"

namespace quenlor {
namespace {

const QColor background(224, 224, 224);
const QColor panelTitleColour(0, 64, 0);
const QColor titleWordColour(0, 0, 128);
const QColor lineColour(192, 192, 255);

} // namespace

ConversionWindow::ConversionWindow()
    : FormWindow(QStringLiteral("Form1"), QStringLiteral("Перевод единиц измерения"),
                 QSize(9615, 7830), background) {
    addMenu();
    const PanelTitles titles = addPanelTitles();
    addTitleBlock();
    addLines();
    // The keyboard order is the order the controls are made in: text box, then its list, panel
    // by panel, the angle strip last.
    addLengthPanel(titles.length);
    addMassPanel(titles.mass);
    addSpeedPanel(titles.speed);
    addTemperaturePanel(titles.temperature);
    addAngleStrip(titles.angle, titles.inverse);
}

void ConversionWindow::addMenu() {
    QMenu* menu = addTopMenu(QStringLiteral("Menu"), QStringLiteral("Меню"));
    addMenuItem(menu, QStringLiteral("Const"), QStringLiteral("Физические константы"));
    addMenuItem(menu, QStringLiteral("Selfcheck"), QStringLiteral("Самопроверка"));
    addMenuItem(menu, QStringLiteral("about"), QStringLiteral("О программе"));
}

ConversionWindow::PanelTitles ConversionWindow::addPanelTitles() {
    const QFont font = msSansSerif(9.75, true);
    const auto title = [&](const char* name, const QRect& place, const char* text) {
        return addLabel(name, place, QString::fromUtf8(text), font, panelTitleColour,
                        Qt::AlignHCenter);
    };
    return {
        title("Label1", twipsRect(480, 240, 1695, 255), "Длина"),
        title("Label15", twipsRect(5040, 1560, 1695, 255), "Масса"),
        title("Label18", twipsRect(480, 4200, 1695, 255), "Скорость"),
        title("Label2", twipsRect(5040, 4200, 1695, 375), "Температура"),
        title("Label25", twipsRect(480, 6480, 1815, 495), "Угол в градусах"),
        title("Label14", twipsRect(5040, 6480, 1695, 255), "Радианы"),
    };
}

void ConversionWindow::addTitleBlock() {
    struct Title {
        const char* name;
        QRect place;
        const char* text;
    };
    const QFont wordFont = comicSansMs(18, true);
    for (const Title& word : {
             Title{"Label28", twipsRect(6720, 120, 2055, 495), "ВЕЛМОРА"},
             Title{"Label29", twipsRect(6720, 600, 2055, 615), "по"},
             Title{"Label30", twipsRect(6720, 1080, 2055, 495), "ФИЗИКЕ"},
         })
        addLabel(word.name, word.place, QString::fromUtf8(word.text), wordFont, titleWordColour,
                 Qt::AlignHCenter);

    addPicture(QStringLiteral("Image1"), twipsRect(4920, 120, 1695, 1335),
               QStringLiteral(":/pictures/conversion.svg"));
}

void ConversionWindow::addLines() {
    addLine(QStringLiteral("Line1"), {4200, 3960}, {9600, 3960}, lineColour);
    addLine(QStringLiteral("Line2"), {0, 3960}, {4800, 3960}, lineColour);
    addLine(QStringLiteral("Line3"), {4680, 0}, {4680, 9960}, lineColour);
    addLine(QStringLiteral("Line4"), {0, 6000}, {9600, 6000}, lineColour);
}

QLabel* ConversionWindow::addResultRow(const QString& captionName, const QRect& captionPlace,
                                       const QString& caption, const QString& resultName,
                                       const QRect& resultPlace) {
    return addResultLabel(resultName, resultPlace, addLabel(captionName, captionPlace, caption));
}

void ConversionWindow::addLengthPanel(const QLabel* title) {
    QLineEdit* text = addTextBox(QStringLiteral("Text1"), twipsRect(480, 480, 1695, 375));
    PickList* list = addList(QStringLiteral("List1"), twipsRect(2400, 240, 1815, 1035),
                             {"Метр", "Дюйм", "Калибр", "Аршин", "Косая сажень", "Ярд",
                              "Миля морская", "Кабельтов(США)", "Ри морской(Япония)"});
    const std::array<QLabel*, lengthUnitCount> results{
        addResultRow("Label3", twipsRect(720, 1440, 855, 255), "Метров", "Metr",
                     twipsRect(2040, 1440, 2055, 255)),
        addResultRow("Label4", twipsRect(720, 1680, 855, 255), "Дюймов", "Dy",
                     twipsRect(2040, 1680, 2055, 255)),
        addResultRow("Label5", twipsRect(720, 1920, 855, 255), "Калибр", "Calibr",
                     twipsRect(2040, 1920, 2055, 255)),
        addResultRow("Label6", twipsRect(720, 2160, 855, 255), "Аршин", "Ar",
                     twipsRect(2040, 2160, 2055, 255)),
        addResultRow("Label7", twipsRect(720, 2400, 1095, 375), "Косых саженей", "Kossa",
                     twipsRect(2040, 2400, 2055, 495)),
        addResultRow("Label8", twipsRect(720, 2880, 1095, 255), "Ярдов", "Yard",
                     twipsRect(2040, 2880, 2055, 255)),
        addResultRow("Label9", twipsRect(720, 3120, 1095, 255), "Миль морских", "Mile",
                     twipsRect(2040, 3120, 2055, 255)),
        addResultRow("Label10", twipsRect(720, 3360, 1095, 255), "Кабельтов", "Cabelt",
                     twipsRect(2160, 3360, 2055, 255)),
        addResultRow("Label11", twipsRect(720, 3600, 1095, 255), "Ри морских", "Ry",
                     twipsRect(2040, 3600, 2055, 255)),
    };
    nameAfterCaption(title, {text, list});
    computeOnPick(list, text, results, convertLength);
}

void ConversionWindow::addMassPanel(const QLabel* title) {
    QLineEdit* text = addTextBox(QStringLiteral("Text3"), twipsRect(5040, 1800, 1695, 405));
    PickList* list = addList(QStringLiteral("List3"), twipsRect(6960, 1680, 1695, 645),
                             {"Килограмм", "Грамм", "Лот", "Фунт", "Унция торговая", "Карат"});
    const std::array<QLabel*, massUnitCount> results{
        addResultRow("Kilop", twipsRect(5400, 2400, 975, 255), "Килограмм", "Kilo",
                     twipsRect(6600, 2400, 2055, 255)),
        addResultRow("Label19", twipsRect(5400, 2640, 855, 255), "Грамм", "Gram",
                     twipsRect(6600, 2640, 2055, 255)),
        addResultRow("Label20", twipsRect(5400, 2880, 855, 255), "Лот", "Lot",
                     twipsRect(6600, 2880, 2055, 255)),
        addResultRow("Label21", twipsRect(5400, 3120, 855, 255), "Фунт", "Funt",
                     twipsRect(6600, 3120, 2055, 255)),
        addResultRow("Label17", twipsRect(5400, 3360, 855, 255), "Унция", "Unc",
                     twipsRect(6600, 3360, 2055, 255)),
        addResultRow("Label16", twipsRect(5400, 3600, 855, 255), "Карат", "Karat",
                     twipsRect(6720, 3600, 2055, 255)),
    };
    nameAfterCaption(title, {text, list});
    computeOnPick(list, text, results, convertMass);
}

void ConversionWindow::addSpeedPanel(const QLabel* title) {
    QLineEdit* text = addTextBox(QStringLiteral("Text4"), twipsRect(480, 4440, 1695, 405));
    PickList* list = addList(QStringLiteral("List4"), twipsRect(2400, 4320, 1815, 645),
                             {"Километр/час", "Метр/сек", "Узел"});
    const std::array<QLabel*, speedUnitCount> results{
        addResultRow("Label24", twipsRect(720, 5160, 975, 255), "Км/ч", "km4",
                     twipsRect(2040, 5160, 1935, 255)),
        addResultRow("Label23", twipsRect(720, 5400, 975, 255), "М/с", "ms",
                     twipsRect(2040, 5400, 1935, 255)),
        addResultRow("Label22", twipsRect(720, 5640, 975, 255), "Узлов", "uz",
                     twipsRect(2040, 5640, 1935, 255)),
    };
    nameAfterCaption(title, {text, list});
    computeOnPick(list, text, results, convertSpeed);
}

void ConversionWindow::addTemperaturePanel(const QLabel* title) {
    QLineEdit* text = addTextBox(QStringLiteral("Text2"), twipsRect(5040, 4440, 1695, 375));
    PickList* list = addList(QStringLiteral("List2"), twipsRect(6960, 4440, 1695, 450),
                             {"Цельсий", "Фаренгейт"});
    const std::array<QLabel*, temperatureUnitCount> results{
        addResultRow("Label12", twipsRect(5400, 5160, 1095, 255), "Цельсий", "Cel",
                     twipsRect(6600, 5160, 2055, 255)),
        addResultRow("Label13", twipsRect(5400, 5400, 1095, 255), "Фаренгейт", "Fahr",
                     twipsRect(6600, 5400, 2055, 255)),
    };
    nameAfterCaption(title, {text, list});
    computeOnPick(list, text, results, convertTemperature);
}

void ConversionWindow::addAngleStrip(const QLabel* angleTitle, const QLabel* inverseTitle) {
    QLineEdit* angle = addTextBox(QStringLiteral("Text5"), twipsRect(480, 6720, 1815, 405));
    PickList* functions =
        addList(QStringLiteral("sinco"), twipsRect(2520, 6480, 1815, 645), {"Sin", "Cos", "Tg"});
    const std::array<QLabel*, 1> angleResult{
        addResultRow("Label26", twipsRect(1440, 7320, 1095, 255), "Результат:", "sino",
                     twipsRect(2400, 7320, 1935, 255)),
    };
    nameAfterCaption(angleTitle, {angle, functions});
    computeOnPick(functions, angle, angleResult, computeAngleFunction);

    QLineEdit* value = addTextBox(QStringLiteral("Text6"), twipsRect(5040, 6720, 1695, 405));
    PickList* inverses = addList(QStringLiteral("arco"), twipsRect(6960, 6480, 1695, 645),
                                 {"Arcsin", "Arccos", "Arctg"});
    const std::array<QLabel*, 1> inverseResult{
        addResultRow("Label27", twipsRect(6000, 7320, 975, 255), "Результат:", "arc",
                     twipsRect(6960, 7320, 1695, 255)),
    };
    nameAfterCaption(inverseTitle, {value, inverses});
    computeOnPick(inverses, value, inverseResult, computeInverseAngleFunction);
}

} // namespace quenlor
