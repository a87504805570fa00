#pragma once

#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace quenlor {

// A label that shows a computed result beside its caption. A pupil can select its text with the
// mouse and copy it, by Ctrl+C or from its context menu, to paste it elsewhere. For assistive
// technology it is the value it shows, as text, labelled by its caption: a screen reader reviewing
// the window meets "Дюймов 39.370078" once, and on the label itself says its caption with its
// value. It takes no keyboard focus, so the keyboard order of the window stays on its text boxes
// and lists. A number too long for the box is painted shortened, its full text shown as a
// tooltip; what is read and copied is always the full text.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    // The caption becomes the label's buddy, which is how Qt relates a label to what it labels.
    ResultLabel(QLabel* caption, QWidget* parent);

    const QLabel* captionLabel() const { return caption_; }
    // The caption and the current text, as a screen reader is told the result on its own.
    QString spokenText() const;
    // The selected part of the text, or all of it when nothing is selected, to the clipboard.
    void copy() const;
    void selectAll();
    // The one line painted: the text, or the text shortened to fit the box.
    QString paintedText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Takes the whole number, sign and exponent included.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isShortened() const { return paintedText() != text(); }

    const QLabel* caption_;
    QPointer<QMenu> openMenu_;
};

} // namespace quenlor
