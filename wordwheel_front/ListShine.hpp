#pragma once
// The shine that marks the pack or level being played in the pack and level lists: an object
// named "saoguang" under the scroll content, moved under the marked tile or row.

#include <string>

namespace platform {
class GameObject;
}

namespace wordwheel_front {

/// Moves the lists' shine under the item being played.
class ListShine {
public:
    /// The shine object's name.
    static inline const std::string kName = "saoguang";

    /// Moves the nearest ancestor's shine under `item` at sibling index `index`, at its origin, and shows it; nothing when no ancestor holds one.
    static void moveUnder(platform::GameObject& item, int index);
};

} // namespace wordwheel_front
