#pragma once
// The music of a scene: plays the letter-wheel music clip and follows the stored "Music" switch
// within a frame of any change.

#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace core {

/// The scene's music player. Main thread only.
class BgmController : public platform::Component {
public:
    /// The stored music switch: 1 on, anything else off.
    static inline const std::string kMusicKey = "Music";

    /// The source that plays the music.
    platform::Ref<platform::AudioSource> AS;
    /// The "Music" value it last applied.
    int type = 0;

    /// Declares the fields files use.
    static void bind(platform::TypeBuilder<BgmController>& b);

protected:
    /// Takes PlaySound's music clip and applies "Music".
    void start() override;
    /// Applies "Music" again when it changed.
    void update() override;

private:
    void apply(int music);
};

} // namespace core
