#pragma once
// The mini-game continue popup (template "MiniContinue"): after the last heart a player may watch
// a rewarded video to play on with full hearts, which also pays 5 coins. The video is shown through
// the picture family's ad facade without an asking panel, so the popup pays in its own handler on
// the ad client's rewarded listener. Its popup base comes with the popup framework; until then it
// reaches the base's close animation through the seam.

#include "minigames/MiniGameCtrl.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Button.hpp"

#include <string>

namespace minigames {

/// The game the continue popup continues, in one resettable block.
struct MiniContinueState {
    /// Behind `MiniContinue::MGC`.
    platform::Ref<MiniGameCtrl> MGC;
};

/// The continue popup of the mini-games.
class MiniContinue : public platform::Component {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "MiniContinue";
    /// Coins a finished continue video pays.
    static constexpr int kContinueCoins = 5;
    /// `BackType` once the video paid: the game continues when the popup has closed.
    static constexpr int kBackVideoWatched = 2;

    /// The button that plays a video to continue.
    platform::Ref<platform::Button> RewardBtn;
    /// Why the popup closes: 0 not yet decided, 1 give up, 2 video watched.
    int BackType = 0;

    /// The game to continue, or null.
    static MiniGameCtrl* MGC();
    /// Sets the game to continue (the game does so right after opening the popup).
    static void SetMGC(MiniGameCtrl* game);

    /// The continue button: asks the ad facade for a rewarded video paying for the mini-game.
    void OnContinueBtnClick();
    /// The rewarded handler (main thread): closes 2 s later, pays 5 coins, marks the game continued.
    void OnReward();
    /// Click sound, then the popup's scale-out after a delay.
    void Close(float delay);
    /// End of the close animation: hides the dim panel; a watched video continues the game.
    void callback();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<MiniContinue>& b);

protected:
    /// Listens for the video's reward and starts the button's animation.
    void onEnable() override;
    /// Stops listening.
    void onDestroy() override;

private:
    static MiniContinueState& state() { return platform::staticState<MiniContinueState>(); }
};

} // namespace minigames
