/*
 * Wraps common widget changes in null checks, so callers can pass references that may be empty.
 * The three fading helpers share groupOf, which finds or creates the CanvasGroup they work on.
 */
#include "wordwheel/WidgetSteps.hpp"

#include "platform/tween/Tweens.hpp"

namespace wordwheel {

void show(const platform::Ref<platform::GameObject>& object, bool on) {
    if (platform::GameObject* o = object.get()) o->setActive(on);
}

void label(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* t = text.get()) t->setText(value);
}

void taking(const platform::Ref<platform::Button>& button, bool on) {
    if (platform::Button* b = button.get()) b->setInteractable(on);
}

platform::GameObject* objectOf(const platform::Ref<platform::Button>& button) { return button ? &button->gameObject() : nullptr; }

platform::CanvasGroup* groupOf(platform::GameObject* object) {
    if (!object) return nullptr;
    platform::CanvasGroup* group = object->getComponent<platform::CanvasGroup>();
    // A group added here stays on the object, so the next call finds and reuses it.
    return group ? group : object->addComponent<platform::CanvasGroup>();
}

void setGroupAlpha(platform::GameObject* object, float alpha) {
    if (platform::CanvasGroup* group = groupOf(object)) group->setAlpha(alpha);
}

platform::TweenRef fadeGroup(platform::GameObject* object, float alpha, float seconds) {
    platform::CanvasGroup* group = groupOf(object);
    if (!group) return platform::Tweens::delayedCall(seconds, [] {});
    // The group is captured as a raw pointer and is also the tween's target, so the fade can be
    // killed through the group, not through its object.
    return platform::Tweens::to<float>(group, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); },
                                       alpha, seconds);
}

} // namespace wordwheel
