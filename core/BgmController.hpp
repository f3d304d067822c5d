#pragma once
// The music of a scene: plays the letter-wheel music clip and follows the stored "Music" switch
// within a frame of any change.

#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace core {

/// The music players' statics, in one resettable block: process-start values below.
struct BgmControllerStatics {
    int enabled = 0;
};

/// The scene's music player. Main thread only.
class BgmController : public platform::Component {
    static BgmControllerStatics& statics() { return platform::staticState<BgmControllerStatics>(); }

public:
    /// The stored music switch: 1 on, anything else off.
    static inline const std::string kMusicKey = "Music";

    /// The source that plays the music.
    platform::Ref<platform::AudioSource> AS;
    /// The "Music" value it last applied.
    int type = 0;

    /// Declares the fields files use.
    static void bind(platform::TypeBuilder<BgmController>& b);
    /// Whether an enabled music player is in a scene, so that no other player starts a second music.
    static bool anyEnabled() { return statics().enabled > 0; }

protected:
    void onEnable() override;
    void onDisable() override;
    /// Takes PlaySound's music clip and applies "Music".
    void start() override;
    /// Applies "Music" again when it changed.
    void update() override;

private:
    void apply(int music);
};

} // namespace core
