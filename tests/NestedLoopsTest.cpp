// A box or a menu runs a nested event loop, which lets every event through, a close of its own
// window included. Whatever way that window is closed while an input box, the message box, a
// result's context menu or a list's context menu is open, the loop ends, the window goes only after
// its handler has returned, no box is left open, and the program still converts and runs the
// self-check. Run in the sanitizer build, a window destroyed under its handler is a use after free.

#include "tests/helpers/OffscreenWarnings.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

enum class Loop { InputBox, MessageBox, ContextMenu, ListMenu };

bool isMenu(Loop loop) {
    return loop == Loop::ContextMenu || loop == Loop::ListMenu;
}

enum class Closing {
    CloseEventToWindow,    // as the window system delivers a close request
    BoxAndWindowInOneTurn, // the box's and the window's close requests in one batch
    CloseAllWindows,
    Quit,
    SessionEnd, // the session manager's request to end, a Quit event
    LastWindow, // the window is the last one on screen
};

void postClose(QWidget* widget) {
    QCoreApplication::postEvent(widget->windowHandle(), new QCloseEvent);
}

void accept(QInputDialog* box) {
    QTest::mouseClick(box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

// The box or menu of the loop, once it is open.
QWidget* openLoopWidget(Loop loop) {
    QWidget* widget =
        isMenu(loop) ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    const bool right = (loop == Loop::InputBox && qobject_cast<QInputDialog*>(widget)) ||
                       (loop == Loop::MessageBox && qobject_cast<QMessageBox*>(widget)) ||
                       (isMenu(loop) && qobject_cast<QMenu*>(widget));
    return right && widget->isVisible() ? widget : nullptr;
}

QStringList boxesOnScreen() {
    QStringList open;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() &&
            (qobject_cast<const QDialog*>(widget) || qobject_cast<const QMenu*>(widget))) {
            open << QLatin1String(widget->metaObject()->className());
        }
    }
    return open;
}

// Answers every input box with OK and counts the message boxes, until stopped.
class Answerer : public QObject {
public:
    explicit Answerer(std::function<bool()> beforeAnswering = {})
        : beforeAnswering_(std::move(beforeAnswering)) {
        connect(&poll_, &QTimer::timeout, this, [this] {
            if (this->beforeAnswering_ && this->beforeAnswering_()) {
                return;
            }
            QWidget* box = QApplication::activeModalWidget();
            if (auto* input = qobject_cast<QInputDialog*>(box); input && input->isVisible()) {
                ++inputs;
                accept(input);
            } else if (auto* message = qobject_cast<QMessageBox*>(box);
                       message && message->isVisible()) {
                ++messages;
                QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        poll_.start(5);
    }
    int inputs = 0;
    int messages = 0;

private:
    std::function<bool()> beforeAnswering_;
    QTimer poll_;
};

// What a close of the loop's window under the loop left.
struct ClosedUnderLoop {
    bool hung = false;            // the loop did not end
    bool closed = false;          // the window was asked to close while the loop ran
    bool handlerReturned = false; // the click's or the context menu's handler
    QStringList opensAfterClose;  // boxes opened after the close
    int messages = 0;             // message boxes shown
    QString label1AfterRun = QStringLiteral("(no window)");
};

Form ownerOf(Loop loop) {
    return isMenu(loop) ? Form::Conversion : Form::SelfCheck;
}

// Opens the window of the loop, and another one unless the window is to be the last.
[[nodiscard]] QPointer<FormWindow> openOwner(Navigator& navigator, Loop loop, Closing closing) {
    navigator.show(Form::Conversion);
    if (!QTest::qWaitForWindowExposed(navigator.window(Form::Conversion),
                                      windowSystemWaitMilliseconds)) {
        return nullptr;
    }
    if (ownerOf(loop) == Form::SelfCheck) {
        runCommand(navigator, "Form1/Selfcheck");
    }
    // Another window on screen keeps the program running once the owner has gone.
    if (closing != Closing::LastWindow) {
        navigator.show(Form::About);
    }
    const QPointer<FormWindow> owner = navigator.window(ownerOf(loop));
    return owner && QTest::qWaitForWindowExposed(owner, windowSystemWaitMilliseconds) ? owner
                                                                                      : nullptr;
}

// Opens the loop on its window, closes the window the given way once the loop's box or menu is
// on screen, and answers every box after, until the handler returns.
ClosedUnderLoop closeUnderLoop(const QPointer<FormWindow>& owner, Loop loop, Closing closing) {
    ClosedUnderLoop outcome;
    QPointer<QWidget> closedBox;
    Answerer answerer([&] {
        if (outcome.closed) {
            QWidget* box = QApplication::activeModalWidget();
            if (box && box != closedBox && !outcome.opensAfterClose.contains(box->objectName())) {
                box->setObjectName(QStringLiteral("box %1").arg(outcome.opensAfterClose.size()));
                outcome.opensAfterClose << box->objectName();
            }
            return true;
        }
        QWidget* open = openLoopWidget(loop);
        if (!open) {
            return false;
        }
        outcome.closed = true;
        closedBox = open;
        switch (closing) {
        case Closing::CloseEventToWindow:
        case Closing::LastWindow:
            postClose(owner);
            break;
        case Closing::BoxAndWindowInOneTurn:
            postClose(open);
            postClose(owner);
            break;
        case Closing::CloseAllWindows:
            QApplication::closeAllWindows();
            break;
        case Closing::Quit:
            QApplication::quit();
            break;
        case Closing::SessionEnd: {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
            break;
        }
        }
        return true;
    });

    QTimer::singleShot(0, &answerer, [&] {
        if (loop == Loop::ContextMenu) {
            auto* result = control<QLabel>(owner, "Dy");
            const QPoint at = result->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, result->mapToGlobal(at));
            QApplication::sendEvent(result, &event);
        } else if (loop == Loop::ListMenu) {
            auto* list = control<QListWidget>(owner, "List1");
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                    list->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(list, &event);
        } else {
            QTest::mouseClick(control<QPushButton>(owner, "Command1"), Qt::LeftButton);
            if (owner) {
                outcome.label1AfterRun = control<QLabel>(owner, "Label1")->text();
            }
        }
        outcome.handlerReturned = true;
        QCoreApplication::exit(0);
    });
    // A loop that does not end: every loop is left, and the case fails.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        outcome.hung = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(10000);
    QApplication::exec();
    outcome.messages = answerer.messages;
    return outcome;
}

void addLoopsAndClosings(bool selfCheckOnly) {
    QTest::addColumn<Loop>("loop");
    QTest::addColumn<Closing>("closing");
    const std::pair<Loop, const char*> loops[] = {{Loop::InputBox, "input box"},
                                                  {Loop::MessageBox, "message box"},
                                                  {Loop::ContextMenu, "context menu"},
                                                  {Loop::ListMenu, "list's menu"}};
    const std::pair<Closing, const char*> closings[] = {
        {Closing::CloseEventToWindow, "close event to the window"},
        {Closing::BoxAndWindowInOneTurn, "box and window in one turn"},
        {Closing::CloseAllWindows, "all windows closed"},
        {Closing::Quit, "QApplication::quit"},
        {Closing::SessionEnd, "session end"},
        {Closing::LastWindow, "last window closed"}};
    for (const auto& [loop, loopName] : loops) {
        if (!selfCheckOnly || ownerOf(loop) == Form::SelfCheck) {
            for (const auto& [closing, closingName] : closings) {
                QTest::addRow("%s, %s", loopName, closingName) << loop << closing;
            }
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(Loop)
Q_DECLARE_METATYPE(Closing)

class NestedLoopsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { dropUnsupportedFeatureWarnings(); }

    // The loop ends, the window goes once its handler has returned, and no box is left open or
    // opens after the close.
    void windowClosesUnderItsLoop_data() { addLoopsAndClosings(false); }
    void windowClosesUnderItsLoop() {
        QFETCH(Loop, loop);
        QFETCH(Closing, closing);
        Navigator navigator; // the real boxes
        const QPointer<FormWindow> owner = openOwner(navigator, loop, closing);
        QVERIFY(owner);

        const ClosedUnderLoop outcome = closeUnderLoop(owner, loop, closing);
        QVERIFY(!outcome.hung);
        QVERIFY(outcome.closed);
        QVERIFY(outcome.handlerReturned);
        QCOMPARE(outcome.opensAfterClose, QStringList());
        QCOMPARE(boxesOnScreen(), QStringList());
        QVERIFY(!navigator.window(ownerOf(loop)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!owner);
    }

    // A run of the self-check cut short by a close gives no score, in a box or in the label.
    void cutRunGivesNoScore_data() { addLoopsAndClosings(true); }
    void cutRunGivesNoScore() {
        QFETCH(Loop, loop);
        QFETCH(Closing, closing);
        Navigator navigator;
        const QPointer<FormWindow> owner = openOwner(navigator, loop, closing);
        QVERIFY(owner);

        const ClosedUnderLoop outcome = closeUnderLoop(owner, loop, closing);
        QVERIFY(!outcome.hung);
        QVERIFY(outcome.closed);
        QCOMPARE(outcome.messages, 0);
        QCOMPARE(outcome.label1AfterRun, QString());
    }

    // The window destroyed by its owner while a result's context menu is open, as the navigator
    // destroys every window at the program's end: the menu closes and its handler returns without
    // touching the window. In the sanitizer build a touch is a use after free.
    void windowDestroyedUnderItsMenu() {
        auto navigator = std::make_unique<Navigator>();
        navigator->show(Form::Conversion);
        const QPointer<FormWindow> window = navigator->window(Form::Conversion);
        QVERIFY(QTest::qWaitForWindowExposed(window, windowSystemWaitMilliseconds));
        auto* result = control<QLabel>(window, "Dy");
        QPointer<QMenu> menu;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            menu = qobject_cast<QMenu*>(openLoopWidget(Loop::ContextMenu));
            if (!menu) {
                return;
            }
            poll.stop();
            navigator.reset();
            if (menu && menu->isVisible()) {
                menu->close();
            }
        });
        poll.start(5);
        const QPoint at = result->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, result->mapToGlobal(at));
        // Returns once the menu has closed.
        QApplication::sendEvent(result, &event);
        QVERIFY(!navigator);
        QVERIFY(!window);
        QCOMPARE(boxesOnScreen(), QStringList());
    }

    // After the close the program still converts and runs the self-check.
    void programWorksAfterTheClose_data() { addLoopsAndClosings(false); }
    void programWorksAfterTheClose() {
        QFETCH(Loop, loop);
        QFETCH(Closing, closing);
        Navigator navigator;
        const QPointer<FormWindow> owner = openOwner(navigator, loop, closing);
        QVERIFY(owner);
        QVERIFY(!closeUnderLoop(owner, loop, closing).hung);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        navigator.show(Form::Conversion);
        FormWindow* conversion = navigator.window(Form::Conversion);
        QVERIFY(QTest::qWaitForWindowExposed(conversion, windowSystemWaitMilliseconds));
        retype(control<QLineEdit>(conversion, "Text1"), "1");
        clickEntry(control<QListWidget>(conversion, "List1"), "Метр");
        QCOMPARE(control<QLabel>(conversion, "Metr")->text(), "1");
        QCOMPARE(control<QLabel>(conversion, "Dy")->text(), "39.370078");
        runCommand(navigator, "Form1/Selfcheck");
        FormWindow* selfCheck = navigator.window(Form::SelfCheck);
        QVERIFY(QTest::qWaitForWindowExposed(selfCheck, windowSystemWaitMilliseconds));
        Answerer okToAll;
        QTest::mouseClick(control<QPushButton>(selfCheck, "Command1"), Qt::LeftButton);
        QCOMPARE(okToAll.inputs, 12);
        QCOMPARE(okToAll.messages, 1);
        QCOMPARE(control<QLabel>(selfCheck, "Label1")->text(), " 0 % правильно");
    }
};

QTEST_MAIN(NestedLoopsTest)
#include "NestedLoopsTest.moc"
