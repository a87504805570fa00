#include "forms/KeepAlive.h"

namespace quenlor {

KeepAlive::KeepAlive(QWidget* inside)
    : window(inside ? inside->window() : nullptr),
      keepable(dynamic_cast<Keepable*>(window.data())) {
    if (keepable) {
        keepable->hold();
    }
}

KeepAlive::~KeepAlive() {
    // The window may be gone already, destroyed from outside the handler (by its owner).
    if (keepable && window) {
        keepable->release();
    }
}

} // namespace quenlor
