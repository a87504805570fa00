// Under a dark desktop palette every text of the five windows still reads at the contrast WCAG asks
// of normal text, against the ground the window draws it on; the self-check's boxes, a result's
// context menu, a list's and a text box's context menu, the menus Qt makes itself (the answer
// box's, a scroll bar's) and a shortened result's tooltip, windows of their own, are as light as
// the forms and read as well: one light program on a dark desktop.

#include "forms/ResultLabel.h"
#include "selfcheck/window/QtSelfCheckDialogs.h"
#include "tests/helpers/TextContrast.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHash>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <functional>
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
                             "QMenuBar", "QMenu", "QTipLabel"}) {
        QApplication::setPalette(palette, kind);
    }
}

// A dark theme's palette: light text on dark grounds, the tooltips' too.
void giveDarkPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    givePalette(dark);
}

// Gives every result label and the self-check's score a text, and every text box one too.
void fillEveryText(Navigator& navigator) {
    FormWindow* form1 = navigator.window(Form::Conversion);
    for (QLineEdit* box : form1->findChildren<QLineEdit*>()) {
        retype(box, "1");
    }
    for (QListWidget* list : form1->findChildren<QListWidget*>()) {
        clickEntry(list, list->item(0)->text());
    }
    // The score a finished run leaves, in its own colour.
    control<QLabel>(navigator.window(Form::SelfCheck), "Label1")->setText(" 75 % правильно");
}

// Fails the test when the texts are missing or one of them is too faint; callers return then.
void requireReadable(const QList<TextContrast>& contrasts, const QString& where) {
    QVERIFY2(!contrasts.isEmpty(), qPrintable(where + " shows no text"));
    QStringList faint;
    for (const TextContrast& text : contrasts) {
        if (text.ratio < leastContrast) {
            faint << QStringLiteral("%1 %2 at %3:1")
                         .arg(where, text.text, QString::number(text.ratio, 'f', 2));
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

// The colour a window shows most, its ground, from its own rendering.
QColor groundOf(QWidget* window) {
    const QImage image = window->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb most = 0;
    int mostCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor::fromRgb(most);
}

// As light as the forms' grounds (224 to 255), far from the dark palette's 53.
void requireLightGround(QWidget* window, const QString& where) {
    const QColor ground = groundOf(window);
    QVERIFY2(qGray(ground.rgb()) >= 200,
             qPrintable(where + " is drawn on " + ground.name() + ", a dark ground"));
}

// Measures the next box or menu to open once it is on screen, then closes it.
class BoxMeasure : public QObject {
public:
    BoxMeasure() {
        connect(&poll_, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                box = QApplication::activePopupWidget();
            }
            if (!box || !box->isVisible()) {
                return;
            }
            poll_.stop();
            contrasts = textContrasts(box);
            ground = groundOf(box);
            box->close();
        });
        poll_.start(5);
    }

    QList<TextContrast> contrasts;
    QColor ground;

private:
    QTimer poll_;
};

// Once the next box is on screen, asks a text of it for its own context menu with a right click,
// as Qt makes it, then measures that menu and closes it and the box. `ready` finds the text and
// readies it so that every item of its menu can act.
class BoxTextMenuMeasure : public QObject {
public:
    explicit BoxTextMenuMeasure(const std::function<QWidget*(QWidget*)>& ready) {
        connect(&poll_, &QTimer::timeout, this, [this, ready] {
            if (QWidget* menu = QApplication::activePopupWidget(); menu && menu->isVisible()) {
                poll_.stop();
                contrasts = textContrasts(menu);
                ground = groundOf(menu);
                menu->close();
                if (box_) {
                    box_->close();
                }
                return;
            }
            box_ = QApplication::activeModalWidget();
            if (!box_ || !box_->isVisible() || asked_) {
                return;
            }
            asked_ = true;
            QWidget* text = ready(box_);
            if (!text) {
                box_->close();
                return;
            }
            const QPoint at(4, text->height() / 2);
            QContextMenuEvent request(QContextMenuEvent::Mouse, at, text->mapToGlobal(at));
            QApplication::sendEvent(text, &request);
        });
        poll_.start(5);
    }

    QList<TextContrast> contrasts;
    QColor ground;

private:
    QTimer poll_;
    QPointer<QWidget> box_;
    bool asked_ = false;
};

// Readies a text box so that every item of its menu can act: something to undo and to redo, part
// of the text selected, something on the clipboard.
void enableEveryEditItem(QLineEdit* box) {
    box->selectAll();
    QTest::keyClicks(box, "100");
    box->selectAll();
    QTest::keyClicks(box, "123");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    box->setSelection(0, 1);
    QApplication::clipboard()->setText("4");
}

// Fails the test unless the measured menu reads and is light; callers return then.
void requireLightAndReadable(const QList<TextContrast>& contrasts, const QColor& ground,
                             const QString& where) {
    requireReadable(contrasts, where);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY2(qGray(ground.rgb()) >= 200,
             qPrintable(where + " is drawn on " + ground.name() + ", a dark ground"));
}

// Each window's menu as it looks opened, by the window's name, with every window built anew;
// `beforeOpening` runs once the windows are built.
QMap<QString, QImage> openedMenus(void (*beforeOpening)() = nullptr) {
    Navigator navigator;
    showEveryWindow(navigator);
    if (beforeOpening) {
        beforeOpening();
    }
    QCoreApplication::processEvents();
    QMap<QString, QImage> menus;
    for (Form form : everyForm) {
        FormWindow* window = navigator.window(form);
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
            menu->popup(window->mapToGlobal(QPoint(0, 0)));
            if (!QTest::qWaitForWindowExposed(menu, windowSystemWaitMilliseconds)) {
                return {};
            }
            menus[window->objectName()] = menu->grab().toImage();
            menu->close();
        }
    }
    return menus;
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

    QPalette lightPalette_;

private slots:
    void initTestCase() { lightPalette_ = QApplication::palette(); }
    void cleanup() { givePalette(lightPalette_); }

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
        if (darkBefore) {
            giveDarkPalette();
        }
        Navigator navigator;
        showEveryWindow(navigator);
        fillEveryText(navigator);
        if (darkAfter) {
            giveDarkPalette();
        }
        QCoreApplication::processEvents();

        for (Form form : everyForm) {
            FormWindow* window = navigator.window(form);
            requireReadable(textContrasts(window), window->objectName());
            if (QTest::currentTestFailed()) {
                return;
            }
            for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
                menu->popup(window->mapToGlobal(QPoint(0, 0)));
                QVERIFY(QTest::qWaitForWindowExposed(menu, windowSystemWaitMilliseconds));
                requireReadable(textContrasts(menu), window->objectName() + "/" + menu->title());
                if (QTest::currentTestFailed()) {
                    return;
                }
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
        if (darkBefore) {
            giveDarkPalette();
        }
        QCOMPARE(openedMenus(darkBefore ? nullptr : giveDarkPalette), light);
    }

    void boxesRead() {
        giveDarkPalette();
        QtSelfCheckDialogs dialogs;
        {
            const BoxMeasure input;
            dialogs.askAnswer(nullptr, "Какова масса 1 литра воды в кг?", "1 вопрос");
            requireReadable(input.contrasts, "input box");
            if (QTest::currentTestFailed()) {
                return;
            }
            QVERIFY2(qGray(input.ground.rgb()) >= 200, qPrintable(input.ground.name()));
        }
        const BoxMeasure message;
        dialogs.showMessage(nullptr, "Вы допустили  3 ошибок", "конец опроса");
        requireReadable(message.contrasts, "message box");
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY2(qGray(message.ground.rgb()) >= 200, qPrintable(message.ground.name()));
    }

    // A result's menu, a list's menu, a text box's menu, the menus Qt makes itself and a shortened
    // result's tooltip, with the dark palette given before or after the window is built.
    void popupsRead_data() {
        QTest::addColumn<bool>("darkBefore");
        QTest::newRow("dark before the window is built") << true;
        QTest::newRow("dark after the window is built") << false;
    }
    void popupsRead() {
        QFETCH(bool, darkBefore);
        if (darkBefore) {
            giveDarkPalette();
        }
        Navigator navigator;
        navigator.show(Form::Conversion);
        FormWindow* form1 = navigator.window(Form::Conversion);
        QVERIFY(QTest::qWaitForWindowExposed(form1, windowSystemWaitMilliseconds));
        retype(control<QLineEdit>(form1, "Text1"), "1");
        clickEntry(control<QListWidget>(form1, "List1"), "Метр");
        if (!darkBefore) {
            giveDarkPalette();
        }

        auto* result = control<ResultLabel>(form1, "Metr");
        {
            const BoxMeasure menu;
            QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                                      result->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(result, &request);
            requireReadable(menu.contrasts, "a result's menu");
            if (QTest::currentTestFailed()) {
                return;
            }
            QVERIFY2(qGray(menu.ground.rgb()) >= 200, qPrintable(menu.ground.name()));
        }
        {
            // By the mouse: opened by the keyboard its one item is highlighted, and the highlight
            // would be the ground measured.
            auto* list = control<QListWidget>(form1, "List1");
            const BoxMeasure menu;
            const QPoint at = list->visualItemRect(list->item(0)).center();
            QContextMenuEvent request(QContextMenuEvent::Mouse, at,
                                      list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &request);
            requireReadable(menu.contrasts, "a list's menu");
            if (QTest::currentTestFailed()) {
                return;
            }
            QVERIFY2(qGray(menu.ground.rgb()) >= 200, qPrintable(menu.ground.name()));
        }
        {
            // Every item enabled, as a disabled one need not read at 4.5:1: something to undo and
            // to redo, part of the text ("100" again) selected, something on the clipboard.
            auto* box = control<QLineEdit>(form1, "Text1");
            retype(box, "100");
            retype(box, "123");
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            box->setSelection(0, 1);
            QApplication::clipboard()->setText("4");
            QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                                      box->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(box, &request);
            const QPointer<QWidget> menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            QVERIFY(QTest::qWaitForWindowExposed(menu, windowSystemWaitMilliseconds));
            requireReadable(textContrasts(menu), "a text box's menu");
            if (QTest::currentTestFailed()) {
                return;
            }
            requireLightGround(menu, "a text box's menu");
            if (QTest::currentTestFailed()) {
                return;
            }
            menu->close();
            QTRY_VERIFY_WITH_TIMEOUT(!menu, windowSystemWaitMilliseconds);
        }
        // The menus Qt makes itself: the answer box's edit menu and a list's scroll bar's menu.
        QtSelfCheckDialogs dialogs;
        {
            const BoxTextMenuMeasure menu([](QWidget* box) -> QWidget* {
                auto* answerBox =
                    qobject_cast<QInputDialog*>(box) ? box->findChild<QLineEdit*>() : nullptr;
                if (answerBox) {
                    enableEveryEditItem(answerBox);
                }
                return answerBox;
            });
            dialogs.askAnswer(form1, "Какова масса 1 литра воды в кг?", "1 вопрос");
            requireLightAndReadable(menu.contrasts, menu.ground, "the answer box's menu");
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // In the middle of the bar, so that every item can act.
        QScrollBar* bar = control<QListWidget>(form1, "List1")->verticalScrollBar();
        bar->setRange(0, 10);
        bar->setValue(5);
        {
            const BoxMeasure menu;
            const QPoint at(bar->width() / 2, bar->height() / 2);
            QContextMenuEvent request(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
            QApplication::sendEvent(bar, &request);
            requireLightAndReadable(menu.contrasts, menu.ground, "a scroll bar's menu");
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // Too long for its box: shortened, with the whole number as its tooltip.
        auto* shortened = control<ResultLabel>(form1, "Ry");
        shortened->setText("-0,000269832698470452269832698470452");
        QVERIFY(shortened->paintedText() != shortened->text());
        const QPoint at = shortened->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, shortened->mapToGlobal(at));
        QApplication::sendEvent(shortened, &help);
        QWidget* tip = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tip =
                                      [] {
                                          for (QWidget* window : QApplication::topLevelWidgets()) {
                                              if (window->inherits("QTipLabel") &&
                                                  window->isVisible())
                                                  return window;
                                          }
                                          return static_cast<QWidget*>(nullptr);
                                      }()),
                                 windowSystemWaitMilliseconds);
        QVERIFY(QTest::qWaitForWindowExposed(tip, windowSystemWaitMilliseconds));
        requireReadable(textContrasts(tip), "a result's tooltip");
        if (QTest::currentTestFailed()) {
            return;
        }
        requireLightGround(tip, "a result's tooltip");
        if (QTest::currentTestFailed()) {
            return;
        }
        QToolTip::hideText();
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "DarkPaletteTest.moc"
