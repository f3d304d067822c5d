/*
 * Connects the reward code to the core and services modules at start-up. Registration gives
 * component types the names they are created by, and the hook installer fills tables of callable
 * seams that other code asks instead of calling a module directly. Calls run both ways: rewards
 * reach popups, preloading, strategy values and ads through their own table, while core and
 * services reach quests, offers and notices through theirs. A seam used before installation has no
 * target from here, so both functions belong ahead of the first scene that needs them.
 */
#include "rewards/RewardsModule.hpp"

#include "core/CelueSeams.hpp"
#include "core/CounterSeams.hpp"
#include "core/NewCelue.hpp"
#include "core/PreLoading.hpp"
#include "core/ShareClass.hpp"
#include "core/chelue.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "rewards/AfterVideoWatchGetJieShi.hpp"
#include "rewards/VideoWatchGetJieShi.hpp"
#include "rewards/Daily.hpp"
#include "rewards/Seams.hpp"
#include "rewards/Special.hpp"
#include "rewards/Theme_CoinAnim.hpp"
#include "rewards/WeekendQuest.hpp"
#include "rewards/box7day.hpp"
#include "rewards/brimletIcon.hpp"
#include "rewards/jilijiangli.hpp"
#include "rewards/jilitishi.hpp"
#include "rewards/quitPanl.hpp"
#include "rewards/shangcParent.hpp"
#include "rewards/taskInformation.hpp"
#include "services/AD.hpp"
#include "services/AdManager.hpp"
#include "services/Seams.hpp"
#include "services/StasticsReporter.hpp"

namespace rewards {
namespace {

/// A coin of the letter-wheel counter bursts out and then collects into the target in `flight` seconds.
void scatterCoin(platform::GameObject& coin, float flight, platform::GameObject* target) {
    Theme_CoinAnim* anim = coin.getComponent<Theme_CoinAnim>();
    if (!anim) {
        platform::Log::warning("scjinbi: the flying coin has no Theme_CoinAnim; it is removed");
        // Without the component nothing here would move the coin to its target, so it is removed
        // instead of being left on the screen.
        platform::destroy(&coin);
        return;
    }
    anim->Scatter();
    anim->delay = flight;
    anim->target = target;
}

// The letter-wheel controller's videos, asked of the live controller (none: no video ready).
void installVideoSeams() {
    using services::AD;
    // Each of these four looks the controller up when called and keeps no pointer, so they can be
    // installed before a controller exists and go on working after it is replaced.
    seams().AD_Hascash = [](bool span) {
        const AD* controller = AD::ad();
        return controller && controller->Hascash(span);
    };
    seams().AD_cache = [] {
        if (AD* controller = AD::ad()) controller->cache();
    };
    // Unlike cache, a missing controller is logged here, because the player pressed for a video
    // and would see nothing happen.
    seams().AD_jili = [] {
        if (AD* controller = AD::ad()) controller->jili();
        else platform::Log::warning("AD: there is no letter-wheel ad controller; the video does not start");
    };
    // The returned pointer leads into the live controller, so callers must check it for null and
    // not hold it beyond the controller's life.
    seams().AD_OnPurchase = []() -> core::DelSendMsg* {
        AD* controller = AD::ad();
        return controller ? &controller->OnPurchase : nullptr;
    };
    // These two run the other way: the services module opens reward popups through its own table.
    services::seams().jilijiangli_Open = &jilijiangli::Open;
    services::seams().AfterVideoWatchGetJieShi_Open = &AfterVideoWatchGetJieShi::Open;
}

} // namespace

void registerRewardTypes() {
    platform::registerType<WeekendQuest>("WeekendQuest");
    platform::registerType<jilitishi>("jilitishi");
    // The extra type argument names the popup base class, as for the two video notices below.
    platform::registerType<quitPanl, core::tanchuang>("quitPanl");
    platform::registerType<box7day>("box7day");
    platform::registerType<brimletIcon>("brimletIcon");
    platform::registerType<Special>("Special");
    platform::registerType<Theme_CoinAnim>("Theme_CoinAnim");
    platform::registerType<VideoWatchGetJieShi, core::tanchuang>("VideoWatchGetJieShi");
    platform::registerType<AfterVideoWatchGetJieShi, core::tanchuang>("AfterVideoWatchGetJieShi");
}

void installRewardHooks() {
    seams().tanchuang_CreatPopupForName = [](const std::string& name, float delay, bool appear) {
        core::tanchuang::CreatPopupForName(name, delay, appear);
    };
    seams().tanchuang_backAction = [](platform::GameObject& popup, float delay, std::function<void()> callback) {
        // The callback arrives by value and is moved on, which avoids a second copy of whatever it
        // captured.
        core::tanchuang::closeAction(popup, delay, std::move(callback));
    };
    seams().PreLoading_GlobalandTimeAdd = [](const std::string& name) { core::PreLoading::instance()->GlobalandTimeAdd(name); };
    seams().PreLoading_GlobalandTimeRemove = [](const std::string& name) {
        core::PreLoading::instance()->GlobalandTimeRemove(name);
    };
    core::ShareClass::hooks.refreshQuestsAfterRestore = [] { taskInformation::instance().ReFreshForFB(); };
    core::ShareClass::hooks.countCoinsSpent = [](int spent) {
        taskInformation& quests = taskInformation::instance();
        // Adds to the running total through its getter and setter: a total of 300 and a spend of
        // 50 store 350.
        quests.TotalCoinsCost(quests.TotalCoinsCost() + spent);
    };
    core::celueSeams().shangcParent_SpecialOfferTotalTime = [](int seconds) { shangcParent::SpecialOfferTotalTime() = seconds; };
    // single may be null before the strategy object exists; quests then count as inactive.
    seams().NewCelue_questActive = [] { return core::NewCelue::single && core::NewCelue::single->questActive(); };
    seams().chelue_dayanz = [] { return core::chelue::dayanz(); };
    seams().NewCelue_ToSpecialCoin = [] {
        core::NewCelue* celue = core::NewCelue::single;
        // With no strategy object both the limit and the time are 0.
        if (!celue) return std::pair{0, 0};
        const int limit = celue->ToSpecialCoin();
        // specialTime is read after ToSpecialCoin has returned, so a change made by that call
        // would be included.
        return std::pair{limit, celue->specialTime};
    };
    // The value is read at each call, so a strategy that changes it later takes effect. Adbtn
    // takes it as minutes: 60 allows up to 3600 seconds of countdown.
    seams().chelue_freetime = [] { return core::chelue::freetime; };
    core::NewCelue::installPolicySeams();
    core::counterSeams().Theme_CoinAnim_Scatter = &scatterCoin;
    // Lets the core start the day check, which may itself queue the box template through the
    // preloading seam installed above.
    core::celueSeams().Daily_isdadly = [] { Daily::isdadly(); };
    // The video offers and the seven-day box report to the letter-wheel reporter.
    seams().StasticsReporter_reportVideo = &services::StasticsReporter::reportVideo;
    // Adbtn::AboutJili asks this first and hides its button when the answer is false.
    seams().AdManager_rewardedAdIsLoaded = &services::AdManager::liveRewardedAdIsLoaded;
    seams().StasticsReporter_reportDailyContinuousLogin = &services::StasticsReporter::reportDailyContinuousLogin;
    installVideoSeams();
}

} // namespace rewards
