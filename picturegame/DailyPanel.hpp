#pragma once
// The picture family's seven-day sign-in calendar panel, in "MainGame" (and its copy "Game3") and
// in "Start": seven day tiles, today's highlighted and the days before it ticked, a Sign button
// and a button that doubles today's coins for a rewarded video. The screens ask it whether today
// is due and pop it in; Sign pays through the coin panel, ticks today and closes the panel, and on
// the level screen lays out the next level (or goes home after the language's last package). The
// day reckoning is SignInCalendar's.

#include "picturegame/SignInCalendar.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <array>
#include <string>
#include <vector>

namespace picturegame {

/// The sign-in calendar panel. Main thread only.
class DailyPanel : public platform::Component {
public:
    /// Where the panel sits in every scene that has one.
    static inline const std::string kPath = "Canvas/DailyPanel";
    /// The tile colour of a day already signed.
    static constexpr float kSignedShade = 0.7f;

    /// The scene's calendar (found while it waits switched off), or null.
    static DailyPanel* inScene();
    /// Asks the scene's calendar whether today is due and keeps the answer in its flag; false without one.
    static bool askScene();
    /// Pops the scene's calendar in over the scene's mask with its coin bar; false when the scene has none.
    static bool popInScene();

    /// The coins of each day, day 1 first.
    std::array<int, SignInCalendar::kDays> num = SignInCalendar::kRewards;
    /// The seven day tiles (children "gou", "coin", "Text", "reward").
    std::vector<platform::Ref<platform::GameObject>> daily;
    /// The panel's own dim layer, shown and hidden with it (may be none).
    platform::Ref<platform::GameObject> mask;
    /// Today's day index, 0 to 6.
    int n = 0;
    /// Set by the opener: today is due and not yet signed.
    bool flag = false;
    /// Today's tile per day index (the language's pictures replace the scene's when they exist).
    std::vector<platform::SpriteRef> today;
    /// The video button.
    platform::Ref<platform::GameObject> doublebtn;
    /// The Sign button.
    platform::Ref<platform::GameObject> signbtn;
    /// The video button's spent look.
    platform::SpriteRef doubtn_x;
    /// The Sign button's look beside the video button.
    platform::SpriteRef signbtn_x;
    /// The Sign button's look when it stands alone.
    platform::SpriteRef signsp;
    /// Today's reward is doubled by a watched video.
    bool dailyDouble = false;
    /// The balance when the panel first started.
    int from = 0;
    /// The running count of signed days (logged only).
    int total_singdays = 0;

    /// Whether today is due; sets n and total_singdays. The opener keeps the answer in flag.
    bool GetReward();
    /// Sign: stores the sign-in, pays today's coins once and closes the panel.
    void SignIn();
    /// The video button: asks the ad facade for a rewarded video on behalf of this panel.
    void OnDoubleClick();
    /// The video paid: today's reward is doubled (once, before Sign).
    void DoubleDailyReward();
    /// The video closed, paid or not: the video button is spent.
    void CloseAds();
    /// Shows the stored balance on the coin text and gives it to the level controller.
    void RefreshCoin();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<DailyPanel>& t);

protected:
    void awake() override;
    /// The Sign button takes taps again.
    void onEnable() override;
    /// Lays the tiles out for today, once.
    void start() override;

private:
    void loadLanguageSprites();
    void offerVideo();
    void standSignAlone();
    void markSigned(platform::GameObject& tile);
    void markToday(platform::GameObject& tile);
    void spendVideoButton();
    platform::GameObject* todayTile() const;
    platform::GameObject* todayChild(const std::string& name) const;
    void closeAway();
    platform::Routine signRoutine();
    void payToday();
    void tickToday();
    platform::Routine onToTheNextLevel();
    platform::Routine showDoubled();
};

} // namespace picturegame
