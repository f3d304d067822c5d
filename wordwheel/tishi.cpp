/*
 * Shows one toast at a time and hides it when its fade ends. setText replaces a running fade with
 * a new one whose completion calls hide_; oncomplete cuts a showing toast short by completing that
 * fade, or hides it directly when no fade is running.
 */
#include "wordwheel/tishi.hpp"

#include "core/LanguageService.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"

namespace wordwheel {

void tishi::bind(platform::TypeBuilder<tishi>& t) {
    t.field("str", &tishi::str)
        .field("tex", &tishi::tex)
        .field("Cangroup", &tishi::Cangroup)
        .method("setText", &tishi::setText)
        .method("oncomplete", &tishi::oncomplete);
}

void tishi::awake() {
    single = this;
    if (!tex)
        if (platform::GameObject* label = gameObject().findChild("Text")) tex = label->getComponent<platform::Text>();
    if (!Cangroup) Cangroup = getComponent<platform::CanvasGroup>();
    // Comes last: the toast stays inactive, but reachable through single, until setText activates
    // it.
    gameObject().setActive(false);
}

void tishi::onDestroy() {
    // Clears the shared reference only if a later toast has not taken it over.
    if (single.get() == this) single.reset();
}

void tishi::setText(int type) {
    if (type < 0 || std::size_t(type) >= str.size()) {
        platform::Log::warning("tishi: no toast of type " + std::to_string(type) + "; nothing shown");
        return;
    }
    platform::CanvasGroup* fader = Cangroup.get();
    // A toast still fading makes way for the new one.
    if (fader) platform::Tweens::kill(fader);
    gameObject().setActive(true);
    if (platform::Text* label = tex.get()) label->setText(core::LanguageService::Instance().GetStringByKey(str[std::size_t(type)], ""));
    if (!fader) {
        platform::Log::warning("tishi on " + gameObject().name() + ": no fader; the toast stays until the next swipe");
        return;
    }
    // A killed fade leaves the alpha partway, perhaps at 0.4, so the new toast starts from full.
    fader->setAlpha(1);
    platform::Tweens::to<float>(fader, [fader] { return fader->alpha(); }, [fader](float a) { fader->setAlpha(a); }, 0.0f, kFadeSeconds)
        ->setDelay(kHoldSeconds)
        .onComplete([self = platform::Ref<tishi>(this)] {
            if (self) self->hide_();
        });
}

void tishi::oncomplete() {
    if (!gameObject().activeSelf()) return;
    // Only the toast's own fade ends; the board's other animations (a word landing, coins in
    // flight) must run on.
    if (platform::CanvasGroup* fader = Cangroup.get(); fader && platform::Tweens::complete(fader) > 0) return;
    hide_();
}

void tishi::hide_() {
    gameObject().setActive(false);
    if (platform::CanvasGroup* fader = Cangroup.get()) fader->setAlpha(1);
}

} // namespace wordwheel
