// Every gesture a pupil can make on a list of Form1, on each of its six lists: after it the list
// still has its selection, the gesture picked once when it changed the selected entry or clicked
// the entry already selected (never otherwise), and the labels show the core's results for the
// selected entry and the text its box held at the last pick. Before each gesture the text box gets
// a new value, so labels left from an earlier pick show as wrong.

#include "forms/PickList.h"
#include "tests/helpers/ConversionPanels.h"
#include "tests/helpers/OffscreenWarnings.h"
#include "tests/helpers/UserInput.h"
#include "tests/helpers/WindowTesting.h"
#include "ui/ConversionWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <functional>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Two different values, so the labels tell which pick filled them: results for 0.3 come from the
// setup click, results for 0.6 can only come from the gesture. Both lie between -1 and 1, where an
// arcsine exists.
const QString firstText = QStringLiteral("0.3");
const QString gestureText = QStringLiteral("0.6");

// The scroll comes first because visualItemRect depends on the scroll position. The point is in
// viewport coordinates and holds only until the list scrolls again; the row must be an existing
// entry.
QPoint centreOf(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

QWidget* focused() {
    return QApplication::focusWidget();
}

// The key goes to whatever widget holds the focus, not to a list passed in, so the keyboard
// gestures also depend on the focus really being on the list.
void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(focused(), key, modifiers);
}

// Whether the gesture runs the computation: on every change of the selected entry, and on a
// click of the entry already selected.
enum class Runs { onChange, always };

// One row of the gesture table. The test brings the list to startRow, calls act once, then
// compares the selection with rowAfter and uses runs to decide whether a pick was due.
struct Gesture {
    const char* name;
    int startRow; // selected by a click before the gesture; -1: nothing selected, focus by Tab
    std::function<void(QListWidget*)> act;
    // Called after the gesture, so it can read the list's length or its current row. A result of
    // -1 means that nothing may be selected.
    std::function<int(const QListWidget*)> rowAfter;
    Runs runs;
    // Why the gesture cannot be made on this list, or null when it can.
    std::function<const char*(QListWidget*)> impossible{};
};

// The core's result texts for a row of the panel's list and a text.
QStringList results(const ConversionPanel& panel, int row, const QString& text) {
    // A missing result becomes a one-item placeholder list, so the comparison with the labels
    // fails with readable text instead of reading an empty value.
    return panel.compute(static_cast<std::int16_t>(row), text)
        .value_or(QStringList{QStringLiteral("(no result)")});
}

int lastRow(const QListWidget* list) {
    return list->count() - 1;
}

// Past the end of the list: its last entry scrolled into view, then one pixel from the bottom of
// the viewport, below every entry when the list leaves room there.
QPoint belowEntries(QListWidget* list) {
    list->scrollToItem(list->item(lastRow(list)));
    const QRect last = list->visualItemRect(list->item(lastRow(list)));
    // Viewport rows count from 0, so height - 1 is the lowest pixel still inside: a height of 100
    // gives y = 99.
    return {last.center().x(), list->viewport()->height() - 1};
}

// Wraps a fixed row as an expectation that ignores the list. The number is captured by value, so
// the returned function stays valid after this call.
std::function<int(const QListWidget*)> row(int row) {
    return [row](const QListWidget*) { return row; };
}

// The table is built on the first call and then shared, so an index stored by the data function
// still names the same gesture when the test reads it back.
const QList<Gesture>& gestures() {
    static const QList<Gesture> all{
        {"click another entry", 0,
         [](QListWidget* list) {
             // Mouse events go to the viewport because it is the widget that receives them in an
             // item view, and centreOf gives its point in viewport coordinates.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, 1));
         },
         row(1), Runs::onChange},
        {"click the selected entry", 1,
         [](QListWidget* list) {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, 1));
         },
         row(1), Runs::always},
        {"press another entry, drag out of the list, release", 0,
         [](QListWidget* list) {
             // The point is 40 pixels right of the viewport and 30 above it. The press alone must
             // move the selection from 0 to 1 and count as one pick, though the release lands
             // elsewhere.
             const QPoint outside(list->viewport()->width() + 40, -30);
             QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centreOf(list, 1));
             QTest::mouseMove(list->viewport(), outside);
             QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, outside);
         },
         row(1), Runs::onChange},
        {"press the selected entry, drag out of the list, release", 1,
         [](QListWidget* list) {
             // Here the entry was selected already and the release misses it, so this is no click:
             // no pick is expected and the labels keep the results for 0.3.
             const QPoint outside(-40, list->viewport()->height() + 30);
             QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centreOf(list, 1));
             QTest::mouseMove(list->viewport(), outside);
             QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, outside);
         },
         row(1), Runs::onChange},
        {"right click another entry", 0,
         [](QListWidget* list) {
             QTest::mouseClick(list->viewport(), Qt::RightButton, {}, centreOf(list, 1));
         },
         row(1), Runs::onChange},
        {"double click another entry", 0,
         [](QListWidget* list) { doubleClick(list->viewport(), centreOf(list, 1)); }, row(1),
         Runs::onChange},
        {"double click the selected entry", 1,
         [](QListWidget* list) { doubleClick(list->viewport(), centreOf(list, 1)); }, row(1),
         Runs::always},
        {"Ctrl+click the selected entry", 1,
         [](QListWidget* list) {
             // In Qt's single selection mode a Ctrl+click on the selected item can deselect it.
             // The expectation here is that the entry stays selected and is picked once more.
             QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                               centreOf(list, 1));
         },
         row(1), Runs::always},
        {"Ctrl+click another entry", 0,
         [](QListWidget* list) {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                               centreOf(list, 1));
         },
         row(1), Runs::onChange},
        {"click the empty area below the entries", 0,
         [](QListWidget* list) {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, belowEntries(list));
         },
         row(0), Runs::onChange,
         [](QListWidget* list) {
             // belowEntries must run before the rectangle is read, since it scrolls the list and
             // so moves the last entry.
             const QPoint below = belowEntries(list);
             const QRect last = list->visualItemRect(list->item(lastRow(list)));
             // QRect::bottom is the last pixel row inside the entry, hence >=. With the click at y
             // = 99, an entry ending at 99 would be hit, while one ending at 98 leaves a free row.
             return last.bottom() >= below.y() ? "the entries fill this list" : nullptr;
         }},
        {"Space with nothing selected", -1, [](QListWidget*) { key(Qt::Key_Space); }, row(0),
         Runs::onChange},
        {"Down with nothing selected", -1, [](QListWidget*) { key(Qt::Key_Down); }, row(0),
         Runs::onChange},
        {"Up with nothing selected", -1, [](QListWidget*) { key(Qt::Key_Up); }, row(0),
         Runs::onChange},
        {"Tab into the list", -1, [](QListWidget*) {}, row(-1), Runs::onChange},
        {"Down", 0, [](QListWidget*) { key(Qt::Key_Down); }, row(1), Runs::onChange},
        {"Up", 1, [](QListWidget*) { key(Qt::Key_Up); }, row(0), Runs::onChange},
        {"Home", 1, [](QListWidget*) { key(Qt::Key_Home); }, row(0), Runs::onChange},
        {"End", 0, [](QListWidget*) { key(Qt::Key_End); }, lastRow, Runs::onChange},
        {"Page Down", 0, [](QListWidget*) { key(Qt::Key_PageDown); },
         [](const QListWidget* list) { return list->currentRow(); }, Runs::onChange},
        {"Page Up", 1, [](QListWidget*) { key(Qt::Key_PageUp); }, row(0), Runs::onChange},
        {"type the first letter of the next entry", 0,
         [](QListWidget* list) { typeText(focused(), list->item(1)->text().left(1)); }, row(1),
         Runs::onChange},
        {"Space on the selected entry", 1, [](QListWidget*) { key(Qt::Key_Space); }, row(1),
         Runs::always},
        {"Enter on the selected entry", 1, [](QListWidget*) { key(Qt::Key_Return); }, row(1),
         Runs::always},
        {"keypad Enter on the selected entry", 1,
         [](QListWidget*) { key(Qt::Key_Enter, Qt::KeypadModifier); }, row(1), Runs::always},
        {"Enter with nothing selected", -1, [](QListWidget*) { key(Qt::Key_Return); }, row(-1),
         Runs::onChange},
        {"Shift+Enter on the selected entry", 1,
         [](QListWidget*) { key(Qt::Key_Return, Qt::ShiftModifier); }, row(1), Runs::onChange},
        {"Ctrl+Space on the selected entry", 1,
         [](QListWidget*) { key(Qt::Key_Space, Qt::ControlModifier); }, row(1), Runs::onChange},
        {"Ctrl+Down", 0, [](QListWidget*) { key(Qt::Key_Down, Qt::ControlModifier); },
         [](const QListWidget* list) { return list->currentRow(); }, Runs::onChange},
    };
    return all;
}

} // namespace

class ListGesturesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ConversionWindow> window_;

private slots:
    void initTestCase() { dropUnsupportedFeatureWarnings(); }
    // Qt Test calls init and cleanup around each data row, so no selection or label text carries
    // over from one gesture to the next.
    void init() { window_ = openConversionWindow(); }
    void cleanup() { window_.reset(); }

    // Crosses the gestures with the panels and passes plain indices, which need no metatype
    // registration. The row name joins the list's name and the gesture's, as in "List1: Down".
    void gestureKeepsSelectionAndResults_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("gesture");
        for (int g = 0; g < gestures().size(); ++g) {
            for (std::size_t p = 0; p < conversionPanels().size(); ++p) {
                QTest::addRow("%s: %s", qPrintable(conversionPanels()[p].list), gestures()[g].name)
                    << static_cast<int>(p) << g;
            }
        }
    }
    void gestureKeepsSelectionAndResults() {
        QFETCH(int, panel);
        QFETCH(int, gesture);
        const ConversionPanel& p = conversionPanels()[static_cast<std::size_t>(panel)];
        const Gesture& g = gestures()[gesture];
        auto* box = control<QLineEdit>(window_.get(), p.textBox);
        auto* list = control<PickList>(window_.get(), p.list);

        retype(box, firstText);
        if (g.startRow >= 0) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, g.startRow));
            // Proves the starting state, so a later mismatch can be blamed on the gesture and not
            // on the setup click.
            QCOMPARE(labelTexts(window_.get(), p.labels), results(p, g.startRow, firstText));
        } else {
            box->setFocus();
            // Tab gives the list the focus without a click that would select an entry. It relies
            // on the list following its text box in the tab order.
            QTest::keyClick(box, Qt::Key_Tab);
            QCOMPARE(focused(), list);
        }
        // The row and the labels are read before the gesture, as both may change with it.
        const int rowBefore = list->currentRow();
        const QStringList before = labelTexts(window_.get(), p.labels);
        retype(box, gestureText);
        // QSKIP leaves only this data row; the same gesture still runs on the other lists.
        if (const char* why = g.impossible ? g.impossible(list) : nullptr) {
            QSKIP(why);
        }
        // Created after the setup click, so that click's pick is not counted.
        const QSignalSpy picks(list, &PickList::picked);

        g.act(list);

        const int expectedRow = g.rowAfter(list);
        QCOMPARE(list->selectedItems().size(), expectedRow >= 0 ? 1 : 0);
        // Covers Tab into the list and Enter with nothing selected. Returning here also keeps
        // front() below from being called on an empty selection.
        if (expectedRow < 0) {
            QCOMPARE(picks.count(), 0);
            QCOMPARE(labelTexts(window_.get(), p.labels), before);
            return;
        }
        QCOMPARE(list->row(list->selectedItems().front()), expectedRow);
        // Down from 0 to 1 runs by change; Shift+Enter on row 1 leaves the row alone and does not
        // run. A start with nothing selected counts as a change whatever currentRow reported,
        // since the selection went from none to one entry. For Page Down and Ctrl+Down the
        // expected row is the list's own current row, so a pick is due only if it moved.
        const bool ran = g.runs == Runs::always || expectedRow != rowBefore || g.startRow < 0;
        QCOMPARE(picks.count(), ran ? 1 : 0);
        // Without a pick the labels must still show the results for 0.3, although the box already
        // holds 0.6.
        QCOMPARE(labelTexts(window_.get(), p.labels),
                 results(p, expectedRow, ran ? gestureText : firstText));
    }
};

QTEST_MAIN(ListGesturesTest)
#include "ListGesturesTest.moc"
