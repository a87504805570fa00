// Every control and every line of the five windows in its box, as the windows were drawn up in
// twips, and each line painted one pixel thick. The suite runs at scale 1 and, as
// WindowPlacesTest.scale2, at QT_SCALE_FACTOR=2, where a pixel is two on the screen.
//
// The rows are the design's own figures; their pixels are worked out here, 15 twips to a pixel
// rounded to the nearest, so that a slip in the windows' rows or in their conversion shows.

#include "tests/helpers/WindowTesting.h"

#include <QImage>
#include <algorithm>
#include <vector>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// A control's box in twips: left, top, width, height.
struct Place {
    // The object name the control is looked up by, unique only within its window: Form1 to Form5
    // each have a Label1 of their own.
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

// A line from one point to another, both in twips and both on the line.
struct Line {
    const char* name;
    int fromX;
    int fromY;
    int toX;
    int toY;
    // Made with qRgb, so it is fully opaque and can be compared as it stands with the pixels of
    // the grabbed window.
    QRgb colour;
};

// One window's rows. All three tests draw their data from these tables, so a control or line added
// to a window needs a row here, or noControlOutsideTheTable fails.
struct WindowPlaces {
    const char* form;
    std::vector<Place> controls;
    std::vector<Line> lines;
};

constexpr QRgb lavender = qRgb(192, 192, 255);
constexpr QRgb black = qRgb(0, 0, 0);

// clang-format off
const WindowPlaces form1 = {"Form1", {
    {"Label1", 480, 240, 1695, 255},
    {"Label15", 5040, 1560, 1695, 255},
    {"Label18", 480, 4200, 1695, 255},
    {"Label2", 5040, 4200, 1695, 375},
    {"Label25", 480, 6480, 1815, 495},
    {"Label14", 5040, 6480, 1695, 255},
    {"Label28", 6720, 120, 2055, 495},
    {"Label29", 6720, 600, 2055, 615},
    {"Label30", 6720, 1080, 2055, 495},
    {"Image1", 4920, 120, 1695, 1335},
    {"Text1", 480, 480, 1695, 375},
    {"List1", 2400, 240, 1815, 1035},
    {"Label3", 720, 1440, 855, 255},
    {"Metr", 2040, 1440, 2055, 255},
    {"Label4", 720, 1680, 855, 255},
    {"Dy", 2040, 1680, 2055, 255},
    {"Label5", 720, 1920, 855, 255},
    {"Calibr", 2040, 1920, 2055, 255},
    {"Label6", 720, 2160, 855, 255},
    {"Ar", 2040, 2160, 2055, 255},
    {"Label7", 720, 2400, 1095, 375},
    {"Kossa", 2040, 2400, 2055, 495},
    {"Label8", 720, 2880, 1095, 255},
    {"Yard", 2040, 2880, 2055, 255},
    {"Label9", 720, 3120, 1095, 255},
    {"Mile", 2040, 3120, 2055, 255},
    {"Label10", 720, 3360, 1095, 255},
    {"Cabelt", 2160, 3360, 2055, 255},
    {"Label11", 720, 3600, 1095, 255},
    {"Ry", 2040, 3600, 2055, 255},
    {"Text3", 5040, 1800, 1695, 405},
    {"List3", 6960, 1680, 1695, 645},
    {"Kilop", 5400, 2400, 975, 255},
    {"Kilo", 6600, 2400, 2055, 255},
    {"Label19", 5400, 2640, 855, 255},
    {"Gram", 6600, 2640, 2055, 255},
    {"Label20", 5400, 2880, 855, 255},
    {"Lot", 6600, 2880, 2055, 255},
    {"Label21", 5400, 3120, 855, 255},
    {"Funt", 6600, 3120, 2055, 255},
    {"Label17", 5400, 3360, 855, 255},
    {"Unc", 6600, 3360, 2055, 255},
    {"Label16", 5400, 3600, 855, 255},
    {"Karat", 6720, 3600, 2055, 255},
    {"Text4", 480, 4440, 1695, 405},
    {"List4", 2400, 4320, 1815, 645},
    {"Label24", 720, 5160, 975, 255},
    {"km4", 2040, 5160, 1935, 255},
    {"Label23", 720, 5400, 975, 255},
    {"ms", 2040, 5400, 1935, 255},
    {"Label22", 720, 5640, 975, 255},
    {"uz", 2040, 5640, 1935, 255},
    {"Text2", 5040, 4440, 1695, 375},
    {"List2", 6960, 4440, 1695, 450},
    {"Label12", 5400, 5160, 1095, 255},
    {"Cel", 6600, 5160, 2055, 255},
    {"Label13", 5400, 5400, 1095, 255},
    {"Fahr", 6600, 5400, 2055, 255},
    {"Text5", 480, 6720, 1815, 405},
    {"sinco", 2520, 6480, 1815, 645},
    {"Label26", 1440, 7320, 1095, 255},
    {"sino", 2400, 7320, 1935, 255},
    {"Text6", 5040, 6720, 1695, 405},
    {"arco", 6960, 6480, 1695, 645},
    {"Label27", 6000, 7320, 975, 255},
    {"arc", 6960, 7320, 1695, 255},
}, {
    {"Line1", 4200, 3960, 9600, 3960, lavender},
    {"Line2", 0, 3960, 4800, 3960, lavender},
    {"Line3", 4680, 0, 4680, 9960, lavender},
    {"Line4", 0, 6000, 9600, 6000, lavender},
}};

// Line2 to Line6 share one place, x 8 to 536 on the window's top row of pixels, and one colour. So
// it makes no difference to the painting test which of them lies on top.
const WindowPlaces form2 = {"Form2", {
    {"Label18", 1920, 120, 5535, 375},
    {"Command1", 9240, 120, 375, 375},
    {"Image1", 3240, 720, 3015, 2775},
    {"Label11", 360, 720, 2775, 615},
    {"Label10", 360, 1320, 2655, 615},
    {"Label9", 360, 1920, 3015, 615},
    {"Label8", 360, 2520, 2895, 615},
    {"Label7", 360, 3120, 3015, 615},
    {"Label6", 360, 3720, 3135, 615},
    {"Label5", 360, 4320, 3255, 615},
    {"Label4", 360, 4800, 2655, 615},
    {"Label2", 3360, 3720, 2655, 615},
    {"Label13", 3360, 4440, 2775, 855},
    {"Label3", 6480, 720, 3255, 615},
    {"Label15", 6480, 1320, 3015, 615},
    {"Label14", 6480, 1920, 3135, 615},
    {"Label16", 6480, 2520, 2655, 615},
    {"Label12", 6480, 3120, 2655, 615},
    {"Label17", 6480, 3840, 3135, 615},
    {"Label1", 6480, 4560, 3015, 615},
}, {
    {"Line1", 240, 480, 9240, 480, lavender},
    {"Line2", 120, 0, 8040, 0, black},
    {"Line3", 120, 0, 8040, 0, black},
    {"Line4", 120, 0, 8040, 0, black},
    {"Line5", 120, 0, 8040, 0, black},
    {"Line6", 120, 0, 8040, 0, black},
}};

// With no lines, this window gives rows to the two tests of controls and none to
// linesOnePixelThick.
const WindowPlaces form3 = {"Form3", {
    {"Label1", 480, 120, 2175, 375},
    {"Label2", 240, 600, 3015, 615},
    {"Label3", 240, 1080, 2655, 615},
    {"Label4", 240, 1560, 2775, 735},
}, {}};

// Command2 and Command3 have the same box. Boxes are therefore compared control by control through
// the name, never by what is found at a point.
const WindowPlaces form4 = {"Form4", {
    {"Label14", 0, 0, 2895, 375},
    {"Label1", 0, 480, 2775, 495},
    {"Image1", 120, 840, 2535, 1575},
    {"Command1", 600, 2520, 1575, 495},
    {"Command2", 5160, 2520, 1575, 495},
    {"Command3", 5160, 2520, 1575, 495},
    {"Label2", 3120, 480, 1455, 375},
    {"Label13", 3120, 840, 1455, 375},
    {"Label3", 3120, 1200, 1455, 375},
    {"Label12", 3120, 1560, 1455, 375},
    {"Label11", 3120, 1920, 1455, 375},
    {"Label10", 3120, 2280, 1455, 375},
    {"Label5", 3120, 2640, 1455, 375},
    {"Label9", 4800, 480, 1455, 375},
    {"Label8", 4800, 840, 2535, 375},
    {"Label7", 4800, 1200, 1455, 375},
    {"Label4", 4800, 1560, 2655, 495},
    {"Label6", 4800, 1920, 1455, 375},
}, {}};

const WindowPlaces form5 = {"Form5", {
    {"Label3", 1080, 120, 1575, 255},
    {"Label2", 240, 480, 3375, 1695},
    {"Label1", 1320, 2040, 1335, 375},
}, {}};
// clang-format on

const WindowPlaces* const everyWindow[] = {&form1, &form2, &form3, &form4, &form5};

// The divisor is a double so that qRound sees the fraction: 255 twips give 17 pixels, and 263
// would give 18 (17.53), where integer division would cut it to 17.
int pixels(int twips) {
    return qRound(twips / 15.0);
}

// Width and height are rounded by themselves, not taken from a rounded right or bottom edge.
// Label1 of Form1 becomes 32, 16 with a size of 113 by 17.
QRect pixelBox(const Place& place) {
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

QRect pixelBox(const Line& line) {
    // A QRect made from two points holds both of them, so a level line comes out one pixel high:
    // Line1 of Form1 runs from 280,264 to 640,264 and is 361 by 1. Every row runs rightwards or
    // downwards; normalized() matters only for one drawn the other way.
    return QRect(QPoint(pixels(line.fromX), pixels(line.fromY)),
                 QPoint(pixels(line.toX), pixels(line.toY)))
        .normalized();
}

// Lines cross and overlap one another; any other control hides them.
bool isLine(const QWidget* control) {
    // Null, which topmostAt gives where no control lies, counts as no line, so the painting test
    // passes over such a point.
    return control && control->objectName().startsWith(QLatin1String("Line"));
}

// The control drawn on top at a point of a widget, found by the controls' boxes, the deepest
// one; QWidget::childAt misses children one pixel wide on some versions of Qt.
const QWidget* topmostAt(const QWidget* widget, QPoint at) {
    const QObjectList& children = widget->children();
    // Qt keeps child widgets in stacking order with the topmost last, so the walk goes backwards
    // and the first hit is the one in sight.
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        const auto* control = qobject_cast<const QWidget*>(*child);
        // A child that is a window of its own has its geometry in screen coordinates and is not
        // painted within this widget, so it must not count as a cover; nor must a hidden one.
        if (control && !control->isWindow() && control->isVisible() &&
            control->geometry().contains(at)) {
            // The point is in the widget's coordinates, and taking off the child's position turns
            // it into the child's own for the next level down. When nothing deeper holds it, the
            // child itself is the answer.
            const QWidget* deeper = topmostAt(control, at - control->pos());
            return deeper ? deeper : control;
        }
    }
    return nullptr;
}

// The scale the suite runs at.
int scale() {
    // Only whole factors work here: one such as 1.5 does not read as an integer and gives 0, which
    // the comparison in initTestCase then refuses.
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR")
               : 1;
}

// A control's box in pixels of the screen.
QRect deviceBox(const QWidget* control) {
    // The position is relative to the parent, as in geometry(). At a ratio of 2, a box at 32,16 of
    // 113 by 17 becomes 64,32 of 226 by 34.
    const qreal ratio = control->devicePixelRatioF();
    return {qRound(control->x() * ratio), qRound(control->y() * ratio),
            qRound(control->width() * ratio), qRound(control->height() * ratio)};
}

} // namespace

// One Navigator serves the whole run: initTestCase shows its windows once, and the tests after
// that only read them, so they do not depend on one another's order. Each test takes its rows from
// the _data function of the same name.
class WindowPlacesTest : public QObject {
    Q_OBJECT

    Navigator navigator_;

    // The widget that directly holds a window's controls; every box in the tables is relative to
    // its top left corner.
    QWidget* client(const QString& form) { return navigator_.window(formNamed(form))->client(); }

private slots:
    // Qt Test runs this before the other tests. They need the windows on screen, since topmostAt
    // passes over controls that are not visible.
    void initTestCase() {
        showEveryWindow(navigator_);
        for (Form form : everyForm) {
            // Makes sure the factor read from the environment is the one the windows really have;
            // the later sums in screen pixels all rest on scale().
            QCOMPARE(navigator_.window(form)->devicePixelRatio(), qreal(scale()));
        }
    }

    void controlsInTheirBoxes_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        for (const WindowPlaces* window : everyWindow) {
            for (const Place& place : window->controls) {
                QTest::addRow("%s/%s", window->form, place.name)
                    << window->form << place.name << pixelBox(place);
            }
            // Lines are widgets too and are checked like any control, with the box that is one
            // pixel thick.
            for (const Line& line : window->lines) {
                QTest::addRow("%s/%s", window->form, line.name)
                    << window->form << line.name << pixelBox(line);
            }
        }
    }
    void controlsInTheirBoxes() {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QRect, box);
        const QWidget* area = client(form);
        // The qualified name is needed: the variable being declared is already in scope here and
        // would hide the function template of the same name.
        const auto* control = testing::control<QWidget>(area, name);
        // The lookup searches at any depth, while geometry() is relative to the parent, so the
        // boxes can be compared only for direct children of the client area.
        QCOMPARE(control->parentWidget(), area);
        // Some boxes reach past the window's edge; they keep their size all the same.
        QCOMPARE(control->geometry(), box);
        // Corner and size are scaled apart, so at scale 2 a line one pixel thick must take up two
        // on the screen.
        QCOMPARE(deviceBox(control), QRect(box.topLeft() * scale(), box.size() * scale()));
    }

    // No control beyond those of the table, so that every one of them is checked above.
    void noControlOutsideTheTable_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("names");
        for (const WindowPlaces* window : everyWindow) {
            QStringList names;
            for (const Place& place : window->controls) {
                names << place.name;
            }
            for (const Line& line : window->lines) {
                names << line.name;
            }
            QTest::newRow(window->form) << window->form << names;
        }
    }
    void noControlOutsideTheTable() {
        QFETCH(QString, form);
        QFETCH(QStringList, names);
        QStringList found;
        // Direct children only: the inner widgets of a list, such as its viewport, are not
        // controls of the window.
        for (const QWidget* control :
             client(form)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            found << control->objectName();
        }
        // Children come in stacking order, not in that of the table, so both lists are sorted.
        // Repeats are kept: a second control of the same name, or one without a name, makes the
        // lists differ.
        names.sort();
        found.sort();
        QCOMPARE(found, names);
    }

    void linesOnePixelThick_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QList<QRect>>("otherLines");
        for (const WindowPlaces* window : everyWindow) {
            for (const Line& line : window->lines) {
                QList<QRect> others;
                for (const Line& other : window->lines) {
                    // Told apart by address, not by coordinates, because several lines of Form2
                    // have equal ones.
                    if (&other != &line) {
                        others << pixelBox(other);
                    }
                }
                QTest::addRow("%s/%s", window->form, line.name)
                    << window->form << line.name << pixelBox(line) << QColor(line.colour) << others;
            }
        }
    }
    // As painted: each of the line's pixels, where no other control covers it, is the line's
    // colour in all its screen pixels, and the screen pixels on either side across it are not,
    // unless another line runs there.
    void linesOnePixelThick() {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QColor, colour);
        QFETCH(QList<QRect>, otherLines);
        // Takes a point in the window's pixels, not the screen's, since the boxes of the other
        // lines are not scaled.
        const auto onOtherLine = [&otherLines](QPoint at) {
            return std::any_of(otherLines.begin(), otherLines.end(),
                               [at](const QRect& line) { return line.contains(at); });
        };
        QWidget* area = client(form);
        const QImage image = area->grab().toImage();
        const int s = scale();
        // The grab is in screen pixels. Unless its size is exactly the scaled one, multiplying a
        // point by s would not lead to the right pixel.
        QCOMPARE(image.size(), area->size() * s);
        // A level line is one pixel high. Line3 of Form1, 1 by 665 at x 312, is upright instead,
        // so step goes down it and side points to the right.
        const bool across = box.height() == 1;
        const QPoint step = across ? QPoint(1, 0) : QPoint(0, 1);
        const QPoint side = across ? QPoint(0, 1) : QPoint(1, 0);
        const QRect inWindow = box & area->rect();
        // Counts the pixels really looked at, so that the test cannot pass on a line that is
        // hidden or wholly outside the window: the check at the end asks for more than half, 265
        // of 529 for instance, and 0 of 0 fails too.
        int checked = 0;
        for (QPoint at = inWindow.topLeft(); inWindow.contains(at); at += step) {
            if (!isLine(topmostAt(area, at))) {
                continue;
            }
            ++checked;
            // The first screen pixel of the block of s by s that one window pixel fills. For Line3
            // of Form1 at 312,10 and scale 2 it is 624,20; the block spans x 624 to 625, and the
            // neighbours tested are at x 623 and 626.
            const QPoint device = at * s;
            for (int along = 0; along < s; ++along) {
                for (int depth = 0; depth < s; ++depth) {
                    QCOMPARE(image.pixelColor(device + step * along + side * depth), colour);
                }
                for (const QPoint beside : {device - side, device + side * s}) {
                    const QPoint pixel = beside + step * along;
                    // A line on the window's edge, such as those at the top of Form2, has no
                    // neighbour on one side. Where lines cross, the neighbour is rightly in the
                    // line's colour: next to Line1 of Form1 at 312,264 lies 312,263, which belongs
                    // to Line3.
                    if (image.rect().contains(pixel) &&
                        !onOtherLine(QPoint(pixel.x() / s, pixel.y() / s))) {
                        QVERIFY2(image.pixelColor(pixel) != colour,
                                 qPrintable(QStringLiteral("at %1,%2 on the screen")
                                                .arg(pixel.x())
                                                .arg(pixel.y())));
                    }
                }
            }
        }
        // Most of the line is in sight.
        QVERIFY2(checked > inWindow.width() * inWindow.height() / 2,
                 qPrintable(QString::number(checked)));
    }
};

// Supplies a main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(WindowPlacesTest)
#include "WindowPlacesTest.moc"
