/*
 * Fills the quest popup and animates it in. start moves the dim panel to the end of its siblings,
 * then buildRows asks shows which kinds get a row, placeRows sets the rows out in child order and
 * slideIn moves them in from the left. The grid's layout group is off from before the first row
 * until the last slide ends, so that it does not place the rows meanwhile. Index carries the dim
 * panel's old place from start to back.
 */
#include "rewards/Taskcontrol.hpp"

#include "core/PreLoading.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Template.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "rewards/Seams.hpp"
#include "rewards/questitem.hpp"
#include "rewards/taskInformation.hpp"

namespace rewards {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;

/// The top margin above the first row.
constexpr float kTopMargin = 20;

void layoutOn(GameObject* grid, bool on) {
    if (platform::LayoutGroup* layout = grid ? grid->getComponent<platform::LayoutGroup>() : nullptr) layout->setEnabled(on);
}

float canvasWidth() {
    const GameObject* canvas = GameObject::find("Canvas");
    return canvas ? canvas->transform().size().x : Taskcontrol::kFallbackCanvasWidth;
}

} // namespace

void Taskcontrol::bind(platform::TypeBuilder<Taskcontrol>& b) {
    b.field("Grid", &Taskcontrol::Grid)
        .field("ynormal", &Taskcontrol::ynormal)
        .field("questarr", &Taskcontrol::questarr)
        .method("back", &Taskcontrol::back);
}

bool Taskcontrol::letterAppear() { return Prefs::getInt("buykeyyd4_6") == -1; }

bool Taskcontrol::shows(int q) {
    if (q == int(Quest::Frog) && !askSeam(seams().NewCelue_frogQuest, false)) return false;
    if (q == int(Quest::Daily_Challenge) && !ShareClass::DailyGame()) return false;
    if (q == int(Quest::Letter_Frequency) && !letterAppear()) return false;
    return taskInformation::instance().GetTaskNum(q) != -1;
}

void Taskcontrol::Open() { CreatPopupForName(kTemplate, 0, false); }

void Taskcontrol::onEnable() { nowPopup(this); }

void Taskcontrol::start() {
    // A panel destroyed mid-claim never counted its claim down: a new panel starts with none.
    getCoin() = 0;
    if (GameObject* panel = ShareClass::zhepanl()) {
        // Read before the move to the end, or back would have no old place to restore.
        Index = panel->siblingIndex();
        panel->setAsLastSibling();
    }
    taskInformation& store = taskInformation::instance();
    store.NewQuestflag(0);
    buildRows();
    Prefs::setInt(kShownKey, 1);
    if (store.weekflag()) Prefs::setInt(kWeekShownKey, 1);
}

void Taskcontrol::buildRows() {
    core::PreLoading* loader = core::PreLoading::instance();
    GameObject* grid = Grid.get();
    if (!grid) {
        platform::Log::warning("Taskcontrol: the panel has no row container; no quest is shown");
        return;
    }
    layoutOn(grid, false);
    for (int q = 0; q <= int(Quest::Daily_Challenge); ++q) {
        if (!shows(q)) continue;
        const std::string& name = q == int(Quest::Weeklevel) ? kWeekRowTemplate : kRowTemplate;
        const platform::TemplateRef source = loader->gettranForname(name);
        if (!source) {
            platform::Log::warning("Taskcontrol: no row template \"" + name + "\"; quest kind " + std::to_string(q) + " is not shown");
            continue;
        }
        GameObject* row = platform::instantiate(*source, grid);
        // Named by kind, so that each row has a path of its own.
        row->setName(name + std::to_string(q));
        row->transform().setLocalScale({1, 1, 1});
        questitem* item = row->getComponent<questitem>();
        if (!item) {
            platform::Log::warning("Taskcontrol: row template \"" + name + "\" has no questitem; it is removed");
            platform::destroy(row);
            continue;
        }
        const std::size_t icon = std::size_t(q - 1);
        // Kind 1 takes questarr[0]. Kind 0 would wrap q - 1 to a huge index, so q > 0 is tested as
        // well; a kind beyond the list gets no icon.
        item->init(Quest(q), q > 0 && icon < questarr.size() ? questarr[icon] : nullptr);
    }
    placeRows();
    slideIn();
}

// Half a pitch puts y in the middle of the row's slot: at a pitch of 280, row 0 lies at -20 - 140
// = -160 and row 1 at -440.
float Taskcontrol::ComuteY(int i) const { return -kTopMargin - (float(i) + 0.5f) * float(ynormal); }

void Taskcontrol::placeRows() {
    tranl.clear();
    GameObject* grid = Grid.get();
    // Uses the child order as it stands after the rows' init calls, not the order of the kinds.
    for (int p = 0; p < grid->childCount(); ++p) {
        GameObject* row = grid->child(p);
        row->transform().setAnchoredPosition({0, ComuteY(p)});
        tranl.emplace_back(row);
    }
}

void Taskcontrol::slideIn() {
    if (tranl.empty()) {
        // With no slide to finish, the layout group has to come back on here.
        layoutOn(Grid.get(), true);
        return;
    }
    const float x0 = tranl.front()->transform().localPosition().x;
    // The rows share x0, since placeRows gave each the same anchored x. An x0 of 0 and a canvas
    // 1080 wide start them at -1080.
    const float from = x0 - canvasWidth();
    for (std::size_t i = 0; i < tranl.size(); ++i) {
        GameObject& row = *tranl[i];
        platform::Vec3 at = row.transform().localPosition();
        at.x = from;
        row.transform().setLocalPosition(at);
        platform::TweenRef slide = platform::Tweens::localMoveX(row, x0, kSlideSeconds);
        slide->setEase(platform::Ease::OutBack).setDelay(kSlideStagger * float(i));
        // The last row starts latest and so ends last: of five rows it starts after 0.2 seconds
        // and lands at 0.8. The callback keeps its own Ref to the grid, so it does not need this.
        if (i + 1 == tranl.size()) slide->onComplete([grid = Grid] { layoutOn(grid.get(), true); });
    }
}

void Taskcontrol::back() {
    // The sound plays even when the close is refused below.
    playsound(0);
    if (getCoin() != 0) return;
    // Hiding the dim panel removes this panel with it: nothing of it is read after.
    const int place = Index;
    GameObject* panel = ShareClass::zhepanl();
    ShareClass::zhepanlset(false);
    if (panel) panel->setSiblingIndex(place);
    taskInformation::instance().btnRefresh();
}

} // namespace rewards
