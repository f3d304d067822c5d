#pragma once
// The cross-promotion strip's own component: each time it shows, it places itself just below
// the picture game's level-complete panel (or at the bottom of the screen) and lays its icons out
// in a grid fitted to one to four icons, or by the sizing mode beyond that.

#include "services/PushManager.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <optional>

namespace platform {
class GameObject;
class GridLayoutGroup;
class RectTransform;
} // namespace platform

namespace services {

/// The strip. Main thread only.
class PushPanelCtrl : public platform::Component {
public:
    /// The design screen height the placement is written for.
    static constexpr float kDesignHeight = 1920;
    /// The lowest place of the strip over a level-complete panel.
    static constexpr float kLowest = 140;

    platform::Ref<platform::GridLayoutGroup> contentList; ///< the grid of "ContentList"
    int childCount = 0;                                   ///< icons at the last layout
    platform::Ref<platform::GameObject> canvas;           ///< the canvas rectangle (empty: the manager's canvas)
    PanelSettingData psd;                                 ///< the layout values of the last layout

    /// Registers the fields.
    static void bind(platform::TypeBuilder<PushPanelCtrl>& t);

    /// Where the strip goes on a screen of w by h pixels, with the level-complete panel's main
    /// height when that panel is up.
    static float placement(float w, float h, std::optional<float> successPanelHeight);
    /// The transform under which the icons go: "ContentList", made with its grid when missing.
    platform::GameObject* contentGLG();
    /// Sizes the strip and its grid for childCount icons on a canvas W wide.
    void SetGridLayoutGroup();

protected:
    void onEnable() override;

private:
    float canvasWidth() const;
};

} // namespace services
