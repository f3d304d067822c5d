#pragma once
// The free-coins video offer: a video for coins, with the cool-down still to wait counted down
// on the watch button, which takes taps once the cool-down is over.

#include "platform/engine/Routine.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "rewards/VideoPopup.hpp"

#include <string>

namespace rewards {

/// The free-coins offer (template "VideoWatch").
class VideoWatch : public VideoPopup {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "VideoWatch";

    /// The offer's text.
    platform::Ref<platform::Text> content;
    /// The watch button.
    platform::Ref<platform::Button> jilibtn;
    /// The watch button's label.
    platform::Ref<platform::Text> Freet;
    /// The particles.
    platform::Ref<platform::GameObject> lizi;

    /// Asks the ad layer for a video when none is ready, then opens the offer while the free-coins button may show.
    static void Open();
    /// Watch: closes the offer and starts the free-coins video.
    void watchbtn();
    /// Close: click sound, the close animation, particles hidden.
    void guan();
    /// The back key closes, like guan.
    void tyback() override { guan(); }

    /// Lists the fields and the buttons' methods.
    static void bind(platform::TypeBuilder<VideoWatch>& t);

protected:
    void start() override;

private:
    platform::Routine countdown();
};

} // namespace rewards
