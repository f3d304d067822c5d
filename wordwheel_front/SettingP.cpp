#include "wordwheel_front/SettingP.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel_front/Seams.hpp"

#include <utility>

namespace wordwheel_front {
namespace {

constexpr int kClickSound = 0;
constexpr int kSignInView = 0;

} // namespace

void SettingP::bind(platform::TypeBuilder<SettingP>& t) {
    t.field("Contryspr", &SettingP::Contryspr)
        .method("guan", &SettingP::guan)
        .method("Help", &SettingP::Help)
        .method("FBbtn", &SettingP::FBbtn)
        .method("Themebtn", &SettingP::Themebtn)
        .method("languebtn", &SettingP::languebtn)
        .method("rate", &SettingP::rate)
        .method("Policy", &SettingP::Policy)
        .method("Connect", &SettingP::Connect);
}

void SettingP::Opentn(const std::string& name) {
    if (platform::Input::touchCount() > 1) return;
    if (platform::GameObject* previous = tran.get()) platform::Tweens::complete(previous);
    seam::PlaySound_playsound(kClickSound);
    seam::tanchuang_CreatPopupForName(name, 0, true);
}

void SettingP::onEnable() {
    nowPopup(this);
    resetClose();
    tran = &gameObject();
    init();
}

void SettingP::closeFor(int reason) {
    if (!beginClose()) return;
    seam::PlaySound_playsound(kClickSound);
    backtype = reason;
    backAction(gameObject(), 0);
}

void SettingP::guan() { closeFor(kPlain); }
void SettingP::Help() { closeFor(kHelp); }
void SettingP::FBbtn() { closeFor(kCloudSave); }
void SettingP::Themebtn() { closeFor(kTheme); }
void SettingP::languebtn() { closeFor(kLanguage); }

void SettingP::rate() {
    seam::PlaySound_playsound(kClickSound);
    core::ShareClass::rate();
}

void SettingP::Policy() {
    seam::PlaySound_playsound(kClickSound);
    core::ShareClass::Policy();
}

void SettingP::Connect() {
    if (!beginClose()) return;
    seam::PlaySound_playsound(kClickSound);
    // The popup goes with its component; hiding the dim panel takes its object too.
    platform::destroy(this);
    core::ShareClass::zhepanlset(false);
    core::ShareClass::Email();
}

void SettingP::callback() {
    const int reason = backtype;
    // The popup goes before the dim panel hides: shown again for the next popup, the panel must
    // not wake this one, whose end would then take the next one's name off the stack.
    gameObject().setActive(false);
    core::ShareClass::zhepanlset(false);
    switch (reason) {
    case kHelp: seam::tanchuang_CreatPopupForName(kHelpTemplate, 0, true); break;
    case kLanguage: seam::tanchuang_CreatPopupForName(kLanguageTemplate, 0, true); break;
    case kCloudSave: seam::FbSavepanl_open(kSignInView); break;
    default: break;
    }
}

} // namespace wordwheel_front
