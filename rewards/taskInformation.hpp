#pragma once
// The quest store of the letter-wheel family: targets and progress of the seven quest kinds in
// stored keys, the step rules that move a target on, the rewards and grades that follow from a
// target, the weekend calendar, and the events that tell the quest button a reward can be claimed
// or the display is stale. One store per process, reached through instance(). Quests are English
// only; the level quest always counts the English finished levels.

#include "core/ShareClass.hpp"
#include "platform/formats/DateTime.hpp"

#include <array>
#include <string>

namespace rewards {

/// The quest kinds, by their stored index.
enum class Quest { Weeklevel = 0, Level = 1, Tree = 2, Coin = 3, Frog = 4, Letter_Frequency = 5, Daily_Challenge = 6 };

/// The quest store. Main thread only; handlers of ReceiveEvent may be added from any thread.
class taskInformation {
public:
    /// The current level target (-1: finished; absent: the quests were never created).
    static inline const std::string kReachlevel = "Reachlevel_4_9";
    /// The current leaf target (-1: finished).
    static inline const std::string kCollectTree = "CollectTree_4_9";
    /// The current coins-spent target.
    static inline const std::string kCoinsCostNow = "coinscostnow_4_9";
    /// Coins spent.
    static inline const std::string kCoinsCostTotal = "CoinsCostTotal_4_9";
    /// The current frog target.
    static inline const std::string kCatchFrog = "catchFrog_4_9";
    /// Frogs caught.
    static inline const std::string kCatchFrogTotal = "CatchFrogTotal_4_9";
    /// The current letter-count target.
    static inline const std::string kUseLetterFrequency = "useLetterFrequency_4_9";
    /// Letter-count hints used.
    static inline const std::string kUseLetterFrequencyTotal = "useLetterFrequencyTotal_4_9";
    /// The current daily-challenge target.
    static inline const std::string kClearDailyChallenge = "ClearDailyChallenge_4_9";
    /// Daily challenges cleared.
    static inline const std::string kClearDailyChallengeTotal = "clearDailyChallengeTotal_4_9";
    /// First day of the running (or last) weekend quest, written "yyyy/MM/dd".
    static inline const std::string kWeekendQuestDaily = "weekendquestdaily_4_9";
    /// English levels finished when the weekend quest started (its progress base).
    static inline const std::string kWeekendQuestLevel = "weekendquestlevel_4_9";
    /// The weekend quest's target.
    static inline const std::string kWeekendQuestTotal = "weekendquesttotal_4_9";
    /// Weekend quests claimed: the weekend grade.
    static inline const std::string kWeekendQuestsClaimed = "weekendquesttotal_5_1";
    /// 1 while new quests wait to be announced.
    static inline const std::string kNewQuest = "newquest_4_9";

    /// Level quest targets.
    static constexpr std::array<int, 12> levelarr{30, 80, 150, 250, 400, 600, 800, 1000, 1400, 1800, 2000, 2600};
    /// Leaf quest targets.
    static constexpr std::array<int, 15> treeArr{150,  350,   650,   1400,  3000,  4000,  6000, 8000,
                                                 10000, 12000, 14000, 16000, 18000, 20000, 22000};
    /// Level quest rewards, one per entry of levelarr.
    static constexpr std::array<int, 12> levelCoinarr{10, 20, 30, 50, 80, 100, 100, 100, 200, 200, 200, 200};
    /// The weekend quest's reward.
    static constexpr int kWeekendCoin = 100;

    /// The one store, made on first use: then created (quests on) or cleared (quests off).
    static taskInformation& instance();

    /// A quest reward has become claimable.
    core::DelSendMsg ReceiveEvent;
    /// The quest display should be rebuilt.
    core::DelSendMsg RefreshEvent;

    /// Creates the quests when none exist, then recomputes the report thresholds.
    void init();
    /// Deletes the level, leaf and weekend targets.
    void clear();
    /// After a cloud restore: the level, leaf and weekend targets follow the restored progress.
    void ReFreshForFB();
    /// At a level start (English only): raises ReceiveEvent when the level or leaf quest is claimable; always 0.
    int ReceiveForLevel();
    /// Raises ReceiveEvent for the weekend, level or leaf quest, and once more for any other claimable kind.
    void InspectReceive();
    /// The weekend calendar: starts, keeps or ends the weekend quest for today and sets weekflag.
    void initWeek();
    /// Claims kind q: its next target (stored), -1 when finished and always for the weekend quest; 0 for no kind.
    int ReFresh(int q);
    /// Raises RefreshEvent.
    void btnRefresh() { RefreshEvent.raise(); }
    /// 1 while new quests wait to be announced.
    int NewQuestflag() const;
    /// Marks new quests to announce (1) or seen (0).
    void NewQuestflag(int flag);
    /// A non-zero value raises ReceiveEvent.
    void Receiveflag(int flag);

    /// The target of kind q (0 for no kind).
    int GetTaskNum(int q);
    /// The progress of kind q (0 for no kind).
    int getTotal(int q);
    /// The reward of kind q's current target; sets its grade (0 for no kind).
    int Getcoin(int q);
    /// The grade of kind q, as the last reward asked for set it (0 for no kind).
    int Gride(int q) const;

    /// A weekend quest runs today.
    bool weekflag() const { return weekflag_; }
    /// Sets the in-memory weekend flag.
    void weekflag(bool running) { weekflag_ = running; }
    /// The weekend target: -1 without a weekend quest; computed and stored when missing.
    int getTaskWeek();
    /// The weekend progress (kept for a cloud restore); raises ReceiveEvent when it reaches the target.
    int getWeekLevel();
    /// The weekend progress last computed, carried across a cloud restore.
    int weeklevelforFb() const { return weeklevelforFb_; }

    /// Frogs caught (the stored count, 0 when absent).
    int FrogTotal() const;
    /// Records frogs caught (English with quests on only); raises ReceiveEvent at the target.
    void FrogTotal(int caught);
    /// Records daily challenges cleared (quests on only); raises ReceiveEvent at the target.
    void TotalDaily(int cleared);
    /// Records coins spent (English with quests on only); raises ReceiveEvent at the target.
    void TotalCoinsCost(int spent);
    /// Records letter-count hints used (English with quests on only); raises ReceiveEvent at the target.
    void TotalLetter(int used);

    /// The level target.
    int getTaskLevel() const;
    /// English levels finished.
    int levelTotal() const;
    /// The leaf target.
    int getTaskTree() const;
    /// Leaves collected.
    int TotalCollectTree() const;
    /// The coins-spent target.
    int getTaskSpent() const;
    /// Coins spent.
    int TotalCoinsCost() const;
    /// The frog target.
    int GetTaskFrog() const;
    /// The letter-count target.
    int getTaskLetter() const;
    /// Letter-count hints used.
    int TotalLetter() const;
    /// The daily-challenge target.
    int GetTaskDaily() const;
    /// Daily challenges cleared.
    int TotalDaily() const;

    /// Next level target after n (the first table entry above n; -1 after the last or for -1).
    static int levelTasknum(int n);
    /// Next leaf target after n (the first table entry above n; -1 after the last or for -1).
    static int treeTasknum(int n);
    /// Next coins-spent target after n.
    static int coinTasknum(int n);
    /// Next frog target after n.
    static int Frogtasknum(int n);
    /// Next letter-count target after n.
    static int letterTasknum(int n);
    /// Next daily-challenge target after n.
    static int dailyTasknum(int n);

    /// Reward of the level target; sets GradeLevel (-1 for a target not in the table).
    int GetlevelCoin();
    /// Reward of the leaf target; sets GradeTree (-1 for a target not in the table).
    int GetTreeCoin();
    /// Reward of the coins-spent target; sets GradeCoin.
    int getTaskSpentcoin();
    /// Reward of the frog target; sets Gradefrog.
    int getFrogCoin();
    /// Reward of the letter-count target; sets GradeLetter.
    int getLetterCoin();
    /// Reward of the daily-challenge target; sets GradeDaily.
    int GetDailyCoin();

    /// Grade of the level quest.
    int GradeLevel() const { return gradeLevel_; }
    /// Grade of the leaf quest.
    int GradeTree() const { return gradeTree_; }
    /// Grade of the coin quest.
    int GradeCoin() const { return gradeCoin_; }
    /// Grade of the frog quest.
    int Gradefrog() const { return gradefrog_; }
    /// Grade of the letter-count quest.
    int GradeLetter() const { return gradeLetter_; }
    /// Grade of the daily quest.
    int GradeDaily() const { return gradeDaily_; }

    /// Report threshold of the level quest.
    int reportLevel() const { return reportLevel_; }
    /// Report threshold of the leaf quest.
    int reportTree() const { return reportTree_; }
    /// Report threshold of the coin quest.
    int reportCoin() const { return reportCoin_; }
    /// Report threshold of the frog quest.
    int reportfrog() const { return reportfrog_; }
    /// Report threshold of the letter-count quest.
    int reportLetter() const { return reportLetter_; }
    /// Report threshold of the daily quest.
    int reportdaily() const { return reportdaily_; }

private:
    struct KindReads;
    static const KindReads* reads(int q);
    int moveLevel();
    int moveTree();
    int moveStepped(const std::string& key, int (*rule)(int));
    void claimWeekend();
    void startWeekend(const platform::DateTime& today);
    void record(const std::string& totalKey, int target, int value, bool englishOnly, int& report, int (*rule)(int));
    void moveIfMissing(const std::string& key, int (*rule)(int));
    void recomputeReports();
    void recomputeLevelAndTreeReports();
    void raiseLevelAndTreeReports();

    bool weekflag_ = false;
    int weeklevelforFb_ = 0;
    int reportLevel_ = 0;
    int reportTree_ = 0;
    int reportCoin_ = 0;
    int reportfrog_ = 0;
    int reportLetter_ = 0;
    int reportdaily_ = 0;
    int gradeLevel_ = 0;
    int gradeTree_ = 0;
    int gradeCoin_ = 0;
    int gradefrog_ = 0;
    int gradeLetter_ = 0;
    int gradeDaily_ = 0;
};

} // namespace rewards
