#include "core/CoreTypes.hpp"

#include "core/LanguageManager.hpp"
#include "core/Splash.hpp"
#include "core/multiLangHanderSprite.hpp"
#include "core/multiLangHandler.hpp"
#include "core/tuisong.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace core {

void registerCoreTypes() {
    platform::registerType<multiLangHandler>("multiLangHandler");
    platform::registerType<multiLangHanderSprite>("multiLangHanderSprite");
    platform::registerType<LanguageManager>("LanguageManager");
    platform::registerType<Splash>("Splash");
    platform::registerType<tuisong>("tuisong");
}

} // namespace core
