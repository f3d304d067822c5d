#pragma once
// What a guide popup lifts above the dim panel: each object moves under the guide keeping its
// place on screen, and goes back under its old parent at its old index when the guide closes.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"

#include <vector>

namespace wordwheel {

/// The objects a guide has lifted, in lifting order. Main thread only.
class GuideLift {
public:
    /// Moves the object under the guide, as its first or last child, keeping its place on screen.
    void lift(platform::GameObject* object, platform::GameObject& guide, bool first);
    /// Puts every lifted object back, the last lifted first; one whose parent is gone stays.
    void restore();
    /// Whether nothing is lifted.
    bool empty() const { return lifted_.empty(); }

private:
    struct Entry {
        platform::Ref<platform::GameObject> object;
        platform::Ref<platform::GameObject> parent;
        int index = 0;
    };
    std::vector<Entry> lifted_;
};

} // namespace wordwheel
