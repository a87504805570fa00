#pragma once

#include <QObject>

class QContextMenuEvent;
class QLineEdit;

namespace quenlor {

// A text box's own context menu, Qt's, opened by the mouse at the pointer, and by the menu key or
// Shift+F10 at the text cursor with its first item highlighted.
class TextBoxMenu : public QObject {
public:
    explicit TextBoxMenu(QLineEdit* textBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(const QContextMenuEvent& request);

    QLineEdit* const textBox_;
};

} // namespace quenlor
