#pragma once
// The board's word toast: a line that says why a swiped word did not count (a length no answer
// has, a bonus word found again), holds for a second and fades away. A new swipe ends it at once.

#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace wordwheel {

class tishi;

/// The toast's statics, in one resettable block.
struct tishiState {
    platform::Ref<tishi> single;
};

/// The word toast.
class tishi : public platform::Component {
    static tishiState& state() { return platform::staticState<tishiState>(); }

public:
    /// Toast type: no answer of the level has the word's length.
    static constexpr int kWrongLength = 0;
    /// Toast type: a bonus word (not used by the board).
    static constexpr int kBonusWord = 1;
    /// Toast type: a bonus word found before.
    static constexpr int kDuplicateBonus = 2;
    /// Seconds the toast holds before it fades.
    static constexpr float kHoldSeconds = 1.0f;
    /// Seconds of the fade.
    static constexpr float kFadeSeconds = 0.5f;

    /// The board's toast, set when it wakes.
    static inline platform::Ref<tishi>& single = state().single;
    /// The localisation keys of the three toast types.
    std::vector<std::string> str{"Wrong Word Length!", "Bonus Word!", "Duplicate Bonus  Word!"};
    /// The label (the child "Text" unless set).
    platform::Ref<platform::Text> tex;
    /// The fader (the toast's own group unless set).
    platform::Ref<platform::CanvasGroup> Cangroup;

    /// Shows the localised text of a toast type, then fades it out after a second.
    void setText(int type);
    /// Ends a showing toast at once; other animations run on.
    void oncomplete();

    /// Lists the fields and the operations reached by name.
    static void bind(platform::TypeBuilder<tishi>& t);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void hide_();
};

} // namespace wordwheel
