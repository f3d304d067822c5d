#pragma once
// Children in a column.

#include "platform/ui/LinearLayoutGroup.hpp"

namespace platform {

/// Places the children top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    /// A group laid out along y.
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

} // namespace platform
