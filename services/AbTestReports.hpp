#pragma once
// The A/B-test families of the letter-wheel reporter: for each test the strategy interpreter
// places players in, one report when the group is drawn, one per first finish of a level, one per
// rewarded-video occurrence and one per interstitial occurrence, each sent only while the stored
// group keys (and, for some tests, the install version) say the player belongs to it. The
// reporter's fan-outs and the interpreter's draws reach them through their seams, which
// `install` fills.

#include <optional>
#include <string>

namespace services {

/// The A/B-test reports. Static only; main thread.
class AbTestReports {
public:
    AbTestReports() = delete;

    /// Points the reporter's and the strategy interpreter's family seams at these operations.
    static void install();

    /// The stored install version "lbanben"; none when absent or not a number (logged).
    static std::optional<float> installVersion();
    /// A test of version v runs on installs of at least v, and on those that carry no version.
    static bool versionGate(float version);

    /// The word-difficulty test's group, when it was drawn.
    static void ReportV54IndiaPlayer();
    /// The word-difficulty test's finished English level, counted at most 200.
    static void ReportV54IndiaLevelsPlay();
    /// The word-difficulty test's video action.
    static void ReportV54IndiaJiliAd(int action);
    /// The word-difficulty test's interstitial (0 shown, 1 clicked).
    static void ReportV54IndiaFullScreen(int code);

    /// The ad-icon test's group, when it was drawn.
    static void jiliIcon5_5Players();
    /// The ad-icon test's video action.
    static void ReportV55AdIconJiliAd(int action);
    /// The ad-icon test's interstitial (0 shown, 1 clicked).
    static void ReportV55AdIconFullScreen(int code);

    /// The hint-price test's group, when it was drawn.
    static void ReportV55HintTestPlayer();
    /// The hint-price test's finished English level, up to level 200.
    static void ReportV55HintLevels();
    /// The hint-price test's video action.
    static void ReportV55HintjiliADS(int action);
    /// The hint-price test's interstitial (0 shown, 1 clicked: its event name ends in a blank).
    static void ReportV55HintFullScreenADS(int code);

    /// The video-coins test's group, when it was drawn.
    static void ReportV55JiliPlayers();
    /// The video-coins test's finished English level, up to level 300.
    static void ReportV55JiliLevels();
    /// The video-coins test's video action.
    static void ReportV55JilijiliADS(int action);
    /// The video-coins test's interstitial (0 shown, 1 clicked).
    static void ReportV55JiliFullScreenADS(int code);

    /// The interstitial-pacing test's group, when it was drawn.
    static void ReportV55FullADSPlayer();
    /// The interstitial-pacing test's finished English level, up to level 200.
    static void ReportV55FullADSLevels();
    /// The interstitial-pacing test's video action.
    static void ReportV55FullADSjiliADS(int action);
    /// The interstitial-pacing test's interstitial (0 shown, 1 clicked).
    static void ReportV55FullADSFullScreenADS(int code);

    /// The mini-game test's finished English level.
    static void MiniGameUserLevelPassReport();
    /// The mini-game test's video action.
    static void MiniGameUserRewardReport(int action);
    /// The mini-game test's interstitial (0 shown, 1 clicked).
    static void MiniGameUserFullScreenADSReport(int code);

    /// The reward-video entry test's video action, for test and normal players.
    static void ReportNewRewardVideoEntryJiliAdReport(int action);
    /// The reward-video entry test's interstitial (0 shown, 1 clicked), for test and normal players.
    static void ReportNewRewardVideoEntryFullAdReport(int code);
    /// The reward-video entry test's finished English level, by its bucket of 500.
    static void ReportNewRewardVideoEntryLevelcomplet();
    /// A test player's video from the free-coin, definition or in-level entries (0 tapped, 1 watched, 2 clicked).
    static void ReportNewRewardVideoEntryOthersReport(int action);
    /// A test player's level-complete step: 1 to 6 its videos' actions, anything else the Next button.
    static void ReportNewRewardVideoEntryLevelPassReport(int code);
    /// A test player's daily-challenge finish: 1 double tapped, 2 doubled, 3 tripled, anything else Next.
    static void ReportNewRewardVideoEntryDailyChallengeReport(int code);
    /// A test player's bonus-word panel: 1 to 3 its video's actions, anything else the plain collect.
    static void ReportNewRewardVideoEntryBonusWordReport(int code);
};

} // namespace services
