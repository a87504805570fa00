#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace quenlor {

// What a control wants in view with it when it takes the keyboard focus in a client area that
// scrolls: the controls a pupil reads it by, such as its caption or a list's results. Each call
// adds to those given before.
void showWithFocus(QWidget* control, const std::vector<const QWidget*>& companions);

// The control together with what it wants in view, in the coordinates of an ancestor.
QRect areaInView(const QWidget* control, const QWidget* ancestor);

} // namespace quenlor
