#pragma once
// The swipe guide of the first level: a hand traces the first answer word over its wheel keys,
// guide lines join them and a text spells the word out. Only the traced keys, lifted above the
// dim panel, take swipes while it is up; placing an answer word closes it.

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

class KeyParent;

/// The swipe guide's statics, in one resettable block.
struct huaciYdState {
    bool syd = false;
};

/// The swipe guide popup "huaciYd". Main thread only.
class huaciYd : public core::tanchuang {
    static huaciYdState& state() { return platform::staticState<huaciYdState>(); }

public:
    /// The popup's template name.
    static inline const std::string kTemplate = "huaciYd";

    /// Guide line images, one per pair of consecutive traced keys.
    std::vector<platform::Ref<platform::GameObject>> xian;
    /// Thickness of the guide lines.
    float length = 16;
    /// The keys to trace, one per letter of the first word.
    std::vector<platform::Ref<KeyParent>> guideList;
    /// The guide text.
    platform::Ref<platform::Text> t;
    /// The hand.
    platform::Ref<platform::GameObject> shou;
    /// The hand's loop.
    platform::SequenceRef sAction;
    /// The swipe guide is up.
    static inline bool& syd = state().syd;

    /// Opens the guide without the appear animation.
    static void Open();
    /// For each letter of the word, the index of its own key among the key letters (each key
    /// traced once, the first free one in key order); -1 for a letter no free key carries.
    static std::vector<int> guideKeys(const std::vector<std::string>& word, const std::vector<std::string>& keys);
    /// The guide text's first argument: every letter but the last, each in double quotes, joined by commas.
    static std::string leadingLetters(const std::vector<std::string>& word);
    /// The back key closes the guide.
    void tyback() override { close(); }
    /// Puts the keys and cells back, ends the hand's loop and hides the dim panel.
    void close();

    /// Lists the fields files set.
    static void bind(platform::TypeBuilder<huaciYd>& t);

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void drawLines_(const std::vector<platform::Vec3>& points);
    GuideLift lift_;
    bool closed_ = false;
};

} // namespace wordwheel
