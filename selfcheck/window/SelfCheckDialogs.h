#pragma once

#include <QString>

class QWidget;

namespace quenlor {

// The two modal boxes a self-check run opens. The window gets them through this interface so
// that tests can answer them; the program passes QtSelfCheckDialogs. For instance, in a run
// through the real boxes:
//   askAnswer(window, "На плоском столе лежит шар массой 2кг. ...", "1 вопрос")
//     -> "20" when the pupil types 20 and presses OK
//     -> "1 вопрос" on OK with the field unchanged (counted wrong)
//     -> "" on Cancel, on a close through the box's frame, or after closeOpenBox()
//   showMessage(window, "Вы допустили  3 ошибок", "конец опроса")
//     -> returns on OK; only then does Label1 show " 75 % правильно"
class SelfCheckDialogs {
public:
    virtual ~SelfCheckDialogs() = default;

    // Asks one question; the answer field starts with initialAnswer. Gives the field's text on
    // OK, an empty text on Cancel or when the box is closed.
    virtual QString askAnswer(QWidget* parent, const QString& prompt,
                              const QString& initialAnswer) = 0;

    // Shows text with a single OK button and returns once the box is closed.
    virtual void showMessage(QWidget* parent, const QString& text, const QString& title) = 0;

    // Builds ahead, once, what every box shares, so that the first box opens as fast as the
    // next. The window calls it when its start button is first on screen.
    virtual void prepare() {}

    // Closes the box that is open, if any, as Cancel does; its call above then returns. Boxes
    // that answer at once have nothing to close.
    virtual void closeOpenBox() {}
};

} // namespace quenlor
