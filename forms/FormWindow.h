#pragma once

#include "forms/Twips.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace quenlor {

class PickList;
class ResultLabel;
struct TextStyle;

// A text on a form: its control's name, its box and its text in UTF-8.
struct TextRow {
    const char* name;
    TwipsRect place;
    const char* text;
};

// A straight line between two points, in twips.
struct LineRow {
    const char* name;
    QPoint from;
    QPoint to;
};

// A top-level form: fixed client area, plain background, optional menu bar. Sizes and places
// are given in twips. Closing it through its frame destroys it; whoever shows it again builds it
// afresh.
class FormWindow : public QMainWindow {
public:
    FormWindow(const QString& name, const QString& caption, QSize clientTwipsSize,
               const QColor& background);

    // Held by a handler of the window or of one of its controls while it runs a nested event
    // loop (a box, a menu): every event gets through such a loop, a close of the window
    // included. A close meanwhile hides the window at once; it is destroyed only once the last
    // handler holding it has returned.
    class KeepAlive {
    public:
        explicit KeepAlive(QWidget* inside);
        KeepAlive(const KeepAlive&) = delete;
        KeepAlive& operator=(const KeepAlive&) = delete;
        ~KeepAlive();

    private:
        QPointer<FormWindow> window;
    };

    // The client area, where the controls are placed at their twips positions.
    QWidget* client() const { return clientArea; }

    // Closed through its frame. Qt destroys the window only when the event loop next comes
    // round, so a command in the same batch of events may still see it; it must not reuse it.
    bool isClosed() const { return closed; }

    QMenu* addTopMenu(const QString& name, const QString& title);
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption);

    // A label in the form's own face.
    QLabel* addLabel(const TextRow& row);
    QLabel* addLabel(const TextRow& row, const TextStyle& style);
    // A label for a computed result, read and copied together with its caption.
    ResultLabel* addResultLabel(const QString& name, const TwipsRect& place, const QLabel* caption);
    // One pixel thick.
    QWidget* addLine(const LineRow& row, const QColor& colour);

    QLineEdit* addTextBox(const QString& name, const TwipsRect& place);
    PickList* addList(const QString& name, const TwipsRect& place, const QStringList& entries);
    QPushButton* addButton(const QString& name, const TwipsRect& place, const QString& caption);
    // A picture compiled into the program, stretched to its box.
    QWidget* addPicture(const QString& name, const TwipsRect& place, const QString& resource);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void placeLabel(QLabel* label, const QString& name, const TwipsRect& place);

    QWidget* clientArea;
    bool closed = false;
    int keptAlive = 0;
};

} // namespace quenlor
