/*
 * Keeps a strip of promoted icons in step with the current scene. Each loaded scene drops the old
 * icons and, given a canvas and a template, gets a new hidden panel; Push then fills it from the
 * document and icons that the loading routines have stored, and Pull hides it without removing
 * them. Push returns early until the first loading pass has ended and a panel exists. Display
 * reports go through a queue that one routine empties, while taps are reported at once.
 */
#include "services/PushManager.hpp"

#include "services/AdManager.hpp"
#include "services/AndroidUtil.hpp"
#include "services/FirstCopy.hpp"
#include "services/FlurryReport.hpp"
#include "services/LogView.hpp"
#include "services/PushPanelCtrl.hpp"

#include "core/PictureSeams.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>

namespace services {

using platform::Log;
using platform::Vec2;

PushManager* PushManager::Instance() {
    if (PushManager* kept = live()) return kept;
    platform::GameObject* object = platform::GameObject::create("PushManager");
    return object->addComponent<PushManager>(); // it registers and persists as it wakes
}

// The manager is looked up when a seam is called, not captured here, so a replaced manager is
// found and a missing one is made.
void PushManager::installSeams() {
    core::PictureSeams& seams = core::pictureSeams();
    seams.PushManager_Push = [] { Instance()->Push(); };
    seams.PushManager_Pull = [] { Instance()->Pull(); };
}

void PushManager::bind(platform::TypeBuilder<PushManager>& t) {
    t.field("configURL", &PushManager::configURL)
        .field("serverURL", &PushManager::serverURL)
        .field("resourceURL", &PushManager::resourceURL)
        .field("eliminateSelf", &PushManager::eliminateSelf)
        .field("appPackageName", &PushManager::appPackageName)
        .field("ppcTemplate", &PushManager::ppcTemplate)
        .field("multiCanvas", &PushManager::multiCanvas)
        .field("canvasTag", &PushManager::canvasTag)
        .field("DesignCellSize", &PushManager::DesignCellSize)
        .field("SizeMode", &PushManager::SizeMode)
        .field("PanelSize", &PushManager::PanelSize)
        .field("CellSize", &PushManager::CellSize)
        .field("CellSpacing", &PushManager::CellSpacing)
        .field("PanelHeight", &PushManager::PanelHeight)
        .field("ShowMode", &PushManager::ShowMode)
        .field("Delay", &PushManager::Delay)
        .method("Push", &PushManager::Push)
        .method("Pull", &PushManager::Pull);
}

void PushManager::awake() { FirstCopy::keep(*this, state().instance); }

void PushManager::start() {
    // A copy that is not the registered manager must neither listen for scenes nor start a second
    // chain of loading passes.
    if (state().instance.get() != this) return;
    platform::SceneManager::sceneLoaded().add(this, [this](platform::Scene* scene) {
        if (scene) onSceneLoaded(*scene);
    });
    startRoutine(LoadConfig());
}

// The listener holds a bare pointer to this object, so it must go before the object does.
void PushManager::onDestroy() { platform::SceneManager::sceneLoaded().remove(this); }

platform::Canvas* PushManager::GetCanvas() const { return canvas.get(); }

void PushManager::SetPanelData() {
    PanelSettingData& data = GetPanelSettingData();
    data.DesignSize = DesignCellSize;
    data.SizeMode = SizeMode;
    switch (SizeMode) {
    case PushSizeMode::Auto: data.PanelHeight = PanelHeight; break;
    case PushSizeMode::Custom:
        data.PanelSize = PanelSize;
        data.CellSize = CellSize;
        data.CellSpacing = CellSpacing;
        break;
    case PushSizeMode::Server:
        if (!pushConfig) break;
        data.PanelSize = {pushConfig->PanelSetting.PanelWidth, pushConfig->PanelSetting.PanelHeight};
        data.CellSize = {pushConfig->PanelSetting.ItemWidth, pushConfig->PanelSetting.ItemHeight};
        data.CellSpacing = {pushConfig->PanelSetting.SpacingWidth, pushConfig->PanelSetting.SpaceHeight};
        break;
    }
}

// The icons went with the old scene; the new one gets its own hidden strip on top of its canvas.
void PushManager::onSceneLoaded(platform::Scene& scene) {
    showedDic.clear();
    // Cleared before the early returns below, so that in a scene without a canvas or template Push
    // sees no strip and leaves the banner alone.
    ppc = nullptr;
    canvas = findCanvas(scene);
    if (!canvas) return;
    if (!ppcTemplate) {
        Log::info("PushManager: no panel template; the cross-promotion strip is not shown");
        return;
    }
    platform::GameObject* panel = platform::instantiate(*ppcTemplate, &canvas->gameObject());
    panel->setAsLastSibling();
    panel->setActive(false);
    ppc = panel->getComponent<PushPanelCtrl>();
    if (!ppc) Log::error("PushManager: the panel template carries no PushPanelCtrl; the strip is not shown");
    if (ShowMode == PushShowMode::Auto) invoke("Push", Delay);
}

platform::Canvas* PushManager::findCanvas(platform::Scene& scene) const {
    if (multiCanvas) {
        platform::GameObject* tagged = scene.find(canvasTag);
        return tagged ? tagged->getComponent<platform::Canvas>() : nullptr;
    }
    for (int i = 0; i < scene.rootCount(); ++i)
        if (platform::Canvas* found = scene.root(i)->getComponentInChildren<platform::Canvas>()) return found;
    return nullptr;
}

void PushManager::Push() {
    // pushCount is the number of listed apps less those left out as installed: with 6 listed and 2
    // left out it is 4, so a minimum of 5 makes this return.
    if (!pushConfig || pushCount < pushConfig->minPushCount || !isLoadOver) return;
    // No canvas or no template in this scene: nothing to show, and the banner stays.
    if (!ppc) return;
    // The counts differ while some icon is still missing. A later Push then walks the whole list
    // again, and PushOne skips what is already shown, so only newly loaded icons are added.
    if (ShowedCount() != pushCount)
        for (const PushItem& item : pushConfig->PushList) PushOne(item.packageName);
    if (pushConfig->PushMode_random) shuffleShown();
    for (const auto& [name, icon] : showedDic) Report(kShown, name);
    // Panels raised since the scene loaded (the level-complete panel) would cover the strip.
    ppc->gameObject().setAsLastSibling();
    // Activation follows the filling because the panel's onEnable reads ShowedCount to pick its
    // layout; enabled first, it would lay out the old count.
    if (!ppc->gameObject().activeSelf()) ppc->gameObject().setActive(true);
    if (ShowedCount() > 0) {
        LogView::LogMsg("Set Banner false");
        setBanner(false);
    }
    LogView::LogMsg("showedDic_Count : " + std::to_string(ShowedCount()));
}

// Each icon in turn moves to a random place among the shown ones, on screen as in the list.
void PushManager::shuffleShown() {
    const int count = ShowedCount();
    for (int i = 0; i < count; ++i) {
        const int to = platform::Random::range(0, count);
        auto entry = showedDic[std::size_t(i)];
        // The erase leaves count - 1 entries, so the insert position may be count - 1 at most,
        // which is the end. With A, B, C, moving index 0 to 2 gives B, C, A.
        showedDic.erase(showedDic.begin() + i);
        showedDic.insert(showedDic.begin() + to, entry);
    }
    for (int i = 0; i < count; ++i)
        if (platform::GameObject* icon = showedDic[std::size_t(i)].second.get()) icon->setSiblingIndex(i);
}

bool PushManager::isShown(const std::string& name) const {
    return std::any_of(showedDic.begin(), showedDic.end(), [&name](const auto& entry) { return entry.first == name; });
}

void PushManager::PushOne(const std::string& name) {
    const auto icon = assetDic.find(name);
    if (icon == assetDic.end() || !icon->second || isShown(name) || !ppc) return;
    if (std::find(InstalledList.begin(), InstalledList.end(), name) != InstalledList.end()) return;
    // The package's template: its picture at the design size; the strip adds the button.
    platform::GameObject* object = platform::GameObject::create(name, ppc->contentGLG());
    object->transform().setSizeDelta(DesignCellSize);
    object->addComponent<platform::Image>()->setSprite(icon->second);
    // Depth stays 1: a flat 0 would leave no inverse for the taps' hit test.
    const Vec2 scale = GetPushCellScale();
    object->transform().setLocalScale({scale.x, scale.y, 1});
    platform::Button* button = object->getComponent<platform::Button>();
    if (!button) button = object->addComponent<platform::Button>();
    // The name is captured by value, since the listener outlives the reference passed in.
    button->onClick().addListener(this, [name] {
        AndroidUtil::JumpToGoolge(name);
        FlurryReport::PushStateReport(kClicked, name);
    });
    showedDic.emplace_back(name, object);
}

// Auto makes square cells of the panel height: with PanelHeight 150 and a design size of 200 by
// 100 the scale is 0.75 by 1.5. Server reads the shared block, so SetPanelData must have run
// first.
Vec2 PushManager::GetPushCellScale() const {
    Vec2 cell{DesignCellSize};
    switch (SizeMode) {
    case PushSizeMode::Auto: cell = {PanelHeight, PanelHeight}; break;
    case PushSizeMode::Custom: cell = CellSize; break;
    case PushSizeMode::Server: cell = GetPanelSettingData().CellSize; break;
    }
    // A design size of 0 would divide by zero: that axis keeps scale 1.
    return {DesignCellSize.x > 0 ? cell.x / DesignCellSize.x : 1, DesignCellSize.y > 0 ? cell.y / DesignCellSize.y : 1};
}

// The icons stay in showedDic, so the next Push in this scene can show them without building them
// again. The banner is requested even if the strip was not up.
void PushManager::Pull() {
    if (ppc && ppc->gameObject().activeSelf()) ppc->gameObject().setActive(false);
    setBanner(true);
}

void PushManager::setBanner(bool show) const {
    AdManager* facade = AdManager::instance();
    if (!facade) return;
    if (show) facade->RequestBanner();
    else if (facade->adm) facade->adm->SetBannerVisibility(false);
}

void PushManager::Report(int type, const std::string& name) {
    queue.emplace_back(name, type);
    if (queue.size() == 1) startRoutine(sendReports());
}

platform::Routine PushManager::sendReports() {
    while (!queue.empty()) {
        // The wait comes before each send, and the entry stays queued meanwhile so that Report
        // does not start a second routine. Three reports queued together leave after about 5, 10
        // and 15 seconds.
        co_await platform::waitSeconds(kReportGap);
        const auto [name, type] = queue.front();
        queue.pop_front();
        FlurryReport::PushStateReport(type, name);
    }
}

} // namespace services
