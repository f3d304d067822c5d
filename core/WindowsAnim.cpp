/*
 * Builds one tween sequence per animated object when the window is enabled and keeps them in
 * running_. pop_ and wobble_ add to that list; onDisable finishes what is still playing and
 * empties it. Parts start one after another, while the notes share a single delay and swing
 * together.
 */
#include "core/WindowsAnim.hpp"

#include "platform/tween/Tweens.hpp"

namespace core {

using platform::Tweens;
using platform::Vec3;

void WindowsAnim::bind(platform::TypeBuilder<WindowsAnim>& t) {
    t.field("title", &WindowsAnim::title)
        .field("titleContent", &WindowsAnim::titleContent)
        .field("closeBtn", &WindowsAnim::closeBtn)
        .field("MusicObj", &WindowsAnim::MusicObj)
        .field("animObj", &WindowsAnim::animObj);
}

void WindowsAnim::onEnable() {
    running_.clear();
    for (std::size_t i = 0; i < animObj.size(); ++i) {
        platform::GameObject* part = animObj[i].get();
        // Inactive entries keep their slot in the stagger.
        if (part && part->activeSelf()) pop_(*part, kStagger * float(i));
    }
    for (const auto& entry : MusicObj) {
        if (platform::GameObject* note = entry.get()) wobble_(*note);
    }
}

void WindowsAnim::onDisable() {
    // A window closed mid-pop would otherwise reopen from a part-grown scale and keep it.
    for (const platform::SequenceRef& sequence : running_) {
        // Completing puts a part at its last step, the resting scale, because the next pop_ takes
        // whatever scale it finds as the one to return to.
        if (sequence->isActive()) sequence->complete();
    }
    running_.clear();
}

void WindowsAnim::pop_(platform::GameObject& part, float delay) {
    // The steps are relative to the part's own size: a scale of 2 goes to 2.1, then 1.95, then
    // back to 2, in half a second.
    const Vec3 s = part.transform().localScale();
    platform::SequenceRef pop = Tweens::sequence();
    pop->append(Tweens::scale(part, s * 1.05f, 0.15f));
    pop->append(Tweens::scale(part, s * 0.975f, 0.2f));
    pop->append(Tweens::scale(part, s, 0.15f));
    pop->setDelay(delay);
    running_.push_back(pop);
}

void WindowsAnim::wobble_(platform::GameObject& note) {
    platform::SequenceRef wobble = Tweens::sequence();
    wobble->append(Tweens::rotate(note, {0, 0, 10}, 0.15f));
    wobble->append(Tweens::rotate(note, {0, 0, -5}, 0.3f));
    wobble->append(Tweens::rotate(note, {0, 0, 0}, 0.15f));
    wobble->setDelay(kWobbleDelay);
    running_.push_back(wobble);
}

} // namespace core
