#pragma once
// The quest panel: one row for every quest kind the player can see, sliding in from the left.
// Claimable rows stand above the others (below the weekend row), and the panel stays open while a
// claim's coins fly or the reward guide shows.

#include "core/tanchuang.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>
#include <vector>

namespace rewards {

/// The quest panel's statics, in one resettable block: no claim in progress at process start.
struct TaskcontrolStatics {
    int getCoin = 0;
};

/// The quest panel (popup "TaskPanl").
class Taskcontrol : public core::tanchuang {
    static TaskcontrolStatics& statics() { return platform::staticState<TaskcontrolStatics>(); }

public:
    /// The panel's template name.
    static inline const std::string kTemplate = "TaskPanl";
    /// The row template of the weekend quest.
    static inline const std::string kWeekRowTemplate = "Weekqustitem";
    /// The row template of the other kinds.
    static inline const std::string kRowTemplate = "qustitem";
    /// Stored 1 once the panel or the button guide was shown.
    static inline const std::string kShownKey = "questyd4_9";
    /// Stored 1 once the panel was opened during a weekend quest; it also stops the weekend introduction.
    static inline const std::string kWeekShownKey = "weekquestyd4_9";
    /// Seconds of a row's slide-in.
    static constexpr float kSlideSeconds = 0.6f;
    /// Seconds between the starts of two rows' slides.
    static constexpr float kSlideStagger = 0.05f;
    /// The canvas width the slide starts from when the scene has no "Canvas".
    static constexpr float kFallbackCanvasWidth = 1080;

    /// The row container.
    platform::Ref<platform::GameObject> Grid;
    /// Row pitch.
    int ynormal = 280;
    /// The dim panel's place among its siblings before the panel opened.
    int Index = 0;
    /// The rows, in row order.
    std::vector<platform::Ref<platform::GameObject>> tranl;
    /// Grade icons of kinds 1-6.
    std::vector<platform::SpriteRef> questarr;

    /// Claim animations and reward guides in progress; the panel cannot close while it is not 0.
    static int& getCoin() { return statics().getCoin; }

    /// Opens the panel by name, without the appear animation.
    static void Open();
    /// The close button: closes unless a claim or guide is in progress.
    void back();
    /// The back key: as the close button.
    void tyback() override { back(); }
    /// The anchored y of row position i.
    float ComuteY(int i) const;
    /// The letter-count guide is done or switched off (stored "buykeyyd4_6" is -1), so its quest may show.
    static bool letterAppear();
    /// Whether kind q gets a row (its switch is on and it is not finished).
    static bool shows(int q);

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<Taskcontrol>& b);

protected:
    void onEnable() override;
    void start() override;

private:
    void buildRows();
    void placeRows();
    void slideIn();
};

} // namespace rewards
