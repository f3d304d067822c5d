#pragma once
// The quest button of a letter-wheel screen: a red dot while new quests wait to be seen, a glow
// while a reward can be claimed, and the quest panel on a press. English players with quests on
// only, and never on the daily-challenge board.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace rewards {

/// The quest button.
class taskbtnParent : public platform::Component {
public:
    /// The glow, shown while a reward is claimable.
    platform::Ref<platform::GameObject> ying;
    /// The red dot, shown while new quests wait to be seen.
    platform::Ref<platform::GameObject> dian;
    /// An outer object hidden together with the button (optional).
    platform::Ref<platform::GameObject> TaskbtnParent;
    /// The button's place among its siblings, taken when it starts.
    int index = 0;
    /// The child "EffectObject" (optional), shown with the glow.
    platform::Ref<platform::GameObject> Effect;
    /// The child "EffectObject/lizi" (optional), hidden while a dim panel shows.
    platform::Ref<platform::GameObject> lizi;
    /// The button's parent, taken when it starts.
    platform::Ref<platform::GameObject> parent;

    /// The glow state.
    bool Active() const { return active_; }
    /// Shows or hides the glow and its effect together.
    void Active(bool on);

    /// Refreshes the button from the quest store: weekend calendar, red dot and glow.
    virtual void init();
    /// A reward became claimable: glow on.
    void yingactive();
    /// A dim panel was shown (true) or hidden: the particles hide under it.
    void zheSet(bool shown);
    /// The press: puts the button back from a guide's dim panel, then opens the quest panel.
    void button();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<taskbtnParent>& b);

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;

private:
    bool active_ = false;
};

} // namespace rewards
