/*
 * Runs two endless tweens and keeps a tap count and a toggle state in the preference store. The
 * label has no counter of its own: showCount() reads the stored number, both at start and after a
 * tap.
 */
#include "app/Gallery.hpp"

#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace app {

using namespace platform;

void Gallery::bind(TypeBuilder<Gallery>& t) {
    t.field("bar", &Gallery::bar)
        .field("counter", &Gallery::counter)
        .field("emblem", &Gallery::emblem)
        .method("onTap", &Gallery::onTap)
        .method("onToggle", &Gallery::onToggle);
}

void Gallery::start() {
    // Yoyo plays every second loop backwards: the bar fills in 1.5 s and returns to its starting
    // amount in the next 1.5 s.
    if (bar) Tweens::fillAmount(*bar, 1.0f, 1.5f)->setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);
    if (emblem) Tweens::rotate(*emblem, {0, 0, -360}, 4.0f, RotateMode::FastBeyond360)->setEase(Ease::Linear).setLoops(-1);
    showCount();
}

void Gallery::onTap() {
    const int taps = Prefs::getInt("gallery.taps") + 1;
    // Stored before showCount() runs, which would otherwise read the old count back.
    Prefs::setInt("gallery.taps", taps);
    Log::info("gallery: tap " + std::to_string(taps));
    if (counter) Tweens::punchScale(counter->gameObject(), {0.15f, 0.15f, 0}, 0.3f);
    showCount();
}

void Gallery::onToggle(bool on) {
    Prefs::setInt("gallery.toggle", on ? 1 : 0);
    Log::info(std::string("gallery: toggle ") + (on ? "on" : "off"));
}

void Gallery::showCount() {
    if (counter) counter->setText("Taps: " + std::to_string(Prefs::getInt("gallery.taps")));
}

} // namespace app
