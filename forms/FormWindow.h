#pragma once

#include "forms/ControlRows.h"
#include "forms/KeepAlive.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace quenlor {

class PickList;
class ResultLabel;
struct TextStyle;

// A top-level form: fixed client area, plain background, optional menu bar. Every control is
// placed from its row. Closing it through its frame destroys it; whoever shows it again builds it
// afresh.
class FormWindow : public QMainWindow, public Keepable {
public:
    explicit FormWindow(const FormRow& form);

    // The client area, where the controls are placed at their twips positions.
    QWidget* client() const { return clientArea_; }

    // Closed through its frame. Qt destroys the window only when the event loop next comes
    // round, so a command in the same batch of events may still see it; it must not reuse it.
    bool isClosed() const { return closed_; }

    // The menu bar's one menu; its items follow with addMenuItem.
    QMenu* addMenu(const MenuRow& row);
    // Choosing the item runs `chosen`, if it is given.
    QAction* addMenuItem(QMenu* menu, const MenuItemRow& row, const std::function<void()>& chosen);

    // A label in the form's own face.
    QLabel* addLabel(const LabelRow& row);
    QLabel* addLabel(const LabelRow& row, const TextStyle& style);
    // Read and copied together with its caption.
    ResultLabel* addResultLabel(const ResultLabelRow& row, QLabel* caption);
    // One pixel thick.
    QWidget* addLine(const LineRow& row, const QColor& colour);

    QLineEdit* addTextBox(const TextBoxRow& row);
    PickList* addList(const ListRow& row);
    QPushButton* addButton(const ButtonRow& row);
    // Stretched to its box.
    QWidget* addPicture(const PictureRow& row);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Once every control is placed, before the first show: each fixed text laid out to show whole.
    bool event(QEvent* event) override;

private:
    // A handler that runs a nested event loop holds the window through a KeepAlive.
    void hold() override;
    void release() override;
    void placeLabel(QLabel* label, const char* name, const TwipsRect& place);

    QWidget* clientArea_;
    bool closed_ = false;
    int keptAlive_ = 0;
};

} // namespace quenlor
