/*
 * Carries out the actions of the random user with mouse, keyboard and close events on the real
 * widgets. Each action relies on act having found it possible, so the window it asks for is on
 * screen; it draws its target, performs the input and returns a description for the report. What
 * holds only at that moment is checked on the spot and added to problems_. A click on a row that
 * is already selected changes no selection, so such clicks are noted in clickedSelected_ before
 * the input is sent, while the old selection can still be read.
 */
#include "forms/PickList.h"
#include "tests/helpers/ConversionPanels.h"
#include "tests/helpers/RandomUser.h"
#include "tests/helpers/UserInput.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

// What the random user does, each action through the real widgets, and what can only be checked
// at the moment of the action.
namespace quenlor::testing {

QString RandomUser::typeIntoBox(bool paste) {
    FormWindow* window = shown(Form::Conversion);
    const ConversionPanel& panel = conversionPanels()[randomPanel()];
    auto* box = control<QLineEdit>(window, panel.textBox);
    // Taken before the first click, so that a result changed by focusing the box is caught as well
    // as one changed by its new text.
    const QStringList before = labelTexts(window, allResultLabels());
    // The random x puts the cursor anywhere in the present text, so that new text also lands in
    // the middle of it and not just at its end.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(below(box->width()), box->height() / 2));
    const bool replace = chance(0.5);
    if (replace) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    }
    const QString text = randomText(paste);
    if (paste) {
        pasteText(box, text);
    } else {
        typeText(box, text);
    }
    // Checked on what the box holds in the end, old text included, since repeated insertions could
    // pass the limit where a single one would not.
    if (box->text().size() > textBoxLimit) {
        problems_
            << QStringLiteral("%1 holds %2 characters").arg(panel.textBox).arg(box->text().size());
    }
    // Results change only on a list click.
    if (labelTexts(window, allResultLabels()) != before) {
        problems_ << QStringLiteral("editing %1 changed a result").arg(panel.textBox);
    }
    return QStringLiteral("%1%2 \"%3\" into %4")
        .arg(replace ? QStringLiteral("over all, ") : QString(),
             paste ? QStringLiteral("paste") : QStringLiteral("type"), readable(text),
             panel.textBox);
}

// Returns an index and not a control, because the same number finds the panel's list and text box
// and is what clickedSelected_ holds.
std::size_t RandomUser::randomPanel() {
    return static_cast<std::size_t>(below(static_cast<int>(conversionPanels().size())));
}

QString RandomUser::clickListEntry() {
    FormWindow* window = shown(Form::Conversion);
    const std::size_t panel = randomPanel();
    auto* list = control<PickList>(window, conversionPanels()[panel].list);
    const int row = below(list->count());
    const Qt::KeyboardModifiers modifiers = chance(0.15) ? Qt::ControlModifier : Qt::NoModifier;
    // Has to be asked before the click, after which the clicked row would be the selected one in
    // either case. A click on another row needs no note, as it shows as a change of the selection.
    if (row == list->selectedRow()) {
        clickedSelected_.push_back(panel);
    }
    clickRow(list, row, modifiers);
    return QStringLiteral("%1click row %2 of %3")
        .arg(modifiers != Qt::NoModifier ? QStringLiteral("Ctrl+") : QString())
        .arg(row)
        .arg(list->objectName());
}

// Presses an entry, drags to another entry or out of the list, and releases there.
QString RandomUser::dragInList() {
    FormWindow* window = shown(Form::Conversion);
    auto* list = control<PickList>(window, conversionPanels()[randomPanel()].list);
    QWidget* viewport = list->viewport();
    const int row = below(list->count());
    // The entry must be scrolled into view first: its rectangle is in viewport coordinates, and
    // for a row out of sight the press would miss the viewport.
    list->scrollToItem(list->item(row));
    const QPoint from = list->visualItemRect(list->item(row)).center();
    const bool out = chance(0.5);
    // An outside point is always above or below the viewport, by up to 60 pixels, whatever its x.
    // For a viewport 100 wide, x runs from -100 to 199, so the release may be straight above the
    // list or off to one side as well.
    const QPoint to = out ? QPoint(below(3 * viewport->width()) - viewport->width(),
                                   chance(0.5) ? -1 - below(60) : viewport->height() + below(60))
                          : QPoint(below(viewport->width()), below(viewport->height()));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // A stop halfway gives the list a move with the button held before the final one, as a real
    // drag would.
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    return QStringLiteral("press row %1 of %2, drag %3 to %4,%5, release")
        .arg(row)
        .arg(list->objectName(), out ? QStringLiteral("out") : QStringLiteral("in the list"))
        .arg(to.x())
        .arg(to.y());
}

// Nothing is noted when the row is already selected, unlike for the left button: a right click is
// not expected to count as a pick.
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
    // One note is enough for both clicks, since the box text cannot change between them. On a row
    // not yet selected, the first click changes the selection and the second finds the same row
    // and text.
    if (row == list->selectedRow()) {
        clickedSelected_.push_back(panel);
    }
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
    // Looked up before the click, while the selection is still the old one. Below the last entry
    // the index is invalid, and then no pick is noted.
    const QModelIndex hit = list->indexAt(at);
    if (hit.isValid() && hit.row() == list->selectedRow()) {
        clickedSelected_.push_back(panel);
    }
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    return QStringLiteral("click %1,%2 in %3 (%4)")
        .arg(at.x())
        .arg(at.y())
        .arg(list->objectName(),
             hit.isValid() ? QStringLiteral("row %1").arg(hit.row()) : QStringLiteral("no entry"));
}

QString RandomUser::pressListKey() {
    FormWindow* window = shown(Form::Conversion);
    const std::size_t panel = randomPanel();
    auto* list = control<PickList>(window, conversionPanels()[panel].list);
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
    if (chance(0.3)) {
        // Type-ahead: the first letter of an entry, or of none.
        const QString letters = QStringLiteral("МДКАЯРГЛФУЦSCTAxz");
        // Seven times in ten the letter begins some entry of this list; otherwise it may match
        // none. Either way it is no click on the selected entry, so this path returns without a
        // call of noteKeyboardClick.
        const QString letter = chance(0.7)
                                   ? list->item(below(list->count()))->text().left(1)
                                   : letters.mid(below(static_cast<int>(letters.size())), 1);
        typeText(list, letter);
        return QStringLiteral("type \"%1\" in %2").arg(letter, list->objectName());
    }
    const auto& [key, modifiers, name] = keys[below(static_cast<int>(std::size(keys)))];
    // Must come before the key is sent, because it compares the current entry with the selected
    // one and the key may move either.
    noteKeyboardClick(list, key, modifiers);
    QTest::keyClick(list, key, modifiers);
    return QStringLiteral("%1 in %2").arg(QLatin1String(name), list->objectName());
}

// Space or Enter on a list's selected entry, and Enter in a panel's text box while its list has
// a selected entry, click that entry.
void RandomUser::noteKeyboardClick(const QWidget* target, Qt::Key key,
                                   Qt::KeyboardModifiers modifiers) {
    const FormWindow* window = navigator_->window(Form::Conversion);
    // A key with a modifier never counts as a click, which leaves out Ctrl+Space and Ctrl+A. Form1
    // may be missing altogether when the key goes to another window.
    if (!window || modifiers != Qt::NoModifier) {
        return;
    }
    for (std::size_t i = 0; i < conversionPanels().size(); ++i) {
        const auto* list = control<PickList>(window, conversionPanels()[i].list);
        // Without a selected entry there is none to click again; a key that selects one shows as a
        // change of the selection.
        if (list->selectedRow() < 0) {
            continue;
        }
        // The current entry can differ from the selected one. With row 3 selected and row 4
        // current, Space is not noted, as it does not act on row 3, while Return is noted wherever
        // the current entry stands.
        const bool onSelected =
            !list->currentIndex().isValid() || list->currentIndex().row() == list->selectedRow();
        const bool listClick =
            target == list && (key == Qt::Key_Return || (key == Qt::Key_Space && onSelected));
        const bool boxClick = target == control<QLineEdit>(window, conversionPanels()[i].textBox) &&
                              key == Qt::Key_Return;
        if (listClick || boxClick) {
            clickedSelected_.push_back(i);
        }
    }
}

QString RandomUser::pressKeyInWindow() {
    const QList<Form> forms = formsOnScreen();
    FormWindow* window = shown(forms[below(static_cast<int>(forms.size()))]);
    // A window without a focus widget gets the key itself, so there is a target for any window on
    // screen.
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
    // Put together before the key is sent: the key may press a button that closes or replaces the
    // window, after which neither target nor window should be read.
    const QString description =
        QStringLiteral("%1 on %2 in %3")
            .arg(QLatin1String(name), target->objectName(), window->objectName());
    noteKeyboardClick(target, key, modifiers);
    QTest::keyClick(target, key, modifiers);
    return description;
}

QString RandomUser::chooseMenuItem(bool byKeys) {
    QList<Form> forms;
    // Filtered anew because the table only promises that at least one of these windows is on
    // screen, not which; that promise keeps the draw below from an empty list.
    for (Form form : menuForms) {
        if (shown(form)) {
            forms << form;
        }
    }
    FormWindow* window = shown(forms[below(static_cast<int>(forms.size()))]);
    QMenuBar* bar = window->menuBar();
    QMenu* menu = bar->actions().front()->menu();
    const QList<QAction*> items = menu->actions();
    const int index = below(static_cast<int>(items.size()));
    // The name is read while the menu is still at rest, since choosing the item may take its
    // window off the screen.
    const QString item = items[index]->objectName();
    if (!byKeys) {
        // The namespace is needed: inside the class the bare name finds this member, which takes a
        // bool, and not the helper.
        testing::chooseMenuItem(window, item);
    } else {
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitForWindowExposed(menu, windowSystemWaitMilliseconds)) {
            problems_ << QStringLiteral("the menu of %1 did not open").arg(window->objectName());
        }
        // One press more than the index, as the first Down only reaches the first item: index 2
        // takes three presses. This needs a menu without separators, which Down would skip and so
        // end on a later item.
        for (int i = 0; i <= index; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    }
    checkMenuTarget(window, item);
    return QStringLiteral("%1/%2").arg(window->objectName(), item);
}

QString RandomUser::pressHelpButton() {
    QTest::mouseClick(control<QPushButton>(shown(Form::Constants), "Command1"), Qt::LeftButton);
    return QStringLiteral("Form2/Command1");
}

QString RandomUser::closeWindow() {
    const QList<Form> forms = formsOnScreen();
    const Form form = forms[below(static_cast<int>(forms.size()))];
    shown(form)->close();
    // The navigator must give up the window as soon as close returns, even if the widget itself is
    // destroyed later with the deferred deletions.
    if (navigator_->window(form)) {
        problems_ << QStringLiteral("%1 outlived its close").arg(formName(form));
    }
    return formName(form);
}

// A close request for Form1, or for every window, arrives while a result's context menu is open,
// through the menu's own event loop.
QString RandomUser::closeUnderContextMenu() {
    // A guarded pointer, because the window may be destroyed while the menu's event loop runs; the
    // timer below then finds it null and posts nothing.
    const QPointer<FormWindow> window = shown(Form::Conversion);
    const QStringList labels = allResultLabels();
    const QString name = labels[below(static_cast<int>(labels.size()))];
    auto* result = control<QLabel>(window, name);
    const bool everyWindow = chance(0.3);
    bool menuOpened = false;
    QTimer closer;
    closer.setSingleShot(true);
    // Runs inside the menu's event loop, so an active popup at this moment shows that the menu did
    // open. The captured locals are still alive, as the function is then waiting in sendEvent.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        menuOpened = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
        if (everyWindow) {
            QApplication::closeAllWindows();
        } else if (window) {
            QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
        }
    });
    // Ends a menu that stays open, so that the run reports it instead of hanging.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [this] {
        problems_ << QStringLiteral("the context menu stayed open after its window was closed");
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    });
    // Both timers must be running before the event is sent, because sendEvent returns only when
    // the menu has closed. After an ordinary close the rescue timer is destroyed with this
    // function, before its three seconds are over.
    closer.start(0);
    rescue.start(3000);
    // The event needs the point twice: within the label and, for placing the menu, on the screen.
    const QPoint at(below(result->width()), below(result->height()));
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, result->mapToGlobal(at));
    QApplication::sendEvent(result, &event);
    if (!menuOpened) {
        problems_ << QStringLiteral("the context menu of %1 did not open").arg(name);
    }
    if (QApplication::activePopupWidget()) {
        problems_ << QStringLiteral("a menu is still open");
    }
    if (navigator_->window(Form::Conversion)) {
        problems_ << QStringLiteral("Form1 outlived its close under a context menu");
    }
    return QStringLiteral("%1 closed under the context menu of %2")
        .arg(everyWindow ? QStringLiteral("every window") : QStringLiteral("Form1"), name);
}

QString RandomUser::runQuiz() {
    FormWindow* window = shown(Form::SelfCheck);
    // Compared after the click. RandomDialogs answers each box within the call that opens it, so
    // the whole run is over when the click or key returns.
    const int runsBefore = dialogs_->finishedRuns();
    QPushButton* start = control<QPushButton>(window, "Command1");
    const bool byKey = chance(0.3);
    if (byKey) {
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Space);
    } else {
        QTest::mouseClick(start, Qt::LeftButton);
    }
    // Has to be asked before anything else is expected of the run: after a close, window and start
    // must not be used again. dialogs_ is still read, so the dialogs must live until deferred
    // deletions are carried out.
    if (dialogs_->closedDuringRun()) {
        // The run stopped with its window: no score, and the window is gone with its boxes.
        if (dialogs_->finishedRuns() != runsBefore) {
            problems_ << QStringLiteral("a run cut short by a close gave a score");
        }
        if (navigator_->window(Form::SelfCheck)) {
            problems_ << QStringLiteral("Form4 outlived a close during a run");
        }
        problems_ << dialogs_->problems;
        // Emptied once handed over, so that no later step reports the same problems again.
        dialogs_->problems.clear();
        return QStringLiteral("%1, closed during the run")
            .arg(byKey ? QStringLiteral("Space on Command1") : QStringLiteral("click Command1"));
    }
    // A cancelled run counts too: its questions are all asked and its message is shown with no
    // right answers, so the count must rise by exactly one.
    if (dialogs_->finishedRuns() != runsBefore + 1) {
        problems_ << QStringLiteral("\"Начать тест\" did not run the test once");
    }
    return byKey ? QStringLiteral("Space on Command1") : QStringLiteral("click Command1");
}

QString RandomUser::toggleFormulaSheet() {
    FormWindow* window = shown(Form::SelfCheck);
    QPushButton* showButton = control<QPushButton>(window, "Command2");
    // The two buttons take turns: Command2 is used while it is visible, otherwise Command3. A
    // click must hide the button it hit.
    QPushButton* toggle =
        showButton->isVisible() ? showButton : control<QPushButton>(window, "Command3");
    QTest::mouseClick(toggle, Qt::LeftButton);
    if (toggle->isVisible()) {
        problems_ << QStringLiteral("%1 stayed after its click").arg(toggle->objectName());
    }
    return toggle->objectName();
}

} // namespace quenlor::testing
