#pragma once
// The notice that a word's meanings were unlocked by a video, with a button to view them.

#include "rewards/VideoPopup.hpp"

#include <string>

namespace rewards {

/// The unlocked notice (template "AfterVideoWatchGetJieShi").
class AfterVideoWatchGetJieShi : public VideoPopup {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "AfterVideoWatchGetJieShi";

    /// Opens the notice at once with the appear animation.
    static void Open();
    /// View: closes the notice and opens the pending word's definition panel.
    void watchbtn();
    /// Close: click sound and the close animation.
    void guan() { closeWithSound(); }
    /// The back key closes, like guan.
    void tyback() override { guan(); }

    /// Lists the buttons' methods.
    static void bind(platform::TypeBuilder<AfterVideoWatchGetJieShi>& t);
};

} // namespace rewards
