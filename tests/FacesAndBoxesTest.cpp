// Every Cyrillic text of the five windows is drawn in one face that has all its letters, and the
// labels that reach past their window's client area keep their own size.

#include "forms/Twips.h"
#include "tests/helpers/WindowTesting.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <algorithm>

using namespace quenlor;
using namespace quenlor::testing;

Q_DECLARE_METATYPE(quenlor::TwipsRect)

namespace {

// The texts a control shows in its own font: a label's or button's text, a list's entries, the
// titles of a menu bar and the items of a menu.
QStringList textsOf(const QWidget* control) {
    QStringList texts;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        texts << label->text();
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        texts << button->text();
    } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
        for (int row = 0; row < list->count(); ++row) {
            texts << list->item(row)->text();
        }
    } else if (qobject_cast<const QMenuBar*>(control) || qobject_cast<const QMenu*>(control)) {
        for (const QAction* action : control->actions()) {
            texts << action->text();
        }
    }
    return texts;
}

bool hasCyrillic(const QStringList& texts) {
    for (const QString& text : texts) {
        for (const QChar c : text) {
            if (c.script() == QChar::Script_Cyrillic) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class FacesAndBoxesTest : public QObject {
    Q_OBJECT

    Navigator navigator_;

private slots:
    void initTestCase() { showEveryWindow(navigator_); }

    void cyrillicTextsAreInOneCyrillicFace_data() {
        QTest::addColumn<QString>("path");
        QList<const QWidget*> found;
        for (Form form : everyForm) {
            const FormWindow* window = navigator_.window(form);
            for (const QWidget* widget : window->findChildren<QWidget*>()) {
                if (!hasCyrillic(textsOf(widget))) {
                    continue;
                }
                const QString path = window->objectName() + '/' + widget->objectName();
                QTest::newRow(qPrintable(path)) << path;
                found << widget;
            }
        }
        // Every kind of control with a text of its own is among them.
        for (const char* kind : {"QLabel", "QPushButton", "QListWidget", "QMenuBar", "QMenu"}) {
            QVERIFY2(std::any_of(found.begin(), found.end(),
                                 [kind](const QWidget* widget) { return widget->inherits(kind); }),
                     kind);
        }
    }
    void cyrillicTextsAreInOneCyrillicFace() {
        QFETCH(QString, path);
        const QWidget* widget = controlAt(navigator_, path);
        const QString family = QFontInfo(widget->font()).family();
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic),
                 qPrintable(family));
        // The face drawing the text has every character of it, so none is borrowed from another.
        const QRawFont face = QRawFont::fromFont(widget->font());
        QCOMPARE(face.familyName(), family);
        for (const QString& text : textsOf(widget)) {
            for (const QChar c : text) {
                QVERIFY2(face.supportsCharacter(c), qPrintable(text + " in " + family));
            }
        }
    }

    void headingsShareTheInformalFace_data() {
        QTest::addColumn<QString>("path");
        for (const char* path : {"Form1/Label28", "Form1/Label29", "Form1/Label30", "Form2/Label18",
                                 "Form3/Label1", "Form4/Label14"}) {
            QTest::newRow(path) << path;
        }
    }
    void headingsShareTheInformalFace() {
        QFETCH(QString, path);
        // The nearest informal face with Cyrillic letters that Debian has.
        QCOMPARE(QFontInfo(controlAt(navigator_, path)->font()).family(), "Fantasque Sans Mono");
    }

    // Every entry of a list is as high as its own text needs: a list stacks its entries by the
    // height of its first one.
    void listEntriesHaveTheirOwnHeight_data() {
        QTest::addColumn<QString>("path");
        for (Form form : everyForm) {
            for (const QListWidget* list : navigator_.window(form)->findChildren<QListWidget*>()) {
                const QString path = list->window()->objectName() + '/' + list->objectName();
                QTest::newRow(qPrintable(path)) << path;
            }
        }
    }
    void listEntriesHaveTheirOwnHeight() {
        QFETCH(QString, path);
        const auto* list = qobject_cast<const QListWidget*>(controlAt(navigator_, path));
        QVERIFY(list);
        for (int row = 0; row < list->count(); ++row) {
            const QModelIndex entry = list->model()->index(row, 0);
            QCOMPARE(list->visualRect(entry).height(), list->sizeHintForIndex(entry).height());
        }
    }

    void labelsPastTheClientAreaKeepTheirSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<TwipsRect>("place");
        QTest::newRow("Form2/Label3") << "Form2/Label3" << TwipsRect{6480, 720, 3255, 615};
        QTest::newRow("Form2/Label4") << "Form2/Label4" << TwipsRect{360, 4800, 2655, 615};
        QTest::newRow("Form3/Label2") << "Form3/Label2" << TwipsRect{240, 600, 3015, 615};
        QTest::newRow("Form4/Label4") << "Form4/Label4" << TwipsRect{4800, 1560, 2655, 495};
        QTest::newRow("Form5/Label1") << "Form5/Label1" << TwipsRect{1320, 2040, 1335, 375};
    }
    void labelsPastTheClientAreaKeepTheirSize() {
        QFETCH(QString, path);
        QFETCH(TwipsRect, place);
        const QWidget* label = controlAt(navigator_, path);
        QVERIFY(!label->parentWidget()->rect().contains(toPixels(place)));
        QCOMPARE(label->geometry(), toPixels(place));
    }
};

QTEST_MAIN(FacesAndBoxesTest)
#include "FacesAndBoxesTest.moc"
