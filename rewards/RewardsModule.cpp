#include "rewards/RewardsModule.hpp"

#include "core/CelueSeams.hpp"
#include "core/CounterSeams.hpp"
#include "core/NewCelue.hpp"
#include "core/PreLoading.hpp"
#include "core/ShareClass.hpp"
#include "core/SpriteListAsset.hpp"
#include "core/chelue.hpp"
#include "core/tanchuang.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "rewards/AfterVideoWatchGetJieShi.hpp"
#include "rewards/Adbtn.hpp"
#include "rewards/Daily.hpp"
#include "rewards/Diamondbtn.hpp"
#include "rewards/Freepanl.hpp"
#include "rewards/QuestScriptCommands.hpp"
#include "rewards/RewardYd.hpp"
#include "rewards/Seams.hpp"
#include "rewards/Special.hpp"
#include "rewards/Taskcontrol.hpp"
#include "rewards/Theme_CoinAnim.hpp"
#include "rewards/VideoPopup.hpp"
#include "rewards/VideoWatch.hpp"
#include "rewards/VideoWatchGetJieShi.hpp"
#include "rewards/WeekendQuest.hpp"
#include "rewards/WeekendYd.hpp"
#include "rewards/box7day.hpp"
#include "rewards/brimletIcon.hpp"
#include "rewards/jilijiangli.hpp"
#include "rewards/jilitishi.hpp"
#include "rewards/questitem.hpp"
#include "rewards/quitPanl.hpp"
#include "rewards/shangcParent.hpp"
#include "rewards/taskInformation.hpp"
#include "rewards/taskbtnParent.hpp"
#include "services/AD.hpp"
#include "services/AdManager.hpp"
#include "services/Seams.hpp"
#include "services/StasticsReporter.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rewards {
namespace {

/// A coin of the letter-wheel counter bursts out and then collects into the target in `flight` seconds.
void scatterCoin(platform::GameObject& coin, float flight, platform::GameObject* target) {
    Theme_CoinAnim* anim = coin.getComponent<Theme_CoinAnim>();
    if (!anim) {
        platform::Log::warning("scjinbi: the flying coin has no Theme_CoinAnim; it is removed");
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
    seams().AD_Hascash = [](bool span) {
        const AD* controller = AD::ad();
        return controller && controller->Hascash(span);
    };
    seams().AD_cache = [] {
        if (AD* controller = AD::ad()) controller->cache();
    };
    seams().AD_jili = [] {
        if (AD* controller = AD::ad()) controller->jili();
        else platform::Log::warning("AD: there is no letter-wheel ad controller; the video does not start");
    };
    seams().AD_isRewardLoaded = [] {
        AD* controller = AD::ad();
        return controller && controller->isRewardLoaded();
    };
    seams().AD_OnPurchase = []() -> core::DelSendMsg* {
        AD* controller = AD::ad();
        return controller ? &controller->OnPurchase : nullptr;
    };
    services::seams().jilijiangli_Open = &jilijiangli::Open;
    services::seams().AfterVideoWatchGetJieShi_Open = &AfterVideoWatchGetJieShi::Open;
}

/// The sprites of a list asset by its path "Sprite/<name>" (none, logged, when it cannot be read).
std::vector<platform::SpriteRef> spriteList(const std::string& path) {
    constexpr std::string_view kFolder = "Sprite/";
    const std::string_view name = std::string_view(path).starts_with(kFolder) ? std::string_view(path).substr(kFolder.size()) : path;
    std::optional<core::SpriteListAsset> asset = core::SpriteListAsset::load(name);
    if (!asset) return {};
    asset->Init();
    return asset->list;
}

} // namespace

void registerRewardTypes() {
    platform::registerType<WeekendQuest>("WeekendQuest");
    platform::registerType<jilitishi>("jilitishi");
    platform::registerType<quitPanl, core::tanchuang>("quitPanl");
    platform::registerType<box7day>("box7day");
    platform::registerType<brimletIcon>("brimletIcon");
    platform::registerType<Special>("Special");
    platform::registerType<Theme_CoinAnim>("Theme_CoinAnim");
    platform::registerType<Diamondbtn, core::buttonevent>("Diamondbtn");
    platform::registerType<Adbtn>("Adbtn");
    platform::registerType<VideoPopup, core::tanchuang>("VideoPopup");
    platform::registerType<VideoWatch, VideoPopup>("VideoWatch");
    platform::registerType<jilijiangli, VideoPopup>("jilijiangli");
    platform::registerType<VideoWatchGetJieShi, VideoPopup>("VideoWatchGetJieShi");
    platform::registerType<AfterVideoWatchGetJieShi, VideoPopup>("AfterVideoWatchGetJieShi");
    platform::registerType<Freepanl, VideoPopup>("Freepanl");
    platform::registerType<taskbtnParent>("taskbtnParent");
    platform::registerType<Taskcontrol, core::tanchuang>("Taskcontrol");
    platform::registerType<questitem>("questitem");
    platform::registerType<RewardYd>("RewardYd");
    platform::registerType<WeekendYd, core::tanchuang>("WeekendYd");
}

void installRewardHooks() {
    seams().tanchuang_CreatPopupForName = [](const std::string& name, float delay, bool appear) {
        core::tanchuang::CreatPopupForName(name, delay, appear);
    };
    seams().tanchuang_backAction = [](platform::GameObject& popup, float delay, std::function<void()> callback) {
        core::tanchuang::closeAction(popup, delay, std::move(callback));
    };
    seams().PreLoading_GlobalandTimeAdd = [](const std::string& name) { core::PreLoading::instance()->GlobalandTimeAdd(name); };
    seams().PreLoading_GlobalandTimeRemove = [](const std::string& name) {
        core::PreLoading::instance()->GlobalandTimeRemove(name);
    };
    core::ShareClass::hooks.refreshQuestsAfterRestore = [] { taskInformation::instance().ReFreshForFB(); };
    core::ShareClass::hooks.countCoinsSpent = [](int spent) {
        taskInformation& quests = taskInformation::instance();
        quests.TotalCoinsCost(quests.TotalCoinsCost() + spent);
    };
    core::celueSeams().shangcParent_SpecialOfferTotalTime = [](int seconds) { shangcParent::SpecialOfferTotalTime() = seconds; };
    seams().NewCelue_questActive = [] { return core::NewCelue::single && core::NewCelue::single->questActive(); };
    seams().chelue_dayanz = [] { return core::chelue::dayanz(); };
    seams().NewCelue_ToSpecialCoin = [] {
        core::NewCelue* celue = core::NewCelue::single;
        if (!celue) return std::pair{0, 0};
        const int limit = celue->ToSpecialCoin();
        return std::pair{limit, celue->specialTime};
    };
    seams().chelue_freetime = [] { return core::chelue::freetime; };
    core::NewCelue::installPolicySeams();
    core::counterSeams().Theme_CoinAnim_Scatter = &scatterCoin;
    seams().SpriteListAsset_load = &spriteList;
    core::celueSeams().Daily_isdadly = [] { Daily::isdadly(); };
    // The video offers and the seven-day box report to the letter-wheel reporter.
    seams().StasticsReporter_reportVideo = &services::StasticsReporter::reportVideo;
    seams().AdManager_rewardedAdIsLoaded = &services::AdManager::liveRewardedAdIsLoaded;
    seams().StasticsReporter_reportDailyContinuousLogin = &services::StasticsReporter::reportDailyContinuousLogin;
    seams().StasticsReporter_IncentiveRewardClaimOrWatchReport = &services::StasticsReporter::IncentiveRewardClaimOrWatchReport;
    installVideoSeams();
    seams().NewCelue_frogQuest = [] { return core::NewCelue::single && core::NewCelue::single->frogQuest(); };
    addQuestScriptCommands();
}

} // namespace rewards
