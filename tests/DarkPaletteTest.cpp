// Under a dark desktop palette every text of the five windows still reads at the contrast WCAG
// asks of normal text, against the ground the window draws it on; the self-check's boxes, which
// follow the desktop, read as well.

#include "selfcheck/QtSelfCheckDialogs.h"
#include "tests/support/TextContrast.h"
#include "tests/support/WindowTesting.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <memory>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// WCAG AA for normal text.
constexpr double leastContrast = 4.5;

// A theme sets its palette for the whole application and again for single kinds of control.
void givePalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    for (const char* kind : {"QLabel", "QPushButton", "QLineEdit", "QAbstractItemView", "QListView",
                             "QMenuBar", "QMenu"})
        QApplication::setPalette(palette, kind);
}

// A dark theme's palette: light text on dark grounds.
void giveDarkPalette() {
    givePalette(QPalette(QColor(53, 53, 53)));
}

// Gives every result label and the self-check's score a text, and every text box one too.
void fillEveryText(Navigator& navigator) {
    FormWindow* form1 = navigator.window(Form::Conversion);
    for (QLineEdit* box : form1->findChildren<QLineEdit*>())
        retype(box, "1");
    for (QListWidget* list : form1->findChildren<QListWidget*>())
        clickEntry(list, list->item(0)->text());
    // The score a finished run leaves, in its own colour.
    control<QLabel>(navigator.window(Form::SelfCheck), "Label1")->setText(" 75 % правильно");
}

// Fails the test when the texts are missing or one of them is too faint; callers return then.
void requireReadable(const QList<TextContrast>& contrasts, const QString& where) {
    QVERIFY2(!contrasts.isEmpty(), qPrintable(where + " shows no text"));
    QStringList faint;
    for (const TextContrast& text : contrasts)
        if (text.ratio < leastContrast)
            faint << QStringLiteral("%1 %2 at %3:1")
                         .arg(where, text.text, QString::number(text.ratio, 'f', 2));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

// Measures the next box to open once it is on screen, then cancels it.
class BoxMeasure : public QObject {
public:
    BoxMeasure() {
        connect(&poll, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            poll.stop();
            contrasts = textContrasts(box);
            box->close();
        });
        poll.start(5);
    }

    QList<TextContrast> contrasts;

private:
    QTimer poll;
};

// Each window's menu as it looks opened, by the window's name, with every window built anew;
// `beforeOpening` runs once the windows are built.
QMap<QString, QImage> openedMenus(void (*beforeOpening)() = nullptr) {
    Navigator navigator;
    showEveryWindow(navigator);
    if (beforeOpening)
        beforeOpening();
    QCoreApplication::processEvents();
    QMap<QString, QImage> menus;
    for (Form form : everyForm) {
        FormWindow* window = navigator.window(form);
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
            menu->popup(window->mapToGlobal(QPoint(0, 0)));
            if (!QTest::qWaitForWindowExposed(menu))
                return {};
            menus[window->objectName()] = menu->grab().toImage();
            menu->close();
        }
    }
    return menus;
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

    QPalette lightPalette;

private slots:
    void initTestCase() { lightPalette = QApplication::palette(); }
    void cleanup() { givePalette(lightPalette); }

    void everyTextReads_data() {
        QTest::addColumn<bool>("darkBefore");
        QTest::addColumn<bool>("darkAfter");
        QTest::newRow("light desktop") << false << false;
        QTest::newRow("dark before the windows are built") << true << false;
        QTest::newRow("dark after the windows are built") << false << true;
    }
    void everyTextReads() {
        QFETCH(bool, darkBefore);
        QFETCH(bool, darkAfter);
        if (darkBefore)
            giveDarkPalette();
        Navigator navigator;
        showEveryWindow(navigator);
        fillEveryText(navigator);
        if (darkAfter)
            giveDarkPalette();
        QCoreApplication::processEvents();

        for (Form form : everyForm) {
            FormWindow* window = navigator.window(form);
            requireReadable(textContrasts(window), window->objectName());
            if (QTest::currentTestFailed())
                return;
            for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
                menu->popup(window->mapToGlobal(QPoint(0, 0)));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                requireReadable(textContrasts(menu), window->objectName() + "/" + menu->title());
                if (QTest::currentTestFailed())
                    return;
                menu->close();
            }
        }
    }

    // A menu opens as a window of its own, with the form's colours: under a dark desktop it
    // looks as it does under a light one, as the window it belongs to does.
    void menusKeepTheFormsColours_data() {
        QTest::addColumn<bool>("darkBefore");
        QTest::newRow("dark before the windows are built") << true;
        QTest::newRow("dark after the windows are built") << false;
    }
    void menusKeepTheFormsColours() {
        QFETCH(bool, darkBefore);
        const QMap<QString, QImage> light = openedMenus();
        QCOMPARE(light.size(), 3);
        if (darkBefore)
            giveDarkPalette();
        QCOMPARE(openedMenus(darkBefore ? nullptr : giveDarkPalette), light);
    }

    void boxesRead() {
        giveDarkPalette();
        QtSelfCheckDialogs dialogs;
        {
            const BoxMeasure input;
            dialogs.askAnswer(nullptr, "Какова масса 1 литра воды в кг?", "1 вопрос");
            requireReadable(input.contrasts, "input box");
            if (QTest::currentTestFailed())
                return;
        }
        const BoxMeasure message;
        dialogs.showMessage(nullptr, "Вы допустили  3 ошибок", "конец опроса");
        requireReadable(message.contrasts, "message box");
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "DarkPaletteTest.moc"
