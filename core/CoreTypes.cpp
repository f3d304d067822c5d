#include "core/CoreTypes.hpp"

#include "core/AudioManager.hpp"
#include "core/BgmController.hpp"
#include "core/CutAnim.hpp"
#include "core/LanguageManager.hpp"
#include "core/LanguageService.hpp"
#include "core/LanguageText.hpp"
#include "core/PlaySound.hpp"
#include "core/PreLoading.hpp"
#include "core/Splash.hpp"
#include "core/TransitionCtrl.hpp"
#include "core/multiLangHanderSprite.hpp"
#include "core/multiLangHandler.hpp"
#include "core/tanchuang.hpp"
#include "core/tuisong.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

void registerCoreTypes() {
    platform::registerType<multiLangHandler>("multiLangHandler");
    platform::registerType<multiLangHanderSprite>("multiLangHanderSprite");
    platform::registerType<LanguageManager>("LanguageManager");
    platform::registerType<Splash>("Splash");
    platform::registerType<tuisong>("tuisong");
    platform::registerType<TransitionCtrl>("TransitionCtrl");
    platform::registerType<CutAnim>("CutAnim");
    platform::registerType<PlaySound>("PlaySound");
    platform::registerType<BgmController>("BgmController");
    platform::registerType<AudioManager>("AudioManager");
    platform::registerType<PreLoading>("PreLoading");
    platform::registerType<tanchuang>("tanchuang");
    platform::registerType<LanguageText>("LanguageText");
}

void installCoreHooks() { LanguageService::installHooks(); }

} // namespace core
