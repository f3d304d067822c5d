#pragma once
// The notice that a word's meanings were unlocked by a video, with a button to view them.

#include <string>

namespace rewards {

/// The unlocked notice (template "AfterVideoWatchGetJieShi").
class AfterVideoWatchGetJieShi {
public:
    AfterVideoWatchGetJieShi() = delete;

    /// The popup's template name.
    static inline const std::string kTemplate = "AfterVideoWatchGetJieShi";

    /// Opens the notice at once with the appear animation.
    static void Open();
};

} // namespace rewards
