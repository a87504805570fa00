// Whole windows on any screen, and screens that change under them. The offscreen platform is
// given two screens side by side (two-screens.json): a large one, first and primary, where every
// window fits, and a small one of 640 × 480. A window taken to the small screen that does not fit
// there is limited to its available area, and its client area scrolls below the menu bar so that
// every control can be reached; back on the large screen it is as before. A box taken to the
// small screen is put back on its available area, by the frame known last while it reports none.

#include "forms/ScreenPlacement.h"
#include "selfcheck/window/QtSelfCheckDialogs.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

QScreen* largeScreen() {
    return QGuiApplication::screens().at(0);
}

QScreen* smallScreen() {
    return QGuiApplication::screens().at(1);
}

// Takes the window to a screen as a user drags it there: its frame's top-left corner a little
// inside the screen's area.
void dragOnto(QWidget* window, const QScreen* screen) {
    window->move(screen->availableGeometry().topLeft() + QPoint(30, 20));
}

bool whollyOn(const QWidget* window, const QScreen* screen) {
    return screen->availableGeometry().contains(window->frameGeometry());
}

QScrollArea* scrollerOf(const FormWindow* window) {
    return qobject_cast<QScrollArea*>(window->centralWidget());
}

// Whether the window shows the whole of a control: within the scroll area's viewport when it
// scrolls, within its client area otherwise.
bool whollyShown(const FormWindow* window, const QWidget* control) {
    const QScrollArea* scroller = scrollerOf(window);
    const QWidget* view = scroller ? scroller->viewport() : window->client();
    return QRect(view->mapTo(window, QPoint(0, 0)), view->size())
        .contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

// The window as it is on a screen with room for it: the client area its central widget, at its
// own size, below the menu bar, with no scroll bar. Fails the test otherwise; callers return then.
void checkUnlimited(FormWindow* window, QSize client) {
    QCOMPARE(window->centralWidget(), window->client());
    QVERIFY(!window->findChild<QScrollArea*>());
    QCOMPARE(window->client()->size(), client);
    const int menuHeight = window->menuWidget() ? window->menuWidget()->height() : 0;
    QCOMPARE(window->size(), client + QSize(0, menuHeight));
    QCOMPARE(window->client()->pos(), QPoint(0, menuHeight));
    QCOMPARE(window->minimumSize(), window->maximumSize());
}

// The frame's width of the input box asking a long question over the window; 0 when no box
// opened.
int inputBoxWidth(FormWindow* window) {
    QtSelfCheckDialogs dialogs;
    int width = 0;
    QTimer::singleShot(0, window, [&width] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        if (QTest::qWaitForWindowExposed(box, windowSystemWaitMilliseconds)) {
            width = box->frameGeometry().width();
        }
        box->reject();
    });
    dialogs.askAnswer(window, QStringLiteral("Какова масса 1 литра воды в кг? ").repeated(20),
                      QStringLiteral("1"));
    return width;
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        navigator_ = std::make_unique<Navigator>();
        showEveryWindow(*navigator_);
    }
    void cleanup() { navigator_.reset(); }

    // Client sizes are the forms' twips sizes over 15; on 640 × 480 less a frame, Form1 (641 ×
    // 522 and its menu bar) and Form2 (648 wide) do not fit, the three others do.
    void everyWindowStaysWhole_data() {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("limitedOnSmall");
        QTest::newRow("Form1") << Form::Conversion << QSize(641, 522) << true;
        QTest::newRow("Form2") << Form::Constants << QSize(648, 358) << true;
        QTest::newRow("Form3") << Form::Help << QSize(203, 171) << false;
        QTest::newRow("Form4") << Form::SelfCheck << QSize(496, 213) << false;
        QTest::newRow("Form5") << Form::About << QSize(261, 153) << false;
    }
    void everyWindowStaysWhole() {
        QFETCH(Form, form);
        QFETCH(QSize, client);
        QFETCH(bool, limitedOnSmall);
        FormWindow* window = navigator_->window(form);
        QVERIFY(whollyOn(window, largeScreen()));
        checkUnlimited(window, client);
        if (QTest::currentTestFailed()) {
            return;
        }

        dragOnto(window, smallScreen());
        QTRY_COMPARE_WITH_TIMEOUT(window->screen(), smallScreen(), windowSystemWaitMilliseconds);
        QTRY_VERIFY_WITH_TIMEOUT(whollyOn(window, smallScreen()), windowSystemWaitMilliseconds);
        QCOMPARE(scrollerOf(window) != nullptr, limitedOnSmall);
        if (limitedOnSmall) {
            QScrollArea* scroller = scrollerOf(window);
            QCOMPARE(scroller->widget(), window->client());
            QCOMPARE(window->client()->size(), client);
            // The menu bar stays above the scrolled area, and the scroll bars reach every part
            // of the client area.
            QCOMPARE(window->menuBar()->geometry().bottom() + 1, scroller->geometry().top());
            const QSize viewport = scroller->viewport()->size();
            QCOMPARE(scroller->horizontalScrollBar()->maximum(), client.width() - viewport.width());
            QCOMPARE(scroller->verticalScrollBar()->maximum(), client.height() - viewport.height());
            QCOMPARE(window->minimumSize(), window->maximumSize());
        } else {
            checkUnlimited(window, client);
            if (QTest::currentTestFailed()) {
                return;
            }
        }

        dragOnto(window, largeScreen());
        QTRY_COMPARE_WITH_TIMEOUT(window->screen(), largeScreen(), windowSystemWaitMilliseconds);
        QTRY_VERIFY_WITH_TIMEOUT(!scrollerOf(window), windowSystemWaitMilliseconds);
        QTRY_VERIFY_WITH_TIMEOUT(whollyOn(window, largeScreen()), windowSystemWaitMilliseconds);
        checkUnlimited(window, client);
    }

    // In the keyboard order, each control of the conversion window that takes the focus is shown
    // wholly, scrolled into view on the small screen, down to the last one, the inverse
    // functions' list at the bottom right, and round to the first. The order stays the one the
    // window has without scrolling, and stays so once the window is back on the large screen.
    void keyboardOrderScrollsIntoView_data() {
        QTest::addColumn<bool>("backOnLarge");
        QTest::newRow("small screen") << false;
        QTest::newRow("back on the large screen") << true;
    }
    void keyboardOrderScrollsIntoView() {
        QFETCH(bool, backOnLarge);
        FormWindow* window = limitedConversionWindow();
        QVERIFY(!whollyShown(window, control<QWidget>(window, "arco")));
        if (backOnLarge) {
            dragOnto(window, largeScreen());
            QTRY_VERIFY_WITH_TIMEOUT(!scrollerOf(window), windowSystemWaitMilliseconds);
        }
        window->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), windowSystemWaitMilliseconds);
        control<QLineEdit>(window, "Text1")->setFocus(Qt::TabFocusReason);
        for (const QString& name : form1TabRound()) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QCOMPARE(focused->objectName(), name);
            QVERIFY2(whollyShown(window, focused), qPrintable(name));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
    }

    // The angle strip's results, below the first view, are reached by the wheel and the scroll
    // bars.
    void angleResultsScrollIntoView() {
        FormWindow* window = limitedConversionWindow();
        QScrollArea* scroller = scrollerOf(window);
        QWidget* result = control<QWidget>(window, "sino");
        QVERIFY(!whollyShown(window, result));
        // The labels leave a turn of the wheel over them to their parents; Qt Test cannot make
        // such a turn come from the window system, so it is given to the viewport, where it
        // arrives from a caption.
        QWidget* viewport = scroller->viewport();
        const QPoint over = control<QWidget>(window, "Label3")->geometry().center();
        for (int turn = 0; turn < 20; ++turn) {
            QWheelEvent wheel(over, viewport->mapToGlobal(over), {}, {0, -120}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
        }
        QCOMPARE(scroller->verticalScrollBar()->value(), scroller->verticalScrollBar()->maximum());
        QVERIFY(whollyShown(window, result));
        scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
        QVERIFY(whollyShown(window, control<QWidget>(window, "arc")));
    }

    // The self-check's real message box, open over Form4 and taken to the small screen, where
    // its old place is off the available area: it is put back on it, centred, by the windows'
    // rule.
    void boxComesBackOnItsNewScreen() {
        FormWindow* window = navigator_->window(Form::SelfCheck);
        QtSelfCheckDialogs dialogs;
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(QTest::qWaitForWindowExposed(box, windowSystemWaitMilliseconds));
            QVERIFY(whollyOn(box, largeScreen()));
            box->windowHandle()->setScreen(smallScreen());
            QTRY_VERIFY_WITH_TIMEOUT(whollyOn(box, smallScreen()), windowSystemWaitMilliseconds);
            const QRect available = smallScreen()->availableGeometry();
            const QPoint off = box->frameGeometry().center() - available.center();
            QVERIFY(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1);
            checked = true;
            box->accept();
        });
        dialogs.showMessage(window, QStringLiteral("Текст"), QStringLiteral("Заголовок"));
        QVERIFY(checked);
    }

    // A box taken to the small screen while the window system reports no frame for it, as
    // while the window manager frames it anew there: the frame known last, the forms', stands
    // in. Its client area alone lies on the area, a pixel inside its top-left corner; with that
    // frame around it, it would not: it is centred, frame included.
    void boxWithNoFrameReportedTakesTheLastKnown() {
        const QMargins known = navigator_->window(Form::Conversion)->windowHandle()->frameMargins();
        QVERIFY(known.left() > 1 && known.top() > 1 && known.right() >= 0 && known.bottom() >= 0);
        QWidget box(nullptr, Qt::Window | Qt::FramelessWindowHint);
        box.resize(200, 100);
        keepBoxOnScreen(&box);
        box.move(largeScreen()->availableGeometry().topLeft() + QPoint(100, 100));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, windowSystemWaitMilliseconds));
        QCOMPARE(box.windowHandle()->frameMargins(), QMargins());
        const QRect available = smallScreen()->availableGeometry();
        box.move(available.topLeft() + QPoint(1, 1));
        QTRY_COMPARE_WITH_TIMEOUT(box.screen(), smallScreen(), windowSystemWaitMilliseconds);
        const QSize framed = box.size().grownBy(known);
        const QPoint centred =
            available.topLeft() + QPoint((available.width() - framed.width()) / 2 + known.left(),
                                         (available.height() - framed.height()) / 2 + known.top());
        QTRY_COMPARE_WITH_TIMEOUT(box.pos(), centred, windowSystemWaitMilliseconds);
    }

    // A long question wraps to the input box's own width wherever the screen's width has room
    // for that: on the small screen, wider than tall, the box is as wide as on the large one.
    void inputBoxKeepsItsWidthWhereThereIsRoom() {
        FormWindow* window = navigator_->window(Form::SelfCheck);
        const int onLarge = inputBoxWidth(window);
        dragOnto(window, smallScreen());
        QTRY_COMPARE_WITH_TIMEOUT(window->screen(), smallScreen(), windowSystemWaitMilliseconds);
        const int onSmall = inputBoxWidth(window);
        QVERIFY(onLarge > 0);
        QCOMPARE(onSmall, onLarge);
        QVERIFY(onSmall <= smallScreen()->availableGeometry().width());
    }

private:
    FormWindow* limitedConversionWindow() {
        FormWindow* window = navigator_->window(Form::Conversion);
        dragOnto(window, smallScreen());
        if (!QTest::qWaitFor(
                [window] { return scrollerOf(window) && whollyOn(window, smallScreen()); },
                windowSystemWaitMilliseconds)) {
            qFatal("Form1 was not limited to the small screen");
        }
        return window;
    }

    std::unique_ptr<Navigator> navigator_;
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
