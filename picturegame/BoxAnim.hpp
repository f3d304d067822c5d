#pragma once
// The reward chest: it grows from a small resting icon to the middle of the screen, wobbles until
// the player taps anywhere, opens frame by frame, lifts a coin out, fades away and credits its
// coins with the coin flight. The chest knows neither its payout nor its owner: it announces its
// opening and its end through two static events, and whoever listens sets the payout.

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/ui/Sprite.hpp"

#include <vector>

namespace picturegame {

/// The chest's statics, in one resettable block: process-start values below.
struct BoxAnimStatics {
    platform::Event<> onBoxOpened;
    int coincount = 0;
    platform::Event<> onAnimEnd;
};

/// A reward chest. Main thread only.
class BoxAnim : public platform::Component {
    static BoxAnimStatics& statics() { return platform::staticState<BoxAnimStatics>(); }

public:
    /// Seconds of the grow to the middle.
    static constexpr float kShowSeconds = 0.5f;
    /// Seconds from ShowBox to the chest taking its opening tap.
    static constexpr float kActiveAfter = 0.51f;
    /// Seconds from the coin's pop to the chest's fade.
    static constexpr float kChestFadeAfter = 0.4f;
    /// Seconds from the chest's fade to the coin's fade.
    static constexpr float kCoinFadeAfter = 1.1f;
    /// Seconds from the coin's fade to the credit.
    static constexpr float kPayAfter = 0.2f;
    /// Seconds of each fade.
    static constexpr float kFadeSeconds = 0.4f;
    /// Seconds of the coin's rise and of its fall.
    static constexpr float kCoinRiseSeconds = 0.7f;
    /// How far the coin rises.
    static constexpr float kCoinRise = 120;

    /// Raised when the coins are about to be credited (listeners set coincount).
    static platform::Event<>& onBoxOpened() { return statics().onBoxOpened; }
    /// Coins the next opening credits; 0 until a listener sets it.
    static int& coincount() { return statics().coincount; }
    /// Raised 2 s after the credit, when the chest has finished.
    static platform::Event<>& onAnimEnd() { return statics().onAnimEnd; }

    /// Seconds per opening frame.
    float dt = 0.1f;
    /// The opening frames; frame 0 is the closed chest.
    std::vector<platform::SpriteRef> animSprite;
    /// The chest image.
    platform::Ref<platform::Image> boxImg;
    /// Sparkles played while the chest waits (may be none).
    platform::Ref<platform::ParticleEffect> pts;
    /// The resting scale.
    platform::Vec3 smallScale{0.3f, 0.3f, 0.3f};
    /// The resting local position: where the chest was when it woke.
    platform::Vec3 smallPlace{};
    /// Waiting for the opening tap.
    bool isActive = false;
    /// The opening has begun.
    bool isopened = false;
    /// The coin shown above the opened chest (an image with a second image and a text below it).
    platform::Ref<platform::GameObject> coin;

    /// Brings the chest up to the middle, where it waits for a tap (switched on first when off).
    void ShowBox();
    /// Starts the opening; returns the seconds until the coin rises (dt x frames).
    float OpenBoxAndReturnTime();
    /// The chest's own tap.
    void OnClickOpenedBox();
    /// Back to rest: frame 0, small, at its resting place; shown again or switched off.
    void ResetBox(bool show);

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<BoxAnim>& t);

protected:
    void awake() override;
    void update() override;
    /// A chest hidden mid-way goes back to rest and pays nothing.
    void onDisable() override;

private:
    platform::Routine showRoutine();
    platform::Routine openRoutine();
    platform::Routine payRoutine();
    void popCoin();
    void fadeCoin();
    void wobble();
};

} // namespace picturegame
