/*
 * Shows or hides the quest button and mirrors the quest store in it. The start step subscribes to
 * the store's two events: ReceiveEvent lights the glow, and RefreshEvent runs init, which brings
 * the store up to date and then works out the dot and the glow again. The store lives as long as
 * the process, so the handlers are removed when the button is destroyed.
 */
#include "rewards/taskbtnParent.hpp"

#include "core/ShareClass.hpp"
#include "rewards/Seams.hpp"
#include "rewards/Taskcontrol.hpp"
#include "rewards/taskInformation.hpp"

namespace rewards {
namespace {

using core::ShareClass;

void show(platform::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

bool questsOn() { return askSeam(seams().NewCelue_questActive, false); }

} // namespace

void taskbtnParent::bind(platform::TypeBuilder<taskbtnParent>& b) {
    b.field("ying", &taskbtnParent::ying)
        .field("dian", &taskbtnParent::dian)
        .field("TaskbtnParent", &taskbtnParent::TaskbtnParent)
        .method("button", &taskbtnParent::button)
        .method("init", &taskbtnParent::init);
}

// The button stays only when all three conditions hold; otherwise the outer object is hidden too,
// which onEnable does not do.
void taskbtnParent::awake() {
    if (ShareClass::languenow == 0 && !ShareClass::isDayGame && questsOn()) return;
    gameObject().setActive(false);
    show(TaskbtnParent.get(), false);
}

void taskbtnParent::onEnable() {
    if (questsOn()) init();
    else gameObject().setActive(false);
}

void taskbtnParent::start() {
    if (platform::GameObject* effect = gameObject().findChild("EffectObject")) {
        Effect = effect;
        lizi = effect->findChild("lizi");
        ShareClass::zhepanlEvent.add(this, [this](bool shown) { zheSet(shown); });
    }
    taskInformation& store = taskInformation::instance();
    store.ReceiveEvent.add(this, [this] { yingactive(); });
    store.RefreshEvent.add(this, [this] { init(); });
    // Asked after subscribing: a reward reported before the handler was added, as by an earlier
    // init, could not light the glow.
    store.InspectReceive();
    index = gameObject().siblingIndex();
    parent = gameObject().parent();
}

void taskbtnParent::onDestroy() {
    ShareClass::zhepanlEvent.remove(this);
    taskInformation& store = taskInformation::instance();
    store.ReceiveEvent.remove(this);
    store.RefreshEvent.remove(this);
}

void taskbtnParent::Active(bool on) {
    active_ = on;
    show(ying.get(), on);
    show(Effect.get(), on);
}

void taskbtnParent::init() {
    taskInformation& store = taskInformation::instance();
    store.init();
    store.initWeek();
    const int fresh = store.NewQuestflag();
    // The glow goes off first and InspectReceive lights it again through yingactive, so it stays
    // off once nothing is claimable.
    Active(false);
    store.InspectReceive();
    show(dian.get(), fresh == 1);
    if (!ShareClass::isQuest) gameObject().setActive(false);
}

void taskbtnParent::yingactive() {
    if (!active_) Active(true);
}

void taskbtnParent::zheSet(bool shown) { show(lizi.get(), !shown); }

void taskbtnParent::button() {
    playsound(0);
    // The button guide lifted the button above the dim panel: it goes back to its place first.
    if (ShareClass::zhepanlShown() && gameObject().parent() != parent.get()) {
        gameObject().setParent(parent.get(), true);
        // The index counts among the original parent's children, so it is set after the move back.
        gameObject().setSiblingIndex(index);
        ShareClass::zhepanlset(false);
    }
    Taskcontrol::Open();
}

} // namespace rewards
