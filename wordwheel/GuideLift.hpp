#pragma once
// What a guide popup lifts above the dim panel: each object moves under the guide keeping its
// place on screen, and goes back under its old parent at its old index when the guide closes.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/tween/Sequence.hpp"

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
    /// Puts the guide's hand on top at the object's place and pulses it (1.05, 0.95 and back, 0.5 s a way) without end.
    static platform::SequenceRef pointAt(platform::GameObject& hand, const platform::GameObject& object);

private:
    struct Entry {
        platform::Ref<platform::GameObject> object;
        platform::Ref<platform::GameObject> parent;
        int index = 0;
    };
    std::vector<Entry> lifted_;
};

} // namespace wordwheel
