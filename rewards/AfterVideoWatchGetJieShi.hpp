#pragma once
// The notice that a word's meanings were unlocked by a video, with a button to view them.

#include "core/tanchuang.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace rewards {

/// The unlocked notice (template "AfterVideoWatchGetJieShi").
class AfterVideoWatchGetJieShi : public core::tanchuang {
public:
    /// The popup's template name.
    static inline const std::string kTemplate = "AfterVideoWatchGetJieShi";

    /// Opens the notice at once with the appear animation.
    static void Open();
    /// The view button: the unlocked word's definition panel.
    void view();
    /// The close button: only closes.
    void guan();
    /// The back key closes the notice.
    void tyback() override { guan(); }

    /// Lists the operations the buttons call.
    static void bind(platform::TypeBuilder<AfterVideoWatchGetJieShi>& t);

protected:
    void onEnable() override;
    void callback() override;

private:
    bool closing_ = false;
};

} // namespace rewards
