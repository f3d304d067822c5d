/*
 * Places the strip and lays out its grid when the panel is enabled. onEnable works out the
 * vertical position from the screen and, if the seam gives one, the success panel's height, then
 * redoes the grid only when the manager's icon count has changed. The sizes come from the shared
 * layout block, which the manager fills beforehand. contentGLG also gives the manager the parent
 * for new icons, so it may run before the first layout.
 */
#include "services/PushPanelCtrl.hpp"

#include "services/Seams.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/GridLayoutGroup.hpp"
#include "platform/ui/Screen.hpp"

#include <algorithm>

namespace services {

using platform::Vec2;

namespace {

/// Widths of the one to four icon layouts: the share of the canvas the strip takes, and the
/// designed width of the icons the spacing is left from.
struct FittedRow {
    float share;
    float icons;
    // One over the number of gaps: two icons have one gap, three have two, four have three.
    float spacingShare;
};
constexpr FittedRow kFitted[] = {{0.66f, 440, 1.0f}, {0.78f, 660, 0.5f}, {1.0f, 880, 0.33f}};

} // namespace

void PushPanelCtrl::bind(platform::TypeBuilder<PushPanelCtrl>& t) {
    t.field("contentList", &PushPanelCtrl::contentList).field("canvas", &PushPanelCtrl::canvas);
}

float PushPanelCtrl::placement(float w, float h, std::optional<float> successPanelHeight) {
    const float base = (h - kDesignHeight) * 0.25f;
    if (!successPanelHeight) return std::max(base, 0.0f);
    float y = (960 - 80 - 0.5f * *successPanelHeight) * h / kDesignHeight;
    // base is negative here, so the term raises the strip: a screen 400 below the design height
    // has base -100 and gains 75.
    if (h < kDesignHeight && h / w > 1.6666666f) y += base * -0.75f;
    return std::max(y, kLowest);
}

void PushPanelCtrl::onEnable() {
    const PushManager* manager = PushManager::live();
    if (!canvas && manager && manager->GetCanvas()) canvas = &manager->GetCanvas()->gameObject();
    const auto& height = seams().GameControl_successPanelHeight;
    const std::optional<float> panel = height ? height() : std::nullopt;
    transform().setAnchoredPosition({0, placement(float(platform::Screen::width()), float(platform::Screen::height()), panel)});
    if (manager && manager->ShowedCount() != childCount) {
        childCount = manager->ShowedCount();
        SetGridLayoutGroup();
    }
}

platform::GameObject* PushPanelCtrl::contentGLG() {
    if (contentList) return &contentList->gameObject();
    platform::GameObject* content = gameObject().findChild("ContentList");
    if (!content) content = platform::GameObject::create("ContentList", &gameObject());
    contentList = content->getComponent<platform::GridLayoutGroup>();
    if (!contentList) contentList = content->addComponent<platform::GridLayoutGroup>();
    return content;
}

float PushPanelCtrl::canvasWidth() const {
    return canvas ? canvas->transform().size().x : float(platform::Screen::width());
}

void PushPanelCtrl::SetGridLayoutGroup() {
    psd = PushManager::GetPanelSettingData();
    // Called for its side effect: it makes sure contentList is set before the dereference below.
    contentGLG();
    platform::GridLayoutGroup& grid = *contentList;
    grid.setCellSize(psd.DesignSize);
    const float width = canvasWidth();
    const float height = psd.PanelSize.y;
    if (childCount == 1) {
        transform().setSizeDelta({psd.DesignSize.x, height});
    } else if (childCount >= 2 && childCount <= 4) {
        // Negative spacing on a narrow canvas is the formula's: the icons overlap, nothing breaks.
        const FittedRow& row = kFitted[childCount - 2];
        transform().setSizeDelta({width * row.share, height});
        // On a canvas 1000 wide, two icons get 660 - 440 = 220 between them, and three get (780 -
        // 660) * 0.5 = 60.
        grid.setSpacing({(width * row.share - row.icons) * row.spacingShare, psd.CellSpacing.y});
    } else if (psd.SizeMode == PushSizeMode::Auto) {
        // Reached with five or more icons, or none; a panel height of 200 gives gaps of 20.
        transform().setSizeDelta({width, psd.PanelHeight});
        grid.setSpacing({0.1f * psd.PanelHeight, 0.1f * psd.PanelHeight});
    } else {
        transform().setSizeDelta({width, height});
        grid.setSpacing(psd.CellSpacing);
    }
}

} // namespace services
