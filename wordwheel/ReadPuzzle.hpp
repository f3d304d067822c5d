#pragma once
// The letter-wheel level data of the current language: every level's wheel letters and answer
// words, and by wheel letters its bonus words and its special star word. Filled at start-up and
// again on every language change; a level that breaks the level rules keeps its index with no
// letters and no words. The crossword table of the language is replaced with the lists; the
// daily table is read once at start-up. A grid level is held to the grid rules when it is asked
// for; one that breaks them reads as none from then on, and its bonus and star words are dropped.

#include "platform/engine/Statics.hpp"
#include "wordwheel/LevelBean.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace wordwheel {

/// Wheel letters to a list text (words joined by ";", or one word).
using WordTable = std::unordered_map<std::string, std::string>;

/// The level tables, in one resettable block (process start: everything empty).
struct ReadPuzzleState {
    std::vector<std::string> levelword;
    std::vector<std::string> levelletter;
    std::optional<std::string> moreW;
    std::optional<std::string> sW;
    WordTable Dic;
    WordTable sDic;
    std::vector<LevelBean> dailyleve;
    WordTable dailyDic;
    std::vector<LevelBean> germancrosslevel;
    WordTable Cross_sDic;
    std::map<int, std::string> CrossDic;
    bool crossCovers = false;
    bool dailyCovers = false;
};

/// The level store of the letter-wheel game. Static only; main thread.
class ReadPuzzle {
    static ReadPuzzleState& state() { return platform::staticState<ReadPuzzleState>(); }

public:
    ReadPuzzle() = delete;

    /// The file prefix of each language's lists, by language index.
    static const std::array<std::string, 17> kPrefixes;

    /// Per level index: the answer words joined by ";" (empty for a refused level).
    static inline std::vector<std::string>& levelword = state().levelword;
    /// Per level index: the wheel letters (empty for a refused level).
    static inline std::vector<std::string>& levelletter = state().levelletter;
    /// The bonus words of the level being set up, joined by ";"; none when it has none.
    static inline std::optional<std::string>& moreW = state().moreW;
    /// The special star word of the level being set up; none when it has none.
    static inline std::optional<std::string>& sW = state().sW;
    /// Bonus words by wheel letters.
    static inline WordTable& Dic = state().Dic;
    /// Special star word by wheel letters.
    static inline WordTable& sDic = state().sDic;
    /// Daily-challenge levels by index (a refused one empty; read them through GetdailyLevel).
    static inline std::vector<LevelBean>& dailyleve = state().dailyleve;
    /// Daily-challenge bonus words by wheel letters.
    static inline WordTable& dailyDic = state().dailyDic;
    /// Crossword levels of the current language by index (a refused one empty; read them through
    /// GetGermanCrossLevel).
    static inline std::vector<LevelBean>& germancrosslevel = state().germancrosslevel;
    /// Crossword special word by wheel letters.
    static inline WordTable& Cross_sDic = state().Cross_sDic;
    /// Crossword bonus words by crossword level index.
    static inline std::map<int, std::string>& CrossDic = state().CrossDic;


    /// Start-up: the stored language's lists, the seven-day box check, the word definitions.
    static void init();
    /// Reloads the lists; -1 first takes the stored language and aligns its progress keys.
    static void initLanguage(int n);
    /// Aligns the current-level and finished-count keys of the current language and mode.
    static void tongbujdu();
    /// Replaces every table with the three lists of the current language.
    static void initEnglish();
    /// Replaces the crossword tables with the current language's (empty without crossword mode).
    static void initCross();
    /// Reads the daily tables (once, at start-up).
    static void initDaily();
    /// Whether the crossword table holds every crossword level of the current language.
    static bool coversCross();
    /// Whether the daily table holds every daily puzzle.
    static bool coversDaily();
    /// The daily table index of puzzle num (0 to 2) of today: the stored "Englishdailylevel"
    /// taken modulo 100 as a non-negative remainder, plus 100 per puzzle.
    static int dailyPuzzleIndex(int num);
    /// The list file prefix of the current language ("en_" outside 1..16).
    static const std::string& GetCountryFilePath();
    /// Whether a level index has a level to play: in the lists and not refused when they were read.
    static bool hasLevel(int guan);
    /// Sets moreW and sW for a level index (none for what the level lacks, or an unknown index).
    static void readGuan(int guan);
    /// Sets moreW from the daily bonus words of some wheel letters (unchanged when none).
    static void readDailybonus(const std::string& str);
    /// Sets sW for a crossword level index (none when it has none).
    static void readCrossGuan(int guan);
    /// Sets moreW from the crossword bonus words of a level (unchanged when none or refused).
    static void readCrossbonus(int level);
    /// Crossword level n, held to the grid rules; null (logged) when there is none or it is refused.
    static const LevelBean* GetGermanCrossLevel(int n);
    /// Daily level n, held to the grid rules; null (logged) when there is none or it is refused.
    static const LevelBean* GetdailyLevel(int n);
};

} // namespace wordwheel
