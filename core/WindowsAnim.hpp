#pragma once
// The pop of a window's parts each time it opens: parts grow and settle one after another, and
// the music notes wobble.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Sequence.hpp"

#include <vector>

namespace core {

/// Plays the opening pop at every enabling.
class WindowsAnim : public platform::Component {
public:
    /// Seconds between the starts of two consecutive entries' pops.
    static constexpr float kStagger = 0.04f;
    /// Seconds before the wobble starts.
    static constexpr float kWobbleDelay = 0.1f;

    /// The title (not animated).
    platform::Ref<platform::GameObject> title;
    /// The title's content (not animated).
    platform::Ref<platform::GameObject> titleContent;
    /// The close button (not animated).
    platform::Ref<platform::GameObject> closeBtn;
    /// Objects that wobble.
    std::vector<platform::Ref<platform::GameObject>> MusicObj;
    /// Objects that pop, in order.
    std::vector<platform::Ref<platform::GameObject>> animObj;

    /// Lists the fields.
    static void bind(platform::TypeBuilder<WindowsAnim>& t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void pop_(platform::GameObject& part, float delay);
    void wobble_(platform::GameObject& note);

    std::vector<platform::SequenceRef> running_;
};

} // namespace core
