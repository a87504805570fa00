// The program ends when no window is left on screen and none is about to be shown; windows that a
// menu move only hid do not keep it running, and neither does what is open or queued when the
// last one goes: a menu, a box, a key's menu or a menu move for the closed window. A menu move in
// flight between two windows does not end it.

#include "tests/helpers/OffscreenWarnings.h"
#include "tests/helpers/WindowTesting.h"
#include "ui/ProgramLife.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

enum class Meanwhile {
    ListMenuOpen,     // the list's menu is open when the window closes
    BarMenuOpen,      // the menu bar's menu is open
    QuestionBoxOpen,  // a question's box of the self-check is open
    ListMenuQueued,   // the list's menu key comes in just after the close
    ResultMenuQueued, // a right click on a result comes in just after the close
    MenuMoveQueued,   // a menu move of the closed window comes in just after the close
};

void postClose(QWidget* window) {
    QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
}

void postListMenu(FormWindow* window) {
    auto* list = control<QListWidget>(window, "List1");
    const QPoint at(2, 2);
    QCoreApplication::postEvent(
        list, new QContextMenuEvent(QContextMenuEvent::Keyboard, at, list->mapToGlobal(at)));
}

// Runs `then` once `open` gives a widget that is on screen; polls every 5 ms.
class OnceOpen : public QObject {
public:
    OnceOpen(std::function<QWidget*()> open, std::function<void()> then)
        : open_(std::move(open)), then_(std::move(then)) {
        connect(&poll_, &QTimer::timeout, this, [this] {
            if (QWidget* widget = open_(); widget && widget->isVisible()) {
                poll_.stop();
                then_();
            }
        });
        poll_.start(5);
    }

private:
    std::function<QWidget*()> open_;
    std::function<void()> then_;
    QTimer poll_;
};

// Notes every menu or box that comes on screen while it exists.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            shown << QLatin1String(watched->metaObject()->className());
        }
        return QObject::eventFilter(watched, event);
    }
};

bool isQueued(Meanwhile meanwhile) {
    return meanwhile == Meanwhile::ListMenuQueued || meanwhile == Meanwhile::ResultMenuQueued ||
           meanwhile == Meanwhile::MenuMoveQueued;
}

} // namespace

Q_DECLARE_METATYPE(Meanwhile)

class QuitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dropUnsupportedFeatureWarnings(); }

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
        QCOMPARE(runUntilNoWindowIsLeft(navigator), 0);
        QVERIFY(lastCloseReached);
    }

    // The last window closed while a menu or a box is open, or with its menu key or a menu move
    // queued behind the close: the program ends; what was queued shows nothing.
    void endsWhateverIsOpenOrQueued_data() {
        QTest::addColumn<Meanwhile>("meanwhile");
        QTest::newRow("list's menu open") << Meanwhile::ListMenuOpen;
        QTest::newRow("menu bar's menu open") << Meanwhile::BarMenuOpen;
        QTest::newRow("question's box open") << Meanwhile::QuestionBoxOpen;
        QTest::newRow("list's menu key queued") << Meanwhile::ListMenuQueued;
        QTest::newRow("result's right click queued") << Meanwhile::ResultMenuQueued;
        QTest::newRow("menu move queued") << Meanwhile::MenuMoveQueued;
    }
    void endsWhateverIsOpenOrQueued() {
        QFETCH(Meanwhile, meanwhile);
        Navigator navigator; // the real boxes
        startThenRun(navigator, meanwhile == Meanwhile::QuestionBoxOpen
                                    ? QStringList{"Form1/Selfcheck"}
                                    : QStringList{});
        QVERIFY(!QTest::currentTestFailed());
        FormWindow* window = navigator.window(
            meanwhile == Meanwhile::QuestionBoxOpen ? Form::SelfCheck : Form::Conversion);
        QCOMPARE(formsOnScreen(navigator), QStringList{window->objectName()});

        const QObject row;
        std::unique_ptr<ShownWindows> shownAfterClose;
        std::unique_ptr<OnceOpen> closer;
        const auto closeOnceOpen = [&](std::function<QWidget*()> open) {
            closer = std::make_unique<OnceOpen>(std::move(open), [window] { postClose(window); });
        };
        QTimer::singleShot(0, &row, [&] {
            switch (meanwhile) {
            case Meanwhile::ListMenuOpen:
                closeOnceOpen([] { return QApplication::activePopupWidget(); });
                postListMenu(window);
                break;
            case Meanwhile::BarMenuOpen:
                closeOnceOpen([] { return QApplication::activePopupWidget(); });
                window->menuBar()->setActiveAction(window->menuBar()->actions().constFirst());
                break;
            case Meanwhile::QuestionBoxOpen:
                closeOnceOpen(
                    [] { return qobject_cast<QInputDialog*>(QApplication::activeModalWidget()); });
                control<QPushButton>(window, "Command1")->click();
                break;
            case Meanwhile::ListMenuQueued:
                shownAfterClose = std::make_unique<ShownWindows>();
                postClose(window);
                postListMenu(window);
                break;
            case Meanwhile::ResultMenuQueued: {
                shownAfterClose = std::make_unique<ShownWindows>();
                postClose(window);
                auto* result = control<QLabel>(window, "Dy");
                const QPoint at = result->rect().center();
                QCoreApplication::postEvent(
                    result,
                    new QContextMenuEvent(QContextMenuEvent::Mouse, at, result->mapToGlobal(at)));
                break;
            }
            case Meanwhile::MenuMoveQueued:
                shownAfterClose = std::make_unique<ShownWindows>();
                postClose(window);
                QMetaObject::invokeMethod(window->findChild<QAction*>("Const"), &QAction::trigger,
                                          Qt::QueuedConnection);
                break;
            }
        });
        QTimer::singleShot(5000, &row, [] { QCoreApplication::exit(1); });
        QCOMPARE(runUntilNoWindowIsLeft(navigator), 0);
        QCOMPARE(formsOnScreen(navigator), QStringList());
        QVERIFY(!navigator.window(Form::Constants));
        // What was queued for the closed window showed nothing, not even for a moment.
        if (isQueued(meanwhile)) {
            QCOMPARE(shownAfterClose->shown, QStringList());
        }
    }

    // A menu move hides its window before it shows the next one: the program goes on, and ends
    // when the window moved to is closed.
    void menuMoveInFlightDoesNotEnd() {
        Navigator navigator;
        startThenRun(navigator, {});
        QVERIFY(!QTest::currentTestFailed());
        bool ranOn = false;
        const QObject row;
        QTimer::singleShot(0, &row, [&] {
            runCommand(navigator, "Form1/Const");
            // Several turns of the loop later the program still runs, with Form2 on screen.
            QTimer::singleShot(50, &row, [&] {
                ranOn = formsOnScreen(navigator) == QStringList{"Form2"};
                navigator.window(Form::Constants)->close();
            });
        });
        QTimer::singleShot(5000, &row, [] { QCoreApplication::exit(1); });
        QCOMPARE(runUntilNoWindowIsLeft(navigator), 0);
        QVERIFY(ranOn);
    }

    // A window minimised is still the pupil's: the program goes on.
    void minimisedWindowKeepsItRunning() {
        Navigator navigator;
        startThenRun(navigator, {});
        QVERIFY(!QTest::currentTestFailed());
        bool ranOn = false;
        const QObject row;
        QTimer::singleShot(0, &row, [&] {
            navigator.window(Form::Conversion)->showMinimized();
            QTimer::singleShot(50, &row, [&] {
                ranOn = true;
                navigator.window(Form::Conversion)->close();
            });
        });
        QTimer::singleShot(5000, &row, [] { QCoreApplication::exit(1); });
        QCOMPARE(runUntilNoWindowIsLeft(navigator), 0);
        QVERIFY(ranOn);
    }
};

QTEST_MAIN(QuitTest)
#include "QuitTest.moc"
