#pragma once
// The base of every popup and, through its statics, the popup manager: opens a popup from its
// template by name under the scene's dim panel, keeps the stack of names it opened and the list
// of open popups, runs the appear and close animations and tells screens where the back key goes.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {

class tanchuang;

/// The popup manager's statics, in one resettable block: both lists start empty.
struct tanchuangStatics {
    std::vector<platform::Ref<tanchuang>> nowList;
    std::vector<std::string> tcNamelist;
};

/// Popup base and popup manager. Main thread only.
class tanchuang : public platform::Component {
    static tanchuangStatics& state() { return platform::staticState<tanchuangStatics>(); }

public:
    /// Seconds the level-complete popup's object outlives its closing.
    static constexpr float kFinishDestroyDelay = 1.25f;
    /// Seconds of the close animation's scale-out.
    static constexpr float kCloseSeconds = 0.3f;
    /// Template name of the level-complete popup.
    static inline const std::string kFinishName = "finishpanl";

    /// The open popups in the order they were enabled; the last is the current popup.
    static inline std::vector<platform::Ref<tanchuang>>& nowList = state().nowList;
    /// The stack of template names opened by name, most recent last.
    static inline std::vector<std::string>& tcNamelist = state().tcNamelist;
    /// True: disabling destroys the popup and pops a name; false: it is only hidden.
    bool clearflag = true;

    /// Registers the method the delayed destroy reaches by name.
    static void bind(platform::TypeBuilder<tanchuang>& t);

    /// Opens the popup template of a name under the dim panel (ignored while the name is on the stack).
    static void CreatPopupForName(const std::string& name, float delay, bool appear);
    /// Opens a popup from a template under the dim panel, without the name stack; the new object or null.
    static platform::GameObject* CreatPopupForName(const platform::TemplateRef& source, float delay, bool appear);
    /// Whether a popup is open or a name is on the stack.
    static bool ishaveNowPopup();
    /// The top of the name stack, or nothing.
    static std::optional<std::string> tcName();
    /// Pushes a name; nothing pops the top (nothing when empty).
    static void tcName(const std::optional<std::string>& name);
    /// The current popup, or null.
    static tanchuang* nowPopup();
    /// Appends a popup to the open list.
    static void nowPopup(tanchuang* popup);
    /// The back key: the current popup's tyback when there is one (true); false: the screen acts.
    static bool routeBackKey();

    /// The close animation for any object: after the delay scales it to 0 in 0.3 s, then runs `then`
    /// (not when the object is gone by then).
    static void closeAction(platform::GameObject& target, float delay, std::function<void()> then);

    /// What the back key does while this is the current popup (nothing here).
    virtual void tyback() {}

protected:
    /// Runs when the close animation ends (nothing here).
    virtual void callback() {}
    /// Scale 0, then after the delay 1.085, 0.9925 and 1 in 0.2, 0.25 and 0.2 s.
    static void appearAction(platform::GameObject& target, float delay);
    /// After the delay scales the target to 0 in 0.3 s, then calls callback.
    void backAction(platform::GameObject& target, float delay);
    /// Marks this popup's close as begun: false when one already runs, so later taps wait for it.
    bool beginClose() { return !std::exchange(closing_, true); }
    /// A close of this popup has begun.
    bool isClosing() const { return closing_; }
    /// The popup takes taps again (it opens anew).
    void resetClose() { closing_ = false; }
    /// Leaves the open list; destroys the popup and pops a name unless clearflag is false.
    void onDisable() override;

private:
    bool closing_ = false;

    void DelayDestroy();
    static platform::GameObject* openUnder(platform::GameObject& panel, const platform::Template& source, float delay,
                                           bool appear);
};

} // namespace core
