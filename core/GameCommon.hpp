#pragma once
// The per-scene state the picture family's boards share: the current mode, the pause, back-key
// and button flags, the solve clock stored per mode, the coin bar that is raised above popups
// while coins fly, the coin wallet, the cross-promotion panel and the level-end interstitial.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace core {

class GameCommon;

/// The shared mode state's statics, in one resettable block: process-start values below.
struct GameCommonStatics {
    platform::Ref<GameCommon> single;
};

/// Mode, flags, solve clock and coin bar of one picture-family scene. Main thread only.
class GameCommon : public platform::Component {
    static GameCommonStatics& statics() { return platform::staticState<GameCommonStatics>(); }

public:
    /// The scene's instance, set at wake-up (the latest one woken).
    static platform::Ref<GameCommon>& single() { return statics().single; }

    /// Mode name of the picture game.
    static inline const std::string Mode_Duoglyph = "Duoglyph";
    /// Mode name of the word-to-emoji mode.
    static inline const std::string Mode_WordDuoglyph = "WordDuoglyph";
    /// Mode name of the letter-wheel normal levels.
    static inline const std::string Mode_WordFind = "WordFind";
    /// Stored flag: 1 means ads are removed in the picture family.
    static inline const std::string kAdForFreeKey = "Ad For Free";
    /// Suffix of the per-mode stored solve time.
    static inline const std::string kSpendTimeSuffix = "SpendTime";
    /// Child index of the coin bar while it is lowered.
    static constexpr int kLoweredBarIndex = 1;

    /// The current mode.
    std::string GameMode = Mode_Duoglyph;
    /// The coin bar's button; its grandparent is the bar that is raised.
    platform::Ref<platform::GameObject> coinpanel;
    /// The solve clock does not count while true.
    bool pause = false;
    /// The screens honour the back key only while true.
    bool escape = true;
    /// The screens' buttons act only while true.
    bool btnInteract = true;
    /// Seconds spent on the current puzzle.
    float usedTime = 0;

    /// The stored wallet "Total Coin", read afresh on every call.
    static int coin();

    /// Registers the fields and methods files and delayed calls reach.
    static void bind(platform::TypeBuilder<GameCommon>& t);
    /// Makes the coin button not interactable and draws the bar above its siblings.
    void ShowCoinPanel();
    /// Makes the coin button interactable again and puts the bar back at its lowered index.
    void HideCoinPanel();
    /// Sets pause.
    void SetPause(bool flag);
    /// The picture board's win test, else the word-to-emoji board's, else false.
    bool isWin() const;
    /// Starts the solve clock from the stored time of the current mode.
    void Timer();
    /// usedTime back to 0 and the stored time of the current mode removed.
    void DeleleTimer();
    /// Stores usedTime under the current mode when it is above 0.
    void SaveTimer();
    /// Shows the cross-promotion panel unless ads are removed.
    void push();
    /// Hides the cross-promotion panel and brings the banner back.
    void pull();
    /// Shows the level-end interstitial when one is loaded.
    void ShowInterAd();

    /// The stored-key name of a mode's solve time.
    static std::string spendTimeKey(const std::string& mode);

protected:
    void awake() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;

private:
    platform::Routine clock();
    platform::RoutineHandle clock_;
};

} // namespace core
