#pragma once
// Children in a row.

#include "platform/ui/LinearLayoutGroup.hpp"

namespace platform {

/// Places the children left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    /// A group laid out along x.
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

} // namespace platform
