// A laptop's screen of 1366 × 768 at scale 1.5, too small for Form1, which scrolls there: with
// the keyboard alone, each control that takes the focus is scrolled wholly into view with its
// panel's title, and with a list focused so are its panel's results, caption and value, down to
// the angle strip's; the first text box too when Tab comes round to it from the bottom.

#include "forms/ResultLabel.h"
#include "tests/helpers/ConversionPanels.h"
#include "tests/helpers/OffscreenWarnings.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

QScrollArea* scrollerOf(const FormWindow* window) {
    return qobject_cast<QScrollArea*>(window->centralWidget());
}

// Whether the scroll area's viewport shows the whole of a control.
bool whollyShown(const QScrollArea* scroller, const QWidget* control) {
    const QWidget* view = scroller->viewport();
    return QRect(QPoint(0, 0), view->size())
        .contains(QRect(control->mapTo(view, QPoint(0, 0)), control->size()));
}

// The title of the panel each text box and list belongs to.
QString panelTitle(const QString& control) {
    static const QHash<QString, QString> titles{
        {"Text1", "Label1"},  {"List1", "Label1"},  {"Text3", "Label15"}, {"List3", "Label15"},
        {"Text4", "Label18"}, {"List4", "Label18"}, {"Text2", "Label2"},  {"List2", "Label2"},
        {"Text5", "Label25"}, {"sinco", "Label25"}, {"Text6", "Label14"}, {"arco", "Label14"}};
    return titles.value(control);
}

} // namespace

class FocusScrollTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Navigator> navigator_;

private slots:
    void initTestCase() {
        dropUnsupportedFeatureWarnings();
        // 1366 × 768 device pixels at 1.5: 910⅔ × 512, rounded either way.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QVERIFY2((screen.width() == 910 || screen.width() == 911) && screen.height() == 512,
                 qPrintable(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height())));
    }
    void init() {
        navigator_ = std::make_unique<Navigator>();
        navigator_->show(Form::Conversion);
        QVERIFY(QTest::qWaitForWindowActive(navigator_->window(Form::Conversion),
                                            windowSystemWaitMilliseconds));
    }
    void cleanup() { navigator_.reset(); }

    // From the first text box, Tab after Tab, round to it again; at each list its results, from
    // the view where the control before it left the window.
    void focusAndResultsScrollIntoView() {
        FormWindow* window = navigator_->window(Form::Conversion);
        QScrollArea* scroller = scrollerOf(window);
        QVERIFY(scroller);
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
        control<QLineEdit>(window, "Text1")->setFocus(Qt::TabFocusReason);
        for (const QString& name : form1TabRound()) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QCOMPARE(focused->objectName(), name);
            QVERIFY2(whollyShown(scroller, focused), qPrintable(name));
            QVERIFY2(whollyShown(scroller, control<QWidget>(window, panelTitle(name))),
                     qPrintable(name + ": " + panelTitle(name)));
            if (name.startsWith("Text")) {
                QTest::keyClick(focused, Qt::Key_Tab);
                continue;
            }
            for (const QString& result : conversionPanel(name).labels) {
                auto* label = control<ResultLabel>(window, result);
                QVERIFY2(whollyShown(scroller, label), qPrintable(name + ": " + result));
                QVERIFY2(whollyShown(scroller, label->captionLabel()),
                         qPrintable(name + ": caption of " + result));
            }
            QTest::keyClick(focused, Qt::Key_Tab);
        }
    }

    // A view scrolled so that the first text box shows whole but its panel's title only in part,
    // as a window framed by a window manager leaves it when Tab comes round from the bottom: the
    // title comes into view with the focus. (The other controls lie too far down, or, as the
    // lists do, level with their titles, for such a view.)
    void titleComesWithTheFocus() {
        FormWindow* window = navigator_->window(Form::Conversion);
        QScrollArea* scroller = scrollerOf(window);
        QVERIFY(scroller);
        control<QWidget>(window, "arco")->setFocus(Qt::TabFocusReason);
        const QWidget* title = control<QWidget>(window, "Label1");
        auto* textBox = control<QWidget>(window, "Text1");
        scroller->verticalScrollBar()->setValue(title->y() + title->height() / 2);
        QVERIFY(whollyShown(scroller, textBox));
        QVERIFY(!whollyShown(scroller, title));
        textBox->setFocus(Qt::TabFocusReason);
        QVERIFY(whollyShown(scroller, textBox));
        QVERIFY(whollyShown(scroller, title));
    }

    // Back up from the bottom, Shift+Tab after Shift+Tab: each list's results come with it.
    void backwardsToo() {
        FormWindow* window = navigator_->window(Form::Conversion);
        QScrollArea* scroller = scrollerOf(window);
        QVERIFY(scroller);
        control<QWidget>(window, "arco")->setFocus(Qt::TabFocusReason);
        const QStringList order{"arco",  "Text6", "sinco", "Text5", "List2", "Text2",
                                "List4", "Text4", "List3", "Text3", "List1"};
        for (const QString& name : order) {
            QWidget* focused = QApplication::focusWidget();
            QCOMPARE(focused->objectName(), name);
            QVERIFY2(whollyShown(scroller, focused), qPrintable(name));
            QVERIFY2(whollyShown(scroller, control<QWidget>(window, panelTitle(name))),
                     qPrintable(name + ": " + panelTitle(name)));
            if (!name.startsWith("Text")) {
                for (const QString& result : conversionPanel(name).labels) {
                    QVERIFY2(whollyShown(scroller, control<QWidget>(window, result)),
                             qPrintable(name + ": " + result));
                }
            }
            QTest::keyClick(focused, Qt::Key_Backtab);
        }
    }
};

QTEST_MAIN(FocusScrollTest)
#include "FocusScrollTest.moc"
