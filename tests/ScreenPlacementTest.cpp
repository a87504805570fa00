// A window's first place on screen. A window manager on a busy desktop may report a place other
// than the one asked for while the window is still being framed: the window goes back to its
// place. Once it has settled, it is the user's to move.

#include "forms/ScreenPlacement.h"

#include "forms/FormWindow.h"
#include "tests/helpers/WindowSystemWait.h"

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

    // After a change of screen: a frame wholly on the area stays, one partly off it moves only as
    // far as it must, one larger than the area along a side goes to that side's start.
    void leastMoveOntoTheArea_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("wholly on it") << screen << QRect(100, 100, 650, 570) << QPoint(100, 100);
        QTest::newRow("touching the bottom right corner")
            << screen << QRect(630, 454, 650, 570) << QPoint(630, 454);
        // 1280 - 650 = 630, 1024 - 570 = 454.
        QTest::newRow("past the bottom right corner")
            << screen << QRect(800, 600, 650, 570) << QPoint(630, 454);
        QTest::newRow("past the right edge only")
            << screen << QRect(700, 300, 650, 570) << QPoint(630, 300);
        QTest::newRow("past the top left corner")
            << screen << QRect(-50, -20, 650, 570) << QPoint(0, 0);
        QTest::newRow("area off the corner")
            << QRect(64, 24, 1216, 1000) << QRect(10, 500, 300, 200) << QPoint(64, 500);
        QTest::newRow("wider than the area")
            << screen << QRect(200, 100, 1300, 500) << QPoint(0, 100);
        QTest::newRow("taller than the area")
            << screen << QRect(300, 50, 400, 1100) << QPoint(300, 0);
        QTest::newRow("as large as the area")
            << screen << QRect(10, 10, 1280, 1024) << QPoint(0, 0);
    }
    void leastMoveOntoTheArea() {
        QFETCH(QRect, available);
        QFETCH(QRect, frame);
        QFETCH(QPoint, place);
        QCOMPARE(leastMoveOnto(available, frame), place);
    }

    // A box whose frame the toolkit does not know yet, as while the screen changes: with no
    // frame reported, or margins that make the frame 1 × 1 inside the box, the frame known last
    // (7, 30, 13, 7) stands in. Reported whole, the box's own frame counts.
    void boxKeptOnTheArea_data() {
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QMargins>("reported");
        QTest::addColumn<std::optional<QPoint>>("place");
        const QMargins none;
        const QMargins lastKnown(7, 30, 13, 7);
        // The 1 × 1 frame at the client's top-left corner.
        const QMargins dot(0, 0, -299, -199);
        // Framed 320 x 237 on 640 x 480: (640 - 320) / 2 + 7 = 167, (480 - 237) / 2 + 30 = 151.
        const QPoint centred(167, 151);
        QTest::newRow("whole frame on the area")
            << QRect(100, 100, 300, 200) << lastKnown << std::optional<QPoint>();
        QTest::newRow("whole frame past the right edge")
            << QRect(400, 100, 300, 200) << lastKnown << std::optional(centred);
        QTest::newRow("no frame yet, the last known one past the top")
            << QRect(100, 10, 300, 200) << none << std::optional(centred);
        QTest::newRow("no frame yet, the last known one past the right edge")
            << QRect(330, 100, 300, 200) << none << std::optional(centred);
        QTest::newRow("a frame of 1 x 1, the last known one past the bottom")
            << QRect(100, 275, 300, 200) << dot << std::optional(centred);
        QTest::newRow("no frame yet, the last known one on the area")
            << QRect(100, 100, 300, 200) << none << std::optional<QPoint>();
        // The box's own frame is thinner: it fits where the last known one would not.
        QTest::newRow("a thin frame of its own on the area")
            << QRect(2, 2, 300, 200) << QMargins(1, 1, 1, 1) << std::optional<QPoint>();
    }
    void boxKeptOnTheArea() {
        QFETCH(QRect, client);
        QFETCH(QMargins, reported);
        QFETCH(std::optional<QPoint>, place);
        QCOMPARE(boxPlaceOn(QRect(0, 0, 640, 480), client, reported, QMargins(7, 30, 13, 7)),
                 place);
    }

    void placeReportedWhileSettlingIsCorrected() {
        ShownWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.form, testing::windowSystemWaitMilliseconds));
        const QPoint placed = window.handle()->position();
        // As a window manager's late answer to an earlier request would report it.
        window.handle()->setPosition(placed + QPoint(40, 30));
        QTRY_COMPARE_WITH_TIMEOUT(window.handle()->position(), placed,
                                  testing::windowSystemWaitMilliseconds);
    }

    void userMoveStandsOnceSettled() {
        ShownWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.form, testing::windowSystemWaitMilliseconds));
        QTest::qWait(settleMilliseconds);
        const QPoint moved = window.handle()->position() + QPoint(40, 30);
        window.handle()->setPosition(moved);
        QTest::qWait(settleMilliseconds);
        QCOMPARE(window.handle()->position(), moved);
    }
};

QTEST_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
