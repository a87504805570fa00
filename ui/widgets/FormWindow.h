#pragma once

#include <QColor>
#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QMenu;

namespace quenlor {

// A top-level form: fixed client area, plain background, optional menu bar. Closing it through
// its frame destroys it; whoever shows it again builds it afresh.
class FormWindow : public QMainWindow {
public:
    FormWindow(const QString& name, const QString& caption, QSize clientTwipsSize,
               const QColor& background);

    // The client area, where the controls are placed at their twips positions.
    QWidget* client() const { return clientArea; }

    QMenu* addTopMenu(const QString& name, const QString& title);
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption);

    QLabel* addLabel(const QString& name, const QRect& place, const QString& text);
    QLabel* addLabel(const QString& name, const QRect& place, const QString& text,
                     const QFont& font, const QColor& colour, Qt::Alignment alignment);
    // A straight line between two twips points, one pixel thick.
    QWidget* addLine(const QString& name, QPoint fromTwips, QPoint toTwips, const QColor& colour);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* clientArea;
    bool centred = false;
};

} // namespace quenlor
