// The boxes and menus, windows of their own, are in the forms' face, whatever face the desktop
// gives the application and its menus: every window's menu, the list's, a result's, a text box's
// and a scroll bar's menu, the self-check's answer box with its own menu, and its message box.

#include "forms/FormStyle.h"
#include "forms/ResultLabel.h"
#include "selfcheck/window/QtSelfCheckDialogs.h"
#include "tests/helpers/WindowSystemWait.h"
#include "tests/helpers/WindowTesting.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// The face a widget draws its text in, as the font database resolved it, and its size.
QString faceOf(const QWidget* widget) {
    const QFontInfo face(widget->font());
    return QStringLiteral("%1 %2px").arg(face.family()).arg(face.pixelSize());
}

// The forms' face, resolved the same way.
QString formFace() {
    QWidget probe;
    probe.setFont(formFont());
    return faceOf(&probe);
}

// The face of a box or menu and of every control in it that shows a text, by the control's kind.
QStringList facesIn(QWidget* window) {
    QStringList faces{
        QStringLiteral("%1: %2").arg(window->metaObject()->className(), faceOf(window))};
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(child) || qobject_cast<QLineEdit*>(child) ||
            qobject_cast<QPushButton*>(child)) {
            faces << QStringLiteral("%1: %2").arg(child->metaObject()->className(), faceOf(child));
        }
    }
    return faces;
}

// Fails the test unless every face is the forms'; callers return then.
void requireFormFace(const QStringList& faces, const QString& where) {
    QVERIFY2(!faces.isEmpty(), qPrintable(where + " did not open"));
    const QString expected = formFace();
    for (const QString& face : faces) {
        QVERIFY2(face.endsWith(": " + expected),
                 qPrintable(where + ": " + face + ", not " + expected));
    }
}

// The faces of the next box or menu to open, read once it is on screen; it is closed then.
// `inside`, if given, is run on a box once instead, to open a menu of one of its controls.
class NextWindowFaces : public QObject {
public:
    explicit NextWindowFaces(std::function<void(QWidget*)> inside = {}) {
        connect(&poll_, &QTimer::timeout, this, [this, inside] {
            QWidget* popup = QApplication::activePopupWidget();
            QWidget* box = QApplication::activeModalWidget();
            QWidget* shown = popup ? popup : box;
            if (!shown || !shown->isVisible()) {
                return;
            }
            if (inside && !popup) {
                if (!openedInside_) {
                    openedInside_ = true;
                    inside(box);
                }
                return;
            }
            poll_.stop();
            faces = facesIn(shown);
            shown->close();
            if (box && box != shown) {
                box->close();
            }
        });
        poll_.start(5);
    }

    QStringList faces;

private:
    QTimer poll_;
    bool openedInside_ = false;
};

void rightClick(QWidget* control, const QPoint& at) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &request);
}

} // namespace

class PopupFacesTest : public QObject {
    Q_OBJECT

private slots:
    // A desktop's own faces, larger and of another family, for the application and its menus.
    void initTestCase() {
        const QFont desktop(QStringLiteral("DejaVu Serif"), 13);
        QApplication::setFont(desktop);
        QApplication::setFont(desktop, "QMenu");
        QVERIFY(QFontInfo(desktop).family() != QFontInfo(formFont()).family());
    }

    void windowMenusAreInTheFormsFace() {
        Navigator navigator;
        showEveryWindow(navigator);
        for (Form form : everyForm) {
            FormWindow* window = navigator.window(form);
            for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
                menu->popup(window->mapToGlobal(QPoint(0, 0)));
                QVERIFY(QTest::qWaitForWindowExposed(menu, windowSystemWaitMilliseconds));
                requireFormFace(facesIn(menu), window->objectName() + "/" + menu->title());
                if (QTest::currentTestFailed()) {
                    return;
                }
                menu->close();
            }
        }
    }

    void contextMenusAreInTheFormsFace() {
        Navigator navigator;
        navigator.show(Form::Conversion);
        FormWindow* form1 = navigator.window(Form::Conversion);
        QVERIFY(QTest::qWaitForWindowExposed(form1, windowSystemWaitMilliseconds));
        retype(control<QLineEdit>(form1, "Text1"), "1");
        auto* list = control<QListWidget>(form1, "List1");
        clickEntry(list, "Метр");
        const QList<std::pair<QString, std::function<void()>>> menus = {
            {"the list's menu", [&] { rightClick(list->viewport(), QPoint(5, 5)); }},
            {"a result's menu",
             [&] { rightClick(control<ResultLabel>(form1, "Metr"), QPoint(2, 2)); }},
            {"a text box's menu",
             [&] { rightClick(control<QLineEdit>(form1, "Text1"), QPoint(2, 2)); }},
            {"a scroll bar's menu", [&] { rightClick(list->verticalScrollBar(), QPoint(2, 2)); }},
        };
        for (const auto& [where, open] : menus) {
            const NextWindowFaces menu;
            open();
            QTRY_VERIFY2(!menu.faces.isEmpty(), qPrintable(where + " did not open"));
            requireFormFace(menu.faces, where);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

    void boxesAreInTheFormsFace() {
        Navigator navigator;
        navigator.show(Form::SelfCheck);
        FormWindow* form4 = navigator.window(Form::SelfCheck);
        QVERIFY(QTest::qWaitForWindowExposed(form4, windowSystemWaitMilliseconds));
        QtSelfCheckDialogs dialogs;
        {
            const NextWindowFaces box;
            dialogs.askAnswer(form4, "Какова масса 1 литра воды в кг?", "1 вопрос");
            requireFormFace(box.faces, "the answer box");
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        {
            const NextWindowFaces menu([](QWidget* box) {
                if (auto* answerBox = box->findChild<QLineEdit*>()) {
                    rightClick(answerBox, QPoint(2, 2));
                }
            });
            dialogs.askAnswer(form4, "Какова масса 1 литра воды в кг?", "1 вопрос");
            requireFormFace(menu.faces, "the answer box's menu");
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        const NextWindowFaces box;
        dialogs.showMessage(form4, "Вы допустили  3 ошибок", "конец опроса");
        requireFormFace(box.faces, "the message box");
    }
};

QTEST_MAIN(PopupFacesTest)
#include "PopupFacesTest.moc"
