#pragma once
// The rule every letter-wheel front-end screen (home, pack list, level list, word list, daily
// calendar) applies to the Android back key: it is ignored while an ad's cover screen is up or the
// four-corner curtain is moving or closed, since a scene change or the ad is already under way.

namespace wordwheel_front {

/// The back-key gate of the front-end screens.
class BackKeyGate {
public:
    /// Whether the back key must be ignored now (ad cover up, or curtain not at rest).
    static bool blocked();
    /// Whether the back key went down this frame and is not blocked.
    static bool pressed();
    /// Whether the back key went down for the screen itself: pressed, and no current popup took it (a current popup gets its back action).
    static bool forScreen();
};

} // namespace wordwheel_front
