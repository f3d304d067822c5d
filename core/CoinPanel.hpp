#pragma once
// The coin counter of a picture-family scene and the one place that adds coins with the flight:
// six coins fly from where they were won to the counter while the number counts up. The balance
// is stored at the call, before any wait, so leaving the scene mid-flight loses nothing.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

namespace core {

class CoinPanel;

/// The coin counter's statics, in one resettable block: process-start values below.
struct CoinPanelStatics {
    platform::Ref<CoinPanel> single;
};

/// The scene's coin counter. Main thread only.
class CoinPanel : public platform::Component {
    static CoinPanelStatics& statics() { return platform::staticState<CoinPanelStatics>(); }

public:
    /// The scene's counter, set at wake-up.
    static platform::Ref<CoinPanel>& single() { return statics().single; }

    /// Coins that fly for every gain, whatever the amount.
    static constexpr int kFlyingCoins = 6;
    /// Seconds between two coins leaving.
    static constexpr float kCoinGap = 0.1f;
    /// Scale of a flying coin.
    static constexpr float kCoinScale = 1.4f;
    /// Seconds from the last coin leaving to the bar being lowered.
    static constexpr float kLowerAfter = 1.2f;
    /// Seconds before the count-up shows its first value.
    static constexpr float kCountDelay = 0.66f;
    /// Real seconds between two counted values.
    static constexpr float kCountStep = 0.08f;
    /// Steps of the count-up, t = 0, 1/15 ... 1.
    static constexpr int kCountSteps = 15;
    /// Seconds from the last counted value to the final refresh.
    static constexpr float kSettleDelay = 0.1f;

    /// The flying coin (carries CoinAnim).
    platform::TemplateRef coinimg;
    /// Where the coins land.
    platform::Ref<platform::GameObject> endPoint;
    /// The counter's number.
    platform::Ref<platform::Text> cointext;
    /// An extra label kept in step during the next coin gain (may be none).
    platform::Ref<platform::Text> cointext_ex;

    /// Registers the fields and methods files and delayed calls reach.
    static void bind(platform::TypeBuilder<CoinPanel>& t);
    /// Moves the wallet to num (a balance below 0 is refused) and shows it, without animation.
    void SetCoin(int num);
    /// Stores the new balance now, then after dely flies six coins from `from` and counts up.
    void AddCoin(platform::GameObject* from, int count, platform::Text* text, float dely, bool is1coin);
    /// Shows the stored balance on the labels and gives it to the picture board.
    void RefreshCoin();
    /// The value the count-up shows at step t (0..1) from F to T, never above T.
    static int countValue(float t, int from, int to);

protected:
    void awake() override;
    /// A gain cut short (the counter hidden mid-flight) still lowers the coin bar it raised.
    void onDisable() override;
    void onDestroy() override;

private:
    bool barRaised_ = false; // a gain raised the coin bar and has not lowered it yet
    platform::Routine gain(platform::Ref<platform::GameObject> from, int balance, int target, float dely, bool is1coin);
    platform::Routine countUp(int from, int to, bool is1coin);
    void launchCoin(platform::GameObject* from);
    void showValue(int value);
};

} // namespace core
