/*
 * Keeps the targets, progress, rewards and grades of seven quest kinds, mostly in Prefs under one
 * key per value. instance() builds the store once and, by the quest switch, fills or clears the
 * targets. Progress setters go through record(), which stores the total and raises ReceiveEvent on
 * a reached target; a claim goes through ReFresh(), which moves the target on and returns it, -1
 * meaning none is left. The display reads a kind by number through the reads() table. The weekend
 * kind is set up by initWeek(), which sets weekflag_, and counts from a stored base level.
 */
#include "rewards/taskInformation.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Seams.hpp"

#include <algorithm>
#include <memory>

namespace rewards {
namespace {

using core::ShareClass;
using platform::Prefs;

/// The process's one store; reset with the other statics so that each test starts without one.
struct StoreSlot {
    std::unique_ptr<taskInformation> store;
};

/// The level quest ends once this many English levels are finished.
constexpr int kLastLevelTarget = 2600;
/// The leaf quest ends above this many leaves.
constexpr int kLastTreeCount = 21999;

/// The first table entry above n; -1 for a finished kind (-1) or past the last entry.
template <std::size_t N>
int firstAbove(const std::array<int, N>& table, int n) {
    // Without this test -1 would yield the first entry and restart a finished quest. The search is
    // strict, so n equal to an entry gives the one after it, which is how a claim steps forward.
    if (n == -1) return -1;
    const auto next = std::upper_bound(table.begin(), table.end(), n);
    return next == table.end() ? -1 : *next;
}

/// Counts read back from a damaged store may be negative; the step rules count from 0.
int count(int n) { return std::max(n, 0); }

bool english() { return ShareClass::languenow == 0; }

bool weekend(const platform::DateTime& day) { return day.dayOfWeek() == 0 || day.dayOfWeek() == 6; }

/// The index of t in a target table, -1 when it is not there.
template <std::size_t N>
int indexOf(const std::array<int, N>& table, int t) {
    const auto at = std::find(table.begin(), table.end(), t);
    return at == table.end() ? -1 : int(at - table.begin());
}

} // namespace

taskInformation& taskInformation::instance() {
    auto& slot = platform::staticState<StoreSlot>();
    if (slot.store) return *slot.store;
    // The slot is filled before the switch is asked, so a call back into instance() gets this
    // store instead of building a second one.
    slot.store = std::make_unique<taskInformation>();
    const auto& active = seams().NewCelue_questActive;
    if (!active) {
        // Clearing would drop the targets of players who have quests; the next quest screen creates them.
        platform::Log::info("taskInformation: the quest switch is not known yet; stored quests left as they are");
    } else if (active()) {
        slot.store->init();
    } else {
        slot.store->clear();
    }
    return *slot.store;
}

void taskInformation::init() {
    // The level target's key stands for the whole set. clear() deletes it but leaves the four
    // stepped targets, so a later init() rebuilds level and tree from current progress and keeps
    // the others.
    if (!Prefs::hasKey(kReachlevel)) {
        moveLevel();
        moveTree();
        // A target that exists was never claimed: moving it again would skip a reward.
        moveIfMissing(kCoinsCostNow, &coinTasknum);
        moveIfMissing(kCatchFrog, &Frogtasknum);
        moveIfMissing(kUseLetterFrequency, &letterTasknum);
        moveIfMissing(kClearDailyChallenge, &dailyTasknum);
        Prefs::setInt(kNewQuest, 1);
    }
    recomputeReports();
}

void taskInformation::clear() {
    Prefs::deleteKey(kReachlevel);
    Prefs::deleteKey(kCollectTree);
    Prefs::deleteKey(kWeekendQuestTotal);
}

void taskInformation::ReFreshForFB() {
    clear();
    getTaskWeek();
    if (english()) {
        moveLevel();
        moveTree();
        recomputeLevelAndTreeReports();
    }
    // getTaskWeek() has just set the base to the current level, which would zero the weekend
    // progress. Taking off the progress last measured restores it: 200 levels and 12 done give
    // base 188.
    if (weekflag_) Prefs::setInt(kWeekendQuestLevel, levelTotal() - weeklevelforFb_);
}

int taskInformation::ReceiveForLevel() {
    if (!english()) return 0;
    // A target of 0 or less is no target: finished (-1), or quests not created.
    const int level = getTaskLevel(), tree = getTaskTree();
    if ((level > 0 && levelTotal() >= level) || (tree > 0 && TotalCollectTree() >= tree)) ReceiveEvent.raise();
    raiseLevelAndTreeReports();
    return 0;
}

void taskInformation::InspectReceive() {
    getWeekLevel();
    ReceiveForLevel();
    const auto reached = [](int total, int target) { return target > 0 && total >= target; };
    if (reached(TotalCoinsCost(), getTaskSpent()) || reached(FrogTotal(), GetTaskFrog()) ||
        reached(TotalLetter(), getTaskLetter()) || reached(TotalDaily(), GetTaskDaily()))
        ReceiveEvent.raise();
}

void taskInformation::initWeek() {
    weekflag_ = false;
    const platform::DateTime now = platform::DateTime::now();
    const bool stored = Prefs::hasKey(kWeekendQuestDaily);
    // Unreadable text reads as the earliest date, which starts a new weekend quest.
    const platform::DateTime start =
        stored ? ShareClass::ConvertToShortDateTime(Prefs::getString(kWeekendQuestDaily)) : platform::DateTime::minValue();
    if (now.date() < start.date()) {
        // Claimed: the start was moved past this weekend.
        NewQuestflag(0);
        return;
    }
    if (!weekend(now)) {
        if (stored) NewQuestflag(0);
        return;
    }
    weekflag_ = true;
    // A start on Saturday read on Sunday is 1 day old and is kept; by the next Saturday it is 7
    // days old and is replaced.
    if (platform::DateTime::wholeDaysBetween(start, now) <= 2 && weekend(start)) return;
    startWeekend(now.date());
}

int taskInformation::ReFresh(int q) {
    if (q < 0 || q > 6) return 0;
    switch (Quest(q)) {
    // The weekend quest has one claim per weekend, so it reports -1 and the row closes up instead
    // of growing back.
    case Quest::Weeklevel: claimWeekend(); return -1;
    case Quest::Level: return moveLevel();
    case Quest::Tree: return moveTree();
    case Quest::Coin: return moveStepped(kCoinsCostNow, &coinTasknum);
    case Quest::Frog: return moveStepped(kCatchFrog, &Frogtasknum);
    case Quest::Letter_Frequency: return moveStepped(kUseLetterFrequency, &letterTasknum);
    case Quest::Daily_Challenge: return moveStepped(kClearDailyChallenge, &dailyTasknum);
    }
    return 0;
}

int taskInformation::NewQuestflag() const { return Prefs::getInt(kNewQuest); }
void taskInformation::NewQuestflag(int flag) { Prefs::setInt(kNewQuest, flag); }

void taskInformation::Receiveflag(int flag) {
    if (flag != 0) ReceiveEvent.raise();
}

/// What the display reads of one kind: its target, progress, reward and grade.
struct taskInformation::KindReads {
    int (*target)(taskInformation&);
    int (*total)(taskInformation&);
    int (*reward)(taskInformation&);
    int (*grade)(const taskInformation&);
};

const taskInformation::KindReads* taskInformation::reads(int q) {
    using S = taskInformation;
    // The position in the table is the kind number, so the order must not change. The grade column
    // returns members that the reward column writes, so a grade is current only after Getcoin()
    // has run for that kind; the weekend row reads its claim count from Prefs instead.
    static const std::array<KindReads, 7> table{{
        {[](S& s) { return s.getTaskWeek(); }, [](S& s) { return s.getWeekLevel(); }, [](S&) { return kWeekendCoin; },
         [](const S&) { return Prefs::getInt(kWeekendQuestsClaimed); }},
        {[](S& s) { return s.getTaskLevel(); }, [](S& s) { return s.levelTotal(); }, [](S& s) { return s.GetlevelCoin(); },
         [](const S& s) { return s.gradeLevel_; }},
        {[](S& s) { return s.getTaskTree(); }, [](S& s) { return s.TotalCollectTree(); }, [](S& s) { return s.GetTreeCoin(); },
         [](const S& s) { return s.gradeTree_; }},
        {[](S& s) { return s.getTaskSpent(); }, [](S& s) { return s.TotalCoinsCost(); },
         [](S& s) { return s.getTaskSpentcoin(); }, [](const S& s) { return s.gradeCoin_; }},
        {[](S& s) { return s.GetTaskFrog(); }, [](S& s) { return s.FrogTotal(); }, [](S& s) { return s.getFrogCoin(); },
         [](const S& s) { return s.gradefrog_; }},
        {[](S& s) { return s.getTaskLetter(); }, [](S& s) { return s.TotalLetter(); }, [](S& s) { return s.getLetterCoin(); },
         [](const S& s) { return s.gradeLetter_; }},
        {[](S& s) { return s.GetTaskDaily(); }, [](S& s) { return s.TotalDaily(); }, [](S& s) { return s.GetDailyCoin(); },
         [](const S& s) { return s.gradeDaily_; }},
    }};
    return q >= 0 && q < int(table.size()) ? &table[std::size_t(q)] : nullptr;
}

int taskInformation::GetTaskNum(int q) {
    const KindReads* k = reads(q);
    return k ? k->target(*this) : 0;
}

int taskInformation::getTotal(int q) {
    const KindReads* k = reads(q);
    return k ? k->total(*this) : 0;
}

int taskInformation::Getcoin(int q) {
    const KindReads* k = reads(q);
    return k ? k->reward(*this) : 0;
}

int taskInformation::Gride(int q) const {
    const KindReads* k = reads(q);
    return k ? k->grade(*this) : 0;
}

int taskInformation::getTaskWeek() {
    if (!weekflag_) return -1;
    if (Prefs::hasKey(kWeekendQuestTotal)) return Prefs::getInt(kWeekendQuestTotal);
    const int base = levelTotal();
    // The base is stored together with the first target: 149 finished levels give 50, 150 give 40,
    // and 500 give 30 while more than 30 levels remain. A result of -1 is not stored, so the next
    // call tries again from a new base.
    Prefs::setInt(kWeekendQuestLevel, base);
    const int target = base < 150 ? 50 : base < 500 ? 40 : base < Prefs::getInt(ShareClass::kMaxEnglishLevelsKey) - 30 ? 30 : -1;
    if (target != -1) Prefs::setInt(kWeekendQuestTotal, target);
    return target;
}

int taskInformation::getWeekLevel() {
    // The target first: when it has to be computed it stores the base the progress counts from.
    const int target = getTaskWeek();
    const int progress = levelTotal() - Prefs::getInt(kWeekendQuestLevel);
    weeklevelforFb_ = progress;
    if (target > 0 && progress >= target) ReceiveEvent.raise();
    return progress;
}

int taskInformation::FrogTotal() const { return Prefs::getInt(kCatchFrogTotal); }

void taskInformation::FrogTotal(int caught) { record(kCatchFrogTotal, GetTaskFrog(), caught, true, reportfrog_, &Frogtasknum); }

void taskInformation::TotalDaily(int cleared) {
    record(kClearDailyChallengeTotal, GetTaskDaily(), cleared, false, reportdaily_, &dailyTasknum);
}

void taskInformation::TotalCoinsCost(int spent) {
    record(kCoinsCostTotal, getTaskSpent(), spent, true, reportCoin_, &coinTasknum);
}

void taskInformation::TotalLetter(int used) {
    record(kUseLetterFrequencyTotal, getTaskLetter(), used, true, reportLetter_, &letterTasknum);
}

int taskInformation::getTaskLevel() const { return Prefs::getInt(kReachlevel); }
int taskInformation::levelTotal() const { return Prefs::getInt(ShareClass::FinishnumArr[0]); }
int taskInformation::getTaskTree() const { return Prefs::getInt(kCollectTree); }
int taskInformation::TotalCollectTree() const { return askSeam(seams().suye_getTreeNum, 0); }
int taskInformation::getTaskSpent() const { return Prefs::getInt(kCoinsCostNow); }
int taskInformation::TotalCoinsCost() const { return Prefs::getInt(kCoinsCostTotal); }
int taskInformation::GetTaskFrog() const { return Prefs::getInt(kCatchFrog); }
int taskInformation::getTaskLetter() const { return Prefs::getInt(kUseLetterFrequency); }
int taskInformation::TotalLetter() const { return Prefs::getInt(kUseLetterFrequencyTotal); }
int taskInformation::GetTaskDaily() const { return Prefs::getInt(kClearDailyChallenge); }
int taskInformation::TotalDaily() const { return Prefs::getInt(kClearDailyChallengeTotal); }

int taskInformation::levelTasknum(int n) { return firstAbove(levelarr, n); }
int taskInformation::treeTasknum(int n) { return firstAbove(treeArr, n); }

int taskInformation::coinTasknum(int n) {
    // The result is above n: 1000, 2000 and 5000 come first, then multiples of 10000, so 5000
    // leads to 10000 and 12345 to 20000.
    n = count(n);
    if (n < 1000) return 1000;
    if (n < 2000) return 2000;
    if (n < 5000) return 5000;
    return n / 10000 * 10000 + 10000;
}

int taskInformation::Frogtasknum(int n) {
    // Steps of 5 up to 10, of 20 up to 60, then of 50: 7 gives 10, 45 gives 60, and 60 gives 60 /
    // 50 * 50 + 50 = 100.
    n = count(n);
    if (n < 10) return n / 5 * 5 + 5;
    if (n < 60) return n / 20 * 20 + 20;
    return n / 50 * 50 + 50;
}

int taskInformation::letterTasknum(int n) {
    n = count(n);
    if (n < 10) return n / 5 * 5 + 5;
    if (n < 20) return 20;
    if (n < 50) return 50;
    // From 50 the multiples of 40 take over, so 50 gives 1 * 40 + 40 = 80; the run ends at 200,
    // where steps of 50 begin.
    if (n < 200) return n / 40 * 40 + 40;
    return n / 50 * 50 + 50;
}

int taskInformation::dailyTasknum(int n) { return count(n) / 5 * 5 + 5; }

int taskInformation::GetlevelCoin() {
    const int i = indexOf(levelarr, getTaskLevel());
    // A target missing from the table, such as the -1 of a finished quest, gives -1 and leaves the
    // grade as it was.
    if (i < 0) return -1;
    gradeLevel_ = i;
    return levelCoinarr[std::size_t(i)];
}

int taskInformation::GetTreeCoin() {
    const int i = indexOf(treeArr, getTaskTree());
    if (i < 0) return -1;
    gradeTree_ = i;
    return i < 10 ? 10 * (i + 1) : 100;
}

int taskInformation::getTaskSpentcoin() {
    const int t = getTaskSpent();
    switch (t) {
    case 1000: return 10; // its grade stays as it was: 0 in a new store
    case 2000: gradeCoin_ = 1; return 20;
    case 5000: gradeCoin_ = 2; return 20;
    case 10000: gradeCoin_ = 3; return 50;
    default: gradeCoin_ = t / 10000 + 2; return 100;
    }
}

int taskInformation::getFrogCoin() {
    const int t = GetTaskFrog();
    // The three ranges follow the steps of Frogtasknum(), so grades run on without a gap: 10 is
    // grade 1, 20 is 2, 60 is 4, 100 is 5. The pay rises by 5 per target from 20 on: 20 frogs pay
    // 20, 100 pay 35, and 250 or more pay 50.
    if (t < 20) {
        gradefrog_ = t / 5 - 1;
        return 10;
    }
    if (t < 100) {
        gradefrog_ = t / 20 + 1;
        return t / 20 * 5 + 15;
    }
    gradefrog_ = t / 50 + 3;
    return t < 250 ? t / 50 * 5 + 25 : 50;
}

int taskInformation::getLetterCoin() {
    const int t = getTaskLetter();
    // These ranges must match letterTasknum(): 10 is grade 1, 20 is 2, 50 is 50 / 40 + 2 = 3, 200
    // is 7 and 250 is 8.
    if (t < 20) {
        gradeLetter_ = t / 5 - 1;
        return t / 5 * 5 + 15;
    }
    if (t == 20) {
        gradeLetter_ = 2;
        return 30;
    }
    if (t < 250) {
        gradeLetter_ = t / 40 + 2;
        return 50;
    }
    gradeLetter_ = t / 50 + 3;
    return 100;
}

int taskInformation::GetDailyCoin() {
    const int t = GetTaskDaily();
    gradeDaily_ = t / 5 - 1;
    return std::min(t / 5 * 5 + 15, 50);
}

int taskInformation::moveLevel() {
    int from = getTaskLevel();
    // With no target yet the search starts from progress, so levels already passed are not paid.
    // Later moves start from the old target, so a player far ahead still claims the targets one by
    // one.
    if (from == 0) from = levelTotal();
    const int next = from >= kLastLevelTarget ? -1 : levelTasknum(from);
    Prefs::setInt(kReachlevel, next);
    return next;
}

int taskInformation::moveTree() {
    int from = getTaskTree();
    if (from == 0) from = TotalCollectTree();
    const int next = from > kLastTreeCount ? -1 : treeTasknum(from);
    Prefs::setInt(kCollectTree, next);
    return next;
}

int taskInformation::moveStepped(const std::string& key, int (*rule)(int)) {
    // Unlike the table-driven quests, the stepped rules have no end value, so these rows come back
    // with a higher target.
    const int next = rule(Prefs::getInt(key));
    Prefs::setInt(key, next);
    return next;
}

void taskInformation::claimWeekend() {
    // Two days on, a Saturday start becomes Monday and a Sunday start Tuesday. initWeek() finds
    // that date ahead of today and treats the weekend as claimed.
    const platform::DateTime start = ShareClass::ConvertToShortDateTime(Prefs::getString(kWeekendQuestDaily));
    // The invariant form: a culture's day-first or month-first text is misread by the next read.
    Prefs::setString(kWeekendQuestDaily, start.addDays(2).toShortDateString());
    weekflag_ = false;
    Prefs::setInt(kWeekendQuestsClaimed, Prefs::getInt(kWeekendQuestsClaimed) + 1);
}

void taskInformation::startWeekend(const platform::DateTime& today) {
    NewQuestflag(1);
    Prefs::setString(kWeekendQuestDaily, today.toShortDateString());
    // The old target must go first: with it in place getTaskWeek() would return it and keep the
    // old base. weekflag_ must already be true too, or no target is made.
    Prefs::deleteKey(kWeekendQuestTotal);
    getTaskWeek();
}

void taskInformation::record(const std::string& totalKey, int target, int value, bool englishOnly, int& report,
                             int (*rule)(int)) {
    // The value is the new total, not an amount to add. A count from another language is dropped
    // unless the kind accepts it, as the daily one does; an unknown quest switch counts as off.
    if ((englishOnly && !english()) || !askSeam(seams().NewCelue_questActive, false)) return;
    if (target > 0 && value >= target) ReceiveEvent.raise();
    Prefs::setInt(totalKey, value);
    report = std::max(report, rule(value));
}

void taskInformation::moveIfMissing(const std::string& key, int (*rule)(int)) {
    // rule(0) is the first target: 1000 coins, or 5 for frogs, letters and daily challenges.
    if (!Prefs::hasKey(key)) Prefs::setInt(key, rule(0));
}

void taskInformation::recomputeLevelAndTreeReports() {
    reportLevel_ = levelTasknum(levelTotal());
    reportTree_ = treeTasknum(TotalCollectTree());
}

void taskInformation::recomputeReports() {
    recomputeLevelAndTreeReports();
    reportCoin_ = coinTasknum(TotalCoinsCost());
    reportfrog_ = Frogtasknum(FrogTotal());
    reportLetter_ = letterTasknum(TotalLetter());
    reportdaily_ = dailyTasknum(TotalDaily());
}

void taskInformation::raiseLevelAndTreeReports() {
    // The larger value wins, so a lower count or the -1 past the last entry does not pull a mark
    // back.
    reportLevel_ = std::max(reportLevel_, levelTasknum(levelTotal()));
    reportTree_ = std::max(reportTree_, treeTasknum(TotalCollectTree()));
}

} // namespace rewards
