#pragma once
// The letter-count purchase guide "buyKeyYd": on a scheduled level it lifts the wheel keys and
// the letter-count button above the dim panel, gives that level's display for free, then
// explains the count on the first key until the player taps the guide away.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/GuideLift.hpp"

#include <optional>
#include <string>

namespace wordwheel {

class buyKeyYd;
class KeyParent;

/// The purchase guide's statics, in one resettable block.
struct buyKeyYdState {
    bool flag = false;
    platform::Ref<buyKeyYd> single;
};

/// The letter-count purchase guide. Main thread only.
class buyKeyYd : public core::tanchuang {
    static buyKeyYdState& state() { return platform::staticState<buyKeyYdState>(); }

public:
    /// The popup's template name.
    static inline const std::string kTemplate = "buyKeyYd";
    /// The first level index the guide can be scheduled for.
    static constexpr int kFirstLevel = 16;
    /// Levels after the first asking one that the guide waits from there on.
    static constexpr int kLaterWait = 5;

    /// The hand.
    platform::Ref<platform::GameObject> shou;
    /// The "free" tag.
    platform::Ref<platform::GameObject> freeobj;
    /// The guide text; its parent is the text bubble.
    platform::Ref<platform::Text> content;
    /// The guide's full-screen button, which closes it once the first key is explained.
    platform::Ref<platform::Button> thisbtn;
    /// The hand's pulse.
    platform::SequenceRef Saction;
    /// The guide is up and the next letter-count purchase is the guided free one.
    static inline bool& flag = state().flag;
    /// The guide shown last.
    static inline platform::Ref<buyKeyYd>& single = state().single;

    /// What the schedule makes of a set-up: the value to store (nothing: leave it) and whether the guide shows.
    struct Step {
        /// The new stored "buykeyyd4_6", when it changes.
        std::optional<int> store;
        /// The guide shows on this level.
        bool show = false;
    };
    /// The schedule for the stored value (nothing when absent), the level index and the A/B flag.
    static Step schedule(std::optional<int> stored, int level, bool on);
    /// Applies the schedule to the stored key at the current level.
    static bool isYd();
    /// At a level's set-up: opens the guide when the schedule says so.
    static void startYd();
    /// The guided purchase: the counts fly in for free, then the first key is explained.
    void btnbuy();
    /// The guide's button: the first key goes back and the guide and dim panel hide.
    void guanbi();
    /// The back key, once the first key is explained.
    void tyback() override;

    /// Lists the fields and the operations the buttons call.
    static void bind(platform::TypeBuilder<buyKeyYd>& t);

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    platform::Routine explain_();
    void putBack_();
    GuideLift lift_;
    GuideLift key_;
    platform::Ref<KeyParent> firstKey_;
    platform::Ref<platform::GameObject> price_;
    bool closed_ = false;
};

} // namespace wordwheel
