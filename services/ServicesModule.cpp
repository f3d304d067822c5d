#include "services/ServicesModule.hpp"

#include "core/GameData.hpp"
#include "core/PictureSeams.hpp"
#include "services/DoNotDestroy.hpp"
#include "services/FPSLimiter.hpp"
#include "services/FiebaseInit.hpp"
#include "services/FlurryMsg.hpp"
#include "services/ModeTest.hpp"
#include "services/jiluActivetime.hpp"
#include "services/reportBuy.hpp"
#include "services/Seams.hpp"
#include "services/TestFlurry.hpp"

#include "platform/engine/TypeRegistry.hpp"

namespace services {

void registerServiceTypes() {
    platform::registerType<FiebaseInit>("FiebaseInit");
    platform::registerType<FPSLimiter>("FPSLimiter");
    platform::registerType<jiluActivetime>("jiluActivetime");
    platform::registerType<DoNotDestroy>("DoNotDestroy");
    platform::registerType<ModeTest>("ModeTest");
    platform::registerType<reportBuy>("reportBuy");
}

void installServiceHooks() {
    seams().GameData_isModeMultiEmoji = [] { return core::GameData::isModeMultiEmoji; };
    core::pictureSeams().FlurryMsg_OnClickEnter = &FlurryMsg::OnClickEnter;
    core::pictureSeams().TestFlurry_Report_MiniGame_Click = &TestFlurry::Report_MiniGame_Click;
}

} // namespace services
