/*
 * Lends objects to a guide popup by recording each one's parent and sibling index before
 * reparenting it, then replays those records to put them back.
 */
#include "wordwheel/GuideLift.hpp"

#include "platform/tween/Tweens.hpp"

namespace wordwheel {
namespace {

constexpr float kPulseHigh = 1.05f, kPulseLow = 0.95f, kPulseSeconds = 0.5f;

} // namespace

void GuideLift::lift(platform::GameObject* object, platform::GameObject& guide, bool first) {
    if (!object || !object->parent()) return;
    lifted_.push_back({platform::Ref<platform::GameObject>(object), platform::Ref<platform::GameObject>(object->parent()),
                       object->siblingIndex()});
    object->setParent(&guide, true);
    if (first) object->setAsFirstSibling();
    else object->setAsLastSibling();
}

void GuideLift::restore() {
    // Each index was taken after the earlier lifts had left their parent, so undoing runs
    // backwards. Lifting siblings A (0) then B (1) records 0 and 0; B returns to 0, then A to 0,
    // which pushes B to 1.
    for (auto entry = lifted_.rbegin(); entry != lifted_.rend(); ++entry) {
        platform::GameObject* object = entry->object.get();
        platform::GameObject* parent = entry->parent.get();
        if (!object || !parent) continue;
        object->setParent(parent, true);
        object->setSiblingIndex(entry->index);
    }
    lifted_.clear();
}

platform::SequenceRef GuideLift::pointAt(platform::GameObject& hand, const platform::GameObject& object) {
    hand.setAsLastSibling();
    hand.transform().setPosition(object.transform().position());
    // Starting at the high scale lets each loop join the next without a jump.
    hand.transform().setLocalScale({kPulseHigh, kPulseHigh, 1});
    platform::SequenceRef pulse = platform::Tweens::sequence();
    pulse->append(platform::Tweens::scale(hand, kPulseLow, kPulseSeconds)).append(platform::Tweens::scale(hand, kPulseHigh, kPulseSeconds));
    pulse->setLoops(-1);
    return pulse;
}

} // namespace wordwheel
