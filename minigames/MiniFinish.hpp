#pragma once
// The mini-game result popup (template "MiniFinish"): score, best score and play time, the score
// turned into coins, and a rewarded video that doubles them before the way back to the launch home
// "Start". Like the continue popup it pays in its own handler on the ad client's rewarded listener.
// It pays once (`isCollected`), whichever of collect, the back key, the video and the no-coin
// button comes first; every credit stores the coins at once, the flight only shows them.

#include "core/tanchuang.hpp"
#include "minigames/MiniGameCtrl.hpp"
#include "minigames/RewardedPopup.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace minigames {

/// The game whose result is shown, in one resettable block.
struct MiniFinishState {
    /// Behind `MiniFinish::MGC`.
    platform::Ref<MiniGameCtrl> MGC;
};

/// The result popup of the mini-games.
class MiniFinish : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "MiniFinish";

    /// Score text.
    platform::Ref<platform::Text> ScoreText;
    /// Best-score text.
    platform::Ref<platform::Text> BestText;
    /// Play-time text.
    platform::Ref<platform::Text> TimeText;
    /// Headline text.
    platform::Ref<platform::Text> SubheadText;
    /// Coin text.
    platform::Ref<platform::Text> CoinText;
    /// The coin icon the coins fly from.
    platform::Ref<platform::GameObject> CoinRt;
    /// Button groups: 0 default, 1 with the video button, 2 for a score of 0.
    std::vector<platform::Ref<platform::GameObject>> BtnGo;
    /// The button that plays a video to double the coins.
    platform::Ref<platform::Button> RewardBtn;
    /// The coins have been paid or are being paid.
    bool isCollected = false;

    /// The finished game, or null.
    static MiniGameCtrl* MGC();
    /// Sets the finished game (the game does so right after opening the popup).
    static void SetMGC(MiniGameCtrl* game);
    /// Opens the popup by its template name for a game.
    static void Open(MiniGameCtrl* game);
    /// Points per coin: 20 for the swipe game, 10 for the others.
    static int scoPerCoin();
    /// Coins of a score without the video: none for 0, else score / points per coin + 1.
    static int plainCoins(int points);
    /// Coins of a score with the video: none for 0, else (score / points per coin) x 2 + 2.
    static int doubledCoins(int points);

    /// The collect button, once: pays the plain coins and leaves 2.5 s later.
    void OnCollectBtnClick();
    /// The no-coin button (a score of 0): leaves at once.
    void OnNoCoinBtnClick();
    /// The video button: asks the ad facade for a rewarded video paying for the mini-game.
    void OnRewardBtnClick();
    /// The rewarded handler (main thread), once: pays the doubled coins, pulses the coin text, and
    /// flies the coins and leaves 2.5 s later when the pulse ends.
    void OnReward();
    /// The back key, once: pays the plain coins and leaves at once.
    void tyback() override;
    /// The popup's scale-out (the back key has clicked already).
    void Close();
    /// Leaves for the launch home behind the strip curtain.
    void CutTo();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<MiniFinish>& b);

protected:
    /// Becomes the current popup and listens for the video's reward.
    void onEnable() override;
    /// Shows the result and offers the video when one is ready.
    void start() override;
    /// Stops listening.
    void onDestroy() override;
    /// End of the close animation: hides the dim panel.
    void callback() override;

private:
    static MiniFinishState& state() { return platform::staticState<MiniFinishState>(); }
    static int score();
    void showGroup(std::size_t index, bool shown);
    bool collect();
    void payPlain();
    void pulseCoinText(int coins);

    RewardedPopup reward_;
};

} // namespace minigames
