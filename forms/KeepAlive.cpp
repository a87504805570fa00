#include "forms/KeepAlive.h"

namespace quenlor {

KeepAlive::KeepAlive(QWidget* inside)
    : window_(inside ? inside->window() : nullptr),
      keepable_(dynamic_cast<Keepable*>(window_.data())) {
    if (keepable_) {
        keepable_->hold();
    }
}

KeepAlive::~KeepAlive() {
    // The window may be gone already, destroyed from outside the handler (by its owner).
    if (keepable_ && window_) {
        keepable_->release();
    }
}

} // namespace quenlor
