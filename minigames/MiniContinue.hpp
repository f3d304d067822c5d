#pragma once
// The mini-game continue popup (template "MiniContinue"): after the last heart a player may watch
// a rewarded video to play on with full hearts, which also pays 5 coins, or give up and see the
// result popup. The video is shown through the picture family's ad facade without an asking panel,
// so the popup pays in its own handler on the ad client's rewarded listener. The popup decides
// once: the first of give-up, the back key and the reward wins, so the result never opens twice.

#include "core/tanchuang.hpp"
#include "minigames/MiniGameCtrl.hpp"
#include "minigames/RewardedPopup.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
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
class MiniContinue : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "MiniContinue";
    /// Coins a finished continue video pays.
    static constexpr int kContinueCoins = 5;
    /// Seconds between the reward and the close.
    static constexpr float kRewardCloseDelay = 2.0f;
    /// `BackType` once the player gave up: the result popup opens when the popup has closed.
    static constexpr int kBackGiveUp = 1;
    /// `BackType` once the video paid: the game continues when the popup has closed.
    static constexpr int kBackVideoWatched = 2;

    /// The button that plays a video to continue.
    platform::Ref<platform::Button> RewardBtn;
    /// The result popup's template.
    platform::TemplateRef miniFinish;
    /// Why the popup closes: 0 not yet decided, 1 give up, 2 video watched.
    int BackType = 0;

    /// The game to continue, or null.
    static MiniGameCtrl* MGC();
    /// Sets the game to continue (the game does so right after opening the popup).
    static void SetMGC(MiniGameCtrl* game);
    /// Opens the popup by its template name for a game.
    static void Open(MiniGameCtrl* game);

    /// The continue button: asks the ad facade for a rewarded video paying for the mini-game.
    void OnContinueBtnClick();
    /// The give-up button: closes at once towards the result popup.
    void OnGiveUpBtnClick();
    /// The rewarded handler (main thread): closes 2 s later, pays 5 coins, marks the game continued.
    void OnReward();
    /// The back key gives up, as the give-up button does.
    void tyback() override;
    /// Click sound, then the popup's scale-out after a delay.
    void Close(float delay);

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<MiniContinue>& b);

protected:
    /// Becomes the current popup, listens for the video's reward and starts the button's animation.
    void onEnable() override;
    /// Stops listening.
    void onDestroy() override;
    /// End of the close animation: hides the dim panel, then continues the game or opens the result.
    void callback() override;

private:
    static MiniContinueState& state() { return platform::staticState<MiniContinueState>(); }
    bool decide(int backType);
    void openResult();

    RewardedPopup reward_;
};

} // namespace minigames
