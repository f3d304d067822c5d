#include "rewards/jilitishi.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Statics.hpp"
#include "rewards/Seams.hpp"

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
