// A window closed through its frame is destroyed only once the event loop gets round to it. A
// command that asks for the window again before then, in the same batch of user events, must
// still find it on screen afterwards, not see it vanish with the old one.

#include "tests/helpers/WindowTesting.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>

using namespace quenlor;
using namespace quenlor::testing;

class ReopenWhileClosingTest : public QObject {
    Q_OBJECT

private slots:
    void commandShowsTheWindowAgain_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QString>("command");
        QTest::newRow("help, by \"?\"") << QStringList{"Form1/Const", "Form2/Command1"} << "Form3"
                                        << "Form2/Command1";
        QTest::newRow("about, from Form1") << QStringList{"Form1/about"} << "Form5"
                                           << "Form1/about";
        QTest::newRow("about, from Form2") << QStringList{"Form1/Const", "Form2/About"} << "Form5"
                                           << "Form2/About";
        QTest::newRow("about, from Form4")
            << QStringList{"Form1/Selfcheck", "Form4/About"} << "Form5"
            << "Form4/About";
    }
    void commandShowsTheWindowAgain() {
        QFETCH(QStringList, before);
        QFETCH(QString, closed);
        QFETCH(QString, command);
        Navigator navigator;
        startThenRun(navigator, before);
        const Form form = formNamed(closed);
        const QPointer<FormWindow> old = navigator.window(form);
        FormWindow* window = navigator.window(formNamed(command.section(u'/', 0, 0)));
        const QString item = command.section(u'/', 1);

        // The menu is opened and the pointer put on the item before the close, as a user's hand
        // does it; the item is clicked before the event loop runs again.
        auto* action = window->findChild<QAction*>(item);
        if (action) {
            openMenuOf(window, action);
            pointAtMenuItem(window, action);
        }
        QVERIFY(old->close());
        if (action) {
            clickMenuItem(window, action);
        } else {
            QTest::mouseClick(control<QPushButton>(window, item), Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!old);
        QVERIFY(navigator.window(form));
        QVERIFY(navigator.window(form)->isVisible());
    }
};

QTEST_MAIN(ReopenWhileClosingTest)
#include "ReopenWhileClosingTest.moc"
