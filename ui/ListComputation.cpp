/*
 * Gives the row of a list's first selected item, or -1 when nothing is selected.
 */
#include "ListComputation.h"

namespace quenlor {

std::int16_t selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? std::int16_t{-1}
                              : static_cast<std::int16_t>(list->row(selected[0]));
}

} // namespace quenlor
