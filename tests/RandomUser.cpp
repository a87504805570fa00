/*
 * Plays a pseudo-random user, repeatable from a seed, against the program's windows. Each call of
 * act() draws one weighted action from those the windows on screen allow, performs it with
 * simulated mouse and key events, lets the event loop run and then compares the windows with a
 * small model kept here: the row and box text of each list's last pick, and what the scripted quiz
 * dialogs expect. The actions, followPicks() and the checks all add their findings to problems,
 * which act() empties first and hands back with the step. When a step begins with no window on
 * screen, the program is torn down and started anew instead.
 */
#include "tests/RandomUser.h"

#include "forms/PickList.h"
#include "tests/ConversionPanels.h"
#include "tests/HostileTexts.h"
#include "tests/ResultTextForm.h"
#include "tests/StrayWidgets.h"
#include "tests/UserInput.h"
#include "tests/WindowTesting.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace quenlor::testing {
namespace {

const Form menuForms[] = {Form::Conversion, Form::Constants, Form::SelfCheck};

// Pieces of the texts a pupil types; pastes add control characters and the hostile texts.
const QStringList typedPieces{
    "0",    "1",      "7",      "42", "90",     "180",    "-270",      ".",        ",",
    "e",    "E",      "-",      "+",  " ",      "5.",     "0.5",       "1e3",      "abc",
    "Метр", "\u05D0", "\u0301", "😀",  "\uFF11", "\u200F", "1.0000001", "1e999999", "4.9e-324"};
// The null character is built from a QChar because a plain string literal would end at it and give
// an empty text. The last two are lone surrogate halves; drawn one after the other, high then low,
// they join into one valid character, U+10000.
const QStringList pastedPieces{"\t",
                               "\n",
                               "\r",
                               QString(QChar(u'\0')),
                               "\x1b",
                               QString(QChar(0xD800)),
                               QString(QChar(0xDC00))};

// These labels are shown and hidden together: checkSelfCheckWindow() expects each of them to be
// visible exactly while Command3 is.
const QStringList formulaLabels{"Label2", "Label3", "Label4",  "Label5",  "Label6",  "Label7",
                                "Label8", "Label9", "Label10", "Label11", "Label12", "Label13"};

// A text as it can stand in a report: control characters and surrogates spelled out, long runs
// cut.
QString readable(const QString& text) {
    QString shown;
    for (const QChar c : text.left(40))
        shown += c.isPrint() && !c.isSurrogate()
                     ? QString(c)
                     : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    if (text.size() > 40)
        shown += QStringLiteral("... (%1 characters)").arg(text.size());
    return shown;
}

QPushButton* button(const QWidget* window, const char* name) {
    return control<QPushButton>(window, QLatin1String(name));
}

} // namespace

// The lambdas in the table hold this, so the object has to stay where it was constructed. They
// look at navigator only when they are called, which is why the table can be filled before start()
// creates one.
RandomUser::RandomUser(std::uint32_t seed) : random(seed), table(actions()) {
    start();
}

RandomUser::~RandomUser() = default;

// Lists the kinds that act() can count: the names in the table of actions() plus "restart", which
// act() counts itself since no table row stands for it. A kind added to the table has to be added
// here as well.
QStringList RandomUser::actionKinds() {
    return {"type",         "paste",           "click entry", "drag in list", "right click",
            "double click", "click in list",   "list key",    "key",          "menu by mouse",
            "menu by keys", "help button",     "close",       "quiz run",     "formula sheet",
            "restart",      "close under menu"};
}

void RandomUser::start() {
    // The factory gives ownership of the dialogs away and keeps a bare pointer to the latest set,
    // so that this class can read their findings. The pointer is good only as long as the new
    // owner keeps the object, and each run of the factory redirects it.
    navigator = std::make_unique<Navigator>([this] {
        auto made = std::make_unique<RandomDialogs>(random);
        dialogs = made.get();
        return std::unique_ptr<SelfCheckDialogs>(std::move(made));
    });
    navigator->show(Form::Conversion);
}

// Each row holds a name, a weight, a test whether the action is possible now, and the action
// itself, which returns a description for the report. Weights count only against the other
// possible actions: with Form1 alone on screen they add up to 88, so "click entry" comes up in 20
// of 88 steps; with Form4 alone they add up to 31, and "quiz run" gets 4 of these.
std::vector<RandomUser::Action> RandomUser::actions() {
    const auto on = [this](Form form) { return [this, form] { return shown(form) != nullptr; }; };
    // The returned test keeps a reference to the array passed in and runs long after this function
    // has returned, so it may be given only arrays that outlive the table, such as menuForms and
    // everyForm at namespace scope, not a temporary list.
    const auto anyOf = [this](const auto& forms) {
        return [this, &forms] {
            for (Form form : forms)
                if (shown(form))
                    return true;
            return false;
        };
    };
    return {
        {"type", 12, on(Form::Conversion), [this] { return typeIntoBox(false); }},
        {"paste", 8, on(Form::Conversion), [this] { return typeIntoBox(true); }},
        {"click entry", 20, on(Form::Conversion), [this] { return clickListEntry(); }},
        {"drag in list", 5, on(Form::Conversion), [this] { return dragInList(); }},
        {"right click", 3, on(Form::Conversion), [this] { return rightClickEntry(); }},
        {"double click", 3, on(Form::Conversion), [this] { return doubleClickEntry(); }},
        {"click in list", 4, on(Form::Conversion), [this] { return clickInList(); }},
        {"list key", 8, on(Form::Conversion), [this] { return pressListKey(); }},
        {"key", 6, anyOf(everyForm), [this] { return pressKeyInWindow(); }},
        {"menu by mouse", 9, anyOf(menuForms), [this] { return chooseMenuItem(false); }},
        {"menu by keys", 4, anyOf(menuForms), [this] { return chooseMenuItem(true); }},
        {"help button", 3, on(Form::Constants), [this] { return pressHelpButton(); }},
        {"close", 4, anyOf(everyForm), [this] { return closeWindow(); }},
        {"close under menu", 2, on(Form::Conversion), [this] { return closeUnderContextMenu(); }},
        {"quiz run", 4, on(Form::SelfCheck), [this] { return runQuiz(); }},
        {"formula sheet", 4, on(Form::SelfCheck), [this] { return toggleFormulaSheet(); }},
    };
}

// The order inside a step matters: action, event loop, followPicks(), checks. A restart is not
// drawn by weight but forced by the empty screen, and the freshly started program goes through the
// same checks in that very step.
RandomUser::Step RandomUser::act() {
    problems.clear();
    Step step;
    bool menuMove = false;
    if (formsOnScreen().isEmpty()) {
        // The program ended with its last window on screen; hidden ones go with it.
        navigator.reset();
        // Widgets waiting for deleteLater() still count as top-level widgets. Their deletion is
        // delivered here, before the count, so that only widgets nobody has scheduled for deletion
        // are reported.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (const qsizetype left = QApplication::topLevelWidgets().size())
            problems
                << QStringLiteral("%1 top-level widgets left after the program ended").arg(left);
        start();
        step.action = QStringLiteral("restart");
        ++counts[step.action];
    } else {
        std::vector<const Action*> possible;
        int total = 0;
        for (const Action& action : table)
            if (action.possible())
                possible.push_back(&action), total += action.weight;
        // Walks the weights until the ticket falls inside one. With weights 12, 8 and 20, tickets
        // 0 to 11 take the first action and 12 to 19 the second: 15 is not below 12, becomes 3,
        // and 3 is below 8. The total cannot be zero here, because "key" and "close" are possible
        // as soon as one window is on screen.
        int ticket = below(total);
        const Action* chosen = possible.front();
        for (const Action* action : possible) {
            if (ticket < action->weight) {
                chosen = action;
                break;
            }
            ticket -= action->weight;
        }
        step.action = chosen->kind + QStringLiteral(": ") + chosen->run();
        // Matches "menu by mouse" and "menu by keys" but not "close under menu", which begins with
        // another word. That matters because checkWindows() demands one menu window on screen
        // after a menu move, and a close may leave none.
        menuMove = chosen->kind.startsWith(QStringLiteral("menu"));
        ++counts[chosen->kind];
    }
    // Between two actions of a user the event loop runs: windows get exposed and activated. It
    // may destroy a window closed through its frame only after the user's next action.
    QCoreApplication::processEvents();
    if (chance(0.5))
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Has to run before checkWindows(): checkPanels() indexes picks, which is sized for a new
    // Form1 here and brought up to date with the action just done. In the other order a correct
    // new result would be compared with the previous pick.
    followPicks();
    checkWindows(menuMove);
    step.problems = problems;
    return step;
}

QString RandomUser::typeIntoBox(bool paste) {
    FormWindow* window = shown(Form::Conversion);
    const ConversionPanel& panel = conversionPanels()[static_cast<std::size_t>(
        below(static_cast<int>(conversionPanels().size())))];
    auto* box = control<QLineEdit>(window, panel.textBox);
    const QStringList before = labelTexts(window, allResultLabels());
    // The click gives the box the focus and puts the cursor at a random place, so a text entered
    // without Ctrl+A lands in front of, inside or behind what the box already holds. Only with
    // Ctrl+A does it replace the old text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(below(box->width()), box->height() / 2));
    const bool replace = chance(0.5);
    if (replace)
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    const QString text = randomText(paste);
    if (paste)
        pasteText(box, text);
    else
        typeText(box, text);
    if (box->text().size() > textBoxLimit)
        problems
            << QStringLiteral("%1 holds %2 characters").arg(panel.textBox).arg(box->text().size());
    // Results change only on a list click.
    if (labelTexts(window, allResultLabels()) != before)
        problems << QStringLiteral("editing %1 changed a result").arg(panel.textBox);
    return QStringLiteral("%1%2 \"%3\" into %4")
        .arg(replace ? QStringLiteral("over all, ") : QString(),
             paste ? QStringLiteral("paste") : QStringLiteral("type"), readable(text),
             panel.textBox);
}

std::size_t RandomUser::randomPanel() {
    return static_cast<std::size_t>(below(static_cast<int>(conversionPanels().size())));
}

QString RandomUser::clickListEntry() {
    FormWindow* window = shown(Form::Conversion);
    const std::size_t panel = randomPanel();
    auto* list = control<PickList>(window, conversionPanels()[panel].list);
    const int row = below(list->count());
    // In an ordinary Qt list Ctrl+click can add a second entry to the selection or drop the
    // selected one. checkConversionWindow() would report the former and followPicks() the latter.
    const Qt::KeyboardModifiers modifiers = chance(0.15) ? Qt::ControlModifier : Qt::NoModifier;
    // Has to be asked before the click, since afterwards the row is selected either way. A click
    // on the entry already selected counts as a new pick with the box's present text, yet it need
    // not change the selection, so followPicks() could miss it without this note.
    if (row == list->selectedRow())
        clickedSelected.push_back(panel);
    clickRow(list, row, modifiers);
    return QStringLiteral("%1click row %2 of %3")
        .arg(modifiers != Qt::NoModifier ? QStringLiteral("Ctrl+") : QString())
        .arg(row)
        .arg(list->objectName());
}

// Presses an entry, drags to another entry or out of the list, and releases there.
QString RandomUser::dragInList() {
    // Unlike the left clicks, a drag puts nothing into clickedSelected. followPicks() learns of a
    // pick made by dragging from a changed row or from the selectionChanged signal.
    FormWindow* window = shown(Form::Conversion);
    auto* list = control<PickList>(window, conversionPanels()[randomPanel()].list);
    QWidget* viewport = list->viewport();
    const int row = below(list->count());
    // visualItemRect() answers in viewport coordinates for the current scroll position, so the row
    // is scrolled into view first. Otherwise the press could fall outside the viewport and miss
    // the entry.
    list->scrollToItem(list->item(row));
    const QPoint from = list->visualItemRect(list->item(row)).center();
    const bool out = chance(0.5);
    // Outside, the height alone guarantees that the point has left the list: 1 to 60 pixels above
    // it, or 0 to 59 below its last line. The horizontal place may be level with the list or up to
    // one width to either side: for a viewport 100 wide, below(300) - 100 gives -100 to 199.
    const QPoint to = out ? QPoint(below(3 * viewport->width()) - viewport->width(),
                                   chance(0.5) ? -1 - below(60) : viewport->height() + below(60))
                          : QPoint(below(viewport->width()), below(viewport->height()));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // A stop half way makes the list see movement on the path, not just a jump from the press to
    // the end point.
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    return QStringLiteral("press row %1 of %2, drag %3 to %4,%5, release")
        .arg(row)
        .arg(list->objectName(), out ? QStringLiteral("out") : QStringLiteral("in the list"))
        .arg(to.x())
        .arg(to.y());
}

// A right click on the selected entry is deliberately left out of clickedSelected: it is not a
// pick, so checkPanels() goes on expecting the results for the text of the pick before it, even if
// the box has been edited since.
QString RandomUser::rightClickEntry() {
    FormWindow* window = shown(Form::Conversion);
    auto* list = control<PickList>(window, conversionPanels()[randomPanel()].list);
    const int row = below(list->count());
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                      list->visualItemRect(list->item(row)).center());
    return QStringLiteral("right click row %1 of %2").arg(row).arg(list->objectName());
}

QString RandomUser::doubleClickEntry() {
    FormWindow* window = shown(Form::Conversion);
    const std::size_t panel = randomPanel();
    auto* list = control<PickList>(window, conversionPanels()[panel].list);
    const int row = below(list->count());
    // Compares with the selection before the first of the two clicks. If the row was not selected
    // then, the first click changes the selection and followPicks() sees the pick that way.
    if (row == list->selectedRow())
        clickedSelected.push_back(panel);
    list->scrollToItem(list->item(row));
    doubleClick(list->viewport(), list->visualItemRect(list->item(row)).center());
    return QStringLiteral("double click row %1 of %2").arg(row).arg(list->objectName());
}

// Clicks any point of a list, the empty area below its entries and their edges included.
QString RandomUser::clickInList() {
    FormWindow* window = shown(Form::Conversion);
    const std::size_t panel = randomPanel();
    auto* list = control<PickList>(window, conversionPanels()[panel].list);
    QWidget* viewport = list->viewport();
    const QPoint at(below(viewport->width()), below(viewport->height()));
    // The point is resolved before the click, while the list is still as the user sees it. Below
    // the last entry the index is invalid, and such a click is not noted as a pick.
    const QModelIndex hit = list->indexAt(at);
    if (hit.isValid() && hit.row() == list->selectedRow())
        clickedSelected.push_back(panel);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    return QStringLiteral("click %1,%2 in %3 (%4)")
        .arg(at.x())
        .arg(at.y())
        .arg(list->objectName(),
             hit.isValid() ? QStringLiteral("row %1").arg(hit.row()) : QStringLiteral("no entry"));
}

QString RandomUser::pressListKey() {
    FormWindow* window = shown(Form::Conversion);
    auto* list = control<PickList>(window, conversionPanels()[randomPanel()].list);
    static const std::tuple<Qt::Key, Qt::KeyboardModifiers, const char*> keys[] = {
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
        {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Space, Qt::ControlModifier, "Ctrl+Space"},
        {Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    };
    // Tab into the list, or stay in it when it has the focus already.
    if (!list->hasFocus()) {
        list->setFocus(Qt::TabFocusReason);
    }
    // Of 100 calls about 30 type a letter: 21 the first letter of an entry in this list, 9 a
    // letter from the fixed set, which may or may not match one. The other 70 press a key from the
    // table.
    if (chance(0.3)) {
        // Type-ahead: the first letter of an entry, or of none.
        const QString letters = QStringLiteral("МДКАЯРГЛФУЦSCTAxz");
        const QString letter = chance(0.7)
                                   ? list->item(below(list->count()))->text().left(1)
                                   : letters.mid(below(static_cast<int>(letters.size())), 1);
        typeText(list, letter);
        return QStringLiteral("type \"%1\" in %2").arg(letter, list->objectName());
    }
    const auto& [key, modifiers, name] = keys[below(static_cast<int>(std::size(keys)))];
    QTest::keyClick(list, key, modifiers);
    return QStringLiteral("%1 in %2").arg(QLatin1String(name), list->objectName());
}

QString RandomUser::pressKeyInWindow() {
    const QList<Form> forms = formsOnScreen();
    FormWindow* window = shown(forms[below(static_cast<int>(forms.size()))]);
    // A window in which nothing has had the focus yet gets the key itself.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    static const std::tuple<Qt::Key, Qt::KeyboardModifiers, const char*> keys[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Return, Qt::NoModifier, "Return"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    };
    const auto& [key, modifiers, name] = keys[below(static_cast<int>(std::size(keys)))];
    // Put together before the key is sent, because the key may set off a button or close
    // something. Neither target nor window is used after it, so it does not matter whether they
    // still exist.
    const QString description =
        QStringLiteral("%1 on %2 in %3")
            .arg(QLatin1String(name), target->objectName(), window->objectName());
    QTest::keyClick(target, key, modifiers);
    return description;
}

QString RandomUser::chooseMenuItem(bool byKeys) {
    QList<Form> forms;
    for (Form form : menuForms)
        if (shown(form))
            forms << form;
    // The action's test in the table has found at least one of these windows on screen, so the
    // list drawn from is not empty.
    FormWindow* window = shown(forms[below(static_cast<int>(forms.size()))]);
    QMenuBar* bar = window->menuBar();
    // Only the first menu of the bar is used, and any of its actions may be drawn, so each of them
    // has to be a command that checkMenuTarget() knows by its object name.
    QMenu* menu = bar->actions().front()->menu();
    const QList<QAction*> items = menu->actions();
    const int index = below(static_cast<int>(items.size()));
    const QString item = items[index]->objectName();
    if (!byKeys) {
        // The qualifier is needed: inside this class the plain name means this member function,
        // which hides the helper of the same name in the namespace.
        testing::chooseMenuItem(window, item);
    } else {
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitForWindowExposed(menu))
            problems << QStringLiteral("the menu of %1 did not open").arg(window->objectName());
        // A menu opened by the mouse has no current item yet, so the first Down goes to the first
        // item and index + 1 presses reach the wanted one: one press for index 0, three for index
        // 2.
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    // A menu move hides the window it leaves and does not destroy it, so window can still be asked
    // for its visibility and its name here.
    checkMenuTarget(window, item);
    return QStringLiteral("%1/%2").arg(window->objectName(), item);
}

QString RandomUser::pressHelpButton() {
    QTest::mouseClick(button(shown(Form::Constants), "Command1"), Qt::LeftButton);
    return QStringLiteral("Form2/Command1");
}

QString RandomUser::closeWindow() {
    const QList<Form> forms = formsOnScreen();
    const Form form = forms[below(static_cast<int>(forms.size()))];
    shown(form)->close();
    // The navigator is expected to forget the window as soon as close() returns, even if the
    // widget itself still waits for its deferred deletion.
    if (navigator->window(form))
        problems << QStringLiteral("%1 outlived its close").arg(formName(form));
    return formName(form);
}

// A close request for Form1, or for every window, arrives while a result's context menu is open,
// through the menu's own event loop.
QString RandomUser::closeUnderContextMenu() {
    // A guarded pointer, because the window can be destroyed while the menu's event loop runs. The
    // timer below tests it before it posts the close.
    const QPointer<FormWindow> window = shown(Form::Conversion);
    const QStringList labels = allResultLabels();
    const QString name = labels[below(static_cast<int>(labels.size()))];
    auto* result = control<QLabel>(window, name);
    const bool everyWindow = chance(0.3);
    bool menuOpened = false;
    QTimer closer;
    closer.setSingleShot(true);
    // Runs inside the menu's event loop, the only moment at which an open menu can be observed:
    // once the context menu event returns, the menu is gone again. If no menu opens, this does not
    // run and menuOpened stays false.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        menuOpened = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
        if (everyWindow)
            QApplication::closeAllWindows();
        else if (window)
            QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
    });
    // Ends a menu that stays open, so that the run reports it instead of hanging.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [this] {
        problems << QStringLiteral("the context menu stayed open after its window was closed");
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    // Both timers have to be started before the event is sent, because sending it returns only
    // when the menu has closed. They are local, so one that has not fired by the end of this
    // function is destroyed with it and cannot disturb a later action.
    closer.start(0);
    rescue.start(3000);
    const QPoint at(below(result->width()), below(result->height()));
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, result->mapToGlobal(at));
    // After this call the window and its label may no longer exist. What follows uses only the
    // navigator, the copied name and the local flags.
    QApplication::sendEvent(result, &event);
    if (!menuOpened)
        problems << QStringLiteral("the context menu of %1 did not open").arg(name);
    if (QApplication::activePopupWidget())
        problems << QStringLiteral("a menu is still open");
    if (navigator->window(Form::Conversion))
        problems << QStringLiteral("Form1 outlived its close under a context menu");
    return QStringLiteral("%1 closed under the context menu of %2")
        .arg(everyWindow ? QStringLiteral("every window") : QStringLiteral("Form1"), name);
}

QString RandomUser::runQuiz() {
    FormWindow* window = shown(Form::SelfCheck);
    // The number of finished runs is compared before and after the click, so the whole run, with
    // the dialogs answering its questions, has to take place inside the simulated click or key
    // press.
    const int runsBefore = dialogs->finishedRuns();
    QPushButton* start = button(window, "Command1");
    const bool byKey = chance(0.3);
    if (byKey) {
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Space);
    } else {
        QTest::mouseClick(start, Qt::LeftButton);
    }
    if (dialogs->closedDuringRun()) {
        // The run stopped with its window: no score, and the window is gone with its boxes.
        if (dialogs->finishedRuns() != runsBefore)
            problems << QStringLiteral("a run cut short by a close gave a score");
        if (navigator->window(Form::SelfCheck))
            problems << QStringLiteral("Form4 outlived a close during a run");
        // Taken over here because checkSelfCheckWindow(), which usually collects the dialogs'
        // problems, is skipped once Form4 is gone.
        problems << dialogs->problems;
        dialogs->problems.clear();
        return QStringLiteral("%1, closed during the run")
            .arg(byKey ? QStringLiteral("Space on Command1") : QStringLiteral("click Command1"));
    }
    // Tells apart a click that started nothing, which leaves the count as it was, and one that
    // started the run twice, which raises it by 2.
    if (dialogs->finishedRuns() != runsBefore + 1)
        problems << QStringLiteral("\"Начать тест\" did not run the test once");
    return byKey ? QStringLiteral("Space on Command1") : QStringLiteral("click Command1");
}

QString RandomUser::toggleFormulaSheet() {
    FormWindow* window = shown(Form::SelfCheck);
    QPushButton* showButton = button(window, "Command2");
    // One of the two buttons is on screen at a time, and it is the one a user could click. The
    // click has to hide it; that the other one and the labels follow is left to
    // checkSelfCheckWindow().
    QPushButton* toggle = showButton->isVisible() ? showButton : button(window, "Command3");
    QTest::mouseClick(toggle, Qt::LeftButton);
    if (toggle->isVisible())
        problems << QStringLiteral("%1 stayed after its click").arg(toggle->objectName());
    return toggle->objectName();
}

// A move shows its target in place of the window left; "О программе" opens beside it.
void RandomUser::checkMenuTarget(const FormWindow* window, const QString& item) {
    // Names are matched with their case, hence both spellings of the last item. Each menu item
    // needs an entry, since value() answers an unknown name with the enumeration's zero value.
    static const QHash<QString, Form> targets{{"Decode", Form::Conversion},
                                              {"Const", Form::Constants},
                                              {"Selfcheck", Form::SelfCheck},
                                              {"about", Form::About},
                                              {"About", Form::About}};
    const Form target = targets.value(item);
    const bool staysOpen = target == Form::About;
    // For the about window the window left has to stay visible, for the other targets it has to be
    // hidden. An item that leads to its own window would therefore be reported, being the target
    // and still visible at once.
    if (!shown(target) || window->isVisible() != staysOpen)
        problems << QStringLiteral("%1/%2 did not show %3%4")
                        .arg(window->objectName(), item, formName(target),
                             staysOpen ? QStringLiteral(" beside it") : QStringLiteral(" alone"));
}

// Null stands both for a window that does not exist and for one that is merely hidden. The actions
// use the result without testing it, because their entry in the table has just found the window on
// screen.
FormWindow* RandomUser::shown(Form form) const {
    FormWindow* window = navigator->window(form);
    return window && window->isVisible() ? window : nullptr;
}

QList<Form> RandomUser::formsOnScreen() const {
    QList<Form> forms;
    for (Form form : everyForm)
        if (shown(form))
            forms << form;
    return forms;
}

void RandomUser::checkWindows(bool afterMenuMove) {
    int menuWindowsShown = 0;
    for (Form form : menuForms)
        menuWindowsShown += shown(form) != nullptr;
    // Normally none of the three is allowed too, as the help or about window may be the last one
    // left. After a menu move there has to be exactly one: the target of the move, or the window
    // from which the about window was opened.
    if (menuWindowsShown > 1 || (afterMenuMove && menuWindowsShown != 1))
        problems << QStringLiteral("%1 of Form1, Form2 and Form4 on screen").arg(menuWindowsShown);
    // Asks the navigator and not shown(), so that windows hidden by a menu move are checked as
    // well; the same goes for the contents of Form1 and Form4 below.
    for (Form form : everyForm) {
        const FormWindow* window = navigator->window(form);
        if (!window)
            continue;
        if (window->objectName() != formName(form) || window->parentWidget() ||
            window->windowModality() != Qt::NonModal)
            problems << QStringLiteral("%1 is no longer an independent %2")
                            .arg(window->objectName(), formName(form));
    }
    if (const FormWindow* window = navigator->window(Form::Conversion))
        checkConversionWindow(window);
    if (const FormWindow* window = navigator->window(Form::SelfCheck))
        checkSelfCheckWindow(window);
    if (const QStringList strays = strayTopLevelWidgets(*navigator); !strays.isEmpty())
        problems << QStringLiteral("stray top-level widgets: ") + strays.join(", ");
}

void RandomUser::checkConversionWindow(const FormWindow* window) {
    for (const QString& name : allResultLabels()) {
        const QString text = control<QLabel>(window, name)->text();
        if (!hasResultTextForm(text))
            problems << QStringLiteral("%1 shows \"%2\"").arg(name, readable(text));
    }
    for (const ConversionPanel& panel : conversionPanels()) {
        if (control<PickList>(window, panel.list)->selectedItems().size() > 1)
            problems << QStringLiteral("%1 has more than one entry selected").arg(panel.list);
        if (control<QLineEdit>(window, panel.textBox)->text().size() > textBoxLimit)
            problems << QStringLiteral("%1 holds more than its limit").arg(panel.textBox);
    }
    checkPanels(window);
}

void RandomUser::checkSelfCheckWindow(const FormWindow* window) {
    // isVisibleTo() tells whether the button would be visible if its window were. isVisible()
    // would give false for both buttons while Form4 is hidden, and this check runs on a hidden
    // Form4 too.
    const bool showVisible = button(window, "Command2")->isVisibleTo(window);
    const bool hideVisible = button(window, "Command3")->isVisibleTo(window);
    if (showVisible == hideVisible)
        problems << QStringLiteral("Command2 and Command3 both %1")
                        .arg(showVisible ? QStringLiteral("shown") : QStringLiteral("hidden"));
    for (const QString& name : formulaLabels)
        if (control<QLabel>(window, name)->isVisibleTo(window) != hideVisible)
            problems << QStringLiteral("%1 does not follow the formula sheet's button").arg(name);
    const QString label1 = control<QLabel>(window, QStringLiteral("Label1"))->text();
    if (label1 != dialogs->expectedLabel())
        problems << QStringLiteral("Label1 shows \"%1\", not \"%2\"")
                        .arg(label1, dialogs->expectedLabel());
    // Collects what the dialogs found in a run that ended normally, including one started by a
    // Space from pressKeyInWindow() and not by runQuiz(). Clearing the list keeps the next step
    // from reporting the same problems again.
    problems << dialogs->problems;
    dialogs->problems.clear();
}

// Notes the picks of the last action: each list whose selection changed, or whose selected entry
// was clicked, picked with the text its box holds now. A rebuilt Form1 starts unpicked.
void RandomUser::followPicks() {
    const FormWindow* window = navigator->window(Form::Conversion);
    // Also true when Form1 has just been closed: the picks are then reset and nothing is connected
    // until a new one appears.
    if (window != pickedForm) {
        pickedForm = window;
        picks.assign(conversionPanels().size(), PanelPick{});
        changedSelection.clear();
        for (std::size_t i = 0; window && i < conversionPanels().size(); ++i)
            QObject::connect(
                control<PickList>(window, conversionPanels()[i].list)->selectionModel(),
                &QItemSelectionModel::selectionChanged, window,
                [this, i] { changedSelection.push_back(i); });
    }
    if (window) {
        for (std::size_t i = 0; i < conversionPanels().size(); ++i) {
            const ConversionPanel& panel = conversionPanels()[i];
            const int row = control<PickList>(window, panel.list)->selectedRow();
            PanelPick& pick = picks[i];
            // Once a list has a selected entry, it may change to another but not go back to none.
            if (pick.row >= 0 && row < 0)
                problems << QStringLiteral("%1 lost its selected entry").arg(panel.list);
            const auto noted = [i](const std::vector<std::size_t>& panels) {
                return std::find(panels.begin(), panels.end(), i) != panels.end();
            };
            // A comparison of rows alone is not enough. A drag that takes the selection from row 3
            // to row 5 and back to 3 ends on the same row, yet it picked again, and only the
            // signal tells. The box can be read this late because a single action either edits a
            // box or picks in a list.
            if (row != pick.row || noted(clickedSelected) || noted(changedSelection))
                pick = {row, control<QLineEdit>(window, panel.textBox)->text()};
        }
    }
    // Emptied even when there is no Form1, so that a click noted in a window since closed is not
    // taken for a pick in the next one.
    clickedSelected.clear();
    changedSelection.clear();
}

// Every list with a selected entry shows the core's results for that entry and the text of its
// last pick; a list that never had one shows nothing.
void RandomUser::checkPanels(const FormWindow* window) {
    for (std::size_t i = 0; i < conversionPanels().size(); ++i) {
        const ConversionPanel& panel = conversionPanels()[i];
        const PanelPick& pick = picks[i];
        const QStringList shown = labelTexts(window, panel.labels);
        // Computed from the text noted at the pick, not from what the box holds now, since later
        // editing must leave the results alone. A list without a pick expects one empty text for
        // each of its labels; if the core gives no result, the placeholder makes the comparison
        // fail and shows up in the report.
        const QStringList expected =
            pick.row < 0 ? QStringList(panel.labels.size(), QString())
                         : panel.compute(static_cast<std::int16_t>(pick.row), pick.text)
                               .value_or(QStringList{QStringLiteral("(no result)")});
        if (shown != expected)
            problems << QStringLiteral("%1 shows \"%2\", not \"%3\" (row %4, text \"%5\")")
                            .arg(panel.list, readable(shown.join('|')),
                                 readable(expected.join('|')))
                            .arg(pick.row)
                            .arg(readable(pick.text));
    }
}

int RandomUser::below(int bound) {
    // The distribution includes both of its ends, so below(6) gives 0 to 5. The bound has to be at
    // least 1, which means that each list, menu or pool drawn from must not be empty. The standard
    // leaves the distribution's method to the library, so a seed repeats a run only with the same
    // standard library.
    return std::uniform_int_distribution(0, bound - 1)(random);
}

bool RandomUser::chance(double probability) {
    return std::bernoulli_distribution(probability)(random);
}

QString RandomUser::randomText(bool forPaste) {
    // For typed text the chance is not even drawn, as the first condition already fails. About one
    // paste in twenty is a hostile text, taken whole and not mixed with other pieces.
    if (forPaste && chance(0.05)) {
        const QList<HostileText>& hostile = hostileTexts();
        return hostile[below(static_cast<int>(hostile.size()))].text;
    }
    QString text;
    // The count is drawn once, so a text has 0 to 5 pieces and one in six is empty. Pieces are
    // joined without a gap and can form numbers that no piece holds alone: "-", "5." and "1e3"
    // make "-5.1e3".
    for (int pieces = below(6); pieces > 0; --pieces) {
        const bool control = forPaste && chance(0.2);
        const QStringList& pool = control ? pastedPieces : typedPieces;
        text += pool[below(static_cast<int>(pool.size()))];
    }
    return text;
}

} // namespace quenlor::testing
