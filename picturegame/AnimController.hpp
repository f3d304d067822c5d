#pragma once
// The pop-in of a freshly laid-out picture board, at scene start and at every next level: the key
// plates and their keys diagonal by diagonal, then the answer-slot plates, then the letters that
// are already in their slots. It keeps no state: each call works on the pieces it is handed.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <vector>

namespace platform {
class GameObject;
} // namespace platform

namespace picturegame {

class Letter;

/// The board's start animations. Main thread only.
class AnimController : public platform::Component {
public:
    /// Tiles of the board (keys or answer slots).
    using Tiles = std::vector<platform::Ref<Letter>>;
    /// Plates of the board (key or slot backs).
    using Plates = std::vector<platform::Ref<platform::GameObject>>;

    /// Seconds between two diagonals of the key area.
    static constexpr float kKeyStep = 0.15f;
    /// Seconds a key tile starts after its plate.
    static constexpr float kTileLag = 0.1f;
    /// Seconds of a key plate's or key tile's grow.
    static constexpr float kKeyGrowSeconds = 0.25f;
    /// Seconds from the start to the slot plates' grow.
    static constexpr float kSlotPlateWait = 1.2f;
    /// Seconds from the start to the slot letters' grow.
    static constexpr float kSlotLetterWait = 1.25f;
    /// Seconds of a slot plate's or slot letter's grow.
    static constexpr float kSlotGrowSeconds = 0.23f;
    /// Rows of the key area.
    static constexpr int kKeyRows = 3;

    /// Brings a new board in: the keys at once, the slot plates and the filled letters after their waits.
    void PlayStartAnim(const Tiles& valuebtn, const Plates& vpanel, const Plates& kpanel, const Tiles& keybtn,
                       const std::vector<int>& valuebook);
    /// Sets every key plate to scale 0 and grows plates and keys to 1, diagonal by diagonal.
    static void newKeyAnim(const Tiles& keybtn, const Plates& kpanel);
    /// The first key index of row r (0 to 2): (15 - r) x r / 2.
    static int rowStart(int row);
    /// Seconds before key plate n (0 to 17) starts growing: (row + column) x kKeyStep.
    static float keyDelay(int index);
    /// The scale the answer row settles at: 1.16 on a tall screen, else 1.
    static float boardScale();

    /// Declares the component (it has no fields).
    static void bind(platform::TypeBuilder<AnimController>& t);

private:
    platform::Routine PlayVPanelAnim(Plates vpanel);
    platform::Routine PlayValuebtnAnim(Tiles valuebtn, std::vector<int> valuebook);
};

} // namespace picturegame
