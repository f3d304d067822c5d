/*
 * Builds the word content and hands it to a ContentStore. ContentGenerator::run loads the
 * blocklist, proper names, themes and WordNet, then starts one task per language and one for the
 * pictures; these read the loaded data without locks, so it must not change while they run. A
 * language goes from word bank to levels, grid tables, chapter names and report, and its level and
 * grid texts are checked before they are accepted. The language texts are stored once all tasks
 * have succeeded, followed by the definitions and mini-game list made from the English levels and
 * bank.
 */
#include "tools/content/ContentGenerator.hpp"

#include "tools/content/GridCheck.hpp"
#include "tools/content/LevelBuilder.hpp"
#include "tools/content/LevelCheck.hpp"
#include "tools/content/PictureContent.hpp"
#include "tools/content/WordNet.hpp"

#include "platform/engine/Log.hpp"
#include "platform/formats/JsonRecord.hpp"
#include "platform/formats/Unicode.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <future>
#include <set>

namespace tools {
namespace {

using platform::Log;
using platform::Unicode;

/// The fixed seed every language's draws start from (plus the language index).
constexpr std::uint32_t kSeed = 20261227;
/// The seeds of the crossword levels and of the daily puzzles (plus the language index).
constexpr std::uint32_t kCrosswordSeed = 20261228, kDailySeed = 20261229;

/// The anagram signatures of levels' wheels.
std::set<std::u32string> wheelSignatures(const std::vector<Level>& levels) {
    std::set<std::u32string> signatures;
    for (const Level& level : levels) signatures.insert(WordBank::signature(level.wheel));
    return signatures;
}


// Empty cells are kept, so "a\t\tb" gives three cells and the columns stay aligned with the
// header. For the last cell end is npos, and substr clips the length to the line.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find('\t', start);
        cells.push_back(line.substr(start, end - start));
        if (end == std::string::npos) return cells;
        start = end + 1;
    }
}

std::string joinedBy(const std::vector<std::string>& names, std::string_view separator) {
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) out += separator;
        out += name;
    }
    return out;
}

/// The first line of a file; empty when it has none.
std::string firstLine(const std::filesystem::path& file) {
    const std::vector<std::string> lines = splitLines(readFile(file));
    return lines.empty() ? std::string() : lines.front();
}

// The keys must stay as they are: isPartOfSpeech and isMeaning in ContentCheck look for "type",
// "mean" and "meanAndex".
nlohmann::ordered_json senseJson(const WordSense& sense) {
    nlohmann::ordered_json meanings = nlohmann::ordered_json::array();
    for (const WordMeaning& meaning : sense.mean) meanings.push_back({{"meanAndex", meaning.meanAndex}});
    return {{"type", sense.type}, {"mean", std::move(meanings)}};
}

} // namespace

std::map<std::string, std::vector<std::string>> readThemes(const std::filesystem::path& file) {
    std::map<std::string, std::vector<std::string>> themes;
    const std::vector<std::string> lines = splitLines(readFile(file));
    if (lines.empty()) {
        Log::error("content: cannot read the chapter themes " + file.string());
        return themes;
    }
    const std::vector<std::string> header = splitTabs(lines.front());
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> cells = splitTabs(lines[row]);
        // Column 0 is not read as a theme. A row shorter than the header adds nothing to the
        // columns it lacks, so languages can end up with lists of different lengths; cells beyond
        // the header are dropped.
        for (std::size_t column = 1; column < header.size() && column < cells.size(); ++column)
            themes[header[column]].push_back(cells[column]);
    }
    return themes;
}

ContentGenerator::ContentGenerator(GeneratorInputs inputs) : inputs_(std::move(inputs)) {}

bool ContentGenerator::run(ContentStore& store) {
    blocklist_ = Blocklist::load(inputs_.blocklist, inputs_.sources);
    properNames_ = englishProperNames(inputs_.sources);
    themes_ = readThemes(inputs_.themes);
    const auto wordnet = WordNet::load(inputs_.wordnet);
    if (!wordnet || themes_.empty()) return false;
    // Declared after wordnet on purpose of lifetime: a future from std::async waits for its task
    // when destroyed, so if a get() below throws, the remaining tasks still finish before the
    // WordNet data they read is gone.
    std::vector<std::future<std::optional<LanguageContent>>> builds;
    for (const Language& language : languages())
        builds.push_back(std::async(std::launch::async, [&] { return buildLanguage(language, *wordnet); }));
    // The picture content goes to a store of its own meanwhile: stores are not shared across threads.
    ContentStore pictureStore = store.sibling();
    auto pictures = std::async(std::launch::async, [&] { return buildPictures(*wordnet, pictureStore); });
    std::vector<LanguageContent> contents;
    std::vector<LanguageReport> reports;
    // Results are taken in launch order, not in order of completion, so contents follows
    // languages(). A failed language is skipped here and the loop goes on, which lets the others
    // finish and log their own problems.
    for (auto& build : builds) {
        auto content = build.get();
        if (!content) continue;
        reports.push_back(content->report);
        contents.push_back(std::move(*content));
    }
    // The picture task may write to pictureStore until get() returns, so absorbing it has to wait
    // for this line.
    const bool pictured = pictures.get();
    store.absorb(pictureStore);
    // The loop below pairs contents[i] with languages()[i]. If one language were missing, those
    // after it would be stored under the wrong paths, so a short list ends the run.
    if (contents.size() != languages().size() || !pictured) return false;
    store.putText(ContentPaths::kReport, ContentReport::text(reports), ".md");
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const Language& language = languages()[i];
        store.putArchive(language.listPath("levelword"), contents[i].texts.levelword);
        store.putArchive(language.listPath("eword"), contents[i].texts.eword);
        store.putArchive(language.listPath("sword"), contents[i].texts.sword);
        store.putText(language.chapterPath, contents[i].chapters);
        if (language.crossword()) store.putArchive(language.listPath("crossword"), contents[i].crossword);
    }
    store.putArchive(ContentPaths::kDaily, contents.front().daily);
    const LanguageContent& english = contents.front();
    // The set removes answers that several levels share and sorts the rest, so the definitions
    // hold a word once and come out in code point order.
    std::set<std::u32string> answers;
    for (const Level& level : english.levels) answers.insert(level.answers.begin(), level.answers.end());
    store.putArchive(ContentPaths::kDefinitions, definitionsText({answers.begin(), answers.end()}, *wordnet));
    store.putArchive(ContentPaths::kMiniGameWords, miniGameWords(*english.bank));
    return true;
}

std::optional<ContentGenerator::LanguageContent> ContentGenerator::buildLanguage(const Language& language,
                                                                                 const WordNet& wordnet) const {
    auto bank = WordBank::load(language, inputs_.sources, blocklist_, properNames_);
    if (!bank) return std::nullopt;
    // English answers are words a dictionary explains: the player can buy their definitions.
    if (language.index == 0)
        bank->keepAnswersIf([&](const std::u32string& word) { return !wordnet.definitions(Unicode::toUtf8(word)).empty(); });
    LanguageContent content;
    content.levels = LevelBuilder(language, *bank, kSeed + std::uint32_t(language.index)).build();
    content.texts = formatLevels(content.levels);
    // The check reads the formatted text, as ContentCheck does with the stored archives, so it
    // covers the formatting as well as the levels. All problems are logged before the language is
    // given up.
    const std::vector<std::string> problems = LevelCheck::check(language, content.texts);
    for (const std::string& problem : problems) Log::error(std::string(language.name) + ": " + problem);
    if (!problems.empty()) return std::nullopt;
    // Needs content.levels to be filled already, since the grid plans take the wheel signatures of
    // the normal levels.
    if (!buildGrids(language, *bank, content)) return std::nullopt;
    // The map is shared between the language tasks, so it is searched with find, which cannot
    // insert. A language with no theme column still builds, but its chapter text is empty.
    const auto themes = themes_.find(std::string(language.name));
    content.chapters = chapterFile(language, themes == themes_.end() ? std::vector<std::string>{} : themes->second);
    Log::info(std::string(language.name) + ": " + std::to_string(content.levels.size()) + " levels from " +
              std::to_string(bank->answers().size()) + " answer words");
    const std::string about = firstLine(inputs_.sources / (std::string(language.sourceKey()) + ".about"));
    content.report = ContentReport::measure(language, content.levels, *bank, blocklist_, about);
    // Moved last because the report and the log line above still read the bank; run later needs
    // the English one for the mini-game list.
    content.bank = std::move(bank);
    return content;
}

bool ContentGenerator::buildGrids(const Language& language, const WordBank& bank, LanguageContent& content) {
    struct Table {
        wordwheel::GridTable table;
        int levels;
        std::uint32_t seed;
        std::function<LevelTarget(int)> target;
        // Points at a field of the content passed in, which the loop below fills with the finished
        // text.
        std::string* text;
        const char* name;
    };
    std::vector<Table> tables;
    if (language.crossword())
        tables.push_back({wordwheel::GridTable::Crossword, language.levels, kCrosswordSeed, {}, &content.crossword, "crossword"});
    // Each hundred daily puzzles is one of the day's three, a wheel letter more each.
    const auto daily = [](int index) {
        // With a hundred levels per puzzle, index 250 gives puzzle 2: two letters more than the
        // first wheel, 5 + 2 = 7, and a second target value of 4 + 2 = 6.
        const int puzzle = index / wordwheel::GridLevelRules::kDailyPuzzleLevels;
        return LevelTarget{int(wordwheel::GridLevelRules::kDailyFirstWheel) + puzzle, 4 + puzzle};
    };
    if (language.index == 0)
        tables.push_back({wordwheel::GridTable::Daily, ContentPaths::kDailyLevels, kDailySeed, daily, &content.daily, "daily"});
    for (const Table& table : tables) {
        GridPlan plan{table.table, table.levels, table.target, wheelSignatures(content.levels)};
        LevelBuilder builder(language, bank, table.seed + std::uint32_t(language.index), std::move(plan));
        const std::vector<Level> levels = builder.build();
        *table.text = gridText(language, levels, table.table == wordwheel::GridTable::Crossword);
        // Checks the serialized text rather than the levels, so an error in gridText would show up
        // too. The first table with problems ends the method, and buildLanguage then drops the
        // whole language.
        const GridCheckResult checked = GridCheck::check(language, table.table, *table.text, table.levels);
        for (const std::string& problem : checked.problems)
            Log::error(std::string(language.name) + " " + table.name + ": " + problem);
        if (!checked.problems.empty()) return false;
        Log::info(std::string(language.name) + ": " + std::to_string(levels.size()) + " " + table.name + " levels, " +
                  std::to_string(builder.shared()) + " of them on the letters of a normal level");
    }
    return true;
}

std::string ContentGenerator::gridText(const Language& language, const std::vector<Level>& levels, bool withSpecial) {
    wordwheel::GridLevelFile file{std::string(language.name), {}};
    for (const Level& level : levels) {
        // Each level must carry a grid, as it is dereferenced unchecked. The bean is a copy, so
        // adding the bonus and special words leaves the level itself unchanged.
        wordwheel::LevelBean bean = *level.grid;
        if (!level.bonus.empty()) bean.bonus = joinWords(level.bonus);
        if (withSpecial && !level.special.empty()) bean.special = Unicode::toUtf8(level.special);
        file.levels.push_back(std::move(bean));
    }
    return platform::toJson(file);
}

bool ContentGenerator::buildPictures(const WordNet& wordnet, ContentStore& store) const {
    const auto table = EmojiTable::load(inputs_.emoji);
    if (!table) return false;
    PictureContent content(*table, wordnet, blocklist_);
    // The content reaches the store only after a successful build, so a failed one puts nothing
    // there.
    if (!content.build(PictureSources::load(inputs_.dict, inputs_.sources))) return false;
    content.put(store);
    return true;
}

std::string ContentGenerator::chapterFile(const Language& language, const std::vector<std::string>& themes) {
    if (themes.empty()) return {};
    std::vector<std::string> pages;
    std::vector<std::vector<std::string>> chaptersByPage(std::size_t(language.pages()));
    // Themes repeat when there are fewer than pages: with 3 themes, page 3 takes theme 0 again.
    // The empty test above also keeps this modulo from dividing by zero.
    for (int page = 0; page < language.pages(); ++page)
        pages.push_back(themes[std::size_t(page) % themes.size()]);
    for (int chapter = 0; chapter < language.chapters; ++chapter) {
        // The first page holds two chapters and later pages four. Chapters 0 and 1 become numbers
        // 1 and 2 of page 0; chapter 9 gives (9 - 2) / 4 + 1 = page 2 and (9 - 2) % 4 + 1 = number
        // 4. pages() must cover the last chapter's page, because the vectors are indexed
        // unchecked: 10 chapters need at least 3 pages.
        const int page = chapter < 2 ? 0 : (chapter - 2) / 4 + 1;
        const int number = chapter < 2 ? chapter + 1 : (chapter - 2) % 4 + 1;
        chaptersByPage[std::size_t(page)].push_back(pages[std::size_t(page)] + " " + std::to_string(number));
    }
    std::string text = joinedBy(pages, ",") + "\r\n";
    // A page that received no chapters still writes its line, which is then empty and counts as an
    // empty name in checkChapters.
    for (const auto& names : chaptersByPage) text += joinedBy(names, ",") + "\r\n";
    return text;
}

std::string ContentGenerator::definitionsText(const std::vector<std::u32string>& words, const WordNet& wordnet) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const std::u32string& word : words) {
        const std::vector<WordSense> senses = wordnet.definitions(Unicode::toUtf8(word));
        if (senses.empty()) continue;
        nlohmann::ordered_json parts = nlohmann::ordered_json::array();
        for (const WordSense& sense : senses) parts.push_back(senseJson(sense));
        entries.push_back({{"word", Unicode::toUtf8(word)}, {"meanPart", std::move(parts)}});
    }
    return entries.dump();
}

std::string ContentGenerator::miniGameWords(const WordBank& english) {
    std::vector<std::u32string> pool = english.answers();
    // Commonest first; words the sources rank alike in a fixed scattered order, not alphabetical,
    // so the draw pool is not weighted to the start of the alphabet.
    std::stable_sort(pool.begin(), pool.end(), [&](const std::u32string& a, const std::u32string& b) {
        // A higher rank sorts first; the scatter key decides only between equal ranks. Comparing
        // ranks before keys keeps the order consistent, as sorting requires.
        if (english.rank(a) != english.rank(b)) return english.rank(a) > english.rank(b);
        return WordBank::scatterKey(a) < WordBank::scatterKey(b);
    });
    const auto hello = std::find(pool.begin(), pool.end(), U"HELLO");
    // Moves HELLO to the front and shifts the words before it back by one, so A, B, HELLO, C
    // becomes HELLO, A, B, C. It must happen before the cut below, or a HELLO ranked beyond the
    // pool size would miss the pool.
    if (hello != pool.end()) std::rotate(pool.begin(), hello, hello + 1); // the swipe guide spells it
    std::set<std::u32string> listed(pool.begin(), pool.begin() + std::ptrdiff_t(std::min(pool.size(), ContentPaths::kMiniGamePool)));
    // Uses the size of the set as the cut length, which matches the range above as long as
    // answers() holds no word twice.
    std::vector<std::u32string> list(pool.begin(), pool.begin() + std::ptrdiff_t(listed.size()));
    // Answers that fell beyond the cut are not carried over from pool; they return to the list
    // only through words(), in that order.
    for (const std::u32string& word : english.words())
        if (!listed.count(word)) list.push_back(word);
    std::string text;
    for (const std::u32string& word : list) text += Unicode::toUtf8(word) + "\n";
    return text;
}

} // namespace tools
