#pragma once
// Where the picture board's pieces sit: the 18 keys on rows of 7, 6 and 5, and the answer slots
// on one or two rows by the phrase's words. Positions are local, in the canvas units of the
// pieces' layout parents, and depend on whether the screen is tall (height / width of 1.99 or more).

#include "platform/engine/Math.hpp"

#include <string>
#include <vector>

namespace picturegame {

/// The board's geometry. Static only.
class BoardLayout {
public:
    BoardLayout() = delete;

    /// Slot pitch the controller passes (x, then the row gap).
    static constexpr float kSlotPitchX = 115;
    /// Row gap of the slots the controller passes.
    static constexpr float kSlotPitchY = 120;
    /// Letters two words on one row may have at most, plus one.
    static constexpr int kMaxRow = 9;
    /// Size of a key tile.
    static constexpr platform::Vec2 kKeySize{115, 117};
    /// Size of a slot tile once placed.
    static constexpr platform::Vec2 kSlotSize{88.2f, 88.2f};
    /// Size of a slot tile when its letter is set.
    static constexpr platform::Vec2 kSlotLetterSize{89, 91};
    /// Size of a key plate.
    static constexpr platform::Vec2 kKeyBackSize{127, 135};

    /// Whether a screen of this height / width ratio counts as tall.
    static bool isTall(float ratio);
    /// The current screen's height / width (0 while it has no width).
    static float screenRatio();
    /// Whether the current screen counts as tall.
    static bool screenIsTall();
    /// The local position of key n (0 to 17).
    static platform::Vec3 keyPosition(int keynum, bool tall);
    /// The scale of a key plate and of a flying key.
    static float keyBackScale(bool tall);
    /// The local position of slot v of a phrase, with the pitch given (before the tall widening).
    static platform::Vec3 slotPosition(int valuenum, const std::vector<std::string>& phase, float xpadding,
                                       float ypadding);
    /// The scale of a slot tile once it has popped in.
    static float slotScale(bool tall);
};

} // namespace picturegame
