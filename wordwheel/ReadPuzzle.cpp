#include "wordwheel/ReadPuzzle.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/Daily.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/GridLevelReader.hpp"
#include "wordwheel/LevelRules.hpp"
#include "wordwheel/TextLines.hpp"

#include <algorithm>
#include <string_view>

namespace wordwheel {

const std::array<std::string, 17> ReadPuzzle::kPrefixes{"en_", "de_", "fr_", "it_", "es_", "nl_", "da_", "pt_", "pl_",
                                                        "se_", "hu_", "cs_", "no_", "fi_", "jp_", "ru_", "th_"};

namespace {

/// The stored int that holds the chosen language index.
constexpr std::string_view kLanguageKey = "language";
/// The daily table: one file of English puzzles, three a day for a hundred days.
constexpr std::string_view kDailyFile = "English/en_daily";
constexpr int kDailyLevels = 3 * GridLevelRules::kDailyPuzzleLevels;

/// One list line cut at "-": the wheel letters and the rest up to a second "-".
struct ListLine {
    std::string_view letters;
    std::string_view text;
    bool wellFormed;
};

ListLine cutLine(std::string_view line) {
    const std::size_t dash = line.find('-');
    if (dash == std::string_view::npos) return {line, {}, false};
    const std::string_view rest = line.substr(dash + 1);
    return {line.substr(0, dash), rest.substr(0, rest.find('-')), true};
}

/// Why a level line cannot be played; nothing when it can.
std::optional<std::string> levelRefusal(const ListLine& cut) {
    if (!cut.wellFormed) return "it has no \"-\"";
    return LevelRules::refusal(cut.letters, cut.text);
}

/// The level list: line k is level k. A level that cannot be played keeps its place with no
/// letters and no words, so later levels, and the progress stored by level index, stay put.
void fillLevels(const std::string& text, const std::string& source) {
    const auto lines = textLines(text);
    std::vector<std::string> letters(lines.size());
    std::vector<std::string> words(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const ListLine cut = cutLine(lines[k]);
        if (const auto why = levelRefusal(cut)) {
            platform::Log::warning(source + ": level " + std::to_string(k) + " refused: " + *why +
                                   "; it is passed over like a missing level");
            continue;
        }
        letters[k] = std::string(cut.letters);
        words[k] = std::string(cut.text);
    }
    ReadPuzzle::levelletter = std::move(letters);
    ReadPuzzle::levelword = std::move(words);
}

/// A keyed list (bonus or special words): malformed lines are skipped, a repeated key keeps its first text.
WordTable keyedList(const std::string& text, const std::string& source) {
    WordTable table;
    table.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t k = 0;
    forEachLine(text, [&](std::string_view line) {
        const ListLine cut = cutLine(line);
        if (!cut.wellFormed) {
            platform::Log::warning(source + ": line " + std::to_string(k) + " has no \"-\"; skipped");
        } else if (!table.try_emplace(std::string(cut.letters), cut.text).second) {
            platform::Log::warning(source + ": letters \"" + std::string(cut.letters) + "\" listed again on line " +
                                   std::to_string(k) + "; the first listing is kept");
        }
        ++k;
    });
    return table;
}

/// The crossword table of the current language.
GridTableSpec crossSpec() {
    return {"English/" + ReadPuzzle::GetCountryFilePath() + "crossword", core::ShareClass::Getlanguage(),
            core::ShareClass::languenow, core::ShareClass::CrossGuannum(), GridTable::Crossword};
}

/// The daily table.
GridTableSpec dailySpec() {
    return {std::string(kDailyFile), core::ShareClass::languestr[0], 0, kDailyLevels, GridTable::Daily};
}

/// The stored language index; a damaged one reads English.
int storedLanguage() {
    const int stored = platform::Prefs::getInt(kLanguageKey, 0);
    if (stored >= 0 && stored < core::ShareClass::kLanguageCount) return stored;
    platform::Log::warning("ReadPuzzle: stored language " + std::to_string(stored) + " is unknown; English is used");
    return 0;
}

} // namespace

void ReadPuzzle::init() {
    platform::Log::info("Init ReadPuzzle");
    initLanguage(-1);
    initDaily();
    rewards::Daily::isdadly();
}

void ReadPuzzle::initLanguage(int n) {
    if (n == -1) {
        core::ShareClass::languageNow(storedLanguage());
        tongbujdu();
    }
    Dic.clear();
    sDic.clear();
    initEnglish();
    initCross();
}

void ReadPuzzle::tongbujdu() {
    using platform::Prefs;
    const std::string& now = core::ShareClass::NOWL();
    const std::string& finished = core::ShareClass::FINISHNUM();
    if (!Prefs::hasKey(now)) Prefs::setInt(now, Prefs::getInt(finished, 0));
    const int current = Prefs::getInt(now, 0);
    if (Prefs::getInt(finished, 0) < current) Prefs::setInt(finished, current);
}

void ReadPuzzle::initEnglish() {
    const std::string base = "English/" + GetCountryFilePath();
    const std::string levels = Generalfunction::readZipTxt(base + "levelword");
    const std::string bonus = Generalfunction::readZipTxt(base + "eword");
    const std::string special = Generalfunction::readZipTxt(base + "sword");

    // Every table is replaced, so nothing of the previous language survives a failed read.
    fillLevels(levels, base + "levelword");
    Dic = keyedList(bonus, base + "eword");
    sDic = keyedList(special, base + "sword");
    moreW.reset();
    sW.reset();

    std::string unread;
    for (const auto& [name, text] : {std::pair{"levelword", &levels}, {"eword", &bonus}, {"sword", &special}})
        if (text->empty()) unread += std::string(unread.empty() ? "" : ", ") + name;
    if (!unread.empty())
        platform::Log::warning("ReadPuzzle: no level data for " + core::ShareClass::Getlanguage() + " (" + base +
                               "): " + unread + " missing or damaged, so those tables are empty");
    const auto needed = std::size_t(std::max(core::ShareClass::Guannum(), 0));
    if (!levels.empty() && levelletter.size() < needed)
        platform::Log::warning("ReadPuzzle: " + base + "levelword lists " + std::to_string(levelletter.size()) +
                               " levels, fewer than the " + std::to_string(needed) + " the language has");
}

void ReadPuzzle::initCross() {
    germancrosslevel.clear();
    Cross_sDic.clear();
    CrossDic.clear();
    state().crossCovers = false;
    if (!core::ShareClass::isAllowCross()) return;
    const GridTableSpec spec = crossSpec();
    GridLevels table = GridLevelReader::read(Generalfunction::readZipTxt(spec.source), spec);
    Cross_sDic.reserve(table.levels.size());
    for (std::size_t k = 0; k < table.levels.size(); ++k) {
        const LevelBean& level = table.levels[k];
        // Indexes come in rising order, so each bonus list goes in at the map's end.
        if (level.bonus) CrossDic.emplace_hint(CrossDic.end(), int(k), *level.bonus);
        if (level.special) Cross_sDic.emplace(level.words, *level.special);
    }
    germancrosslevel = std::move(table.levels);
    state().crossCovers = table.covers;
}

void ReadPuzzle::initDaily() {
    dailyDic.clear();
    const GridTableSpec spec = dailySpec();
    GridLevels table = GridLevelReader::read(Generalfunction::readZipTxt(spec.source), spec);
    for (const LevelBean& level : table.levels)
        if (level.bonus) dailyDic.emplace(level.words, *level.bonus);
    dailyleve = std::move(table.levels);
    state().dailyCovers = table.covers;
}

bool ReadPuzzle::coversCross() { return state().crossCovers; }

bool ReadPuzzle::coversDaily() { return state().dailyCovers; }

int ReadPuzzle::dailyPuzzleIndex(int num) {
    const int stored = platform::Prefs::getInt(core::ShareClass::DAILYLEVEL, 0);
    const int day = (stored % GridLevelRules::kDailyPuzzleLevels + GridLevelRules::kDailyPuzzleLevels) %
                    GridLevelRules::kDailyPuzzleLevels;
    return day + GridLevelRules::kDailyPuzzleLevels * num;
}

const std::string& ReadPuzzle::GetCountryFilePath() {
    const int language = core::ShareClass::languenow;
    return kPrefixes[std::size_t(language >= 1 && language < core::ShareClass::kLanguageCount ? language : 0)];
}

void ReadPuzzle::readGuan(int guan) {
    moreW.reset();
    sW.reset();
    if (guan < 0 || std::size_t(guan) >= levelletter.size()) {
        platform::Log::warning("ReadPuzzle.readGuan: no level " + std::to_string(guan) + " among " +
                               std::to_string(levelletter.size()));
        return;
    }
    // A refused level has no letters to look up (its refusal was logged when the lists were read).
    if (!hasLevel(guan)) return;
    const std::string& letters = levelletter[std::size_t(guan)];
    if (const auto found = Dic.find(letters); found != Dic.end()) moreW = found->second;
    if (const auto found = sDic.find(letters); found != sDic.end()) sW = found->second;
}

bool ReadPuzzle::hasLevel(int guan) {
    const auto level = std::size_t(guan);
    return guan >= 0 && level < levelletter.size() && level < levelword.size() && !levelletter[level].empty();
}

void ReadPuzzle::readDailybonus(const std::string& str) {
    if (const auto found = dailyDic.find(str); found != dailyDic.end()) moreW = found->second;
}

void ReadPuzzle::readCrossGuan(int guan) {
    sW.reset();
    const LevelBean* level = GetGermanCrossLevel(guan);
    if (!level) return;
    if (const auto found = Cross_sDic.find(level->words); found != Cross_sDic.end()) sW = found->second;
}

void ReadPuzzle::readCrossbonus(int level) {
    if (!GetGermanCrossLevel(level)) return;
    if (const auto found = CrossDic.find(level); found != CrossDic.end()) moreW = found->second;
}

namespace {

/// Level n of a grid table, held to the grid rules at each ask (a few microseconds). A level that
/// breaks one is logged and emptied, and `forget` drops what the table's maps hold of its wheel.
template <class Forget>
const LevelBean* checkedLevel(std::vector<LevelBean>& table, int n, const GridTableSpec& spec, Forget forget) {
    if (n < 0 || std::size_t(n) >= table.size()) {
        platform::Log::warning("ReadPuzzle: no " + std::string(spec.table == GridTable::Daily ? "daily" : "crossword") +
                               " level " + std::to_string(n));
        return nullptr;
    }
    LevelBean& level = table[std::size_t(n)];
    if (GridLevelReader::refused(level)) return nullptr;
    const std::string wheel = level.words;
    if (GridLevelReader::playable(level, n, spec)) return &level;
    forget(wheel);
    return nullptr;
}

} // namespace

const LevelBean* ReadPuzzle::GetGermanCrossLevel(int n) {
    return checkedLevel(germancrosslevel, n, crossSpec(), [n](const std::string& wheel) {
        CrossDic.erase(n);
        Cross_sDic.erase(wheel);
    });
}

const LevelBean* ReadPuzzle::GetdailyLevel(int n) {
    return checkedLevel(dailyleve, n, dailySpec(), [](const std::string& wheel) { dailyDic.erase(wheel); });
}

} // namespace wordwheel
