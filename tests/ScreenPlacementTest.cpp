// A window's first place on screen. A window manager on a busy desktop may report a place other
// than the one asked for while the window is still being framed: the window goes back to its
// place. Once it has settled, it is the user's to move.

#include "forms/ScreenPlacement.h"

#include "forms/FormWindow.h"

#include <QTest>
#include <QWindow>

using namespace quenlor;

namespace {

// Longer than the window needs to be still before its place is checked.
constexpr int settleMilliseconds = 1000;

struct ShownWindow {
    ShownWindow() : form({"Form9", "Окно", {4000, 3000}, Qt::white}) { form.show(); }
    QWindow* handle() const { return form.windowHandle(); }

    FormWindow form;
};

} // namespace

class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
    // The frame is centred, not the client area: with a title bar much taller than the frame's
    // bottom edge and unequal sides, centring the client alone would be 3 pixels off across and
    // 11 down. Worked out by hand from the framed size.
    void framedWindowCentred_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("place");
        const QMargins wide(7, 30, 13, 7); // left, top, right, bottom
        // Framed 420 x 337: (1280 - 420) / 2 = 430, (1024 - 337) / 2 = 343.
        QTest::newRow("wide frame")
            << QRect(0, 0, 1280, 1024) << QSize(400, 300) << wide << QPoint(437, 373);
        // A panel takes the screen's left and top: 64 + 398, 24 + 331.
        QTest::newRow("wide frame, area off the corner")
            << QRect(64, 24, 1216, 1000) << QSize(400, 300) << wide << QPoint(469, 385);
        QTest::newRow("no frame") << QRect(0, 0, 1280, 1024) << QSize(400, 300) << QMargins()
                                  << QPoint(440, 362);
        // Framed 620 x 537 on 640 x 480: centred across, the frame's top on the area's top.
        QTest::newRow("taller than the area")
            << QRect(0, 0, 640, 480) << QSize(600, 500) << wide << QPoint(17, 30);
        QTest::newRow("larger than the area")
            << QRect(0, 0, 640, 480) << QSize(700, 500) << wide << QPoint(7, 30);
    }
    void framedWindowCentred() {
        QFETCH(QRect, available);
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, place);
        QCOMPARE(clientPlace(available, client, frame), place);
    }

    void placeReportedWhileSettlingIsCorrected() {
        ShownWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.form));
        const QPoint placed = window.handle()->position();
        // As a window manager's late answer to an earlier request would report it.
        window.handle()->setPosition(placed + QPoint(40, 30));
        QTRY_COMPARE(window.handle()->position(), placed);
    }

    void userMoveStandsOnceSettled() {
        ShownWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.form));
        QTest::qWait(settleMilliseconds);
        const QPoint moved = window.handle()->position() + QPoint(40, 30);
        window.handle()->setPosition(moved);
        QTest::qWait(settleMilliseconds);
        QCOMPARE(window.handle()->position(), moved);
    }
};

QTEST_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
