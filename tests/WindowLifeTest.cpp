// Windows shown, used and closed through their frame again and again: each close destroys its
// window and leaves no top-level widget behind; under LeakSanitizer, no memory either.

#include "tests/helpers/OffscreenWarnings.h"
#include "tests/helpers/RandomDialogs.h"
#include "tests/helpers/StrayWidgets.h"
#include "tests/helpers/UserInput.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <random>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Each of the seven rows of showUseAndClose runs this many times, 1400 windows in all, and
// hiddenWindowsEndWithTheNavigator builds as many navigators again.
constexpr int cycles = 200;

// Carries out steps such as "type Text1 1e999999", "pick List1 Метр" or "press Command2".
void use(FormWindow* window, const QStringList& steps) {
    // A step is split at its first two spaces: "type Text1 1e999999" gives the verb, the control's
    // name and the text. The argument runs to the end of the step, so it may hold spaces itself;
    // for "press Command2" it is empty.
    for (const QString& step : steps) {
        const QString verb = step.section(u' ', 0, 0);
        const QString name = step.section(u' ', 1, 1);
        const QString argument = step.section(u' ', 2);
        if (verb == QStringLiteral("type")) {
            auto* box = control<QLineEdit>(window, name);
            box->setFocus();
            clearByKeys(box);
            pasteText(box, argument);
        } else if (verb == QStringLiteral("pick")) {
            clickEntry(control<QListWidget>(window, name), argument);
        } else if (verb == QStringLiteral("press")) {
            QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
        } else {
            // Ends the whole run, so that a misspelt verb cannot pass as a step that did nothing.
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

} // namespace

class WindowLifeTest : public QObject {
    Q_OBJECT

    std::mt19937 random_{2010};

    // The factory captures this test object, so it must not outlive it; the navigators given it
    // are locals of the test functions.
    SelfCheckDialogsFactory answeringDialogs() {
        return [this] { return std::make_unique<RandomDialogs>(random_); };
    }

private slots:
    void initTestCase() { dropUnsupportedFeatureWarnings(); }
    void showUseAndClose_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("Form1, results shown")
            << "Form1" << QStringList{"type Text1 2",  "pick List1 Аршин", "type Text5 1e999999",
                                      "pick sinco Tg", "type Text2 -40",   "pick List2 Цельсий"};
        QTest::newRow("Form1, untouched") << "Form1" << QStringList{};
        QTest::newRow("Form2") << "Form2" << QStringList{};
        QTest::newRow("Form3") << "Form3" << QStringList{};
        QTest::newRow("Form4, after a run with the formula sheet shown")
            << "Form4" << QStringList{"press Command2", "press Command1"};
        QTest::newRow("Form4, untouched") << "Form4" << QStringList{};
        QTest::newRow("Form5") << "Form5" << QStringList{};
    }
    void showUseAndClose() {
        QFETCH(QString, name);
        QFETCH(QStringList, steps);
        const Form form = formNamed(name);
        // One navigator serves every cycle of a row, so whatever a close leaves behind is still
        // there for the checks that follow.
        Navigator navigator(answeringDialogs());
        // Checked before the first window is shown, so that a widget left by an earlier row is not
        // blamed on this one.
        QCOMPARE(strayTopLevelWidgets(navigator), QStringList());
        for (int cycle = 0; cycle < cycles; ++cycle) {
            navigator.show(form);
            // QPointer turns null when its window is destroyed, which the check after the close
            // relies on; a plain pointer would dangle.
            const QPointer<FormWindow> window = navigator.window(form);
            QVERIFY(QTest::qWaitForWindowExposed(window, windowSystemWaitMilliseconds));
            use(window, steps);
            QVERIFY(window->close());
            // A deletion asked for with deleteLater() waits as a posted event; it is delivered
            // here, for all objects, so that the window is gone before the checks below.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(!window, qPrintable(QStringLiteral("cycle %1").arg(cycle)));
            QVERIFY(!navigator.window(form));
            QCOMPARE(strayTopLevelWidgets(navigator), QStringList());
        }
    }

    // Windows that a menu move only hid are destroyed with the navigator, as at the program's end.
    void hiddenWindowsEndWithTheNavigator() {
        for (int cycle = 0; cycle < cycles; ++cycle) {
            {
                // The inner block destroys the navigator before the pending deletions are
                // delivered and the widgets counted.
                Navigator navigator(answeringDialogs());
                startThenRun(navigator,
                             {"Form1/about", "Form1/Const", "Form2/Command1", "Form2/Selfcheck"});
                // Each window must exist by now, hidden or not, or the empty list below would
                // prove nothing about it.
                for (Form form : everyForm) {
                    QVERIFY(navigator.window(form));
                }
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // With no navigator left to own a window, no top-level widget at all may remain.
            QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
        }
    }
};

QTEST_MAIN(WindowLifeTest)
#include "WindowLifeTest.moc"
