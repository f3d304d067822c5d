/*
 * Places the tutorial's bubble and animates its coming and going. The colour and positions
 * recorded in awake are what Show puts back before each slide, because Hide leaves the parts faded
 * out. Show activates nothing, so the caller switches the bubble and mask on; Hide switches both
 * off once its move ends.
 */
#include "picturegame/Tips.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Screen.hpp"

namespace picturegame {
namespace {

using platform::Color;
using platform::Ref;

constexpr Color kWhite{1, 1, 1, 1};
constexpr float kNear = 0.01f;
constexpr float kTallRatio = 2.0f;
constexpr float kWideRatio = 1.5f;

platform::Image* maskImage(platform::GameObject& mask) { return mask.getComponent<platform::Image>(); }

} // namespace

void Tips::bind(platform::TypeBuilder<Tips>& t) {
    t.field("tipsText", &Tips::tipsText).field("head", &Tips::head).field("frame", &Tips::frame);
}

void Tips::awake() {
    if (tipsText) txtcolor = tipsText->color();
    if (head) headpos = head->transform().localPosition();
    if (frame) framepos = frame->transform().localPosition();
    y = transform().localPosition().y;
}

const std::array<float, Tips::kSlots>& Tips::heightsFor(float ratio) {
    // The tolerance lets a ratio just under 2 count as tall. A height of 2340 over a width of 1080
    // gives 2.17 and pos1, 1920 over 1080 gives 1.78 and pos2, 1024 over 768 gives 1.33 and pos3.
    if (kTallRatio - ratio < kNear) return pos1;
    if (ratio - kWideRatio < kNear) return pos3;
    return pos2;
}

void Tips::SetPosition(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    const float ratio = float(platform::Screen::height()) / float(platform::Screen::width());
    // This must stay a reference: the scale test below compares addresses, as pos2 and pos3 hold
    // equal numbers.
    const std::array<float, kSlots>& heights = heightsFor(ratio);
    transform().setLocalPosition({0, heights[std::size_t(slot)], 0});
    // Only a wide screen keeps the bubble's own scale.
    if (&heights != &pos3) transform().setLocalScale({1, 1, 1});
}

void Tips::Show(platform::GameObject& mask) {
    for (platform::Image* part : {head.get(), frame.get()})
        if (part) part->setColor(kWhite);
    if (tipsText) tipsText->setColor(txtcolor);
    platform::Image* dim = maskImage(mask);
    if (dim) dim->setColor({1, 1, 1, 0});
    if (head) head->transform().setLocalPosition(headpos);
    if (frame) frame->transform().setLocalPosition(framepos);
    for (platform::Image* part : {head.get(), frame.get()})
        if (part) platform::Tweens::localMoveX(part->gameObject(), 0, kFadeSeconds);
    if (dim) platform::Tweens::fade(*dim, 1.0f, kFadeSeconds);
}

void Tips::Hide(platform::GameObject& mask) {
    platform::Image* dim = maskImage(mask);
    if (dim) platform::Tweens::fade(*dim, 0.0f, kFadeSeconds);
    for (platform::Image* part : {head.get(), frame.get()})
        if (part) platform::Tweens::fade(*part, 0.0f, kFadeSeconds);
    if (tipsText) platform::Tweens::fade(*tipsText, 0.0f, kFadeSeconds);
    // The callback runs 0.2 seconds later, so it holds Refs and tests each one in case its object
    // has gone.
    const Ref<platform::GameObject> self(&gameObject());
    const Ref<platform::GameObject> cover(&mask);
    const Ref<platform::Image> image(dim);
    platform::Tweens::localMoveY(gameObject(), transform().localPosition().y + kFloatUp, kFadeSeconds)->onComplete([self, cover, image] {
        if (self) self->setActive(false);
        if (cover) cover->setActive(false);
        // The mask is already off here, so its image turns opaque unseen, ready for its next use.
        if (image) platform::Tweens::fade(*image, 1.0f, kFadeSeconds);
    });
}

} // namespace picturegame
