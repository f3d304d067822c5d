/*
 * Creates an object's liveness record on first request and clears its target on destruction, so
 * remaining Refs read as empty.
 */
#include "platform/engine/Object.hpp"

namespace platform {

Object::~Object() {
    if (liveness_) liveness_->target = nullptr;
}

const std::shared_ptr<detail::Liveness>& Object::liveness() const {
    if (!liveness_) {
        liveness_ = std::make_shared<detail::Liveness>();
        liveness_->target = const_cast<Object*>(this);
    }
    return liveness_;
}

} // namespace platform
