/*
 * Makes component types known by name and installs the modules' hooks, each module's types before
 * its own hooks. main() calls it after the runtime has started and before the first scene loads,
 * because scene files find their components by these names.
 */
#include "app/GameTypes.hpp"

#include "app/Gallery.hpp"
#include "app/UiKit.hpp"

#include "core/CoreTypes.hpp"
#include "minigames/MiniGameTypes.hpp"
#include "picturegame/PictureTypes.hpp"
#include "rewards/RewardsModule.hpp"
#include "services/ServicesModule.hpp"
#include "wordwheel/WordWheelModule.hpp"
#include "wordwheel_front/FrontTypes.hpp"

#include "platform/engine/TypeRegistry.hpp"

namespace app {

void registerGameTypes() {
    // The string is the name a scene file uses, so renaming it here means changing the scenes that
    // name it.
    platform::registerType<Gallery>("Gallery");
    platform::registerType<UiKit>("UiKit");
    core::registerCoreTypes();
    core::installCoreHooks();
    services::registerServiceTypes();
    services::installServiceHooks();
    rewards::registerRewardTypes();
    rewards::installRewardHooks();
    wordwheel::registerWordWheelTypes();
    wordwheel::installWordWheelHooks();
    wordwheel_front::registerFrontTypes();
    wordwheel_front::installFrontHooks();
    minigames::registerMiniGameTypes();
    minigames::installMiniGameHooks();
    picturegame::registerPictureTypes();
    picturegame::installPictureHooks();
}

} // namespace app
