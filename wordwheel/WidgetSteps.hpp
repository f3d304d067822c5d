#pragma once
// Small steps on the widgets a screen holds by reference, each a no-op when the template lacks
// the widget: show or hide, set a label, take taps or not, and fade with a group fader.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace wordwheel {

/// Entry `index` of a list of widgets; null past either end and for an empty entry.
template <class T>
T* entryOf(const std::vector<platform::Ref<T>>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[std::size_t(index)].get() : nullptr;
}

/// Shows or hides an object.
void show(const platform::Ref<platform::GameObject>& object, bool on);

/// Sets a label's text.
void label(const platform::Ref<platform::Text>& text, const std::string& value);

/// Lets a button take taps, or not.
void taking(const platform::Ref<platform::Button>& button, bool on);

/// The object of a button; null for none.
platform::GameObject* objectOf(const platform::Ref<platform::Button>& button);

/// The group fader of an object, added when it has none; null for no object.
platform::CanvasGroup* groupOf(platform::GameObject* object);

/// Sets the alpha of an object's group fader.
void setGroupAlpha(platform::GameObject* object, float alpha);

/// Fades an object's group fader; a missing object gets a plain wait of the same length, so the
/// steps chained after it still come.
platform::TweenRef fadeGroup(platform::GameObject* object, float alpha, float seconds);

} // namespace wordwheel
