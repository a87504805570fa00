// The program ends when no window is left on screen; windows that a menu move only hid do not
// keep it running.

#include "tests/support/WindowTesting.h"

#include <QApplication>
#include <QTimer>

using namespace quenlor;
using namespace quenlor::testing;

class QuitTest : public QObject {
    Q_OBJECT

private slots:
    void endsWhenNoWindowIsLeftOnScreen_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("closed"); // in this order; the last one ends the program
        QTest::newRow("start window alone") << QStringList{} << QStringList{"Form1"};
        QTest::newRow("hidden start window") << QStringList{"Form1/Const"} << QStringList{"Form2"};
        QTest::newRow("two hidden windows")
            << QStringList{"Form1/Const", "Form2/Selfcheck"} << QStringList{"Form4"};
        QTest::newRow("about outlives the start window")
            << QStringList{"Form1/about"} << QStringList{"Form1", "Form5"};
        QTest::newRow("help outlives the sheet")
            << QStringList{"Form1/Const", "Form2/Command1"} << QStringList{"Form2", "Form3"};
    }
    void endsWhenNoWindowIsLeftOnScreen() {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, closed);
        Navigator navigator;
        startThenRun(navigator, commands);

        bool lastCloseReached = false;
        const QString last = closed.takeLast();
        // The timers belong to this row: none of them fires into the next one's loop.
        const QObject row;
        QTimer::singleShot(0, &row, [&] {
            for (const QString& name : closed) {
                navigator.window(formNamed(name))->close();
            }
            // Runs only if the closes before did not end the event loop.
            QTimer::singleShot(0, &row, [&] {
                lastCloseReached = true;
                navigator.window(formNamed(last))->close();
            });
        });
        QTimer::singleShot(5000, &row, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(lastCloseReached);
    }
};

QTEST_MAIN(QuitTest)
#include "QuitTest.moc"
