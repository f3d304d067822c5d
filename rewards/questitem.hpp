#pragma once
// One row of the quest panel: title, task, progress bar and numbers, grade and reward. The whole
// row is the claim button; a claim pays the reward at once, the coins fly to the counter, and the
// row fades out and comes back with its next target (or closes up once the kind is finished).

#include "core/questbutton.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "rewards/RewardYd.hpp"
#include "rewards/taskInformation.hpp"

#include <array>
#include <string>
#include <vector>

namespace rewards {

/// A quest row (templates "qustitem" and "Weekqustitem").
class questitem : public platform::Component {
public:
    /// Stored 1 once the reward guide is used up.
    static inline const std::string kGuideKey = "questrewardyd4_9";
    /// Seconds from a claimable row's showing to its reward guide.
    static constexpr float kGuideDelay = 2;
    /// Seconds from a claim to the row's fade.
    static constexpr float kFadeDelay = 1.6f;
    /// Seconds of the fade and shrink.
    static constexpr float kFadeSeconds = 0.5f;
    /// Seconds of a finished row's closing up.
    static constexpr float kCollapseSeconds = 0.3f;
    /// Seconds before the row grows back with its next target.
    static constexpr float kRegrowDelay = 0.1f;
    /// The scale the row grows back from.
    static constexpr float kRegrowFrom = 0.7f;
    /// Seconds of the regrowth.
    static constexpr float kRegrowSeconds = 0.5f;
    /// Seconds the shine shows after the regrowth.
    static constexpr float kShineSeconds = 2;
    /// Scale and half period of the claim pulse.
    static constexpr float kPulseScale = 1.02f, kPulseSeconds = 0.5f;

    /// Task texts by kind; {0} is the target.
    static constexpr std::array<const char*, 7> questarr{"Complete {0} levels before Monday", "Reach Level {0}",
                                                         "Collect {0} Leaves", "Spent {0} Coins", "Catch {0} frogs",
                                                         "Use {0} Letter-Frequency Hints", "Clear {0} Daily Challenge"};
    /// Titles of kinds 1-6.
    static constexpr std::array<const char*, 6> titlearr{"Word Expert", "Diligent Gardener", "Big Spender",
                                                         "Frog Catcher", "Item Specialist", "CrossWord Master"};

    /// The task text.
    platform::Ref<platform::Text> contentText;
    /// The reward text.
    platform::Ref<platform::Text> coinText;
    /// The progress bar.
    platform::Ref<platform::Image> jindu;
    /// The progress numbers.
    platform::Ref<platform::Text> jinduText;
    /// The row's quest kind.
    Quest q = Quest::Weeklevel;
    /// The row's own button: the row is pressed to claim.
    platform::Ref<platform::Button> button;
    /// The coin icon the coins fly from (child "jinbi").
    platform::Ref<platform::GameObject> jinbi;
    /// The row's reward.
    int coin = 0;
    /// The row's fade group.
    platform::Ref<platform::CanvasGroup> Grop;
    /// The title (kinds 1-6).
    platform::Ref<platform::Text> title;
    /// The grade icon.
    platform::Ref<platform::Image> GridIm;
    /// The grade text.
    platform::Ref<platform::Text> GridText;
    /// Bar sprites: 0 in progress, 1 complete.
    std::vector<platform::SpriteRef> jinduspr;
    /// The shine shown after a regrowth.
    platform::Ref<platform::GameObject> saoguang;
    /// The row's place in the list while the reward guide holds it.
    int index = 0;
    /// The reward guide while shown.
    platform::Ref<RewardYd> ryd;
    /// The row list's vertical layout.
    platform::Ref<platform::LayoutGroup> groud;
    /// The row's press component.
    platform::Ref<core::questbutton> btn;

    /// Whether the claim is enabled.
    bool enable() const { return enable_; }
    /// Enables or disables the claim: the button's state and the claim pulse.
    void enable(bool on);

    /// Builds the row of a kind with its grade icon.
    void init(Quest kind, platform::SpriteRef icon);
    /// The claim (the row's button).
    void GetCoin();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<questitem>& b);

protected:
    void update() override;

private:
    void showValues();
    void pulse();
    void afterShrink(int next);
    void regrown();
    void tryGuide();
    void endGuide();
    void setLayout(bool on);

    bool enable_ = false;
};

} // namespace rewards
