// Every frame line of every window drawn at the scale the test runs at (1.25 and 1.5 besides 1),
// read from the window's own rendering: each list and text box shows its frame's four sides, a
// line darker than the ground inside and outside it, within its outermost two device pixels. The
// windows' lists happen to end on whole device pixels at these scales, where the style's own
// stroke shows; a list is also drawn with its edges at every fraction of a device pixel.

#include "forms/FormPalette.h"
#include "forms/FormStyle.h"
#include "forms/PickList.h"
#include "tests/helpers/WindowTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QtMath>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// The frames are grey (173) on light grey (224) grounds, around white.
bool isFrameGrey(QRgb pixel) {
    return qGray(pixel) < 200;
}

// Whether one of the device rows (or columns) from `first` to `last` is a whole line of frame
// grey between `start` and `end`, the corners aside.
bool sideDrawn(const QImage& image, bool horizontal, int first, int last, int start, int end) {
    for (int line = first; line <= last; ++line) {
        bool whole = true;
        for (int along = start + 3; along <= end - 3 && whole; ++along) {
            const QPoint at = horizontal ? QPoint(along, line) : QPoint(line, along);
            whole = image.rect().contains(at) && isFrameGrey(image.pixel(at));
        }
        if (whole) {
            return true;
        }
    }
    return false;
}

// The sides of a control whose frame line is not drawn in the rendering, looked for within a
// device pixel of where the control's edges fall at the scale.
QStringList undrawnSides(const QImage& image, const QWidget* control, qreal scale) {
    const QRect logical(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    const auto device = [scale](int at) { return at * scale; };
    const int left = qFloor(device(logical.left()));
    const int top = qFloor(device(logical.top()));
    const int right = qCeil(device(logical.right() + 1)) - 1;
    const int bottom = qCeil(device(logical.bottom() + 1)) - 1;
    QStringList undrawn;
    if (!sideDrawn(image, true, top, top + 1, left, right)) {
        undrawn << "top";
    }
    if (!sideDrawn(image, true, bottom - 1, bottom, left, right)) {
        undrawn << "bottom";
    }
    if (!sideDrawn(image, false, left, left + 1, top, bottom)) {
        undrawn << "left";
    }
    if (!sideDrawn(image, false, right - 1, right, top, bottom)) {
        undrawn << "right";
    }
    return undrawn;
}

} // namespace

class FrameLinesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Navigator> navigator_;

private slots:
    void initTestCase() {
        navigator_ = std::make_unique<Navigator>();
        showEveryWindow(*navigator_);
    }
    void cleanupTestCase() { navigator_.reset(); }

    void everyFrameDrawn_data() {
        QTest::addColumn<Form>("form");
        for (Form form : everyForm) {
            QTest::newRow(qPrintable(formName(form))) << form;
        }
    }
    void everyFrameDrawn() {
        QFETCH(Form, form);
        FormWindow* window = navigator_->window(form);
        const QPixmap grabbed = window->grab();
        const qreal scale = grabbed.devicePixelRatio();
        const QImage image = grabbed.toImage();
        QStringList undrawn;
        QList<QWidget*> framed;
        for (QListWidget* list : window->findChildren<QListWidget*>()) {
            framed << list;
        }
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            framed << box;
        }
        for (QWidget* control : framed) {
            const QStringList sides = undrawnSides(image, control, scale);
            if (!sides.isEmpty()) {
                undrawn << control->objectName() + ": " + sides.join(", ");
            }
        }
        QVERIFY2(undrawn.isEmpty(), qPrintable(QStringLiteral("at scale %1, %2")
                                                   .arg(scale)
                                                   .arg(undrawn.join(QStringLiteral("; ")))));
    }

    // Edges at each fraction of a device pixel that a scale of 1.25 or 1.5 gives: the place and
    // the size moved by zero to three pixels.
    void listFrameDrawnAtEveryFraction_data() {
        QTest::addColumn<QRect>("place");
        for (int shift = 0; shift < 4; ++shift) {
            for (int grow = 0; grow < 4; ++grow) {
                QTest::addRow("shifted %d, %d wider and higher", shift, grow)
                    << QRect(10 + shift, 10 + shift, 113 + grow, 43 + grow);
            }
        }
    }
    void listFrameDrawnAtEveryFraction() {
        QFETCH(QRect, place);
        QWidget ground;
        ground.setPalette(formPalette());
        QPalette palette = ground.palette();
        palette.setColor(QPalette::Window, formBackground);
        ground.setPalette(palette);
        ground.setAutoFillBackground(true);
        ground.resize(160, 80);
        auto* list = new PickList(&ground);
        list->setGeometry(place);
        list->addItems({QStringLiteral("Метр"), QStringLiteral("Дюйм")});
        const QPixmap grabbed = ground.grab();
        const QStringList sides = undrawnSides(grabbed.toImage(), list, grabbed.devicePixelRatio());
        QVERIFY2(sides.isEmpty(), qPrintable(sides.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(FrameLinesTest)
#include "FrameLinesTest.moc"
