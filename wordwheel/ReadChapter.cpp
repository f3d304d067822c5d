/*
 * Loads the chapter names and maps between level indexes and chapters. read() splits the held text
 * into names and then measures the wheels through GuanWordMaxL(), which takes its level ranges
 * from packValue(). That measuring uses the tables of ReadPuzzle, so they must be filled before
 * read() is called. Progress and the current pack come from the stored finished count.
 */
#include "wordwheel/ReadChapter.hpp"

#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/TextLines.hpp"

#include <algorithm>

namespace wordwheel {

const std::array<std::string, 17> ReadChapter::Langue{
    "English\\English_chapter", "German\\de_chapters",     "French\\fr_chapters",  "Italy\\it_chapters",
    "Spain\\es_chapters",       "Holland\\nl_chapters",    "Denmark\\dk_chapters", "Portuguesa\\po_chapters",
    "Polish\\pol_chapters",     "Svenska\\se_chapters",    "Hungary\\hu_chapters", "Czech\\cs_chapters",
    "Norge\\no_chapters",       "Finland\\fi_chapters",    "Japanese\\jp_chapters", "Russian\\ru_chapters",
    "Thailand\\th_chapters"};

namespace {

bool isEnglish() { return core::ShareClass::languenow == 0; }

/// The chapter of a level index: the inverse of packValue.
int chapterOf(int guan) {
    if (guan < 0) return 0;
    // The bounds here must match packValue(): English level 40 gives (40 - 35) / 20 + 4 = 4, and
    // packValue(4) starts at 35 with 20 levels.
    if (isEnglish()) {
        if (guan < 10) return guan / 5;
        if (guan < 20) return 2;
        if (guan < 35) return 3;
        if (guan < 955) return (guan - 35) / 20 + 4;
        return (guan - 955) / 40 + 50;
    }
    if (guan < 5) return 0;
    if (guan < 165) return (guan - 5) / 10 + 1;
    if (guan < 365) return (guan - 165) / 20 + 17;
    return (guan - 365) / 30 + 27;
}

int storedFinished() { return platform::Prefs::getInt(core::ShareClass::FINISHNUM(), 0); }

void appendPieces(std::vector<std::string>& names, std::string_view line) {
    for (std::string_view piece : textPieces(line, ',')) names.emplace_back(piece);
}

} // namespace

void ReadChapter::read() {
    packname.clear();
    pagename.clear();
    // Held text is reused whatever the language is now, so sr must be emptied before a new
    // language's names can load. A failed load leaves sr unset, and the next call tries again.
    if (!sr) {
        const int language = core::ShareClass::languenow;
        const std::string& path = Langue[std::size_t(language >= 0 && language < core::ShareClass::kLanguageCount ? language : 0)];
        std::string text = platform::Resources::loadText(path);
        if (text.empty()) platform::Log::warning("ReadChapter: no chapter names in \"" + path + "\"");
        else sr = std::move(text);
    }
    const auto lines = textLines(sr ? std::string_view(*sr) : std::string_view());
    // Names from every line after the first are appended in file order, so a chapter's position
    // runs on across lines.
    for (std::size_t k = 0; k < lines.size(); ++k) appendPieces(k == 0 ? pagename : packname, lines[k]);
    GuanWordMaxL();
}

void ReadChapter::GuanWordMaxL() {
    std::vector<int> widest;
    // Crossword levels have wheels of their own, in the crossword table.
    const bool cross = core::ShareClass::isCrossGame;
    const std::size_t levels = cross ? ReadPuzzle::germancrosslevel.size() : ReadPuzzle::levelletter.size();
    const auto wheel = [cross](std::size_t level) -> const std::string& {
        return cross ? ReadPuzzle::germancrosslevel[level].words : ReadPuzzle::levelletter[level];
    };
    for (int chapter = 0; chapter < core::ShareClass::Packnum(); ++chapter) {
        const auto [first, count] = packValue(chapter);
        // Both ends are cut to the table size, so a chapter beyond the loaded levels scans nothing
        // and still adds a 0, keeping Maxletter aligned with the chapter numbers.
        const std::size_t begin = std::min(std::size_t(first), levels);
        const std::size_t end = std::min(std::size_t(first + count), levels);
        int longest = 0;
        for (std::size_t level = begin; level < end; ++level)
            longest = std::max(longest, int(platform::Unicode::length(wheel(level))));
        widest.push_back(longest);
    }
    core::ShareClass::Maxletter = std::move(widest);
}

// Each formula continues where the previous range stops: English chapter 49 covers 935 to 954, and
// chapter 50 starts at 40 * 50 - 1045 = 955. Changing a range means changing chapterOf() too.
// Negative chapters count as 0.
std::pair<int, int> ReadChapter::packValue(int n) {
    n = std::max(n, 0);
    if (isEnglish()) {
        if (n < 2) return {5 * n, 5};
        if (n == 2) return {10, 10};
        if (n == 3) return {20, 15};
        if (n < 50) return {20 * n - 45, 20};
        return {40 * n - 1045, 40};
    }
    if (n == 0) return {0, 5};
    if (n < 17) return {10 * n - 5, 10};
    if (n < 27) return {20 * n - 175, 20};
    return {30 * n - 445, 30};
}

void ReadChapter::packNow(int guan) { core::ShareClass::Pack = chapterOf(guan == -1 ? storedFinished() : guan); }

// Takes a level index, not a chapter: English level 19 falls in chapter 2, which is {10, 10}, and
// 10 + 10 - 1 = 19, so it is the last.
bool ReadChapter::packFinish(int n) {
    const auto [first, count] = packValue(chapterOf(n));
    return n == first + count - 1;
}

// With 27 levels finished, English chapter 3 is {20, 15} and gives {7, 15}.
std::pair<int, int> ReadChapter::packProgress(int n) {
    const auto [first, count] = packValue(n);
    const int finished = storedFinished();
    const int done = finished == first ? count : finished - first;
    // A finished count outside the chapter would show a bar below empty or past full.
    return {std::clamp(done, 0, count), count};
}

} // namespace wordwheel
