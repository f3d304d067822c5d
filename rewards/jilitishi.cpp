/*
 * Runs a once-a-second countdown in a popup and opens its watch button when it ends. start()
 * launches the countdown() routine, which reads and lowers the static time(), rewrites both texts
 * and uses watchable() to lock and unlock the button. OKbtn() tests the same counter, so a
 * negative value is the shared sign that the wait is over. Both ways of closing end in
 * hideDimPanel().
 */
#include "rewards/jilitishi.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/ui/Button.hpp"
#include "rewards/Adbtn.hpp"
#include "rewards/Seams.hpp"
#include "rewards/VideoPopup.hpp"

namespace rewards {
namespace {

struct CooldownState {
    int time = 0;
};

void hideDimPanel() { core::ShareClass::zhepanlset(false); }

} // namespace

int& jilitishi::time() { return platform::staticState<CooldownState>().time; }

void jilitishi::bind(platform::TypeBuilder<jilitishi>& b) {
    b.field("content", &jilitishi::content)
        .field("btntext", &jilitishi::btntext)
        .method("OKbtn", &jilitishi::OKbtn)
        .method("backbtn", &jilitishi::backbtn);
}

void jilitishi::start() { startRoutine(countdown()); }

void jilitishi::watchable(bool on) {
    // The button has no field of its own: it is found as the parent of the label's object. A
    // missing label, parent or Button makes the call do nothing.
    platform::GameObject* label = btntext ? &btntext->gameObject() : nullptr;
    platform::GameObject* button = label ? label->parent() : nullptr;
    if (platform::Button* watch = button ? button->getComponent<platform::Button>() : nullptr) watch->setInteractable(on);
}

platform::Routine jilitishi::countdown() {
    watchable(false);
    const std::string offer = VideoPopup::freeCoinsOffer();
    const std::string running = offer + " " + VideoPopup::localised("jilitishi");
    // The count goes one step past 0, so the watch button comes on a second after "00:00".
    while (time() >= 0) {
        const std::string left = Adbtn::countdownText(time());
        if (content) content->setText(platform::TextFormat::format(running, left));
        if (btntext) btntext->setText(left);
        co_await platform::waitRealtime(1);
        // The counter is static, so a value of 2 shows 2, 1 and 0 for a second each and leaves -1
        // behind, which OKbtn() reads as finished.
        --time();
    }
    watchable(true);
    if (content) content->setText(offer);
    if (btntext) btntext->setText(VideoPopup::localised("Get It"));
}

void jilitishi::OKbtn() {
    if (time() >= 0) {
        backbtn();
        return;
    }
    RewardsSeams& s = seams();
    playsound(0);
    hideDimPanel();
    core::ShareClass::videoposion = 2;
    callQuietly(s.StasticsReporter_reportVideo, 0);
    callSeam(s.AD_jili, "AD_jili", "the free-coins video does not start");
}

void jilitishi::backbtn() {
    playsound(0);
    // Without the popup framework the popup closes at once: hiding the dim panel removes it.
    if (!seams().tanchuang_backAction) {
        hideDimPanel();
        return;
    }
    seams().tanchuang_backAction(gameObject(), 0.0f, &hideDimPanel);
}

} // namespace rewards
