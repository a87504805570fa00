/*
 * Runs the self-check window through real Qt boxes and compares what they showed, and the score
 * that came out, with the quiz's table. Each row of run_data gives a script of twelve ways to
 * leave a box and the texts expected at the end. run clicks Command1, and that click does not
 * return until the last box has closed; meanwhile the User object's timer ticks inside the boxes'
 * event loops, records each box and leaves it as scripted. The checks come after the click, on the
 * finished records.
 */
#include "selfcheck/QtSelfCheckDialogs.h"
#include "selfcheck/QuizBank.h"
#include "selfcheck/SelfCheckWindow.h"
#include "selfcheck/tests/SelfCheckMenu.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

namespace quenlor {
namespace {

// A string_view need not end in a null character, so its size goes along with the pointer.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// How the user leaves one input box.
enum class Leave { OkUnchanged, TypeRight, Cancel, CloseFrame };

struct SeenInput {
    QString prompt;
    QString initialText;
    QString title;
    // Label1's text while the box was open, which shows whether a score appeared too early.
    QString label1;
};

struct SeenMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    int buttonCount;
    QString label1;
};

// Plays the user: polls for the active modal box and answers it the way the script says.
class User : public QObject {
public:
    // The label is borrowed and must outlive this object. Polling starts here, so the object has
    // to exist before the click that opens the first box.
    User(const QLabel* label1, std::vector<Leave> script)
        : label1(label1), script(std::move(script)) {
        // The click that starts a run is blocked while a box is open, so only something driven by
        // the box's own event loop, such as this timer, can answer it.
        connect(&poll, &QTimer::timeout, this, [this] { answerActiveBox(); });
        poll.start(5);
    }

    std::vector<SeenInput> inputs;
    std::vector<SeenMessage> messages;

private:
    void answerActiveBox() {
        QWidget* box = QApplication::activeModalWidget();
        // Between two boxes, or before one is shown, there is nothing to answer; the next tick
        // looks again.
        if (!box || !box->isVisible()) {
            return;
        }
        if (auto* input = qobject_cast<QInputDialog*>(box)) {
            answer(input);
        } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
            // Recorded before the click below, which closes the box.
            messages.push_back({message->text(), message->windowTitle(), message->icon(),
                                static_cast<int>(message->buttons().size()), label1->text()});
            QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
        }
    }

    void answer(QInputDialog* input) {
        inputs.push_back(
            {input->labelText(), input->textValue(), input->windowTitle(), label1->text()});
        // The box was recorded just above, so the third box gets index 2, its place in both the
        // script and the quiz's table.
        const std::size_t index = inputs.size() - 1;
        const auto* buttons = input->findChild<QDialogButtonBox*>();
        // A box beyond the end of the script is cancelled, so a surplus question shows up as a
        // wrong count in run rather than a read past the end.
        switch (index < script.size() ? script[index] : Leave::Cancel) {
        case Leave::TypeRight: {
            auto* field = input->findChild<QLineEdit*>();
            // Without this the typed keys could join the pre-filled text.
            field->clear();
            QTest::keyClicks(field, fromUtf8(quizQuestions.at(index).expectedAnswer));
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
            // QDialog turns a close into a rejection, so the window should see the same outcome as
            // on Cancel.
            input->close();
            break;
        }
    }

    const QLabel* label1;
    std::vector<Leave> script;
    QTimer poll;
};

} // namespace
} // namespace quenlor

// Lets QVariant carry the script from run_data to QFETCH. The macro must stand at global scope,
// hence the namespace closed before it and reopened after it.
Q_DECLARE_METATYPE(std::vector<quenlor::Leave>)

namespace quenlor {

class SelfCheckRealDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // run expects this name as the title of every input box.
    void initTestCase() { QGuiApplication::setApplicationDisplayName("Quenlor test"); }

    void run_data() {
        QTest::addColumn<std::vector<Leave>>("script");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("labelText");
        QTest::newRow("twelve OKs on the pre-filled answers")
            << std::vector<Leave>(12, Leave::OkUnchanged) << "Вы допустили  12 ошибок"
            << " 0 % правильно";
        QTest::newRow("all typed right")
            << std::vector<Leave>(12, Leave::TypeRight) << "Вы допустили  0 ошибок"
            << " 100 % правильно";
        // Three of the twelve are left wrong, so 9 / 12 gives 75 %.
        std::vector<Leave> mixed(12, Leave::TypeRight);
        mixed[0] = Leave::Cancel;
        mixed[1] = Leave::CloseFrame;
        mixed[2] = Leave::OkUnchanged;
        QTest::newRow("cancelled, closed and unchanged answers count wrong")
            << mixed << "Вы допустили  3 ошибок"
            << " 75 % правильно";
    }

    void run() {
        QFETCH(std::vector<Leave>, script);
        QFETCH(QString, message);
        QFETCH(QString, labelText);
        SelfCheckWindow window(std::make_unique<QtSelfCheckDialogs>(), selfCheckMenu());
        window.show();
        auto* label1 = window.findChild<QLabel*>("Label1");
        // Declared after the window, so it is destroyed first and its label pointer stays valid.
        User user(label1, script);

        QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);

        // QCOMPARE leaves the test on a mismatch, so past this line the indexes below are in
        // range.
        QCOMPARE(user.inputs.size(), quizQuestions.size());
        for (std::size_t i = 0; i < quizQuestions.size(); ++i) {
            QCOMPARE(user.inputs[i].prompt, fromUtf8(quizQuestions[i].prompt));
            QCOMPARE(user.inputs[i].initialText, fromUtf8(quizQuestions[i].initialAnswer));
            QCOMPARE(user.inputs[i].title, "Quenlor test");
            // Qt treats a null and an empty QString as equal, so this asks for an empty label.
            QCOMPARE(user.inputs[i].label1, QString());
        }
        QCOMPARE(user.inputs.front().initialText, "1 вопрос");
        QCOMPARE(user.inputs.back().initialText, "12 вопрос");
        QCOMPARE(user.messages.size(), std::size_t{1});
        QCOMPARE(user.messages[0].text, message);
        QCOMPARE(user.messages[0].title, "конец опроса");
        QCOMPARE(user.messages[0].icon, QMessageBox::NoIcon);
        QCOMPARE(user.messages[0].buttonCount, 1);
        QCOMPARE(user.messages[0].label1, QString());
        QCOMPARE(label1->text(), labelText);
    }
};

} // namespace quenlor

QTEST_MAIN(quenlor::SelfCheckRealDialogsTest)
#include "SelfCheckRealDialogsTest.moc"
