#pragma once
// The level-complete popup of the normal levels (template "finishpanl"). For now it is the
// plain step between two levels: it moves on to the next level with its Next button or the back
// key; the word tree, the chapter gift and the reward videos come with the full popup.

#include "core/tanchuang.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace wordwheel {

/// The level-complete flags the success step sets for the popup.
struct finishparentState {
    bool levelCflag = false;
    bool pageFflag = false;
};

/// The level-complete popup.
class finishparent : public core::tanchuang {
    static finishparentState& state() { return platform::staticState<finishparentState>(); }

public:
    /// The popup's template name.
    static inline const std::string kTemplate = "finishpanl";
    /// Where the last level of a language leads.
    static inline const std::string kHomeScene = "Start2";

    /// This level was the frontier level and has just raised the finished count.
    static inline bool& levelCflag = state().levelCflag;
    /// This level was the last of its chapter.
    static inline bool& pageFflag = state().pageFflag;

    /// Opens the popup by template name with the appear animation.
    static void Open();
    /// Click sound, then the close animation; the next level follows when it ends.
    void nextbtn();
    /// The back key moves on too.
    void tyback() override { nextbtn(); }

    /// Declares the methods the buttons call.
    static void bind(platform::TypeBuilder<finishparent>& b);

protected:
    /// Becomes the current popup.
    void onEnable() override;
    /// After the close animation: the next level is built, or the home is shown after the last one.
    void callback() override;

private:
    bool closing_ = false;
};

} // namespace wordwheel
