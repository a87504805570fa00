#pragma once

#include <QLabel>
#include <initializer_list>

namespace quenlor {

// Names controls for assistive technology after the caption beside them, so a screen reader says
// "Длина" on the length panel's text box and list rather than "edit" and "list".
inline void nameAfterCaption(const QLabel* caption, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        control->setAccessibleName(caption->text());
    }
}

} // namespace quenlor
