#pragma once

#include <QLabel>

namespace quenlor {

// A label that shows a computed result beside its caption. A pupil can select its text with the
// mouse and copy it, by Ctrl+C or from its context menu, to paste it elsewhere; a screen reader
// reads it together with its caption, as "Дюймов 39.370078". It takes no keyboard focus, so the
// keyboard order of the window stays on its text boxes and lists.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    ResultLabel(const QLabel* caption, QWidget* parent);

    // The caption and the current text, as a screen reader announces the label.
    QString spokenText() const;
    // The selected part of the text, or all of it when nothing is selected, to the clipboard.
    void copy() const;
    void selectAll();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const QLabel* caption;
};

} // namespace quenlor
