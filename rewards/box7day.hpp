#pragma once
// The seven-day box (template "box7"): today's gift of a seven-day cycle of login days, opened
// once, and doubled by a rewarded video when one is ready. So far: opening today's box and the
// double-reward video; the day browsing comes with the rest of the box.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"

#include <array>
#include <string>
#include <vector>

namespace rewards {

/// The seven-day box popup.
class box7day : public platform::Component {
public:
    /// Consecutive login days counted by box openings.
    static inline const std::string kSerialDayKey = "serialday4_7";
    /// Coins of day 1 to day 7.
    static constexpr std::array<int, 7> arr{30, 40, 50, 60, 70, 90, 120};

    /// The box's sprites; entry 1 is the gift box opening.
    std::vector<platform::SpriteRef> imspr;
    /// The stored consecutive-day count when the box started.
    int days = 0;
    /// Today's coins.
    int coins = 0;
    /// The close button, hidden until today's box is opened.
    platform::Ref<platform::GameObject> guanbtn;
    /// Today's day index 0-6.
    int num = 0;
    /// 1 once today's box has been opened here.
    int signtype = 0;
    /// The big gift box.
    platform::Ref<platform::Image> giftboxIm;
    /// The open button.
    platform::Ref<platform::Button> signbtn;
    /// The double-reward video button.
    platform::Ref<platform::Button> DoubleRewardVideoBtn;
    /// The coins paid at opening, paid again after the video.
    int doubleBonusCoins = 0;

    /// Opens today's box: pays its coins and offers the double reward when a video is ready.
    void sign();
    /// Starts the double-reward video (when one is ready within today's limit).
    void watchRewardVideo();
    /// After opening: the close button shows.
    void AfterSign();
    /// The video paid: today's coins once more.
    void bonusVideoSuccess();
    /// The video closed: the player may leave even when it paid nothing.
    void bonusVideoDismiss();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<box7day>& b);

protected:
    void start() override;
    void onDisable() override;

private:
    void pay(float delay);
    void countLogin();
    void offerDoubleReward();
    void showDoubleReward();

    bool waitingVideo_ = false;
};

} // namespace rewards
