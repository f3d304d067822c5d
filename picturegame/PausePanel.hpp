#pragma once
// The pause panel's entry: as it shows, its three buttons knock their scale one after another and
// the sound and music switches give a short shake.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <vector>

namespace platform {
class GameObject;
} // namespace platform

namespace picturegame {

/// The pause panel's entry animation. Main thread only.
class PausePanel : public platform::Component {
public:
    /// Seconds after the show at which the three buttons knock their scale.
    static constexpr float kButtonDelays[] = {0.16f, 0.19f, 0.22f};
    /// Seconds after the show at which the switches shake.
    static constexpr float kSwitchDelay = 0.17f;

    /// The three buttons (resume, home, close).
    std::vector<platform::Ref<platform::GameObject>> btns;
    /// The sound switch.
    platform::Ref<platform::GameObject> soundbtn;
    /// The music switch.
    platform::Ref<platform::GameObject> musicbtn;

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<PausePanel>& t);

protected:
    void onEnable() override;
};

} // namespace picturegame
