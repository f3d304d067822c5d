#include "minigames/MiniGameTypes.hpp"

#include "minigames/EmojigameCtrl.hpp"
#include "minigames/MiniContinue.hpp"
#include "minigames/MiniFinish.hpp"
#include "minigames/MiniGameCtrl.hpp"
#include "minigames/MiniGameEnter.hpp"
#include "minigames/MiniGameSelectItem.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace minigames {

void registerMiniGameTypes() {
    platform::registerType<MiniGameCtrl>("MiniGameCtrl");
    platform::registerType<MiniGameSelectItem>("MiniGameSelectItem");
    platform::registerType<MiniGameEnter>("MiniGameEnter");
    platform::registerType<MiniContinue>("MiniContinue");
    platform::registerType<MiniFinish>("MiniFinish");
    platform::registerType<EmojigameCtrl>("EmojigameCtrl");
}

} // namespace minigames
