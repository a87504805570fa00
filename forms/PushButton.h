#pragma once

#include <QPushButton>

namespace quenlor {

// A push button that Enter and Return press, as Space does, while it has the focus. Outside a
// dialog Qt leaves those keys to auto-default buttons only, and an auto-default button becomes
// its window's default button once focused; these windows have no default button.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    PushButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quenlor
