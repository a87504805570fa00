#pragma once

#include <QListWidget>

namespace quenlor {

// A single-choice list as the classic list box is: it reports a pick whenever its selected entry
// changes, whatever changed it (mouse press, drag, right or double click, arrow, Home, End, Page
// keys, Space, type-ahead), and on a click of the entry already selected. Once it has a selected
// entry no gesture takes it away. In a list with nothing selected the first Up, Down or Space
// selects the entry under the focus frame. Space or Enter on the selected entry is the keyboard's
// click on it.
class PickList : public QListWidget {
    Q_OBJECT

public:
    explicit PickList(QWidget* parent);

    // The selected row, -1 while none is selected.
    int selectedRow() const;
    // A click on the selected entry: picks it again. Nothing when none is selected.
    void clickSelected();
    QRect visualRect(const QModelIndex& index) const override;

signals:
    void picked(int row);

protected:
    bool event(QEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A left press on the selected entry; its release there is a click that picks it again,
    // unless the selection moved in between.
    bool pressOnSelected_ = false;
};

} // namespace quenlor
