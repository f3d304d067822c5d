#pragma once
// The themed pause popup of the letter-wheel board (template "Pause"): the sound and music
// switches, the level list and the home, besides the settings and share buttons of its bases.

#include "core/mianbsz.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "wordwheel/PauseParent.hpp"

#include <string>
#include <vector>

namespace wordwheel {

/// The themed pause popup. Main thread only.
class theme_Pause : public PauseParent {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "Pause";
    /// The level list the level-list button leads to.
    static inline const std::string kLevelScene = "Guan2";
    /// The letter-wheel home the home button leads to.
    static inline const std::string kHomeScene = "Start2";

    platform::Ref<platform::Image> soundIm;   ///< the sound switch
    platform::Ref<platform::Image> musicIm;   ///< the music switch
    std::vector<platform::SpriteRef> soundspr; ///< the switch sprites: 0 off, 1 on
    platform::Ref<core::mianbsz> mianb;       ///< the background fitted to the popup's height

    /// Flips and stores the sound switch.
    void sound();
    /// Flips and stores the music switch; the music follows.
    void music();
    /// The level list behind the four-corner curtain.
    void quit();
    /// The letter-wheel home behind the four-corner curtain.
    void Home();

    /// Declares the fields and the methods the buttons call.
    static void bind(platform::TypeBuilder<theme_Pause>& t);

protected:
    /// Shows the stored switches and fits the background.
    void start() override;

private:
    void leaveFor(const std::string& scene);

    bool leaving_ = false; // a way out was taken; later taps wait for the load
};

} // namespace wordwheel
