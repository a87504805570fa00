#pragma once

#include "selfcheck/window/SelfCheckDialogs.h"

#include <QStringList>
#include <random>

namespace quenlor::testing {

// Answers the boxes of a self-check run as an erratic pupil: each run is either cancelled
// throughout or answered question by question with the right answer, the pre-filled text, a
// near miss (some of which count, as a blank before the answer), a hostile text or Cancel. Now and
// then a close request for the window, or for every window, arrives while a box is open, as the
// box's event loop would let it through; the run must then stop at once without a score. Works out
// the texts the window must show for the run and notes whatever the window asked or showed
// otherwise.
class RandomDialogs final : public SelfCheckDialogs {
public:
    explicit RandomDialogs(std::mt19937& random) : random_(random) {}

    QString askAnswer(QWidget* parent, const QString& prompt,
                      const QString& initialAnswer) override;
    void showMessage(QWidget* parent, const QString& text, const QString& title) override;

    // What Label1 must hold: the label text of the last finished run, empty before the first.
    QString expectedLabel() const { return lastLabel_; }
    int finishedRuns() const { return runs_; }
    // Whether the window was asked to close while one of its boxes was open.
    bool closedDuringRun() const { return closed_; }
    // Departures from the order of a run and from its expected texts.
    QStringList problems;

private:
    // A text given back for a question, and whether the self-check must count it right.
    struct Answer {
        QString text;
        bool right = false;
    };
    Answer pickAnswer(const QString& expected, const QString& initialAnswer);
    void checkLabel1(QWidget* parent, const char* when);
    bool closeArrives(QWidget* parent, const char* box);

    std::mt19937& random_;
    int asked_ = 0; // questions of the current run so far
    int right_ = 0;
    bool cancelling_ = false;
    int runs_ = 0;
    bool closed_ = false;
    QString lastLabel_;
};

} // namespace quenlor::testing
