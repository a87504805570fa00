// The five windows as single instances and the moves between them.

#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// A window counts as soon as the navigator has a pointer for it, hidden or not, so this list can
// be longer than the one of the windows on screen. Names come in the order of everyForm, not of
// opening: Form1/Selfcheck then Form4/Const creates Form4 before Form2, yet the expected list is
// Form1, Form2, Form4.
QStringList formsThatExist(const Navigator& navigator) {
    QStringList existing;
    for (Form form : everyForm) {
        if (navigator.window(form)) {
            existing << formName(form);
        }
    }
    return existing;
}

// Closes a window as its frame's close button does and lets the deferred deletion run; whether
// the window accepted the close.
[[nodiscard]] bool closedThroughFrame(FormWindow* window) {
    // The answer is kept before the deletion below runs, because the window may be gone afterwards
    // and must not be touched through the raw pointer again.
    const bool closed = window->close();
    // Qt carries out a deleteLater() only when control returns to the event loop, which a running
    // test function has not done. Sending the DeferredDelete events by hand, with a null receiver
    // for all objects, makes the deletion happen now, so that callers can check for it on their
    // next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
}

// Every label text and place of a window, to compare a window with its rebuilt self.
QMap<QString, QString> labelContents(const QWidget* window) {
    // The map is keyed and sorted by object name, so two snapshots compare equal whatever order
    // the labels are found in. It holds only strings, and so stays usable after the window has
    // been destroyed.
    QMap<QString, QString> contents;
    // findChildren() searches the whole tree below the window, so labels nested in the client area
    // are found too.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QRect place = label->geometry();
        // Text, position in the parent, size and font go into one string, so a change in any of
        // them makes the maps differ. A label reading 5 at 10,20 and 30 by 15 pixels gives "5
        // @10,20 30x15 " followed by its font description.
        contents[label->objectName()] = QStringLiteral("%1 @%2,%3 %4x%5 %6")
                                            .arg(label->text())
                                            .arg(place.x())
                                            .arg(place.y())
                                            .arg(place.width())
                                            .arg(place.height())
                                            .arg(label->font().toString());
    }
    return contents;
}

// The windows' shows and hides, in the order they happen, as "show Form2" or "hide Form1".
class ShowsAndHides : public QObject {
public:
    // A filter on the application object sees each event before its receiver does. Windows that a
    // command creates while this object lives are therefore recorded too, without being registered
    // here.
    ShowsAndHides() { qApp->installEventFilter(this); }
    ~ShowsAndHides() override { qApp->removeEventFilter(this); }
    QStringList steps;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter is also called for objects that are no widgets, among them the QWindow behind
        // each top-level widget, which gets show and hide events of its own. The cast turns these
        // into null, so one show is not listed twice.
        const auto* widget = qobject_cast<QWidget*>(watched);
        // Child widgets get show and hide events along with their window, and a popup menu is a
        // top-level widget as well. Asking for a window whose name is in formNames keeps both out
        // of the list.
        if (widget && widget->isWindow() &&
            formNames.end() !=
                std::find(formNames.begin(), formNames.end(), widget->objectName())) {
            if (event->type() == QEvent::Show) {
                steps << QStringLiteral("show ") + widget->objectName();
            } else if (event->type() == QEvent::Hide) {
                steps << QStringLiteral("hide ") + widget->objectName();
            }
        }
        // False passes the event on to its receiver, so watching does not change what the windows
        // do. True would swallow it.
        return false;
    }
};

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each of its data rows, so
// every row starts from a new navigator with only Form1 shown. Commands are written as window
// name, slash, control or menu entry, and a row has to list them in an order in which each one's
// window has been opened before.
class NavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Navigator> navigator_;

private slots:
    void init() {
        navigator_ = std::make_unique<Navigator>();
        navigator_->show(Form::Conversion);
        // The tests that follow click into this window and compare what is on screen, so they
        // start only once the window system has exposed it. If the wait fails, Qt Test skips the
        // test function and goes on to cleanup().
        QVERIFY(QTest::qWaitForWindowExposed(navigator_->window(Form::Conversion),
                                             windowSystemWaitMilliseconds));
    }
    // Destroying the navigator here takes its windows with it before the next init() runs. The
    // assignment in init() alone would build the new navigator while the old one still lived, and
    // a leftover Form5 would upset tests that count the application's top-level windows.
    void cleanup() { navigator_.reset(); }

    // The column shown lists the windows on screen after the commands, existing adds those that
    // are merely hidden. In the row "Form2 Decode" Form1/Const swaps Form1 for Form2 and
    // Form2/Decode swaps back, so only Form1 is shown while both exist.
    void commandTable_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("existing");
        const QStringList none;
        // With no commands this row checks the state that init() leaves, on which the other rows
        // build.
        QTest::newRow("start") << none << QStringList{"Form1"} << QStringList{"Form1"};
        QTest::newRow("Form1 Const")
            << QStringList{"Form1/Const"} << QStringList{"Form2"} << QStringList{"Form1", "Form2"};
        QTest::newRow("Form1 Selfcheck") << QStringList{"Form1/Selfcheck"} << QStringList{"Form4"}
                                         << QStringList{"Form1", "Form4"};
        QTest::newRow("Form1 about") << QStringList{"Form1/about"} << QStringList{"Form1", "Form5"}
                                     << QStringList{"Form1", "Form5"};
        QTest::newRow("Form2 Decode") << QStringList{"Form1/Const", "Form2/Decode"}
                                      << QStringList{"Form1"} << QStringList{"Form1", "Form2"};
        QTest::newRow("Form2 Selfcheck")
            << QStringList{"Form1/Const", "Form2/Selfcheck"} << QStringList{"Form4"}
            << QStringList{"Form1", "Form2", "Form4"};
        QTest::newRow("Form2 About")
            << QStringList{"Form1/Const", "Form2/About"} << QStringList{"Form2", "Form5"}
            << QStringList{"Form1", "Form2", "Form5"};
        QTest::newRow("Form2 help button")
            << QStringList{"Form1/Const", "Form2/Command1"} << QStringList{"Form2", "Form3"}
            << QStringList{"Form1", "Form2", "Form3"};
        QTest::newRow("Form4 Decode") << QStringList{"Form1/Selfcheck", "Form4/Decode"}
                                      << QStringList{"Form1"} << QStringList{"Form1", "Form4"};
        QTest::newRow("Form4 Const")
            << QStringList{"Form1/Selfcheck", "Form4/Const"} << QStringList{"Form2"}
            << QStringList{"Form1", "Form2", "Form4"};
        QTest::newRow("Form4 About")
            << QStringList{"Form1/Selfcheck", "Form4/About"} << QStringList{"Form4", "Form5"}
            << QStringList{"Form1", "Form4", "Form5"};
        // Form5 opens beside Form1, then the move to Form4 hides Form1 only. A move thus affects
        // the window it leaves and the one it enters, not a third one that happens to be open.
        QTest::newRow("about stays open across a move")
            << QStringList{"Form1/about", "Form1/Selfcheck"} << QStringList{"Form4", "Form5"}
            << QStringList{"Form1", "Form4", "Form5"};
        QTest::newRow("help stays open across a move")
            << QStringList{"Form1/Const", "Form2/Command1", "Form2/Decode"}
            << QStringList{"Form1", "Form3"} << QStringList{"Form1", "Form2", "Form3"};
    }
    void commandTable() {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, existing);
        for (const QString& command : commands) {
            runCommand(*navigator_, command);
        }
        // Both lists are compared with their order, so a window too many fails the row just as one
        // too few does.
        QCOMPARE(formsOnScreen(*navigator_), shown);
        QCOMPARE(formsThatExist(*navigator_), existing);
    }

    // Each command's steps in their order, not only where they end: a move out of Form1 or into
    // Form4 hides the window left first, the other moves show their target first.
    void commandSteps_data() {
        // The commands in before only bring the program to the starting point. The steps column
        // holds what the single command after them causes.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("steps");
        const QStringList none;
        QTest::newRow("Form1 Const")
            << none << "Form1/Const" << QStringList{"hide Form1", "show Form2"};
        QTest::newRow("Form1 Selfcheck")
            << none << "Form1/Selfcheck" << QStringList{"hide Form1", "show Form4"};
        // One step is expected, not two: opening Form5 leaves the window of the command on screen.
        // The same holds for the help button's Form3.
        QTest::newRow("Form1 about") << none << "Form1/about" << QStringList{"show Form5"};
        QTest::newRow("Form2 Decode") << QStringList{"Form1/Const"} << "Form2/Decode"
                                      << QStringList{"show Form1", "hide Form2"};
        QTest::newRow("Form2 Selfcheck") << QStringList{"Form1/Const"} << "Form2/Selfcheck"
                                         << QStringList{"hide Form2", "show Form4"};
        QTest::newRow("Form2 About")
            << QStringList{"Form1/Const"} << "Form2/About" << QStringList{"show Form5"};
        QTest::newRow("Form2 help button")
            << QStringList{"Form1/Const"} << "Form2/Command1" << QStringList{"show Form3"};
        QTest::newRow("Form4 Decode") << QStringList{"Form1/Selfcheck"} << "Form4/Decode"
                                      << QStringList{"show Form1", "hide Form4"};
        QTest::newRow("Form4 Const") << QStringList{"Form1/Selfcheck"} << "Form4/Const"
                                     << QStringList{"show Form2", "hide Form4"};
        // In the row above, Form2 is created by the move itself. Here it was opened and hidden
        // earlier, and the order of steps has to be the same for a window that already exists.
        QTest::newRow("Form4 Const, Form2 hidden before")
            << QStringList{"Form1/Const", "Form2/Selfcheck"} << "Form4/Const"
            << QStringList{"show Form2", "hide Form4"};
        QTest::newRow("Form4 About")
            << QStringList{"Form1/Selfcheck"} << "Form4/About" << QStringList{"show Form5"};
    }
    void commandSteps() {
        QFETCH(QStringList, before);
        QFETCH(QString, command);
        QFETCH(QStringList, steps);
        for (const QString& earlier : before) {
            runCommand(*navigator_, earlier);
        }
        // Created only after the earlier commands, so their shows and hides are not in the list.
        // It goes out of scope with the function, also when the comparison fails and returns
        // early, and takes its filter off the application.
        const ShowsAndHides seen;
        runCommand(*navigator_, command);
        // There is no wait before this comparison, so the shows and hides must have happened by
        // the time runCommand() returns.
        QCOMPARE(seen.steps, steps);
    }

    // The client size is that of the area below the menu bar, not of the whole window. The menu
    // column says whether there is a menu bar to add to it.
    void windows_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("menu");
        QTest::newRow("Form1") << QStringList{} << "Form1"
                               << "Перевод единиц измерения" << QSize(641, 522)
                               << QColor(224, 224, 224) << true;
        QTest::newRow("Form2") << QStringList{"Form1/Const"} << "Form2"
                               << "Физические константы" << QSize(648, 358) << QColor(224, 224, 224)
                               << true;
        // Two commands are needed because Form3 is opened by a button on Form2, which itself has
        // to be opened from Form1.
        QTest::newRow("Form3") << QStringList{"Form1/Const", "Form2/Command1"} << "Form3"
                               << "Помощь" << QSize(203, 171) << QColor(224, 224, 224) << false;
        QTest::newRow("Form4") << QStringList{"Form1/Selfcheck"} << "Form4"
                               << "Самопроверка" << QSize(496, 213) << QColor(224, 224, 224)
                               << true;
        QTest::newRow("Form5") << QStringList{"Form1/about"} << "Form5"
                               << "О программе" << QSize(261, 153) << QColor(192, 192, 255)
                               << false;
    }
    void windows() {
        QFETCH(QStringList, commands);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QColor, background);
        QFETCH(bool, menu);
        for (const QString& command : commands) {
            runCommand(*navigator_, command);
        }
        FormWindow* window = navigator_->window(formNamed(name));
        // The centring check below reads the frame's geometry, and the window system may add the
        // frame only when the window is shown, so the sizes and places are read after the
        // exposure.
        QVERIFY(QTest::qWaitForWindowExposed(window, windowSystemWaitMilliseconds));

        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->client()->size(), client);
        QCOMPARE(window->client()->palette().color(QPalette::Window), background);
        // menuWidget(), unlike menuBar(), does not make a menu bar where there is none.
        QCOMPARE(window->menuWidget() != nullptr, menu);
        // The menu widget is null for a window without a menu, so its height is read only where
        // the check above has confirmed one.
        const int menuHeight = menu ? window->menuWidget()->height() : 0;
        // The menu bar adds to the window's height and takes nothing from the client area. With a
        // bar 22 pixels high, Form4's client of 496 by 213 makes a window of 496 by 235.
        QCOMPARE(window->size(), client + QSize(0, menuHeight));
        // Not resizable; an independent top-level window, neither owned nor modal.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->parentWidget());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowModality(), Qt::NonModal);
        // Centred on the screen on its first show.
        const QPoint offset =
            window->frameGeometry().center() - window->screen()->availableGeometry().center();
        // The Manhattan length is the sum of both distances without their signs. An offset of 1,1
        // passes and 2,1 fails, which leaves room for the rounding of centres when a width or
        // height is odd.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString::number(offset.x())));
    }

    // The lists items and captions run in parallel: the first name belongs to the first caption,
    // and so on in the order of the menu.
    void menus_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("Form1") << QStringList{} << "Form1"
                               << "Menu" << QStringList{"Const", "Selfcheck", "about"}
                               << QStringList{"Физические константы", "Самопроверка",
                                              "О программе"};
        // Names are compared with their case, and they differ between windows: the menu is "menu"
        // here but "Menu" on Form1 and Form4, and the last entry is "About" here but "about" on
        // Form1.
        QTest::newRow("Form2, the sheet")
            << QStringList{"Form1/Const"} << "Form2"
            << "menu" << QStringList{"Decode", "Selfcheck", "About"}
            << QStringList{"Перевод единиц измерения", "Самопроверка", "О программе"};
        QTest::newRow("Form4, the self-check")
            << QStringList{"Form1/Selfcheck"} << "Form4"
            << "Menu" << QStringList{"Decode", "Const", "About"}
            << QStringList{"Перевод единиц измерения", "Физические константы", "О программе"};
    }
    void menus() {
        QFETCH(QStringList, commands);
        QFETCH(QString, window);
        QFETCH(QString, menuName);
        QFETCH(QStringList, items);
        QFETCH(QStringList, captions);
        for (const QString& command : commands) {
            runCommand(*navigator_, command);
        }
        const FormWindow* form = navigator_->window(formNamed(window));
        const QList<QAction*> topMenus = form->menuBar()->actions();
        // A menu bar has one action for each top-level menu. This comparison ends the test on any
        // other count, so the index 0 below is valid.
        QCOMPARE(topMenus.size(), 1);
        QMenu* menu = topMenus[0]->menu();
        QCOMPARE(menu->objectName(), menuName);
        QCOMPARE(menu->title(), "Меню");
        QStringList names, texts;
        for (const QAction* action : menu->actions()) {
            names << action->objectName(), texts << action->text();
        }
        // A separator is an action too and would add an entry of its own, so equal lists also mean
        // that the menu has no separators.
        QCOMPARE(names, items);
        QCOMPARE(texts, captions);
    }

    void hiddenWindowKeepsItsState() {
        FormWindow* form1 = navigator_->window(Form::Conversion);
        auto* text = control<QLineEdit>(form1, "Text1");
        retype(text, "2");
        clickEntry(control<QListWidget>(form1, "List1"), "Аршин");
        // An arshin is 0.7112 metres, so 2 of them give 1.4224.
        QCOMPARE(control<QLabel>(form1, "Metr")->text(), "1.4224");

        // Form1 is hidden by the first command, stays hidden while Form2 gives way to Form4, and
        // is shown again by the third.
        for (const char* command : {"Form1/Const", "Form2/Selfcheck", "Form4/Decode"}) {
            runCommand(*navigator_, command);
        }

        // This comes before the reads below on purpose: had the window been rebuilt, form1 and
        // text would point to destroyed objects. Equal pointers show that the window was hidden
        // and shown again, not replaced.
        QCOMPARE(navigator_->window(Form::Conversion), form1);
        QCOMPARE(text->text(), "2");
        // Rows count from 0, so the entry clicked above is the fourth in the list.
        QCOMPARE(control<QListWidget>(form1, "List1")->currentRow(), 3);
        QCOMPARE(control<QLabel>(form1, "Metr")->text(), "1.4224");
        QCOMPARE(control<QLabel>(form1, "Ry")->text(), "0.00076762");
    }

    void closedWindowIsBuiltAfresh() {
        FormWindow* form1 = navigator_->window(Form::Conversion);
        retype(control<QLineEdit>(form1, "Text1"), "1");
        clickEntry(control<QListWidget>(form1, "List1"), "Метр");
        runCommand(*navigator_, "Form1/about");
        // A QPointer turns null when its window is destroyed, so the check after the close can
        // tell a destroyed window from a hidden one without touching freed memory.
        const QPointer<FormWindow> about = navigator_->window(Form::About);

        QVERIFY(closedThroughFrame(form1));
        // The navigator has to forget a window that was closed, or the next show() would work on a
        // deleted object.
        QVERIFY(!navigator_->window(Form::Conversion));
        QVERIFY(about && about->isVisible()); // closing one window leaves the others

        navigator_->show(Form::Conversion);
        // The old pointer refers to the deleted window, so it is fetched again before any control
        // is looked up.
        form1 = navigator_->window(Form::Conversion);
        QVERIFY(form1);
        // The 1 typed before the close must not come back. A null QString compares equal to an
        // empty one, so either passes.
        QCOMPARE(control<QLineEdit>(form1, "Text1")->text(), QString());
        QCOMPARE(control<QLabel>(form1, "Metr")->text(), QString());
        QCOMPARE(control<QListWidget>(form1, "List1")->selectedItems().size(), 0);
    }

    void oneAboutWindowHoweverOftenAsked() {
        runCommand(*navigator_, "Form1/about");
        const QPointer<FormWindow> about = navigator_->window(Form::About);
        runCommand(*navigator_, "Form1/about");
        runCommand(*navigator_, "Form1/Const");
        runCommand(*navigator_, "Form2/About");
        QCOMPARE(navigator_->window(Form::About), about.data());
        int aboutWindows = 0;
        // Equal pointers only show which window the navigator knows. Going through all top-level
        // widgets would also find a second Form5 that it had lost track of.
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            // The comparison counts as 1 or 0 when added, which makes the sum the number of
            // windows of that name.
            aboutWindows += widget->objectName() == "Form5";
        }
        QCOMPARE(aboutWindows, 1);
        QVERIFY(about->isVisible());
    }

    // Asked for again while it is open but behind the window of the command, as after a click
    // into that window, the window comes to the front.
    void windowAskedForAgainComesForward_data() {
        // The commands open the window in question, then command asks for it a second time. In the
        // Form4 row the second request comes from another window than the first, as Form5 stays
        // open across the move.
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("Form5 from Form1") << QStringList{"Form1/about"} << "Form1/about"
                                          << "Form5";
        QTest::newRow("Form5 from Form4")
            << QStringList{"Form1/about", "Form1/Selfcheck"} << "Form4/About"
            << "Form5";
        QTest::newRow("Form3 from Form2")
            << QStringList{"Form1/Const", "Form2/Command1"} << "Form2/Command1"
            << "Form3";
    }
    void windowAskedForAgainComesForward() {
        QFETCH(QStringList, commands);
        QFETCH(QString, command);
        QFETCH(QString, name);
        for (const QString& step : commands) {
            runCommand(*navigator_, step);
        }
        FormWindow* asked = navigator_->window(formNamed(name));
        QVERIFY(QTest::qWaitForWindowExposed(asked, windowSystemWaitMilliseconds));
        // The part before the slash names the window that the command belongs to: "Form4/About"
        // gives "Form4".
        FormWindow* commanding = navigator_->window(formNamed(command.section('/', 0, 0)));
        commanding->activateWindow();
        // activateWindow() is only a request to the window system, hence the wait. Unless the
        // commanding window is known to be active first, the last check could pass because the
        // asked window had been in front all along.
        QVERIFY(QTest::qWaitForWindowActive(commanding, windowSystemWaitMilliseconds));
        runCommand(*navigator_, command);
        // The window must come forward as the same object. A new one in front would satisfy a
        // user's eye but break the rule of single instances.
        QCOMPARE(navigator_->window(formNamed(name)), asked);
        QVERIFY(QTest::qWaitForWindowActive(asked, windowSystemWaitMilliseconds));
    }

    void helpButtonKeepsOneHelpWindow() {
        runCommand(*navigator_, "Form1/Const");
        FormWindow* sheet = navigator_->window(Form::Constants);
        auto* button = control<QPushButton>(sheet, "Command1");
        QCOMPARE(button->text(), "?");
        QTest::mouseClick(button, Qt::LeftButton);
        // Held in a QPointer because the help window is destroyed further down and the test asks
        // whether it is gone.
        const QPointer<FormWindow> help = navigator_->window(Form::Help);
        QVERIFY(QTest::qWaitForWindowExposed(help, windowSystemWaitMilliseconds));
        // Place and label contents are recorded after the first click as the standard for the
        // second, which must neither move the window nor change its text.
        const QRect place = help->geometry();
        const QMap<QString, QString> content = labelContents(help);

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(navigator_->window(Form::Help), help.data());
        QVERIFY(help->isVisible());
        QCOMPARE(help->geometry(), place);
        QCOMPARE(labelContents(help), content);

        QVERIFY(closedThroughFrame(help));
        // The deferred deletion has run inside closedThroughFrame(), so the pointer is null by now
        // if the window was really destroyed and not just hidden.
        QVERIFY(!help);
        // The button is still valid, since only the help window was closed and the sheet it sits
        // on stayed open. This third click has to create a window, where the second one found it
        // there.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(navigator_->window(Form::Help));
        QVERIFY(navigator_->window(Form::Help)->isVisible());
        QCOMPARE(labelContents(navigator_->window(Form::Help)), content);
    }

    void contentSameAfterRebuild_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("name");
        QTest::newRow("Form1") << QStringList{} << "Form1";
        QTest::newRow("Form2") << QStringList{"Form1/Const"} << "Form2";
        QTest::newRow("Form3") << QStringList{"Form1/Const", "Form2/Command1"} << "Form3";
        QTest::newRow("Form5") << QStringList{"Form1/about"} << "Form5";
    }
    void contentSameAfterRebuild() {
        QFETCH(QStringList, commands);
        QFETCH(QString, name);
        for (const QString& command : commands) {
            runCommand(*navigator_, command);
        }
        const Form form = formNamed(name);
        const QMap<QString, QString> before = labelContents(navigator_->window(form));
        // Two empty maps are equal, so without this check a window whose labels were not found
        // would pass the comparison at the end.
        QVERIFY(!before.isEmpty());
        QVERIFY(closedThroughFrame(navigator_->window(form)));
        // The navigator is asked directly instead of repeating the commands, because for Form1 the
        // window that would carry them is the one just closed.
        navigator_->show(form);
        // The window is looked up anew for the second snapshot, and label geometry is relative to
        // the parent, so the window's own place on the screen plays no part in the result.
        QCOMPARE(labelContents(navigator_->window(form)), before);
    }
};

// Creates the QApplication that widgets need and runs the private slots as tests. The moc file is
// included below it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
