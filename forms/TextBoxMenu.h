#pragma once

#include <QObject>

class QLineEdit;

namespace quenlor {

// A text box's own context menu, Qt's, in the forms' colours: a menu is a window of its own and
// would take the desktop's.
class TextBoxMenu : public QObject {
public:
    explicit TextBoxMenu(QLineEdit* textBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* const textBox;
};

} // namespace quenlor
