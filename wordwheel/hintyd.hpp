#pragma once
// The hint guides: type 0 points at the hint button the first time the player is stuck, type 1
// introduces the letter hint the first time it is offered. Each lifts the answer cells and its
// button above the dim panel and tags the button "free": the button's use is free while the
// guide is the current popup.

#include "core/tanchuang.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/GuideLift.hpp"

#include <string>
#include <vector>

namespace wordwheel {

/// The hint guides' statics, in one resettable block.
struct hintydState {
    int type = 0;
};

/// The hint guide popup "hintyd". Main thread only.
class hintyd : public core::tanchuang {
    static hintydState& state() { return platform::staticState<hintydState>(); }

public:
    /// Type of the hint-button guide.
    static constexpr int kHintGuide = 0;
    /// Type of the letter-hint guide.
    static constexpr int kLetterHintGuide = 1;

    /// The hand.
    platform::Ref<platform::GameObject> shou;
    /// The "free" tag shown on the button.
    platform::Ref<platform::GameObject> freeobj;
    /// The guide text of type 0 (index 0) and of type 1 (index 1).
    std::vector<platform::Ref<platform::GameObject>> contentobj;
    /// The letter-hint guide's text.
    platform::Ref<platform::Text> Multext;
    /// The hand's pulse.
    platform::SequenceRef Saction;
    /// The type of the guide opened last.
    static inline int& type = state().type;

    /// Stores the type and opens the guide without the appear animation.
    static void yd(int guideType);
    /// Whether the guide of that type is the current popup (its button's use is then free).
    static bool current(int guideType);
    /// The back key closes the guide.
    void tyback() override { close(); }
    /// Puts the cells and the button back, shows the price again and hides the dim panel.
    void close();

    /// Lists the fields files set.
    static void bind(platform::TypeBuilder<hintyd>& t);

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    GuideLift lift_;
    platform::Ref<platform::GameObject> price_; // the button's price label, hidden under the tag
    bool closed_ = false;
};

} // namespace wordwheel
