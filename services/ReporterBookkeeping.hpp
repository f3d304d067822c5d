#pragma once
// The letter-wheel reporter's bookkeeping: the English level bookkeeping that opens the
// level-complete set (with the hard-level test's hour marks), the counters kept on hint and
// definition use, and the daily set the strategy bookkeeping runs once per new day. It writes
// design lines and stored counters only; no analytics event. The reporter and the strategy
// bookkeeping reach it through their seams, which `install` fills.

#include <string>

namespace services {

/// The reporter's bookkeeping. Static only; main thread.
class ReporterBookkeeping {
public:
    ReporterBookkeeping() = delete;

    /// The day's count of free rewarded videos used, which the daily video step restarts.
    static inline const std::string kFreeVideosTodayKey = "jilibofangnum";
    /// The legacy coin balance's bucket and the days it stayed there, "bucket:days".
    static inline const std::string kCoinStayKey = "coinstay";
    /// English hints used in all.
    static inline const std::string kHintsUsedKey = "hintusertotal4_4";
    /// The hard-level test's group; its presence turns the hour marks on.
    static inline const std::string kHardLevelKey = "hardlevelslect4.6";
    /// The hour marks' clock: seconds of the last mark times ten plus the marks written; -10 when done.
    static inline const std::string kHardLevelMarksKey = "hardlevelslecttime4_6";

    /// Points the reporter's and the strategy bookkeeping's seams at these operations.
    static void install();

    /// The English level bookkeeping of a frontier level just finished; nothing in other languages.
    static void reportLevelcomplete();
    /// The hard-level test's mark of the level reached after each further hour of play.
    static void reportLevelTimeTaken(int level);
    /// The counters of a hint used on a normal level.
    static void reportLevelHint();
    /// The bookkeeping of a bought definition (type 0: the word had no hidden letters; count unused).
    static void reportDicWord(const std::string& word, int type, int count);

    /// Counts the days the legacy coin balance stayed in its bucket.
    static void reportCoindaystay();
    /// Counts the active day and reports the first month's coins given, bought and play time.
    static void reportCoinGivenAndPurchase();
    /// Snapshots the hint and level counts of an English player around the hint-discount window.
    static void reportHintDiscount();
    /// Reports once whether the player opened the definition purchase.
    static void reportDicisUse();
    /// Level 0 keeps yesterday's lucky-wheel total; any other level does nothing.
    static void reportLuckyWheelDailyOrLevel(int level);
    /// Reports the daily video test's watched videos and restarts the day's free-video count.
    static void ReportVideoDaily();
};

} // namespace services
