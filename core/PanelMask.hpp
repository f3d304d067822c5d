#pragma once
// The dim mask behind the picture family's panels. It remembers the one panel it covers (its
// target), refuses to close it while a pop-in runs, and closes it with a shrink, after which it
// hides itself. Each scene brings its own mask; it does not survive scene loads.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace core {

class PanelMask;

/// The mask's statics, in one resettable block: process-start values below.
struct PanelMaskStatics {
    platform::Ref<PanelMask> _instance;
};

/// The picture family's popup mask. Main thread only.
class PanelMask : public platform::Component {
    static PanelMaskStatics& statics() { return platform::staticState<PanelMaskStatics>(); }

public:
    /// Seconds of the mask's fade when it is shown.
    static constexpr float kFadeSeconds = 0.2f;
    /// Seconds of the target's shrink when it closes.
    static constexpr float kCloseSeconds = 0.25f;
    /// The mask's colour once faded in.
    static constexpr platform::Color kShownColor{1, 1, 1, 0.8f};
    /// The type of the sign-in calendar, which closes itself and never through the mask.
    static inline const std::string kCalendarType = "DailyPanel";

    /// The panel the mask covers; empty when none.
    platform::Ref<platform::GameObject> targetPanel;
    /// A pop-in is running.
    bool isopening = false;
    /// The target may be closed now.
    bool interact = false;

    /// The mask of the current scene, or null.
    static PanelMask* instance() { return statics()._instance.get(); }

    /// Makes the panel the target and draws it on top (null clears the target).
    void SetTarget(platform::GameObject* panel);
    /// Shrinks the target away (destroying it or hiding it), then hides the mask; refused while a
    /// pop-in runs, while closing is not allowed, without a target, or for the sign-in calendar.
    void ClosePanel(bool isdestroy);
    /// Whether ClosePanel would act now.
    bool canClose() const;

    /// Closes the scene's mask's current panel, when the scene has a mask.
    static void closeCurrent();
    /// Makes the panel the target and closes it (with `allowNow` even while closes are held, for
    /// a panel that closes itself); without a mask in the scene the panel goes at once, logged.
    static void closeThrough(platform::GameObject& panel, bool isdestroy, bool allowNow);

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<PanelMask>& t);

protected:
    /// Becomes the scene's mask unless a live one is registered.
    void awake() override;
    /// Refuses closes until a pop-in allows them, and fades in.
    void onEnable() override;
    void onDestroy() override;

private:
    void finishClose(platform::Ref<platform::GameObject> closed, bool isdestroy);
};

} // namespace core
