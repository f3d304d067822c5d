#pragma once
// The free-coins claim popup the ad layer opens after a paid free-coins video.

#include <string>

namespace rewards {

/// The claim popup (template "jianglipanl").
class jilijiangli {
public:
    jilijiangli() = delete;

    /// The popup's template name.
    static inline const std::string kTemplate = "jianglipanl";

    /// Opens the claim popup at once with the appear animation.
    static void Open();
};

} // namespace rewards
