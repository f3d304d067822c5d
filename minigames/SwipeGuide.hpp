#pragma once
// The swipe game's first-play guide: a dark overlay with the first row lifted above it and a
// hand that keeps drawing the swipe over its centred "HELLO" until the first word is found.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Tween.hpp"

namespace minigames {

class WordLine;

/// The swipe guide overlay.
class SwipeGuide : public platform::Component {
public:
    /// How fast every tween runs during the guide's first second.
    static constexpr float kFastTweens = 5;
    /// The x the hand moves to.
    static constexpr float kHandEndX = 280;
    /// Seconds of the hand's move.
    static constexpr float kHandSeconds = 2;
    /// Seconds of the hand's fade.
    static constexpr float kFadeSeconds = 0.5f;

    /// The hand.
    platform::Ref<platform::GameObject> Finger;
    /// The hand's trail.
    platform::Ref<platform::GameObject> Line;
    /// The dark background.
    platform::Ref<platform::GameObject> BG;
    /// The guided row.
    platform::Ref<WordLine> GuideWord;
    /// The guided row's own parent while the row sits under `BG`.
    platform::Ref<platform::GameObject> WrorOriParent;
    /// The guided row while it sits under `BG`.
    platform::Ref<platform::GameObject> GuideWordLine;

    /// Shows the guide over a row.
    void Guide(WordLine& row);
    /// Gives the row back to its parent and removes the overlay.
    void Over();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<SwipeGuide>& b);

protected:
    /// Leaves the tweens at their normal speed, however the guide ends.
    void onDestroy() override;

private:
    platform::Routine show();
    void handLoop();
    void liftRow();

    platform::TweenRef loop_;
};

} // namespace minigames
