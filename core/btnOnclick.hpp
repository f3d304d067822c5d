#pragma once
// A pointer-event button with no behaviour of its own: everything it does is wired in files.

#include "core/buttonevent.hpp"

namespace core {

/// A plain buttonevent for bindings only.
class btnOnclick : public buttonevent {};

} // namespace core
