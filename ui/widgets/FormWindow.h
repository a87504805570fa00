#pragma once

#include <QColor>
#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace quenlor {

class PickList;
class ResultLabel;

// A top-level form: fixed client area, plain background, optional menu bar. Closing it through
// its frame destroys it; whoever shows it again builds it afresh.
class FormWindow : public QMainWindow {
public:
    FormWindow(const QString& name, const QString& caption, QSize clientTwipsSize,
               const QColor& background);

    // The client area, where the controls are placed at their twips positions.
    QWidget* client() const { return clientArea; }

    // Closed through its frame. Qt destroys the window only when the event loop next comes
    // round, so a command in the same batch of events may still see it; it must not reuse it.
    bool isClosed() const { return closed; }

    QMenu* addTopMenu(const QString& name, const QString& title);
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption);

    QLabel* addLabel(const QString& name, const QRect& place, const QString& text);
    QLabel* addLabel(const QString& name, const QRect& place, const QString& text,
                     const QFont& font, const QColor& colour, Qt::Alignment alignment);
    // A label for a computed result, read and copied together with its caption.
    ResultLabel* addResultLabel(const QString& name, const QRect& place, const QLabel* caption);
    // A straight line between two twips points, one pixel thick.
    QWidget* addLine(const QString& name, QPoint fromTwips, QPoint toTwips, const QColor& colour);

    QLineEdit* addTextBox(const QString& name, const QRect& place);
    PickList* addList(const QString& name, const QRect& place, const QStringList& entries);
    QPushButton* addButton(const QString& name, const QRect& place, const QString& caption);
    // A picture compiled into the program, stretched to its box.
    QWidget* addPicture(const QString& name, const QRect& place, const QString& resource);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeLabel(QLabel* label, const QString& name, const QRect& place);

    QWidget* clientArea;
    bool centred = false;
    bool closed = false;
};

} // namespace quenlor
