// A window's first place on screen. A window manager on a busy desktop may report a place other
// than the one asked for while the window is still being framed: the window goes back to its
// place. Once it has settled, it is the user's to move.

#include "forms/FormWindow.h"

#include <QTest>
#include <QWindow>

using namespace quenlor;

namespace {

// Longer than the window needs to be still before its place is checked.
constexpr int settleMilliseconds = 1000;

struct ShownWindow {
    ShownWindow() : form(QStringLiteral("Form9"), QStringLiteral("Окно"), {4000, 3000}, Qt::white) {
        form.show();
    }
    QWindow* handle() const { return form.windowHandle(); }

    FormWindow form;
};

} // namespace

class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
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
