/*
 * Takes the place of the modal boxes in tests of the window: each call returns at once, so no
 * event loop or timer is needed to get through a run. Answers come from a function the test
 * supplies, and every question and message is kept with the text Label1 had at that moment.
 */
#pragma once

#include "selfcheck/window/SelfCheckDialogs.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace quenlor {

// Answers a run without a user and records what the window asked and showed.
class ScriptedDialogs final : public SelfCheckDialogs {
public:
    struct Question {
        QString prompt;
        QString initialAnswer;
        QString label1; // what Label1 showed while the box was open
    };
    struct Message {
        QString text;
        QString title;
        QString label1;
    };

    using Answer = std::function<QString(const Question&)>;

    explicit ScriptedDialogs(Answer answer) : answer(std::move(answer)) {}

    QString askAnswer(QWidget* parent, const QString& prompt,
                      const QString& initialAnswer) override {
        questions.push_back({prompt, initialAnswer, label1Of(parent)});
        // The question is recorded first, so the function can tell its number from
        // questions.size(). Its reference holds only until the next question is added.
        return answer(questions.back());
    }

    void showMessage(QWidget* parent, const QString& text, const QString& title) override {
        messages.push_back({text, title, label1Of(parent)});
    }

    void prepare() override { ++preparations; }

    Answer answer;
    int preparations = 0;
    std::vector<Question> questions;
    std::vector<Message> messages;

private:
    // The window must hold a QLabel with the object name Label1.
    static QString label1Of(QWidget* window) {
        return window->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    }
};

} // namespace quenlor
