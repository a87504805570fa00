/*
 * Tests the self-check window from the outside: its layout, fonts, texts, formula sheet and quiz
 * runs, with scripted dialogs answering in place of a user. A fresh window is opened before each
 * test row and deleted after it, so no label text or sheet state passes from one to the next. The
 * window owns the dialogs, while the test keeps a plain pointer to them, through which it swaps
 * the answers before a run and reads the recorded questions and messages after it. Controls are
 * found by object name, and several data tables use that name as the row tag.
 */
#include "selfcheck/window/SelfCheckWindow.h"

#include "forms/Fonts.h"
#include "forms/Picture.h"
#include "forms/Twips.h"
#include "selfcheck/quiz/QuizScoring.h"
#include "selfcheck/window/tests/ScriptedDialogs.h"
#include "selfcheck/window/tests/SelfCheckMenu.h"
#include "tests/helpers/TestSupport.h"
#include "tests/helpers/WindowSystemWait.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cstdlib>
#include <memory>

// Test data columns are stored by metatype, so both types are declared before addColumn and QFETCH
// use them. The macro specialises a Qt template and therefore has to stand outside the namespace.
Q_DECLARE_METATYPE(quenlor::ScriptedDialogs::Answer)
Q_DECLARE_METATYPE(quenlor::TwipsRect)

namespace quenlor {
using testing::control;
namespace {

// In the order of their numbers, which is the order the sheet shows and hides them in.
const QStringList formulaNames = {"Label2", "Label3", "Label4",  "Label5",  "Label6",  "Label7",
                                  "Label8", "Label9", "Label10", "Label11", "Label12", "Label13"};

// Records the order in which watched widgets are shown and hidden.
class VisibilityLog : public QObject {
public:
    // The filter sees an event before the widget does. Qt drops the filter when the log is
    // destroyed, so a log local to a test may go before the window does.
    void watch(QWidget* widget) { widget->installEventFilter(this); }
    QStringList entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            // An entry is the verb and the object name, as in "show Label2", which is the form the
            // expected lists are built in.
            entries << (event->type() == QEvent::Show ? "show " : "hide ") + watched->objectName();
        }
        // Returning false passes the event on, so watching does not change how the widget behaves.
        return false;
    }
};

// Each text fits its label: no word wider than the box, all lines within its height.
bool fitsInto(const QLabel* label, const QString& text) {
    const QFontMetrics metrics(label->font());
    // Wrapping breaks lines only between words here, so a single word wider than the label would
    // be cut off even when the height is enough. The height check below would not notice that.
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > label->width()) {
            return false;
        }
    }
    // A separate label with the same font and wrapping works out the height, so the label under
    // test is not altered.
    QLabel probe(text);
    probe.setFont(label->font());
    probe.setWordWrap(label->wordWrap());
    return probe.heightForWidth(label->width()) <= label->height();
}

} // namespace

class SelfCheckWindowTest : public QObject {
    Q_OBJECT

private:
    // Valid only as long as the window it was handed to; openWindow() sets it anew together with
    // window_.
    ScriptedDialogs* dialogs_ = nullptr; // owned by window
    // Becomes null by itself when the window is destroyed, which lets a test wait for a closed
    // window to go and keeps cleanup() from deleting it twice.
    QPointer<SelfCheckWindow> window_;

    // Never returns null: control() ends the whole test program when the name is not found, so
    // callers use the result unchecked.
    QLabel* label(const QString& name) const { return control<QLabel>(window_, name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(window_, name); }

    void openWindow(ScriptedDialogs::Answer answer) {
        auto owned = std::make_unique<ScriptedDialogs>(std::move(answer));
        // The pointer has to be taken before the move, which leaves the unique_ptr empty.
        dialogs_ = owned.get();
        window_ = new SelfCheckWindow(std::move(owned), pointLocale);
        addSelfCheckMenu(*window_);
        window_->show();
        window_->activateWindow();
        // The focus checks need an active window, because QApplication::focusWidget() reports
        // nothing for an inactive one. A failure here, when called from init(), keeps the test
        // function from running.
        QVERIFY(QTest::qWaitForWindowActive(window_, testing::windowSystemWaitMilliseconds));
    }

    // Tells whether the sheet is open by Command3, after checking that each of the twelve labels
    // agrees with it. A mixed state stops the program instead of returning a misleading answer.
    // isVisible() is also false for children of a hidden window, so the window must be on screen
    // when this is asked.
    bool sheetShown() const {
        for (const QString& name : formulaNames) {
            if (label(name)->isVisible() != button("Command3")->isVisible()) {
                qFatal("formula sheet half shown");
            }
        }
        return button("Command3")->isVisible();
    }

private slots:
    void init() {
        // Accepts each pre-filled answer, so a test that does not set its own answers gets a run
        // with 12 errors and 0 %.
        openWindow([](const ScriptedDialogs::Question& q) { return q.initialAnswer; });
    }

    void cleanup() { delete window_; }

    void captionAndMenu() {
        QCOMPARE(window_->objectName(), "Form4");
        QCOMPARE(window_->windowTitle(), "Самопроверка");
        QCOMPARE(window_->client()->size(), toPixels(TwipsSize{7440, 3195}));
        const auto* menu = window_->menuBar()->findChild<QMenu*>("Menu");
        QVERIFY(menu);
        QCOMPARE(menu->title(), "Меню");
        QStringList items;
        for (const QAction* action : menu->actions()) {
            items << action->objectName() + "=" + action->text();
        }
        QCOMPARE(items, QStringList({"Decode=Перевод единиц измерения",
                                     "Const=Физические константы", "About=О программе"}));
    }

    // Places are in twips, 15 to a pixel: Image1 is 2535 by 1575 twips, which gives 169 by 105
    // pixels. Label4 ends at 4800 + 2655 = 7455 twips, pixel 497, while the client area is 7440 /
    // 15 = 496 wide. Command2 and Command3 share one place, so only one of them may be visible at
    // a time.
    void controlsAtTheirPlaces_data() {
        QTest::addColumn<TwipsRect>("place");
        QTest::addColumn<bool>("shownAtFirst");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label14") << TwipsRect{0, 0, 2895, 375} << true << "Проверь себя";
        QTest::newRow("Label1") << TwipsRect{0, 480, 2775, 495} << true << "";
        QTest::newRow("Image1") << TwipsRect{120, 840, 2535, 1575} << true << "";
        QTest::newRow("Command1") << TwipsRect{600, 2520, 1575, 495} << true << "Начать тест";
        QTest::newRow("Command2") << TwipsRect{5160, 2520, 1575, 495} << true << "Показать формулы";
        QTest::newRow("Command3") << TwipsRect{5160, 2520, 1575, 495} << false << "Спрятать";
        QTest::newRow("Label2") << TwipsRect{3120, 480, 1455, 375} << false << "Nопоры=mg";
        QTest::newRow("Label13") << TwipsRect{3120, 840, 1455, 375} << false << "Eк=(mv^2)/2";
        QTest::newRow("Label3") << TwipsRect{3120, 1200, 1455, 375} << false << "C=S/l";
        QTest::newRow("Label12") << TwipsRect{3120, 1560, 1455, 375} << false << "P1 V1 = P2 V2";
        QTest::newRow("Label11") << TwipsRect{3120, 1920, 1455, 375} << false << "Eп=mgh";
        QTest::newRow("Label10") << TwipsRect{3120, 2280, 1455, 375} << false << "T=t+273";
        QTest::newRow("Label5") << TwipsRect{3120, 2640, 1455, 375} << false << "D=1/F";
        QTest::newRow("Label9") << TwipsRect{4800, 480, 1455, 375} << false << "n=(1-Tx/Tн)*100%";
        QTest::newRow("Label8") << TwipsRect{4800, 840, 2535, 375} << false
                                << "Fa=pgh, где p - плотность";
        QTest::newRow("Label7") << TwipsRect{4800, 1200, 1455, 375} << false << "Fупр=k(x0-x1)";
        QTest::newRow("Label4") << TwipsRect{4800, 1560, 2655, 495} << false
                                << "g=9.8, используется (10)";
        QTest::newRow("Label6") << TwipsRect{4800, 1920, 1455, 375} << false << "P = IU";
    }

    void controlsAtTheirPlaces() {
        QFETCH(TwipsRect, place);
        QFETCH(bool, shownAtFirst);
        QFETCH(QString, text);
        const QWidget* widget = control<QWidget>(window_, QTest::currentDataTag());
        // Geometry is relative to the parent, so the places below mean client coordinates only if
        // this holds.
        QCOMPARE(widget->parentWidget(), window_->client());
        // Label4 reaches one pixel past the client area and keeps its size all the same.
        QCOMPARE(widget->geometry(), toPixels(place));
        QCOMPARE(widget->isVisible(), shownAtFirst);
        if (const auto* asLabel = qobject_cast<const QLabel*>(widget)) {
            QCOMPARE(asLabel->text(), text);
        } else if (const auto* asButton = qobject_cast<const QPushButton*>(widget)) {
            QCOMPARE(asButton->text(), text);
        }
    }

    void labelFontsAndColours_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("centred");
        QTest::newRow("Label14") << informalFace(14.25, true) << QColor(0, 0, 128) << true;
        QTest::newRow("Label1") << sansFace(8.25, true) << QColor(192, 0, 0) << true;
        for (const QString& name : formulaNames) {
            QTest::newRow(qPrintable(name)) << sansFace(8.25, true) << QColor(Qt::black) << false;
        }
    }

    void labelFontsAndColours() {
        QFETCH(QFont, font);
        QFETCH(QColor, colour);
        QFETCH(bool, centred);
        const QLabel* l = label(QTest::currentDataTag());
        QCOMPARE(l->font().families(), font.families());
        QCOMPARE(l->font().pointSizeF(), font.pointSizeF());
        QCOMPARE(l->font().bold(), font.bold());
        QCOMPARE(l->palette().color(QPalette::WindowText), colour);
        // The mask leaves out the vertical flags, so vertical alignment is not checked here.
        QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::Alignment(centred ? Qt::AlignHCenter : Qt::AlignLeft));
        QVERIFY(l->wordWrap());
        // Transparent: the window's grey stands behind every text.
        QVERIFY(!l->autoFillBackground());
        QCOMPARE(window_->client()->palette().color(QPalette::Window), QColor(224, 224, 224));
    }

    // Only the named words are Cyrillic; every other letter is Latin.
    void formulaLetters_data() {
        QTest::addColumn<QString>("cyrillic");
        const char* const cyrillicOf[][2] = {{"Label2", "опоры"},
                                             {"Label3", ""},
                                             {"Label4", "используется"},
                                             {"Label5", ""},
                                             {"Label6", ""},
                                             {"Label7", "упр"},
                                             {"Label8", "гдеплотность"},
                                             {"Label9", "н"},
                                             {"Label10", ""},
                                             {"Label11", "п"},
                                             {"Label12", ""},
                                             {"Label13", "к"}};
        for (const auto& [name, letters] : cyrillicOf) {
            QTest::newRow(name) << QString::fromUtf8(letters);
        }
    }

    void formulaLetters() {
        QFETCH(QString, cyrillic);
        QString foundCyrillic;
        // Collects the Cyrillic letters in reading order and demands Latin for every other letter.
        // In Label8 the spaces, signs and Latin letters drop out and "гдеплотность" remains. A
        // Cyrillic "Е" typed for a Latin "E" looks the same on screen but would turn up in the
        // collected text and fail the comparison.
        for (const QChar c : label(QTest::currentDataTag())->text()) {
            if (c.script() == QChar::Script_Cyrillic) {
                foundCyrillic += c;
            } else if (c.isLetter()) {
                QCOMPARE(c.script(), QChar::Script_Latin);
            }
        }
        QCOMPARE(foundCyrillic, cyrillic);
    }

    // The picture is compiled in and stretched to its whole box.
    void pictureIsCompiledIn() {
        // Drawn at build time from its drawing to the box, 169 × 105.
        const QImage source(QStringLiteral(":/selfcheck/selfcheck-picture.png"));
        QCOMPARE(source.size(), QSize(169, 105));
        QWidget* picture = control<QWidget>(window_, "Image1");
        QVERIFY(dynamic_cast<Picture*>(picture));
        const QImage shown = picture->grab().toImage();
        // Adds up the differences of the three channels: 8 in each gives 24 and passes, 9 in each
        // gives 27 and fails. This leaves room for slight colour changes from scaling.
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue()) <=
                   24;
        };
        const QPoint corners[] = {{0, 0}, {168, 0}, {0, 104}, {168, 104}};
        for (const QPoint corner : corners) {
            // The grabbed image can have more pixels than the box on a high-density screen, so
            // each corner is scaled to it. With 338 pixels across, 168 becomes 168 * 337 / 168 =
            // 337, the last column; with 169 it stays 168.
            const QPoint inBox(corner.x() * (shown.width() - 1) / 168,
                               corner.y() * (shown.height() - 1) / 104);
            QVERIFY2(near(shown.pixelColor(inBox), source.pixelColor(corner)),
                     qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
        }
    }

    // Prepared once, after the window's first paint, and not again for a run.
    void boxesArePreparedOnceShown() {
        QTRY_COMPARE_WITH_TIMEOUT(dialogs_->preparations, 1, testing::windowSystemWaitMilliseconds);
        button("Command1")->click();
        window_->repaint();
        // Lets events that are already queued run, so that a second preparation put off to the
        // event loop would be counted before the comparison.
        QTest::qWait(0);
        QCOMPARE(dialogs_->preparations, 1);
    }

    void focusAndKeyboardOrder() {
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        QList<QWidget*> chain;
        // The focus chain is a ring through the window's widgets, so the walk ends on coming back
        // to Command1, which is therefore not in the list. Hidden widgets belong to the ring too,
        // which is why Command3 is expected although it is not on screen yet.
        for (QWidget* w = button("Command1")->nextInFocusChain(); w != button("Command1");
             w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus) {
                chain << w;
            }
        }
        QCOMPARE(chain, QList<QWidget*>({button("Command2"), button("Command3")}));
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            QVERIFY(!button(name)->isDefault());
            QVERIFY(!button(name)->autoDefault());
        }
        for (const QLabel* l : window_->findChildren<QLabel*>()) {
            QCOMPARE(l->focusPolicy(), Qt::NoFocus);
        }
    }

    void formulaSheetTogglesInOrder() {
        VisibilityLog log;
        for (const QString& name : formulaNames + QStringList{"Command2", "Command3"}) {
            log.watch(control<QWidget>(window_, name));
        }
        QStringList showing, hiding;
        for (const QString& name : formulaNames) {
            showing << "show " + name;
            hiding << "hide " + name;
        }
        // The labels come first, then the button that takes over, and the clicked button goes
        // last. A hidden widget cannot hold the focus, so the new button has to be visible by the
        // time the focus reaches it.
        showing << "show Command3"
                << "hide Command2";
        hiding << "hide Command3"
               << "show Command2";

        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        QCOMPARE(log.entries, showing);
        QVERIFY(sheetShown());
        QCOMPARE(QApplication::focusWidget(), button("Command3"));

        // Drops the entries of the first click, so the next comparison sees the hiding alone.
        log.entries.clear();
        QTest::mouseClick(button("Command3"), Qt::LeftButton);
        QCOMPARE(log.entries, hiding);
        QVERIFY(!sheetShown());
        QCOMPARE(QApplication::focusWidget(), button("Command2"));
    }

    void runs_data() {
        QTest::addColumn<ScriptedDialogs::Answer>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("labelText");
        // Finds the right answer by the prompt of the question asked. A prompt that is not in the
        // bank gets a null string, the same reply as in the "all cancelled" row, and so would
        // spoil the perfect score.
        const auto expected = [](const ScriptedDialogs::Question& q) {
            for (const QuizQuestion& bankQuestion : quizQuestions) {
                if (fromUtf8(bankQuestion.prompt) == q.prompt) {
                    return fromUtf8(bankQuestion.expectedAnswer);
                }
            }
            return QString();
        };
        QTest::newRow("all right") << ScriptedDialogs::Answer(expected) << "Вы допустили  0 ошибок"
                                   << " 100 % правильно";
        QTest::newRow("pre-filled accepted")
            << ScriptedDialogs::Answer([](const auto& q) { return q.initialAnswer; })
            << "Вы допустили  12 ошибок"
            << " 0 % правильно";
        QTest::newRow("all cancelled")
            << ScriptedDialogs::Answer([](const auto&) { return QString(); })
            << "Вы допустили  12 ошибок"
            << " 0 % правильно";
        // Ten errors out of twelve leave two right answers: 2 / 12 * 100 = 16.6666666666667,
        // written with 15 significant digits.
        QTest::newRow("4 everywhere")
            << ScriptedDialogs::Answer([](const auto&) { return QStringLiteral("4"); })
            << "Вы допустили  10 ошибок"
            << " 16.6666666666667 % правильно";
    }

    void runs() {
        QFETCH(ScriptedDialogs::Answer, answer);
        QFETCH(QString, message);
        QFETCH(QString, labelText);
        // The window holds this same object, so the new answers take effect from its next question
        // without reopening anything.
        dialogs_->answer = answer;
        QTest::mouseClick(button("Command1"), Qt::LeftButton);

        // Checked first because the loop indexes the recorded questions by the bank's size. The
        // results are read straight after the click, so the whole run has to finish inside it.
        QCOMPARE(dialogs_->questions.size(), quizQuestions.size());
        for (std::size_t i = 0; i < quizQuestions.size(); ++i) {
            QCOMPARE(dialogs_->questions[i].prompt, fromUtf8(quizQuestions[i].prompt));
            QCOMPARE(dialogs_->questions[i].initialAnswer,
                     fromUtf8(quizQuestions[i].initialAnswer));
            QCOMPARE(dialogs_->questions[i].label1, QString());
        }
        QCOMPARE(dialogs_->messages.size(), std::size_t{1});
        QCOMPARE(dialogs_->messages[0].text, message);
        QCOMPARE(dialogs_->messages[0].title, "конец опроса");
        // Label1 is still empty while the message is up and holds the result after the click, so
        // the window must write it only once the message has been dealt with.
        QCOMPARE(dialogs_->messages[0].label1, QString());
        QCOMPARE(label("Label1")->text(), labelText);
    }

    void secondRunReplacesTheLabelOnlyAtItsEnd() {
        dialogs_->answer = [](const auto& q) { return q.initialAnswer; };
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        dialogs_->answer = [](const auto&) { return QStringLiteral("4"); };
        QTest::mouseClick(button("Command1"), Qt::LeftButton);

        QCOMPARE(dialogs_->messages.size(), std::size_t{2});
        // The recordings add up over both runs, so back() is the last question of the second run.
        // It still has to see the first run's result in Label1.
        QCOMPARE(dialogs_->questions.size(), 2 * quizQuestions.size());
        QCOMPARE(dialogs_->questions.back().label1, " 0 % правильно");
        QCOMPARE(dialogs_->messages[1].label1, " 0 % правильно");
        QCOMPARE(dialogs_->messages[1].text, "Вы допустили  10 ошибок");
        QCOMPARE(label("Label1")->text(), " 16.6666666666667 % правильно");
    }

    void runLeavesTheFormulaSheetAlone() {
        // The order matters: Command3 can be clicked only after Command2 has opened the sheet. The
        // quiz is thus run once with the sheet open and once with it hidden.
        for (const bool shown : {true, false}) {
            QTest::mouseClick(button(shown ? "Command2" : "Command3"), Qt::LeftButton);
            QTest::mouseClick(button("Command1"), Qt::LeftButton);
            QCOMPARE(sheetShown(), shown);
        }
    }

    void hidingKeepsStateClosingLosesIt() {
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        window_->hide();
        window_->show();
        QVERIFY(sheetShown());
        QCOMPARE(label("Label1")->text(), " 0 % правильно");

        QVERIFY(window_->close());
        // Closing destroys the window, possibly only once control is back in the event loop, so
        // the test waits for the pointer to turn null before opening another. dialogs_ must not be
        // used until then.
        QTRY_VERIFY_WITH_TIMEOUT(window_.isNull(), testing::windowSystemWaitMilliseconds);
        openWindow([](const auto& q) { return q.initialAnswer; });
        QVERIFY(!sheetShown());
        QCOMPARE(label("Label1")->text(), QString());
    }

    void everyResultFitsLabel1() {
        const QLabel* resultLabel = label("Label1");
        // Covers every possible score of the twelve questions, since the fractions make some texts
        // much longer than others: 0 right gives "0 %", 2 right gives "16.6666666666667 %".
        for (std::int16_t right = 0; right <= 12; ++right) {
            const QString text = QString::fromStdString(resultLabelText(scoreQuiz(right)));
            QVERIFY2(fitsInto(resultLabel, text), qPrintable(text));
        }
    }

    void everyFormulaFitsItsLabel_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : formulaNames) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyFormulaFitsItsLabel() {
        QFETCH(QString, name);
        const QLabel* formula = label(name);
        QVERIFY(fitsInto(formula, formula->text()));
    }

    void buttonCaptionsFit_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            QTest::newRow(name) << name;
        }
    }

    void buttonCaptionsFit() {
        QFETCH(QString, name);
        const QPushButton* b = button(name);
        QStyleOptionButton option;
        option.initFrom(b);
        // The style tells how much width remains inside the button's frame and margins. A caption
        // wider than that would be cut off, as push buttons do not wrap their text.
        const int room =
            b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
        QVERIFY(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= room);
    }
};

} // namespace quenlor

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file, and it has to follow the full class
// definition.
QTEST_MAIN(quenlor::SelfCheckWindowTest)
#include "SelfCheckWindowTest.moc"
