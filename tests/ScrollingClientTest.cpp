// A window's client area scrolls only when the room the screen gives is smaller than the window
// across or down: given exactly the window's size, menu bar included, it stays the window's
// central widget, with no scroll bar.

#include "forms/ScrollingClient.h"

#include "tests/helpers/WindowSystemWait.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QTest>

using namespace quenlor;

namespace {

constexpr QSize clientSize(300, 200);

// A window laid out as the forms are: a fixed client area below a menu bar, at a fixed size.
struct Window {
    Window() : client(new QWidget) {
        window.menuBar()->addMenu(QStringLiteral("Меню"));
        client->setFixedSize(clientSize);
        window.setCentralWidget(client);
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
        scrolling = new ScrollingClient(&window, client);
    }
    // The window's own size: the client area and the menu bar above it.
    QSize whole() const { return clientSize + QSize(0, window.menuBar()->sizeHint().height()); }
    bool scrolls() const { return qobject_cast<QScrollArea*>(window.centralWidget()) != nullptr; }

    QMainWindow window;
    QWidget* client;
    ScrollingClient* scrolling;
};

} // namespace

class ScrollingClientTest : public QObject {
    Q_OBJECT

private slots:
    void scrollsOnlyWhenShort_data() {
        QTest::addColumn<QSize>("lessRoom"); // taken from the window's own size
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("more room") << QSize(-50, -50) << false;
        QTest::newRow("exactly the window's size") << QSize(0, 0) << false;
        QTest::newRow("exactly as tall, wider") << QSize(-1, 0) << false;
        QTest::newRow("exactly as wide, taller") << QSize(0, -1) << false;
        QTest::newRow("a pixel short down") << QSize(0, 1) << true;
        QTest::newRow("a pixel short across") << QSize(1, 0) << true;
        QTest::newRow("short both ways") << QSize(100, 100) << true;
    }
    void scrollsOnlyWhenShort() {
        QFETCH(QSize, lessRoom);
        QFETCH(bool, scrolls);
        Window form;
        form.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.window, testing::windowSystemWaitMilliseconds));
        const QSize room = form.whole() - lessRoom;

        form.scrolling->fitInto(room);
        QCOMPARE(form.scrolls(), scrolls);
        QCOMPARE(form.window.centralWidget() == form.client, !scrolls);
        QVERIFY(form.window.width() <= room.width());
        QVERIFY(form.window.height() <= room.height());

        // Taken back to exactly its size after scrolling, it stops.
        form.scrolling->fitInto(form.whole() - QSize(100, 100));
        QVERIFY(form.scrolls());
        form.scrolling->fitInto(form.whole());
        QVERIFY(!form.scrolls());
        QCOMPARE(form.window.centralWidget(), form.client);
        QCOMPARE(form.window.size(), form.whole());
    }
};

QTEST_MAIN(ScrollingClientTest)
#include "ScrollingClientTest.moc"
