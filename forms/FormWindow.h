#pragma once

#include "forms/FormMenu.h"
#include "forms/KeepAlive.h"
#include "forms/Twips.h"

#include <QColor>
#include <QMainWindow>
#include <QString>

class QLabel;
class QLineEdit;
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
    TwipsPoint from;
    TwipsPoint to;
};

// A top-level form: fixed client area, plain background, optional menu bar. Sizes and places
// are given in twips. Closing it through its frame destroys it; whoever shows it again builds it
// afresh.
class FormWindow : public QMainWindow, public Keepable {
public:
    FormWindow(const QString& name, const QString& caption, TwipsSize clientSize,
               const QColor& background);

    // The client area, where the controls are placed at their twips positions.
    QWidget* client() const { return clientArea; }

    // Closed through its frame. Qt destroys the window only when the event loop next comes
    // round, so a command in the same batch of events may still see it; it must not reuse it.
    bool isClosed() const { return closed; }

    // The menu bar's one menu, built from its rows; each item is connected as it is made.
    void addMenu(const FormMenu& rows);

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
    // A handler that runs a nested event loop holds the window through a KeepAlive.
    void hold() override;
    void release() override;
    void placeLabel(QLabel* label, const QString& name, const TwipsRect& place);

    QWidget* clientArea;
    bool closed = false;
    int keptAlive = 0;
};

} // namespace quenlor
