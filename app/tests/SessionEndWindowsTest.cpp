// At the session's end (WM_ENDSESSION with its yes) the program closes its windows and ends with
// status 0 before it answers, a box or a menu open too; a session's end that was called off
// changes nothing. Each case runs in a program of its own, this one started again.

#include "app/SessionEnd.h"
#include "app/tests/NativeMessages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Says on its output when it is closed.
class Window : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override {
        std::printf("closed\n");
        QWidget::closeEvent(event);
    }
};

// The program of one case: a window, perhaps a box or a menu on it, and then the message. It
// ends with 0 only by the session's end; left running, it ends with 3.
int runCase(const QString& open, WPARAM endsession) {
    if (!quitWhenSessionEnds()) {
        return 4;
    }
    Window window;
    window.resize(300, 200);
    window.show();
    const auto sendEnd = [&] { filtered(window.windowHandle(), WM_ENDSESSION, endsession); };
    QTimer::singleShot(100, &window, [&] {
        if (open == QLatin1String("box")) {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("box"), QStringLiteral("text"),
                            QMessageBox::Ok, &window);
            // A session's end that was called off leaves the box to be answered.
            QTimer::singleShot(100, &box, [&] {
                sendEnd();
                box.accept();
            });
            box.exec();
        } else if (open == QLatin1String("menu")) {
            QMenu menu(&window);
            menu.addAction(QStringLiteral("item"));
            QTimer::singleShot(100, &menu, [&] {
                sendEnd();
                menu.close();
            });
            menu.exec(window.mapToGlobal(QPoint(10, 10)));
        } else {
            sendEnd();
        }
        std::printf("still running\n");
        std::fflush(stdout);
        QTimer::singleShot(500, [] { QCoreApplication::exit(3); });
    });
    return QApplication::exec();
}

} // namespace

class SessionEndWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void endsWithZero_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("endsession");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("window") << "window"
                                << "1" << 0 << QByteArray("closed\n");
        QTest::newRow("box open") << "box"
                                  << "1" << 0 << QByteArray("closed\n");
        QTest::newRow("menu open") << "menu"
                                   << "1" << 0 << QByteArray("closed\n");
        QTest::newRow("called off") << "window"
                                    << "0" << 3 << QByteArray("still running\n");
        QTest::newRow("called off, box open") << "box"
                                              << "0" << 3 << QByteArray("still running\n");
    }
    void endsWithZero() {
        QFETCH(QString, open);
        QFETCH(QString, endsession);
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--case"), open, endsession});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForFinished(20000), "the case did not end");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), status);
        QCOMPARE(child.readAllStandardOutput().replace("\r\n", "\n").left(output.size()), output);
    }
};

int main(int argc, char* argv[]) {
    if (argc == 4 && QByteArray(argv[1]) == "--case") {
        catchSessionEndSignals();
        QApplication app(argc, argv);
        return runCase(QString::fromLatin1(argv[2]), QByteArray(argv[3]).toUInt());
    }
    QApplication app(argc, argv);
    SessionEndWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SessionEndWindowsTest.moc"
