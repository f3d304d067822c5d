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
    if (n == -1) return -1;
    const auto next = std::upper_bound(table.begin(), table.end(), n);
    return next == table.end() ? -1 : *next;
}

/// Counts read back from a damaged store may be negative; the step rules count from 0.
int count(int n) { return std::max(n, 0); }

bool english() { return ShareClass::languenow == 0; }

} // namespace

taskInformation& taskInformation::instance() {
    auto& slot = platform::staticState<StoreSlot>();
    if (slot.store) return *slot.store;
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

int taskInformation::getTaskWeek() {
    if (!weekflag_) return -1;
    if (Prefs::hasKey(kWeekendQuestTotal)) return Prefs::getInt(kWeekendQuestTotal);
    const int base = levelTotal();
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

void taskInformation::FrogTotal(int caught) {
    if (!english() || !askSeam(seams().NewCelue_questActive, false)) return;
    const int target = GetTaskFrog();
    if (target > 0 && caught >= target) ReceiveEvent.raise();
    Prefs::setInt(kCatchFrogTotal, caught);
    reportfrog_ = std::max(reportfrog_, Frogtasknum(caught));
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
    n = count(n);
    if (n < 1000) return 1000;
    if (n < 2000) return 2000;
    if (n < 5000) return 5000;
    return n / 10000 * 10000 + 10000;
}

int taskInformation::Frogtasknum(int n) {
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
    if (n < 200) return n / 40 * 40 + 40;
    return n / 50 * 50 + 50;
}

int taskInformation::dailyTasknum(int n) { return count(n) / 5 * 5 + 5; }

void taskInformation::moveLevel() {
    int from = getTaskLevel();
    if (from == 0) from = levelTotal();
    Prefs::setInt(kReachlevel, from >= kLastLevelTarget ? -1 : levelTasknum(from));
}

void taskInformation::moveTree() {
    int from = getTaskTree();
    if (from == 0) from = TotalCollectTree();
    Prefs::setInt(kCollectTree, from > kLastTreeCount ? -1 : treeTasknum(from));
}

void taskInformation::moveIfMissing(const std::string& key, int (*rule)(int)) {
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
    reportLevel_ = std::max(reportLevel_, levelTasknum(levelTotal()));
    reportTree_ = std::max(reportTree_, treeTasknum(TotalCollectTree()));
}

} // namespace rewards
