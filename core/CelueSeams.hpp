#pragma once
// What the strategy interpreter's start-up calls of services that come later: the analytics
// reports of a newly drawn group, the paying-player flag of the daily bookkeeping, the level
// lists, the free-video limits and the coin shop's offer length; and the seven-day box check of
// the lifecycle timer. Each service installs its member when it is built; until then the member
// is empty: nothing happens (a dropped action that the player or the analytics would miss is
// logged once) and the flag reads false. Tests install fakes.

#include "platform/engine/Statics.hpp"

#include <functional>
#include <string>

namespace core {

/// The outside operations the strategy interpreter calls, one member per missing class and operation.
struct CelueSeams {
    /// StasticsReporter.ReportV55FullADSPlayer(): reports the second pacing test's new group; the letter-wheel analytics reporter installs it.
    std::function<void()> StasticsReporter_ReportV55FullADSPlayer;
    /// StasticsReporter.ReportV55HintTestPlayer(): reports the second hint price test's new group; the letter-wheel analytics reporter installs it.
    std::function<void()> StasticsReporter_ReportV55HintTestPlayer;
    /// StasticsReporter.ReportV55JiliPlayers(): reports the video coins test's new group; the letter-wheel analytics reporter installs it.
    std::function<void()> StasticsReporter_ReportV55JiliPlayers;
    /// StasticsReporter.ReportV54IndiaPlayer(): reports the hard-or-easy word test's new group; the letter-wheel analytics reporter installs it.
    std::function<void()> StasticsReporter_ReportV54IndiaPlayer;
    /// StasticsReporter.jiliIcon5_5Players(): reports the video-icon test's new group; the letter-wheel analytics reporter installs it.
    std::function<void()> StasticsReporter_jiliIcon5_5Players;
    /// chelue.usertype: the player counts as a paying player (empty reads false); the daily strategy bookkeeping installs it.
    std::function<bool()> chelue_usertype;
    /// ReadPuzzle.init(): loads the stored language's level lists and sets the language index; the level word lists install it.
    std::function<void()> ReadPuzzle_init;
    /// NewCelue.initVedio(): applies the free rewarded-video limits; the interpreter's policy queries install it.
    std::function<void()> NewCelue_initVedio;
    /// shangcParent.SpecialOfferTotalTime = seconds: the special offer's window length; the rewards module installs it.
    std::function<void(int seconds)> shangcParent_SpecialOfferTotalTime;
    /// tuisong.notice(item, delaySeconds, text): sends one local notification after the delay; the lifecycle timer installs it.
    std::function<void(int item, double delaySeconds, const std::string& text)> tuisong_notice;
    /// Daily.isdadly(): the seven-day box's new-day check of the lifecycle timer; the rewards module installs it.
    std::function<void()> Daily_isdadly;
    /// NewCelue.speAdd(n): index of the offer variant drawn among price tier n's weights (empty: 0); the interpreter's policy queries install it.
    std::function<int(int n)> NewCelue_speAdd;
    /// StasticsReporter.reportCoindaystay(): the daily coin-balance stay report; the letter-wheel analytics reporter installs it.
    std::function<void()> StasticsReporter_reportCoindaystay;
    /// StasticsReporter.reportCoinGivenAndPurchase(): the daily coins given, bought and play-time report; the letter-wheel analytics reporter installs it.
    std::function<void()> StasticsReporter_reportCoinGivenAndPurchase;
    /// StasticsReporter.reportDicisUse(): the once-only definition use report; the letter-wheel analytics reporter installs it.
    std::function<void()> StasticsReporter_reportDicisUse;
    /// StasticsReporter.reportLuckyWheelDailyOrLevel(level): the lucky wheel's daily snapshot (level 0); the letter-wheel analytics reporter installs it.
    std::function<void(int level)> StasticsReporter_reportLuckyWheelDailyOrLevel;
    /// StasticsReporter.ReportVideoDaily(): the daily video report that also restarts the day's free-video count; the letter-wheel analytics reporter installs it.
    std::function<void()> StasticsReporter_ReportVideoDaily;
};

/// The installed seams of the strategy interpreter (reset with the other statics).
inline CelueSeams& celueSeams() { return platform::staticState<CelueSeams>(); }

} // namespace core
