#include "core/DotweenAction.hpp"

#include "platform/engine/Statics.hpp"
#include "platform/tween/Tweens.hpp"

#include <algorithm>

namespace core {

using platform::Tweens;

namespace {

std::vector<ShakeEntry>& shakes() { return platform::staticState<DotweenActionState>().shakes; }

/// Drops finished shakes; stops one of the target still running and hands back its rest position.
platform::Vec3 restOf(platform::GameObject& target) {
    platform::Vec3 rest = target.transform().localPosition();
    std::erase_if(shakes(), [&](const ShakeEntry& entry) {
        const bool running = entry.target && entry.sequence->isActive();
        if (running && entry.target == &target) {
            // A second swipe while the cells still shake: start from where they rest, not mid-swing.
            rest = entry.rest;
            entry.sequence->kill();
            return true;
        }
        return !running;
    });
    return rest;
}

} // namespace

void DotweenAction::shake(platform::GameObject* target) {
    if (!target) return;
    const platform::Vec3 p = restOf(*target);
    target->transform().setLocalPosition(p);
    platform::SequenceRef swing = Tweens::sequence();
    swing->append(Tweens::localMoveX(*target, p.x - kShakeDistance, kShakeStepSeconds));
    swing->append(Tweens::localMoveX(*target, p.x + kShakeDistance, kShakeStepSeconds));
    swing->setLoops(2, platform::LoopType::Yoyo);
    swing->onComplete([weak = platform::Ref<platform::GameObject>(target), p] {
        if (platform::GameObject* moved = weak.get()) moved->transform().setLocalPosition(p);
    });
    shakes().push_back({target, swing, p});
}

} // namespace core
