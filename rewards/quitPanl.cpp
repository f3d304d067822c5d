/*
 * Asks whether to leave the app and either quits or closes. onEnable() records the shown popup in
 * static state, open() uses that reference to finish a running tween, and NO() starts the close
 * that ends in callback().
 */
#include "rewards/quitPanl.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/tween/Tweens.hpp"
#include "rewards/Seams.hpp"

namespace rewards {
namespace {

struct QuitState {
    platform::Ref<platform::GameObject> tran;
};

} // namespace

platform::Ref<platform::GameObject>& quitPanl::tran() { return platform::staticState<QuitState>().tran; }

void quitPanl::bind(platform::TypeBuilder<quitPanl>& b) { b.method("Yes", &quitPanl::Yes).method("NO", &quitPanl::NO); }

void quitPanl::open() {
    // A quit popup still scaling in or out snaps to its end first, so two never overlap mid-tween.
    if (platform::GameObject* last = tran().get()) platform::Tweens::complete(last);
    CreatPopupForName(kTemplate, 0, true);
}

void quitPanl::onEnable() {
    nowPopup(this);
    tran() = platform::Ref<platform::GameObject>(&gameObject());
}

void quitPanl::Yes() {
    playsound(0);
    platform::Engine::quit();
}

void quitPanl::NO() {
    playsound(0);
    backAction(gameObject(), 0);
}

void quitPanl::callback() {
    // The popup is switched off rather than destroyed here, so tran() can still point to it at the
    // next open().
    gameObject().setActive(false);
    core::ShareClass::zhepanlset(false);
}

} // namespace rewards
