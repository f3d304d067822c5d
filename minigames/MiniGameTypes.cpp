/*
 * Connects the mini-games with the engine and the rest of the program. `registerMiniGameTypes`
 * makes the components known by name and adds the script commands, while `installMiniGameHooks`
 * fills two tables of functions. `MiniGameSeams` carries calls outward, from the games to ads,
 * analytics and the scene curtain; the picture seams carry questions inward, from core code to the
 * emoji game. The hooks have to be installed before a game makes a call that should reach those
 * services.
 */
#include "minigames/MiniGameTypes.hpp"

#include "core/CutAnim.hpp"
#include "core/MissingService.hpp"
#include "core/PictureSeams.hpp"
#include "core/tanchuang.hpp"
#include "minigames/EmojigameCtrl.hpp"
#include "minigames/EmojigameData.hpp"
#include "minigames/MiniContinue.hpp"
#include "minigames/MiniFinish.hpp"
#include "minigames/MiniGameCtrl.hpp"
#include "minigames/MiniGameEnter.hpp"
#include "minigames/MiniGamePause.hpp"
#include "minigames/MiniGameScriptCommands.hpp"
#include "minigames/MiniGameSelectItem.hpp"
#include "minigames/MoleAttackControl.hpp"
#include "minigames/MoleCtrl.hpp"
#include "minigames/MoleGuide.hpp"
#include "minigames/Seams.hpp"
#include "minigames/ShowField.hpp"
#include "minigames/SwipeControl.hpp"
#include "minigames/emojiPrefs.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "services/AD.hpp"
#include "services/AdManager.hpp"
#include "services/FlurryMsg.hpp"
#include "services/TestFlurry.hpp"

namespace minigames {
namespace {

/// The mini-games' reports go to the analytics reporters.
void installReporterSeams(MiniGameSeams& seams) {
    // `isMiniGame` is a variable, so a small lambda has to do the assignment; the other reporters
    // are functions whose addresses fit directly.
    seams.FlurryMsg_isMiniGame = [](bool on) { services::FlurryMsg::isMiniGame = on; };
    seams.FlurryMsg_ReportEnterTimes = &services::FlurryMsg::ReportEnterTimes;
    seams.FlurryMsg_OnSelectMode = &services::FlurryMsg::OnSelectMode;
    seams.FlurryMsg_ReportMiniJili = &services::FlurryMsg::ReportMiniJili;
    seams.TestFlurry_Report_MiniGame_Click = &services::TestFlurry::Report_MiniGame_Click;
    seams.FlurryMsg_SetMode = &services::FlurryMsg::SetMode;
    seams.FlurryMsg_OnMiniFinish = &services::FlurryMsg::OnMiniFinish;
    seams.TestFlurry_Report_MiniGame_Point = &services::TestFlurry::Report_MiniGame_Point;
    seams.TestFlurry_Report_MiniGame_Continue = &services::TestFlurry::Report_MiniGame_Continue;
}

} // namespace

void registerMiniGameTypes() {
    platform::registerType<MiniGameCtrl>("MiniGameCtrl");
    platform::registerType<MiniGameSelectItem>("MiniGameSelectItem");
    platform::registerType<MiniGameEnter>("MiniGameEnter");
    // The second type argument names the base class. The popups build on `core::tanchuang`, and
    // the two game controllers below on `MiniGameCtrl`, whose `bind` declares the score texts,
    // hearts and popup templates they share.
    platform::registerType<MiniContinue, core::tanchuang>("MiniContinue");
    platform::registerType<MiniFinish, core::tanchuang>("MiniFinish");
    platform::registerType<MiniGamePause, core::tanchuang>("MiniGamePause");
    platform::registerType<EmojigameCtrl>("EmojigameCtrl");
    platform::registerType<ShowField>("ShowField");
    platform::registerType<emojiPrefs>("emojiPrefs");
    platform::registerType<MoleAttackControl, MiniGameCtrl>("MoleAttackControl");
    platform::registerType<MoleCtrl>("MoleCtrl");
    platform::registerType<MoleGuide>("MoleGuide");
    platform::registerType<SwipeControl, MiniGameCtrl>("SwipeControl");
    platform::registerType<WordLine>("WordLine");
    platform::registerType<SwipeKeyBtn>("SwipeKeyBtn");
    platform::registerType<SwipeGuide>("SwipeGuide");
    addMiniGameScriptCommands();
}

void installMiniGameHooks() {
    MiniGameSeams& seams = MiniGameSeams::get();
    installReporterSeams(seams);
    // `MiniGameCtrl::GameOver` asks through this entry whether a continue can be offered.
    seams.AdManager_rewardedAdIsLoaded = &services::AdManager::liveRewardedAdIsLoaded;
    seams.AdManager_UserChoseToWatchAd = &services::AdManager::watchFor;
    seams.AdManager_ShowInterAd = &services::AdManager::liveShowInterAd;
    // Adding and removing go to the same service, so a listener added through one entry can be
    // taken off through the other.
    seams.rewardListener_addOnFinishWithReward = &services::AdManager::addOnFinishWithReward;
    seams.rewardListener_removeOnFinishWithReward = &services::AdManager::removeOnFinishWithReward;
    seams.AD_isADcovering = &services::AD::isADcovering;
    // The curtain is looked up at each call rather than once at installation, so the call uses the
    // one that exists at that moment. Without a curtain the request is reported and the current
    // scene stays, which also holds for the games' own fallback to "Start".
    seams.CutAnim_LoadScene = [](const std::string& scene, float delay) {
        if (core::CutAnim* curtain = core::CutAnim::instance()) curtain->LoadScene(scene, delay);
        else core::reportMissingService("CutAnim", "scene \"" + scene + "\" is not loaded: the scene has no strip curtain");
    };
    core::pictureSeams().EmojigameCtrl_exists = [] { return EmojigameCtrl::single() != nullptr; };
    // The level has to be past the last one, not on it: with 50 levels, level 50 still gives false
    // and 51 gives true.
    core::pictureSeams().EmojigameData_allPlayed = [] { return EmojigameData::level() > EmojigameData::levelCount; };
    core::pictureSeams().EmojigameData_InitData = &EmojigameData::InitData;
    core::pictureSeams().EmojigameCtrl_isWin = [] {
        // The board is fetched anew for each question and may be null; the null test comes first,
        // so having no board counts as not won.
        const EmojigameCtrl* board = EmojigameCtrl::single();
        return board && board->isWin;
    };
}

} // namespace minigames
