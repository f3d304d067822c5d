/*
 * Saves the level clock to the preferences when the board is destroyed, and reports it if a log
 * hook is set.
 */
#include "wordwheel_front/CrossGame.hpp"

#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"

namespace wordwheel_front {

void CrossGame::onDestroy() {
    platform::Prefs::setInt(kSkipTimeKey, LevelTime);
    if (auto& testLog = core::ShareClass::hooks.testLog) testLog("this level continued:" + std::to_string(LevelTime));
}

} // namespace wordwheel_front
