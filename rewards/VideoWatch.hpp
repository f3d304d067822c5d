#pragma once
// The free-coins video offer: a video for coins, with the cool-down still to wait.

#include <string>

namespace rewards {

/// The free-coins offer (template "VideoWatch").
class VideoWatch {
public:
    VideoWatch() = delete;

    /// The popup's template name.
    static inline const std::string kTemplate = "VideoWatch";

    /// Asks the ad layer for a video when none is ready, then opens the offer while the free-coins button may show.
    static void Open();
};

} // namespace rewards
