// The letter-wheel controller's rewarded videos: one kept cached, started when a popup asks, and
// paid by ShareClass::RewardType once the video reports its reward.

#include "services/AD.hpp"

#include "services/LogView.hpp"
#include "services/MainThreadHandler.hpp"
#include "services/Seams.hpp"
#include "services/StasticsReporter.hpp"
#include "services/testEvent.hpp"

#include "core/MissingService.hpp"
#include "core/chelue.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/DateFormat.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"

#include <functional>
#include <utility>

namespace services {
namespace {

using core::RewardType;
using core::ShareClass;
using platform::Prefs;

// Seconds after a paid double or hint discount before the level-complete popup moves on.
constexpr float kCloseAfterDouble = 2.5f;
constexpr float kCloseAfterHint = 0.2f;

bool belowDailyLimit() { return Prefs::getInt(AD::kVideosTodayKey, 0) < core::chelue::freenumb; }

} // namespace

void AD::listenToVideos(IRewardVideoAdListener& videos) {
    videos.OnFinishWithReward().add(this, onMainThread(this, [](AD& c) {
        c.jilizcfinish = true;
        testEvent::Gaevent("激励回调");
    }));
    videos.OnDismiss().add(this, onMainThread(this, [](AD& c) {
        c.rewarddimiss = true;
        ShareClass::RewardVideoDismiss();
    }));
    // A click inside a daily-level video triples that level's reward instead of doubling it.
    videos.OnClick().add(this, onMainThread(this, [](AD&) {
        if (ShareClass::RewardType == RewardType::DailyLevel) ShareClass::isTribleDailyLevelReward = true;
        StasticsReporter::reportVideo(2);
    }));
    videos.OnSuccess().add(this, onMainThread(this, [](AD& c) {
        c.hascash = true;
        testEvent::Gaevent("激励视频加载完成");
        ShareClass::RewardVideoOnSccess();
    }));
}

bool AD::Hascash(bool span) const { return span ? hascash : hascash && belowDailyLimit(); }

void AD::cache() { startRoutine(cacheRoutine()); }

bool AD::isRewardLoaded() { return configclient && configclient->IsRewardLoaded(); }

// Checks now and then every few seconds, for the controller's life; none once today's videos are used up.
platform::Routine AD::cacheCheck() {
    for (;;) {
        if (!hascash && belowDailyLimit()) cache();
        co_await platform::waitSeconds(kCacheCheckSeconds);
    }
}

platform::Routine AD::cacheRoutine() {
    if (!configclient) co_return;
    bool loaded = false;
    const std::function<void(bool)> answer = [&loaded](bool isLoaded) { loaded = isLoaded; };
    co_await configclient->IsRewardLoadedCo(answer);
    if (!configclient) co_return;
    if (loaded) {
        testEvent::Gaevent("ADReward success");
        hascash = true;
        mynet = true;
    } else {
        configclient->LoadRewardVideo();
        hascash = false;
        testEvent::Gaevent("ADReward fail");
    }
    ShareClass::adevent();
}

void AD::jili() {
    ShareClass::AdBtnClick();
    hascash = false;
    // The player leaves for the video: coming back from it is no return to greet with an interstitial.
    pauseType = 1;
    if (configclient) startRoutine(configclient->ShowRewardAdCo({}));
    ShareClass::adevent();
}

void AD::closeFinishPanel() { core::callQuietly(seams().finishparent_nextfunc); }

// A reward is paid before a close seen in the same frame; a close seen first leaves nothing pending.
platform::Routine AD::rewardRoutine() {
    for (;;) {
        co_await platform::waitUntil([this] { return jilizcfinish || rewarddimiss; });
        if (jilizcfinish) {
            payReward();
        } else {
            rewarddimiss = false;
            ShareClass::needJieShiWord.clear();
            ShareClass::needJieShiWordAlist.clear();
            ShareClass::weakLevelCoinCloseFinishPanel = false;
            ShareClass::RewardType = RewardType::Normal;
        }
        co_await platform::nextFrame();
    }
}

void AD::payReward() {
    LogView::LogMsg("ADVideo reward");
    jilizcfinish = false;
    dispatch(ShareClass::RewardType);
    ShareClass::RewardType = RewardType::Normal;
    StasticsReporter::reportVideo(1);
}

void AD::dispatch(RewardType type) {
    switch (type) {
    case RewardType::Explain: payDefinition(); return;
    case RewardType::Level: payLevelDouble(); return;
    case RewardType::Hint: payHintDiscount(); return;
    case RewardType::Bonus:
    case RewardType::DailyLevel:
    case RewardType::DailySignIn:
    case RewardType::MiniGame: ShareClass::RewardVideo(); return;
    case RewardType::Normal: break;
    }
    // Normal, and any value outside the list, is the free-coins video.
    payFreeCoins();
}

void AD::payFreeCoins() {
    const platform::DateTime ends = platform::DateTime::now().addSeconds(core::chelue::freetime * 60.0);
    Prefs::setString(kFreetimeKey, platform::DateFormat::sortable().format(ends));
    Prefs::setInt(kVideosTodayKey, Prefs::getInt(kVideosTodayKey, 0) + 1);
    core::callSeam(seams().jilijiangli_Open, "jilijiangli_Open", "the free-coins claim popup does not open");
}

void AD::payDefinition() {
    if (ShareClass::needJieShiWord.empty()) {
        platform::Log::info("AD: a definition video with no word waiting; nothing is unlocked");
        return;
    }
    testEvent::Gaevent("解释词奖励回调");
    testEvent::Gaevent("解释词" + ShareClass::needJieShiWord);
    core::callSeam(seams().DictionaryBuy_FreeBuy, "DictionaryBuy_FreeBuy", "the definition is not unlocked");
    core::callSeam(seams().AfterVideoWatchGetJieShi_Open, "AfterVideoWatchGetJieShi_Open", "the definition-unlocked popup does not open");
    ShareClass::needJieShiWord.clear();
    ShareClass::needJieShiWordAlist.clear();
}

void AD::payLevelDouble() {
    core::scjinbi::scatterGain(ShareClass::DoubleBonusCoins, ShareClass::coinTrans.get(), 0);
    if (std::exchange(ShareClass::weakLevelCoinCloseFinishPanel, false)) invoke("closeFinishPanel", kCloseAfterDouble);
}

void AD::payHintDiscount() {
    Prefs::setInt(kHintOffKey, 1);
    invoke("closeFinishPanel", kCloseAfterHint);
}

} // namespace services
