/*
 * Runs the self-check window through the real Qt boxes in the system's locale, and checks the
 * boxes' texts, the score and the Russian button captions. For a scored run, run_data pairs a
 * script of twelve ways to leave a box with the outcome expected; run clicks Command1, and a User
 * object, polling from inside each box's event loop, records the boxes and answers them until the
 * click returns. The two caption tests skip the window: they open one box directly, and a
 * BoxButtons object reads its buttons and cancels it. Both helpers must exist before the box
 * opens, because the opening call blocks.
 */
#include "forms/SystemNumberLocale.h"
#include "selfcheck/quiz/QuizBank.h"
#include "selfcheck/window/QtSelfCheckDialogs.h"
#include "selfcheck/window/SelfCheckWindow.h"
#include "selfcheck/window/tests/SelfCheckMenu.h"
#include "tests/helpers/TestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <memory>
#include <vector>

namespace quenlor {
namespace {

// How the user leaves one input box: TypeGiven types the run's own text for that question.
enum class Leave { OkUnchanged, TypeRight, TypeGiven, Cancel, CloseFrame };

struct SeenInput {
    QString prompt;
    QString initialText;
    QString title;
    // Label1's text while the box was open; the window must not show a score before the run is
    // over.
    QString label1;
};

struct SeenMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    // Counted so that a message box with a second button beside OK fails the test.
    int buttonCount;
    QString label1;
};

// Plays the user: polls for the active modal box and answers it the way the script says.
class User : public QObject {
public:
    // given is indexed by question, not by how many texts were typed so far: a row that uses
    // TypeGiven for question i needs a text at index i, and a row that never uses it may pass an
    // empty list. The label is borrowed and must outlive this object.
    User(const QLabel* label1, std::vector<Leave> script, QStringList given)
        : label1_(label1), script_(std::move(script)), given_(std::move(given)) {
        // The box's exec() runs an event loop of its own, and that loop delivers these ticks while
        // the code that opened the box waits.
        connect(&poll_, &QTimer::timeout, this, [this] { answerActiveBox(); });
        poll_.start(5);
    }

    std::vector<SeenInput> inputs;
    std::vector<SeenMessage> messages;

private:
    void answerActiveBox() {
        QWidget* box = QApplication::activeModalWidget();
        // No box is up between two questions; the tick passes and the next one, 5 ms later, looks
        // again.
        if (!box || !box->isVisible()) {
            return;
        }
        if (auto* input = qobject_cast<QInputDialog*>(box)) {
            answer(input);
        } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
            // The texts are copied before the click below, since the box lives on the stack of
            // showMessage and is gone soon after it closes.
            messages.push_back({message->text(), message->windowTitle(), message->icon(),
                                static_cast<int>(message->buttons().size()), label1_->text()});
            QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
        }
    }

    void answer(QInputDialog* input) {
        inputs.push_back(
            {input->labelText(), input->textValue(), input->windowTitle(), label1_->text()});
        // inputs has just grown by this box, so its size less one is the 0-based question: the
        // first box gives 0.
        const std::size_t index = inputs.size() - 1;
        const auto* buttons = input->findChild<QDialogButtonBox*>();
        // Boxes past the end of the script are cancelled. The run then still ends, and the count
        // of inputs in run reports the surplus.
        switch (index < script_.size() ? script_[index] : Leave::Cancel) {
        case Leave::TypeRight:
        case Leave::TypeGiven: {
            auto* field = input->findChild<QLineEdit*>();
            // The box opens with text such as "1 вопрос" in its field; cleared first, the field
            // ends up with the typed text alone.
            field->clear();
            QTest::keyClicks(field, script_[index] == Leave::TypeRight
                                        ? fromUtf8(quizQuestions.at(index).expectedAnswer)
                                        : given_.at(static_cast<qsizetype>(index)));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            break;
        }
        case Leave::OkUnchanged:
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            break;
        case Leave::Cancel:
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            break;
        case Leave::CloseFrame:
            // Closing a shown QDialog rejects it, so askAnswer gives an empty text, as it does on
            // Cancel.
            input->close();
            break;
        }
    }

    const QLabel* label1_;
    std::vector<Leave> script_;
    QStringList given_;
    QTimer poll_;
};

// The texts of the buttons of the next box to open, by their role; the box is cancelled then.
class BoxButtons : public QObject {
public:
    // Serves a single box: construct it just before the call that opens the box, and use a new one
    // for the next.
    BoxButtons() {
        connect(&poll_, &QTimer::timeout, this, [this] { read(); });
        poll_.start(5);
    }

    QMap<QDialogButtonBox::StandardButton, QString> texts;

private:
    void read() {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        // Stopped before the box is read, so no later tick can touch another box.
        poll_.stop();
        // QMessageBox keeps its buttons in a QDialogButtonBox too, so one look-up serves both
        // kinds of box.
        const auto* buttons = box->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons()) {
            // Keyed by standard button, the captions compare the same whatever order the
            // platform's style lays the buttons out in.
            texts.insert(buttons->standardButton(button), button->text());
        }
        // Ends the box's exec(), which lets the blocked call in the test return.
        box->reject();
    }

    QTimer poll_;
};

} // namespace
} // namespace quenlor

// QFETCH takes the script out of a QVariant, which needs the type declared. The macro works only
// at global scope, so the namespace is closed around it.
Q_DECLARE_METATYPE(std::vector<quenlor::Leave>)

namespace quenlor {

class SelfCheckRealDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // The suite runs in en_US and in ru_RU, each a locale of the C library too: the window judges
    // answers in the locale the program reads from the system.
    void initTestCase() {
        // askAnswer titles its box with this name, and run checks the title.
        QGuiApplication::setApplicationDisplayName("Quenlor test");
        const QString name = QLocale::system().name();
        // The rows know the expected scores for these two locales only. A failure here in
        // initTestCase keeps the other tests from running.
        QVERIFY2(name == "en_US" || name == "ru_RU", qPrintable(name));
        // Given a null pointer, setlocale changes nothing and returns the name in force. Qt's
        // locale and the C library's can differ when the latter is not installed, and the scores
        // would then be judged with the wrong separator.
        QVERIFY2(QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)).startsWith(name),
                 "the locale is not generated: scripts/install-deps.sh makes it");
        QCOMPARE(std::localeconv()->decimal_point, name == "ru_RU" ? "," : ".");
    }

    void run_data() {
        QTest::addColumn<std::vector<Leave>>("script");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("labelText");
        const bool ruRU = QLocale::system().name() == "ru_RU";
        QTest::newRow("twelve OKs on the pre-filled answers")
            << std::vector<Leave>(12, Leave::OkUnchanged) << QStringList()
            << "Вы допустили  12 ошибок"
            << " 0 % правильно";
        // The table's own answers are typed, "0.4" and "0.125" with a point among them, and must
        // count in ru_RU as well.
        QTest::newRow("all typed right")
            << std::vector<Leave>(12, Leave::TypeRight) << QStringList() << "Вы допустили  0 ошибок"
            << " 100 % правильно";
        // Cancel, a closed frame and an untouched answer make three mistakes: 9 of 12 right is 75
        // %.
        std::vector<Leave> mixed(12, Leave::TypeRight);
        mixed[0] = Leave::Cancel;
        mixed[1] = Leave::CloseFrame;
        mixed[2] = Leave::OkUnchanged;
        QTest::newRow("cancelled, closed and unchanged answers count wrong")
            << mixed << QStringList() << "Вы допустили  3 ошибок"
            << " 75 % правильно";
        // A blank before an answer is ignored in both; "0,4" and "0,125" count in ru_RU only.
        const QStringList asPupils = {" 20", "480 ", "4",      "2",   "2400", "4",
                                      "329", "60",   "272000", "0,4", "440",  "0,125"};
        // In en_US the two answers with a comma are wrong: 10 / 12 gives 83.3333333333333, fifteen
        // significant digits.
        QTest::newRow("blanks and decimal commas")
            << std::vector<Leave>(12, Leave::TypeGiven) << asPupils
            << (ruRU ? "Вы допустили  0 ошибок" : "Вы допустили  2 ошибок")
            << (ruRU ? " 100 % правильно" : " 83.3333333333333 % правильно");
        // These stay wrong in both: a kept zero, a unit (the keys type Latin letters), and an
        // untouched pre-filled answer.
        const QStringList stayWrong = {"20.0", "480", "4",      "2",    "2400 J", "4",
                                       "329",  "60",  "272000", "0.40", "440",    "0,125"};
        // Question 3 is left untouched, so its "4" in the list is never typed; it only keeps the
        // later texts at their indexes.
        std::vector<Leave> typedAndUnchanged(12, Leave::TypeGiven);
        typedAndUnchanged[2] = Leave::OkUnchanged;
        // "20.0", the untouched third, "2400 J" and "0.40" are wrong in both locales, so 8 / 12
        // gives 66.6666666666667. In en_US "0,125" is a fifth mistake, and 7 / 12 gives
        // 58.3333333333333.
        QTest::newRow("numbers that stay wrong")
            << typedAndUnchanged << stayWrong
            << (ruRU ? "Вы допустили  4 ошибок" : "Вы допустили  5 ошибок")
            << (ruRU ? " 66.6666666666667 % правильно" : " 58.3333333333333 % правильно");
    }

    void run() {
        QFETCH(std::vector<Leave>, script);
        QFETCH(QStringList, given);
        QFETCH(QString, message);
        QFETCH(QString, labelText);
        SelfCheckWindow window(std::make_unique<QtSelfCheckDialogs>(), systemNumberLocale());
        addSelfCheckMenu(window);
        window.show();
        auto* label1 = window.findChild<QLabel*>("Label1");
        // Declared after the window, so it goes first and never polls with a dangling label.
        User user(label1, script, given);

        // The clicked signal calls runTest directly, so this line returns only after twelve input
        // boxes and the message box have closed.
        QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);

        // A mismatch returns from the test here, before the loop could index past the recorded
        // boxes.
        QCOMPARE(user.inputs.size(), quizQuestions.size());
        for (std::size_t i = 0; i < quizQuestions.size(); ++i) {
            QCOMPARE(user.inputs[i].prompt, fromUtf8(quizQuestions[i].prompt));
            QCOMPARE(user.inputs[i].initialText, fromUtf8(quizQuestions[i].initialAnswer));
            QCOMPARE(user.inputs[i].title, "Quenlor test");
            // The window is new and has no earlier score to show, so the label must stay empty
            // through every question.
            QCOMPARE(user.inputs[i].label1, QString());
        }
        QCOMPARE(user.inputs.front().initialText, "1 вопрос");
        QCOMPARE(user.inputs.back().initialText, "12 вопрос");
        QCOMPARE(user.messages.size(), std::size_t{1});
        QCOMPARE(user.messages[0].text, message);
        QCOMPARE(user.messages[0].title, "конец опроса");
        QCOMPARE(user.messages[0].icon, QMessageBox::NoIcon);
        QCOMPARE(user.messages[0].buttonCount, 1);
        // The message box is still open at this point of the run; the score goes into the label
        // only after it closes.
        QCOMPARE(user.messages[0].label1, QString());
        QCOMPARE(label1->text(), labelText);
    }

    void inputBoxButtonsAreRussian() {
        QtSelfCheckDialogs dialogs;
        const BoxButtons seen;
        // With no parent the box takes its width limit from the primary screen. The answer
        // returned is of no interest, as BoxButtons cancels the box.
        dialogs.askAnswer(nullptr, "1+1", "1 вопрос");
        using Texts = QMap<QDialogButtonBox::StandardButton, QString>;
        // Whole maps are compared, so a missing or an additional button fails as well as a wrong
        // caption.
        QCOMPARE(seen.texts,
                 (Texts{{QDialogButtonBox::Ok, "ОК"}, {QDialogButtonBox::Cancel, "Отмена"}}));
    }

    void messageBoxButtonIsRussian() {
        QtSelfCheckDialogs dialogs;
        const BoxButtons seen;
        dialogs.showMessage(nullptr, "Вы допустили  0 ошибок", "конец опроса");
        using Texts = QMap<QDialogButtonBox::StandardButton, QString>;
        QCOMPARE(seen.texts, (Texts{{QDialogButtonBox::Ok, "ОК"}}));
    }
};

} // namespace quenlor

QTEST_MAIN(quenlor::SelfCheckRealDialogsTest)
#include "SelfCheckRealDialogsTest.moc"
