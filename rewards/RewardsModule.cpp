#include "rewards/RewardsModule.hpp"

#include "core/CelueSeams.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "rewards/Daily.hpp"
#include "rewards/Seams.hpp"
#include "rewards/Theme_CoinAnim.hpp"
#include "rewards/WeekendQuest.hpp"
#include "rewards/box7day.hpp"
#include "rewards/brimletIcon.hpp"
#include "rewards/jilitishi.hpp"
#include "rewards/shangcParent.hpp"
#include "rewards/taskInformation.hpp"

namespace rewards {

void registerRewardTypes() {
    platform::registerType<WeekendQuest>("WeekendQuest");
    platform::registerType<jilitishi>("jilitishi");
    platform::registerType<box7day>("box7day");
    platform::registerType<brimletIcon>("brimletIcon");
    platform::registerType<Theme_CoinAnim>("Theme_CoinAnim");
}

void installRewardHooks() {
    core::ShareClass::hooks.refreshQuestsAfterRestore = [] { taskInformation::instance().ReFreshForFB(); };
    core::celueSeams().shangcParent_SpecialOfferTotalTime = [](int seconds) { shangcParent::SpecialOfferTotalTime() = seconds; };
    seams().NewCelue_questActive = [] { return core::NewCelue::single && core::NewCelue::single->questActive(); };
    seams().chelue_dayanz = [] { return core::chelue::dayanz(); };
    seams().chelue_freetime = [] { return core::chelue::freetime; };
    core::NewCelue::installPolicySeams();
    core::celueSeams().Daily_isdadly = [] { Daily::isdadly(); };
}

} // namespace rewards
