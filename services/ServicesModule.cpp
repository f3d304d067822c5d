/*
 * Connects the services to the rest of the program at start-up. One step maps type names to
 * component classes, so that scene and template files can name them. The other fills the hooks and
 * seams through which the core and the services reach each other's operations without including
 * each other's headers at the call site. Both only set things up; the installed functions run
 * later, when their callers need them.
 */
#include "services/ServicesModule.hpp"

#include "services/AD.hpp"
#include "services/AbTestReports.hpp"
#include "services/AdChoices.hpp"
#include "services/ADController.hpp"
#include "services/AdHandler.hpp"
#include "services/AdLab.hpp"
#include "services/AdManager.hpp"
#include "services/AdScriptCommands.hpp"
#include "services/cheluetest.hpp"
#include "services/cheshiEvent.hpp"
#include "services/CloudScriptCommands.hpp"
#include "services/DateSavePanl.hpp"
#include "services/DebugOverlays.hpp"
#include "services/DoNotDestroy.hpp"
#include "services/ErrorDisplay.hpp"
#include "services/FbSavepanl.hpp"
#include "services/FiebaseInit.hpp"
#include "services/FlurryMsg.hpp"
#include "services/FPSLimiter.hpp"
#include "services/jiluActivetime.hpp"
#include "services/LogView.hpp"
#include "services/ModeTest.hpp"
#include "services/PushManager.hpp"
#include "services/PushPanelCtrl.hpp"
#include "services/ReporterBookkeeping.hpp"
#include "services/reportBuy.hpp"
#include "services/Seams.hpp"
#include "services/testCurve.hpp"
#include "services/testEvent.hpp"
#include "services/TestFlurry.hpp"
#include "services/testobj.hpp"
#include "services/UniNativeAdObject.hpp"

#include "core/GameData.hpp"
#include "core/PictureSeams.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace services {

// The strings are the keys that scene and template files use, so renaming a class must leave its
// string as it is.
void registerServiceTypes() {
    platform::registerType<FiebaseInit>("FiebaseInit");
    platform::registerType<FPSLimiter>("FPSLimiter");
    platform::registerType<jiluActivetime>("jiluActivetime");
    platform::registerType<DoNotDestroy>("DoNotDestroy");
    platform::registerType<ModeTest>("ModeTest");
    platform::registerType<reportBuy>("reportBuy");
    platform::registerType<DebugOverlays>("DebugOverlays");
    platform::registerType<LogView>("LogView");
    platform::registerType<ErrorDisplay>("ErrorDisplay");
    platform::registerType<testEvent>("testEvent");
    platform::registerType<cheshiEvent>("cheshiEvent");
    platform::registerType<cheluetest>("cheluetest");
    platform::registerType<testobj>("testobj");
    // The key here is "test" and differs from the class name; a file that names "testCurve" would
    // not find this entry.
    platform::registerType<testCurve>("test");
    platform::registerType<AdLab>("AdLab");
    platform::registerType<UniNativeAdObject>("UniNativeAdObject");
    platform::registerType<AdChoices>("AdChoices");
    platform::registerType<AdHandler>("AdHandler");
    platform::registerType<ADController>("ADController");
    platform::registerType<AdManager>("AdManager");
    platform::registerType<AD>("AD");
    platform::registerType<FbSavepanl, core::tanchuang>("FbSavepanl");
    platform::registerType<DateSavePanl, core::tanchuang>("DateSavePanl");
    platform::registerType<PushManager>("PushManager");
    platform::registerType<PushPanelCtrl>("PushPanelCtrl");
}

// The seams live in resettable static state, so a reset after this call would empty them again and
// their reports would send nothing.
void installServiceHooks() {
    core::ShareClass::hooks.testLog = [](const std::string& line) { testEvent::Gaevent(line); };
    core::ShareClass::hooks.setAdPauseType = [](int type) {
        // The controller is looked up on each call, so the hook can be installed before one
        // exists. While there is none, the pause type is dropped.
        if (AD* controller = AD::ad()) controller->pauseType = type;
    };
    // The lambda reads the flag when asked, so a mode change after installation is seen.
    seams().GameData_isModeMultiEmoji = [] { return core::GameData::isModeMultiEmoji; };
    core::pictureSeams().FlurryMsg_OnClickEnter = &FlurryMsg::OnClickEnter;
    core::pictureSeams().TestFlurry_Report_MiniGame_Click = &TestFlurry::Report_MiniGame_Click;
    // Assigning a seam replaces what it held, so if two installers set the same member, the later
    // call wins.
    AbTestReports::install();
    ReporterBookkeeping::install();
    addAdScriptCommands();
    addCloudScriptCommands();
    PushManager::installSeams();
}

} // namespace services
