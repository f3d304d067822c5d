#pragma once
// What the services call of parts that come later: the A/B-test families that the letter-wheel
// reporter's fan-outs and level-complete set reach, the picture family's quiz flag and ad panels, the
// letter-wheel coin counter the test input pays through, and the board, popups and definitions the
// letter-wheel ad controller's videos pay through. Each member is empty until its owner
// installs it; an empty report member sends nothing, so a fan-out runs the rest of its order
// unchanged, and an empty coin counter is logged and pays nothing. Tests install fakes.

#include "platform/engine/Statics.hpp"

#include <functional>
#include <optional>
#include <string>

namespace platform {
class GameObject;
} // namespace platform

namespace services {

/// The outside operations the services call, one member per missing operation.
struct ServiceSeams {
    /// StasticsReporter.ReportV54IndiaJiliAd(action): the word-difficulty test's video report; the A/B-test reports install it.
    std::function<void(int action)> StasticsReporter_ReportV54IndiaJiliAd;
    /// StasticsReporter.ReportV55AdIconJiliAd(action): the ad-icon test's video report; the A/B-test reports install it.
    std::function<void(int action)> StasticsReporter_ReportV55AdIconJiliAd;
    /// StasticsReporter.ReportV55HintjiliADS(action): the hint-price test's video report; the A/B-test reports install it.
    std::function<void(int action)> StasticsReporter_ReportV55HintjiliADS;
    /// StasticsReporter.ReportV55JilijiliADS(action): the video-coins test's video report; the A/B-test reports install it.
    std::function<void(int action)> StasticsReporter_ReportV55JilijiliADS;
    /// StasticsReporter.ReportV55FullADSjiliADS(action): the interstitial-pacing test's video report; the A/B-test reports install it.
    std::function<void(int action)> StasticsReporter_ReportV55FullADSjiliADS;
    /// StasticsReporter.ReportNewRewardVideoEntryJiliAdReport(action): the reward-video entry test's watch report; the A/B-test reports install it.
    std::function<void(int action)> StasticsReporter_ReportNewRewardVideoEntryJiliAdReport;
    /// StasticsReporter.MiniGameUserRewardReport(action): the mini-game test's video report; the A/B-test reports install it.
    std::function<void(int action)> StasticsReporter_MiniGameUserRewardReport;
    /// StasticsReporter.ReportNewRewardVideoEntryOthersReport(action): the entry test's report of a video from the other entries; the A/B-test reports install it.
    std::function<void(int action)> StasticsReporter_ReportNewRewardVideoEntryOthersReport;
    /// StasticsReporter.ReportNewRewardVideoEntryLevelPassReport(code): the entry test's level-complete report (0 Next, 1 to 6 videos); the A/B-test reports install it.
    std::function<void(int code)> StasticsReporter_ReportNewRewardVideoEntryLevelPassReport;
    /// StasticsReporter.ReportNewRewardVideoEntryDailyChallengeReport(code): the entry test's daily-challenge report; the A/B-test reports install it.
    std::function<void(int code)> StasticsReporter_ReportNewRewardVideoEntryDailyChallengeReport;
    /// StasticsReporter.ReportNewRewardVideoEntryBonusWordReport(code): the entry test's bonus-word report; the A/B-test reports install it.
    std::function<void(int code)> StasticsReporter_ReportNewRewardVideoEntryBonusWordReport;
    /// StasticsReporter.ReportV54IndiaFullScreen(code): the word-difficulty test's interstitial report; the A/B-test reports install it.
    std::function<void(int code)> StasticsReporter_ReportV54IndiaFullScreen;
    /// StasticsReporter.ReportV55AdIconFullScreen(code): the ad-icon test's interstitial report; the A/B-test reports install it.
    std::function<void(int code)> StasticsReporter_ReportV55AdIconFullScreen;
    /// StasticsReporter.ReportV55HintFullScreenADS(code): the hint-price test's interstitial report; the A/B-test reports install it.
    std::function<void(int code)> StasticsReporter_ReportV55HintFullScreenADS;
    /// StasticsReporter.ReportV55JiliFullScreenADS(code): the video-coins test's interstitial report; the A/B-test reports install it.
    std::function<void(int code)> StasticsReporter_ReportV55JiliFullScreenADS;
    /// StasticsReporter.ReportV55FullADSFullScreenADS(code): the interstitial-pacing test's interstitial report; the A/B-test reports install it.
    std::function<void(int code)> StasticsReporter_ReportV55FullADSFullScreenADS;
    /// StasticsReporter.ReportNewRewardVideoEntryFullAdReport(code): the entry test's interstitial report; the A/B-test reports install it.
    std::function<void(int code)> StasticsReporter_ReportNewRewardVideoEntryFullAdReport;
    /// StasticsReporter.MiniGameUserFullScreenADSReport(code): the mini-game test's interstitial report; the A/B-test reports install it.
    std::function<void(int code)> StasticsReporter_MiniGameUserFullScreenADSReport;
    /// StasticsReporter.reportLevelcomplete(): the English level bookkeeping that opens the level-complete set; the A/B-test reports install it.
    std::function<void()> StasticsReporter_reportLevelcomplete;
    /// StasticsReporter.ReportNewRewardVideoEntryLevelcomplet(): the entry test's finished-level report; the A/B-test reports install it.
    std::function<void()> StasticsReporter_ReportNewRewardVideoEntryLevelcomplet;
    /// StasticsReporter.ReportV54IndiaLevelsPlay(): the word-difficulty test's finished-level report; the A/B-test reports install it.
    std::function<void()> StasticsReporter_ReportV54IndiaLevelsPlay;
    /// StasticsReporter.ReportV55HintLevels(): the hint-price test's finished-level report; the A/B-test reports install it.
    std::function<void()> StasticsReporter_ReportV55HintLevels;
    /// StasticsReporter.ReportV55JiliLevels(): the video-coins test's finished-level report; the A/B-test reports install it.
    std::function<void()> StasticsReporter_ReportV55JiliLevels;
    /// StasticsReporter.ReportV55FullADSLevels(): the interstitial-pacing test's finished-level report; the A/B-test reports install it.
    std::function<void()> StasticsReporter_ReportV55FullADSLevels;
    /// StasticsReporter.MiniGameUserLevelPassReport(): the mini-game test's finished-level report; the A/B-test reports install it.
    std::function<void()> StasticsReporter_MiniGameUserLevelPassReport;
    /// StasticsReporter.reportLevelHint(): the hint bookkeeping of a normal level; the A/B-test reports install it.
    std::function<void()> StasticsReporter_reportLevelHint;
    /// StasticsReporter.reportDicWord(word, type, count): the bookkeeping of a bought definition; the A/B-test reports install it.
    std::function<void(const std::string& word, int type, int count)> StasticsReporter_reportDicWord;
    /// The reward step of the picture panel on that object for the video it asked for, with its ad report; false when the object carries none. The picture family installs it.
    std::function<bool(platform::GameObject& panel)> AdManager_payPanel;
    /// The steps of the picture panel on that object and of an open shop when its video closed; the picture family installs it.
    std::function<void(platform::GameObject& panel)> AdManager_closePanel;
    /// The picture screens' step when a rewarded video became available; the picture family installs it.
    std::function<void()> AdManager_videoLoaded;
    /// GameScene.single.startSuccesstor(): the running board's level-end step (once a level); the board installs it.
    std::function<void()> GameScene_startSuccesstor;
    /// finishparent.Instance.nextfunc(): the open level-complete popup moves on, nothing when none is open; the popup installs it.
    std::function<void()> finishparent_nextfunc;
    /// jilijiangli.Open(): opens the free-coins claim popup, which pays the coins; the rewards install it.
    std::function<void()> jilijiangli_Open;
    /// DictionaryBuy.FreeBuy(): marks the pending word's definition bought without paying; the definition purchase installs it.
    std::function<void()> DictionaryBuy_FreeBuy;
    /// AfterVideoWatchGetJieShi.Open(): opens the definition-unlocked popup; the rewards install it.
    std::function<void()> AfterVideoWatchGetJieShi_Open;
    /// GameData.isModeMultiEmoji: the multi-emoji quiz is the picture mode running; the picture-family bootstrap installs it.
    std::function<bool()> GameData_isModeMultiEmoji;
    /// GameControl.successpanel shown: the height of the picture level-complete panel's main rectangle, nullopt while none is up; the picture board installs it.
    std::function<std::optional<float>()> GameControl_successPanelHeight;
};

/// The installed seams (reset with the other statics).
inline ServiceSeams& seams() { return platform::staticState<ServiceSeams>(); }

} // namespace services
