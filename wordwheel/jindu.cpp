/*
 * Copies the current stage's size and leaf count from suye's statics into yznum and ynum, then
 * draws them as a fill fraction and a label. A refresh replaces both numbers at once, while a
 * count-up steps them here and asks suye only for the size that follows. The tap and count-up
 * routines share the bar's visibility and alpha, and a tap also resets the countdown t that a
 * waiting routine reads.
 */
#include "wordwheel/jindu.hpp"

#include "core/LanguageService.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/suye.hpp"

namespace wordwheel {
namespace {

using platform::Tweens;

constexpr const char* kLastStageKey = "word tree";
constexpr const char* kNoBarText = "MAX";

std::string shown(int leaves, int size) { return std::to_string(leaves) + " / " + std::to_string(size); }

} // namespace

void jindu::bind(platform::TypeBuilder<jindu>& b) {
    b.field("su", &jindu::su)
        .field("sujdimg", &jindu::sujdimg)
        .field("sujdText", &jindu::sujdText)
        .field("grop", &jindu::grop)
        .field("maxcolor", &jindu::maxcolor)
        .field("normalc", &jindu::normalc)
        .method("jindubtn", &jindu::jindubtn)
        .method("added", &jindu::added);
}

void jindu::start() {
    single = this;
    shuax();
    showBar_(false);
}

void jindu::onEnable() { shuax(); }

void jindu::onDisable() { showBar_(false); }

void jindu::onDestroy() {
    // A bar that started later may already hold the slot, so only the current holder empties it.
    if (single.get() == this) single = nullptr;
}

bool jindu::barShown() const { return grop && grop->gameObject().activeSelf(); }

void jindu::showBar_(bool shown) {
    if (platform::CanvasGroup* group = grop.get()) group->gameObject().setActive(shown);
}

void jindu::showCount_() {
    // A size of 0 gives an empty bar instead of a division by zero; 3 leaves of 6 fill it to 0.5.
    if (platform::Image* bar = sujdimg.get()) bar->setFillAmount(yznum > 0 ? float(ynum) / float(yznum) : 0.0f);
    if (platform::Text* label = sujdText.get()) label->setText(shown(ynum, yznum));
}

void jindu::shuax() {
    yznum = suye::lznum();
    ynum = suye::lnum();
    // The count goes first, because suyeMax_ replaces its text at the last stage.
    showCount_();
    suyeMax_();
}

void jindu::added() { shuax(); }

void jindu::suyeMax_() {
    platform::Text* label = sujdText.get();
    platform::Image* bar = sujdimg.get();
    if (suye::GetGrownum() == suye::kStages) {
        // With no bar image the last stage reads "MAX" and the label keeps its colour.
        if (!bar) {
            if (label) label->setText(kNoBarText);
            return;
        }
        if (label) label->setText(core::LanguageService::Instance().GetStringByKey(kLastStageKey, "Word Tree"));
        if (label) label->setColor(maxcolor);
        bar->setColor(maxcolor);
        return;
    }
    if (!bar) return;
    if (label) label->setColor(normalc);
    bar->setColor(normalc);
}

void jindu::jindubtn() {
    if (platform::GameObject* tree = su.get()) {
        // Ends a squash still running, so that two never drive the scale together.
        Tweens::complete(tree);
        tree->transform().setLocalScale({1, 1, 1});
        platform::SequenceRef squash = Tweens::sequence();
        for (float y : {1.05f, 0.95f, 1.0f}) {
            platform::TweenRef step = Tweens::scaleY(*tree, y, kSquashStep);
            step->setEase(platform::Ease::Linear);
            squash->append(step);
        }
    }
    t = kTapSeconds;
    // A bar already up only has its countdown reset, which lengthens a wait in progress without a
    // second routine.
    if (barShown() || !grop) return;
    showBar_(true);
    grop->setAlpha(1);
    if (gameObject().activeInHierarchy()) startRoutine(stayUp_());
}

// Waits one second, then one more per unit of t, so a lone tap (t = 2) starts the fade after about
// 3 s.
platform::Routine jindu::stayUp_() {
    co_await platform::waitSeconds(1);
    while (t > 0) {
        co_await platform::waitSeconds(1);
        --t;
    }
    platform::CanvasGroup* group = grop.get();
    if (!group) co_return;
    // The component may be gone when the fade ends, so the callback tests this Ref before it
    // touches a member.
    const platform::Ref<jindu> self(this);
    Tweens::to<float>(group, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, 0.0f, kFadeSeconds)
        ->onComplete([self] {
            if (!self) return;
            self->showBar_(false);
            if (platform::CanvasGroup* faded = self->grop.get()) faded->setAlpha(1);
        });
}

void jindu::add(int n, float delay) {
    showBar_(true);
    if (platform::CanvasGroup* group = grop.get()) group->setAlpha(1);
    addnum = ynum + n;
    const int nextSize = yznum == ynum ? suye::lznum() : suye::nextlznum();
    if (gameObject().activeInHierarchy()) startRoutine(countUp_(n, nextSize, delay));
}

platform::Routine jindu::countUp_(int n, int nextSize, float delay) {
    co_await platform::waitSeconds(delay);
    while (n > 0) {
        ++ynum;
        --n;
        // A full stage rolls over to 1, not 0, since this leaf is the new stage's first: from 5 /
        // 6 with n = 3 and nextSize 10 the bar shows 6 / 6, 1 / 10, 2 / 10.
        if (ynum > yznum) {
            yznum = nextSize;
            ynum = 1;
        }
        showCount_();
        co_await platform::waitSeconds(kCountStep);
    }
}

} // namespace wordwheel
