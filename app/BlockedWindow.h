#pragma once

#include <QWindow>

namespace quenlor {

// Whether the modal window blocks the input of the window: every other window when it is
// application-modal, its parents when it is window-modal; never the windows above it.
inline bool isBlockedBy(const QWindow* window, const QWindow* modal) {
    for (const QWindow* above = window; above; above = above->transientParent()) {
        if (above == modal) {
            return false;
        }
    }
    if (modal->modality() == Qt::ApplicationModal) {
        return true;
    }
    for (const QWindow* parent = modal->transientParent(); parent;
         parent = parent->transientParent()) {
        if (parent == window) {
            return true;
        }
    }
    return false;
}

} // namespace quenlor
