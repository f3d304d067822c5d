/*
 * Shows one quest's progress and runs its claim from tap to regrowth. init() finds the parts and
 * showValues() fills them from taskInformation; a reached target enables the row, and GetCoin()
 * then pays, asks the store for the next target and chains timed tweens through afterShrink() to
 * regrown(). Delayed steps hold a Ref to the row and stop if it is gone. Taskcontrol::getCoin() is
 * a shared count, raised for a claim and for a shown guide and lowered when either ends, so every
 * raise needs its matching decrement.
 */
#include "rewards/questitem.hpp"

#include "core/PreLoading.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Template.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "rewards/Taskcontrol.hpp"

namespace rewards {
namespace {

using platform::GameObject;
using platform::Prefs;
using platform::TextFormat;
using platform::Tweens;

/// The weekend row's "Rewards" label once its quest is complete.
constexpr platform::Color kWeekDoneColor{0.7019608f, 0.52444446f, 0.13725491f, 1};

/// A press of the mouse or a new touch in this frame.
bool pressedNow() {
    if (platform::Input::getMouseButtonDown(0)) return true;
    for (const platform::Touch& touch : platform::Input::touches())
        if (touch.phase == platform::TouchPhase::Began) return true;
    return false;
}

/// Runs `then` on the row after `delay` seconds, unless the row is gone by then.
void later(questitem& row, float delay, void (questitem::*then)()) {
    Tweens::delayedCall(delay, [ref = platform::Ref<questitem>(&row), then] {
        if (questitem* alive = ref.get()) (alive->*then)();
    });
}

} // namespace

void questitem::bind(platform::TypeBuilder<questitem>& b) {
    b.field("contentText", &questitem::contentText)
        .field("coinText", &questitem::coinText)
        .field("jindu", &questitem::jindu)
        .field("jinduText", &questitem::jinduText)
        .field("title", &questitem::title)
        .field("GridIm", &questitem::GridIm)
        .field("GridText", &questitem::GridText)
        .field("jinduspr", &questitem::jinduspr)
        .field("saoguang", &questitem::saoguang)
        .method("GetCoin", &questitem::GetCoin);
}

void questitem::init(Quest kind, platform::SpriteRef icon) {
    q = kind;
    button = getComponent<platform::Button>();
    btn = getComponent<core::questbutton>();
    jinbi = gameObject().findChild("jinbi");
    Grop = getComponent<platform::CanvasGroup>();
    GameObject* list = gameObject().parent();
    groud = list ? list->getComponent<platform::LayoutGroup>() : nullptr;
    // enable_ starts false and enable() ignores a call that changes nothing, so the button must be
    // switched off here; otherwise an unfinished row would keep whatever state its template gave
    // it.
    if (button) button->setInteractable(false);
    taskInformation& store = taskInformation::instance();
    const int k = int(kind);
    // A claimable row stands first, or just below the weekend row while that one shows.
    if (kind != Quest::Weeklevel && store.getTotal(k) >= store.GetTaskNum(k))
        gameObject().setSiblingIndex(store.weekflag() && Taskcontrol::shows(int(Quest::Weeklevel)) ? 1 : 0);
    if (kind != Quest::Weeklevel) {
        // titlearr has no weekend entry, so kind 1 reads index 0; questarr does have one and is
        // indexed by the kind itself.
        if (title) title->setText(titlearr[std::size_t(k - 1)]);
        if (GridIm && icon) GridIm->setSprite(icon);
    }
    showValues();
}

void questitem::showValues() {
    taskInformation& store = taskInformation::instance();
    const int k = int(q);
    const int target = store.GetTaskNum(k);
    const int total = store.getTotal(k);
    // Getcoin() also updates the store's grade for this kind, so it has to run before Gride() is
    // read below. GetCoin() later pays this stored amount.
    coin = store.Getcoin(k);
    const bool done = total >= target;
    enable(done);
    if (jinduText) jinduText->setText(TextFormat::format("{0} / {1}", done ? target : total, target));
    // A finished kind has target -1, so the test for 0 or less keeps it from the division; 30 of
    // 50 fills 0.6 of the bar.
    if (jindu) jindu->setFillAmount(done || target <= 0 ? 1.0f : float(total) / float(target));
    const std::size_t bar = done ? 1 : 0;
    if (jindu && q != Quest::Weeklevel && bar < jinduspr.size()) jindu->setSprite(jinduspr[bar]);
    if (done && q == Quest::Weeklevel)
        if (GameObject* label = gameObject().findChild("Rewards"))
            if (auto* text = label->getComponent<platform::Text>()) text->setColor(kWeekDoneColor);
    if (done) later(*this, kGuideDelay, &questitem::tryGuide);
    if (coinText) coinText->setText(std::to_string(coin));
    if (contentText) contentText->setText(TextFormat::format(questarr[std::size_t(k)], target));
    if (GridText) GridText->setText(TextFormat::format("LV.{0}", store.Gride(k)));
}

void questitem::enable(bool on) {
    if (on == enable_) return;
    enable_ = on;
    if (button) button->setInteractable(on);
    if (!on) {
        // Killing the row's tweens also fires the pulse's onKill, which puts the scale back to 1.
        Tweens::kill(&gameObject());
        return;
    }
    // During a claim btn is off, so a row whose next target is already reached gets enabled
    // without a pulse; regrown() starts it once the row is back at full size.
    if (btn && btn->isActiveAndEnabled()) pulse();
}

void questitem::pulse() {
    platform::RectTransform* rect = &transform();
    Tweens::scale(gameObject(), kPulseScale, kPulseSeconds)
        ->setLoops(-1, platform::LoopType::Yoyo)
        .onKill([rect] { rect->setLocalScale({1, 1, 1}); });
}

void questitem::GetCoin() {
    // Only an enabled claim pays: a second tap in the same frame or during the fade finds it off.
    if (!enable_) return;
    if (btn) btn->setEnabled(false);
    ++Taskcontrol::getCoin();
    endGuide();
    core::scjinbi* counter = core::scjinbi::single().get();
    if (counter) counter->AddFast();
    enable(false);
    // Coins and the next target are stored here, so leaving mid-flight neither loses nor repeats the claim.
    if (counter) counter->addcoin_2(coin, jinbi.get());
    else core::scjinbi::arcGain(coin, jinbi.get(), 0);
    // The store moves on now, but the row keeps the old numbers until afterShrink(); -1 means
    // there is no further target.
    const int next = taskInformation::instance().ReFresh(int(q));
    platform::CanvasGroup* group = Grop.get();
    Tweens::delayedCall(kFadeDelay, [ref = platform::Ref<questitem>(this), group, next] {
        questitem* row = ref.get();
        if (!row) return;
        if (group) Tweens::to<float>(group, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, 0.0f, kFadeSeconds);
        Tweens::scale(row->gameObject(), 0, kFadeSeconds)->onComplete([ref, next] {
            if (questitem* shrunk = ref.get()) shrunk->afterShrink(next);
        });
    });
}

void questitem::afterShrink(int next) {
    // The row is at scale 0 here, so a finished one just needs its height taken to 0 to close the
    // gap in the list, while another gets its new values unseen.
    if (next == -1) {
        platform::RectTransform* rect = &transform();
        const platform::Vec2 size = rect->sizeDelta();
        Tweens::to<float>(&gameObject(), [rect] { return rect->sizeDelta().y; },
                          [rect, size](float h) { rect->setSizeDelta({size.x, h}); }, 0.0f, kCollapseSeconds)
            ->setEase(platform::Ease::OutBack);
    } else {
        showValues();
        later(*this, kRegrowDelay, &questitem::regrown);
    }
    --Taskcontrol::getCoin();
}

void questitem::regrown() {
    transform().setLocalScale({kRegrowFrom, kRegrowFrom, 1});
    if (Grop) Grop->setAlpha(1);
    Tweens::scale(gameObject(), 1, kRegrowSeconds)->setEase(platform::Ease::OutBack).onComplete([ref = platform::Ref<questitem>(this)] {
        questitem* row = ref.get();
        if (!row) return;
        if (row->btn) row->btn->setEnabled(true);
        if (GameObject* shine = row->saoguang.get()) {
            shine->setActive(true);
            Tweens::delayedCall(kShineSeconds, [shine = row->saoguang] {
                if (shine) shine->setActive(false);
            });
        }
        // showValues() has already set enable_, so enable(true) would return early; the pulse has
        // to be started directly.
        if (row->enable_) row->pulse();
    });
}

void questitem::update() {
    // A press anywhere, not just on this row, uses up the guide for good.
    if (!Prefs::hasKey(kGuideKey) && pressedNow()) Prefs::setInt(kGuideKey, 1);
}

void questitem::tryGuide() {
    if (Prefs::hasKey(kGuideKey) || !enable_) return;
    // Stored before the guide is built, so a missing template or canvas is not tried again.
    Prefs::setInt(kGuideKey, 1);
    // The place and the layout are held while the guide is up: the two failure paths switch the
    // layout back on, and endGuide() restores both.
    index = gameObject().siblingIndex();
    setLayout(false);
    core::PreLoading* loader = core::PreLoading::instance();
    const platform::TemplateRef source = loader->gettranForname(RewardYd::kTemplate);
    GameObject* canvas = GameObject::find("Canvas");
    if (!source || !canvas) {
        platform::Log::warning("questitem: no reward guide template or no \"Canvas\"; the guide is not shown");
        setLayout(true);
        return;
    }
    GameObject* guide = platform::instantiate(*source, canvas);
    guide->transform().setLocalScale({1, 1, 1});
    guide->transform().setLocalPosition({0, 0, 0});
    ryd = guide->getComponent<RewardYd>();
    if (!ryd) {
        platform::Log::warning("questitem: the reward guide template has no RewardYd; it is removed");
        platform::destroy(guide);
        setLayout(true);
        return;
    }
    ryd->init(gameObject(), gameObject(), false);
    ++Taskcontrol::getCoin();
}

void questitem::endGuide() {
    Prefs::setInt(kGuideKey, 1);
    RewardYd* guide = ryd.get();
    if (!guide) return;
    // Emptied before button() runs, so a nested endGuide() would find no guide and could not lower
    // the count twice.
    ryd = nullptr;
    guide->button();
    setLayout(true);
    gameObject().setSiblingIndex(index);
    --Taskcontrol::getCoin();
}

void questitem::setLayout(bool on) {
    if (groud) groud->setEnabled(on);
}

} // namespace rewards
