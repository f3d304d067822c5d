#include "services/ReporterBookkeeping.hpp"

#include "core/CelueSeams.hpp"
#include "core/chelue.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/DateTime.hpp"
#include "platform/store/Prefs.hpp"
#include "services/AbTestReports.hpp"
#include "services/Seams.hpp"
#include "services/StasticsReporter.hpp"
#include "services/jiluActivetime.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace services {
namespace {

using core::ShareClass;
using platform::DateTime;
using platform::Log;
using platform::Prefs;

/// The English level bookkeeping names levels up to this one "English1_1000".
constexpr int kFirstThousand = 1000;

/// The hard-level test is drawn when level 100 is finished, for players of at most two hours.
constexpr int kHardLevelDrawGuan = 99;
constexpr int kNoviceSeconds = 7200;
/// The hour marks: levels up to 500, one mark an hour of play, ten marks at most.
constexpr int kLastMarkedLevel = 500;
constexpr int kSecondsPerMark = 3600;
constexpr int kMarks = 10;
constexpr int kMarksDone = -10;

/// English hint totals are counted from this install version on (above it).
constexpr float kHintTotalVersion = 4.2f;
/// The levels (as `guan`) at which the hint total is reported.
constexpr std::array<int, 5> kHintTotalLevels{300, 500, 800, 1000, 1395};

/// Hints count toward the lucky wheel once more levels than this are finished; the count's ceiling.
constexpr int kLuckHintLevels = 30;
constexpr int kLuckHintMost = 100;

/// The legacy coin balance's buckets: below 120, up to 500, above.
constexpr int kFewCoins = 120;
constexpr int kSomeCoins = 500;

/// The coins given and bought reports cover the first month of active days.
constexpr int kLastReportedDay = 30;
/// A play time above this many seconds in a day is a clock fault, not play.
constexpr int kLongestDay = 29999;

/// The hint-discount snapshot is kept from 4 days before the window's end to 3 days after.
constexpr std::int64_t kDiscountDaysBefore = -4;
constexpr std::int64_t kDiscountDaysAfter = 3;

/// The definition use report waits for the install version and more than three install days.
constexpr float kDefinitionVersion = 5;
constexpr int kDefinitionDays = 3;
/// Openings of the definition purchase counted at most; the stored 200 marks the report as sent.
constexpr int kDefinitionOpeningsMost = 99;
constexpr int kDefinitionReported = 200;

std::string decimal(int value) { return std::to_string(value); }

bool english() { return ShareClass::languenow == 0; }

int raise(const std::string& key) {
    const int raised = Prefs::getInt(key) + 1;
    Prefs::setInt(key, raised);
    return raised;
}

/// The install version is above v; an absent one counts as 0.
bool installedAbove(float version) {
    const auto installed = AbTestReports::installVersion();
    return installed && *installed > version;
}

/// The hint total as reported: to 50 below 1000, to 100 below 3000, to 1000 from there.
int truncatedHintTotal(int total) {
    const int step = total < 1000 ? 50 : total < 3000 ? 100 : 1000;
    return total / step * step;
}

int coinBucket(int coins) { return coins < kFewCoins ? 0 : coins <= kSomeCoins ? 1 : 2; }

/// A bucket and the days the balance stayed in it.
struct CoinStay {
    int bucket;
    int days;
};

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The stored stay; a text of another form than two numbers joined by ":" is none (logged).
std::optional<CoinStay> storedStay() {
    if (!Prefs::hasKey(ReporterBookkeeping::kCoinStayKey)) return std::nullopt;
    const std::string text = Prefs::getString(ReporterBookkeeping::kCoinStayKey);
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos) {
        const auto bucket = wholeNumber(std::string_view(text).substr(0, colon));
        const auto days = wholeNumber(std::string_view(text).substr(colon + 1));
        if (bucket && days) return CoinStay{*bucket, *days};
    }
    Log::warning("reports: stored \"coinstay\" \"" + text + "\" is not a bucket and a day count; the stay counts from 1 again");
    return std::nullopt;
}

/// The hard-level test's draw among players who reach level 100 within two hours of play.
void drawHardLevel() {
    const int played = jiluActivetime::totaltime;
    if (played > kNoviceSeconds) {
        StasticsReporter::DesignEvent("zTest-V4.6-CA-AU-GB-HardLevels-Player:Novice");
        return;
    }
    const int r = platform::Random::range(0, 10000);
    StasticsReporter::DesignEvent(std::string("zTest-V4.6-CA-AU-GB-HardLevels-Player:Skilled:") + (r % 2 ? "Hard" : "Easy"));
    Prefs::setInt(ReporterBookkeeping::kHardLevelKey, r % 2);
    Prefs::setInt(ReporterBookkeeping::kHardLevelMarksKey, played * kMarks);
}

} // namespace

void ReporterBookkeeping::reportLevelcomplete() {
    if (!english()) return;
    const int level = StasticsReporter::levelNumber();
    reportLevelTimeTaken(level);
    const std::string range = level > kFirstThousand ? "English1001_2000" : "English1_1000";
    StasticsReporter::DesignEvent("Levels_English:" + range + ":" + decimal(level));
    if (core::NewCelue::IsTestHardLevelSlect() && ShareClass::guan == kHardLevelDrawGuan) drawHardLevel();
}

void ReporterBookkeeping::reportLevelTimeTaken(int level) {
    if (level > kLastMarkedLevel || !Prefs::hasKey(kHardLevelKey)) return;
    const int clock = Prefs::getInt(kHardLevelMarksKey);
    const int played = jiluActivetime::totaltime;
    if (clock < 0 || played - clock / kMarks < kSecondsPerMark) return;
    const int written = clock % kMarks;
    StasticsReporter::DesignEvent("zTest-V4.6-CA-AU-GB-HardLevels-LevelReachPerHour:" + decimal(written + 1) + ":" + decimal(level));
    Prefs::setInt(kHardLevelMarksKey, written == kMarks - 1 ? kMarksDone : played * kMarks + written + 1);
}

void ReporterBookkeeping::reportLevelHint() {
    if (english()) {
        raise(kHintsUsedKey);
        StasticsReporter::DesignEvent("HINT-USE:EN:" + decimal(StasticsReporter::levelNumber()));
        if (installedAbove(kHintTotalVersion)) {
            const int total = raise("hinttotal4_3");
            if (std::ranges::find(kHintTotalLevels, ShareClass::guan) != kHintTotalLevels.end())
                StasticsReporter::DesignEvent("HintUseTotal:" + decimal(ShareClass::guan) + "Levels:" + decimal(truncatedHintTotal(total)));
        }
    }
    if (Prefs::hasKey("testluckwheel4_7") && Prefs::getInt(ShareClass::FINISHNUM()) > kLuckHintLevels)
        Prefs::setInt("luckhint4_7", std::min(Prefs::getInt("luckhint4_7") + 1, kLuckHintMost));
}

void ReporterBookkeeping::reportDicWord(const std::string& word, int type, int) {
    StasticsReporter::DesignEvent("Meanings:WordsDistribution:" + word);
    if (type == 0) raise("dicpurchs3_9_know");
}

void ReporterBookkeeping::reportCoindaystay() {
    const int bucket = coinBucket(Prefs::getInt("Totalcoin"));
    const auto stay = storedStay();
    int days = 1;
    if (stay && stay->bucket == bucket) days = stay->days < std::numeric_limits<int>::max() ? stay->days + 1 : stay->days;
    Prefs::setString(kCoinStayKey, decimal(bucket) + ":" + decimal(days));
}

void ReporterBookkeeping::reportCoinGivenAndPurchase() {
    if (!Prefs::hasKey("activeday")) {
        Prefs::setInt("activeday", 0);
        return;
    }
    const int day = Prefs::getInt("activeday");
    Prefs::setInt("activeday", day + 1);
    if (day > kLastReportedDay || Prefs::getInt("language") != 0) return;
    StasticsReporter::DesignEvent("Coins_Given:" + decimal(day) + ":" + decimal(Prefs::getInt("coins_given") / 100 * 100));
    StasticsReporter::DesignEvent("Coins_Purchase:" + decimal(day) + ":" + decimal(Prefs::getInt("coins_puchase") / 250 * 250));
    const int today = Prefs::getInt(jiluActivetime::kStoredKey);
    const int yesterday = Prefs::getInt("activetimeyesday");
    reportHintDiscount();
    Prefs::setInt("activetimeyesday", today);
    if (today - yesterday <= kLongestDay) StasticsReporter::DesignEvent("DailyPlayTime(min):" + decimal((today - yesterday) / 60));
}

void ReporterBookkeeping::reportHintDiscount() {
    if (!english() || !Prefs::hasKey("discounttype4_6")) return;
    const core::NewCelue* interpreter = core::NewCelue::single;
    if (!interpreter) {
        Log::info("reports: no strategy interpreter to give the hint-discount window; no snapshot today");
        return;
    }
    // Whole days, truncated: the window's last evening up to the next one still counts as day 0.
    const std::int64_t days = DateTime::wholeDaysBetween(interpreter->DiscountStoptime(), DateTime::now());
    if (days < kDiscountDaysBefore || days > kDiscountDaysAfter) return;
    Prefs::setInt("hintusertotalyesday4_4", Prefs::getInt(kHintsUsedKey));
    Prefs::setInt("yesdayfinishlevel4_4", Prefs::getInt(ShareClass::FINISHNUM()));
}

void ReporterBookkeeping::reportDicisUse() {
    const auto installed = AbTestReports::installVersion();
    const int openings = Prefs::getInt("huacipand4_3");
    if (!installed || *installed < kDefinitionVersion || core::chelue::dayanz() <= kDefinitionDays || openings > kDefinitionOpeningsMost)
        return;
    StasticsReporter::DesignEvent(std::string("DefinitionUseOrNot:") + (openings <= 0 ? "Not" : "Use"));
    Prefs::setInt("huacipand4_3", kDefinitionReported);
}

void ReporterBookkeeping::reportLuckyWheelDailyOrLevel(int level) {
    if (level != 0) return;
    Prefs::setInt("luckywheelyesterday", Prefs::getInt("luckywheeltotal"));
}

void ReporterBookkeeping::ReportVideoDaily() {
    const int watched = Prefs::getInt(StasticsReporter::kVideoWatchDailyKey);
    if (watched != 0 && Prefs::hasKey(StasticsReporter::kVideoNumberKey)) {
        const int group = Prefs::getInt(StasticsReporter::kVideoNumberKey);
        StasticsReporter::DesignEvent("zTest_V5.0_Video_" + decimal(group / 10) + "_VideosDays:" + decimal(group % 10) + ";" + decimal(watched));
        Prefs::setInt(StasticsReporter::kVideoWatchDailyKey, 0);
    }
    Prefs::setInt(kFreeVideosTodayKey, 0);
}

void ReporterBookkeeping::install() {
    ServiceSeams& s = seams();
    s.StasticsReporter_reportLevelcomplete = &reportLevelcomplete;
    s.StasticsReporter_reportLevelHint = &reportLevelHint;
    s.StasticsReporter_reportDicWord = &reportDicWord;

    core::CelueSeams& daily = core::celueSeams();
    daily.StasticsReporter_reportCoindaystay = &reportCoindaystay;
    daily.StasticsReporter_reportCoinGivenAndPurchase = &reportCoinGivenAndPurchase;
    daily.StasticsReporter_reportDicisUse = &reportDicisUse;
    daily.StasticsReporter_reportLuckyWheelDailyOrLevel = &reportLuckyWheelDailyOrLevel;
    daily.StasticsReporter_ReportVideoDaily = &ReportVideoDaily;
}

} // namespace services
