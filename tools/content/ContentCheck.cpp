/*
 * Validates a resource folder of word content, collecting problem strings instead of stopping at
 * the first one. ContentCheck::check walks the languages, unpacks their archives and passes the
 * texts to LevelCheck, GridCheck and the checks below, whose findings are prefixed with a file or
 * language name. The English answers gathered during the walk afterwards decide which words the
 * definitions may explain. An unreadable archive adds a problem and goes on as empty text, so
 * further complaints about the same file can follow from it.
 */
#include "tools/content/ContentCheck.hpp"

#include "tools/content/ContentGenerator.hpp"
#include "tools/content/ContentStore.hpp"
#include "tools/content/GridCheck.hpp"
#include "tools/content/LevelCheck.hpp"

#include "platform/formats/Unicode.hpp"
#include "platform/formats/ZipArchive.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

namespace tools {
namespace {

using platform::Unicode;

// Counts comma-separated names, empty ones included, so "A,,B" gives 3 and one problem. An empty
// line or a trailing comma also yields an empty name, since whatever follows the last comma counts
// as one.
std::size_t countNames(const std::string& line, std::vector<std::string>& problems, const std::string& where) {
    std::size_t count = 0, start = 0;
    while (true) {
        const std::size_t end = line.find(',', start);
        if ((end == std::string::npos ? line.size() : end) == start) problems.push_back(where + " has an empty name");
        ++count;
        if (end == std::string::npos) return count;
        start = end + 1;
    }
}

bool isUpperAscii(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

/// The archive's text, or empty text with a problem noted.
std::string archiveText(const std::filesystem::path& file, std::string_view password, std::vector<std::string>& problems) {
    // The span below points into this string without copying it, so the string has to outlive the
    // readText call.
    const std::string bytes = readFile(file);
    const auto text = platform::ZipArchive::readText(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), password, file.string());
    if (text.ok()) return text.value();
    problems.push_back(file.string() + " cannot be read: " + text.error().message);
    return {};
}

void append(std::vector<std::string>& to, const std::string& prefix, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) to.push_back(prefix + problem);
}

/// Whether a JSON value is an array of at least one element, each passing the check.
template <typename Check> bool nonEmptyArrayOf(const nlohmann::json& value, Check&& each) {
    // An empty array would pass all_of, hence the separate test.
    return value.is_array() && !value.empty() && std::all_of(value.begin(), value.end(), each);
}

bool isShownText(const nlohmann::json& value) {
    return value.is_string() && !value.get<std::string>().empty() && Unicode::isValid(value.get<std::string>());
}

// The is_object test guards value(), which throws on other types. A missing key gives null, which
// then fails the array test.
bool isMeaning(const nlohmann::json& meaning) {
    return meaning.is_object() && nonEmptyArrayOf(meaning.value("meanAndex", nlohmann::json()), isShownText);
}

bool isPartOfSpeech(const nlohmann::json& part) {
    return part.is_object() && isShownText(part.value("type", nlohmann::json())) &&
           nonEmptyArrayOf(part.value("mean", nlohmann::json()), isMeaning);
}

/// Checks one grid table file and notes its level count.
void checkGridTable(const std::filesystem::path& file, const Language& language, wordwheel::GridTable table, int levels,
                    std::string_view password, std::vector<std::string>& problems, std::vector<std::string>* counts) {
    const GridCheckResult result = GridCheck::check(language, table, archiveText(file, password, problems), levels);
    append(problems, file.string() + " ", result.problems);
    // The count is noted even when the check found problems; it is what GridCheck reports, not the
    // number expected.
    if (counts) counts->push_back(file.string() + ": " + std::to_string(result.levels) + " levels");
}

} // namespace

// The first line holds the page names. Names on all later lines are summed, so their spread over
// the lines is not checked. Extra names pass, and empty names still count, so a gap does not also
// raise a shortfall.
std::vector<std::string> ContentCheck::checkChapters(const Language& language, const std::string& text) {
    std::vector<std::string> problems;
    const std::vector<std::string> lines = splitLines(text);
    if (lines.empty()) return {"is empty"};
    const std::size_t pages = countNames(lines.front(), problems, "line 1");
    std::size_t chapters = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) chapters += countNames(lines[i], problems, "line " + std::to_string(i + 1));
    if (pages < std::size_t(language.pages()))
        problems.push_back("has " + std::to_string(pages) + " page names, the chapter list shows " + std::to_string(language.pages()));
    if (chapters < std::size_t(language.chapters))
        problems.push_back("has " + std::to_string(chapters) + " chapter names, the game has " + std::to_string(language.chapters));
    return problems;
}

std::vector<std::string> ContentCheck::checkMiniGameWords(const std::string& text) {
    std::vector<std::string> problems;
    const std::vector<std::string> words = splitLines(text);
    if (words.size() < ContentPaths::kMiniGamePool)
        problems.push_back("has " + std::to_string(words.size()) + " words, the games draw from the first " +
                           std::to_string(ContentPaths::kMiniGamePool));
    std::set<std::size_t> poolLengths;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!isUpperAscii(words[i])) problems.push_back("line " + std::to_string(i + 1) + " is not an upper-case word: " + words[i]);
        // Words after the pool only have to be upper-case A to Z; the length rules below cover the
        // pool alone.
        if (i >= ContentPaths::kMiniGamePool) continue;
        if (words[i].size() < 3 || words[i].size() > 7)
            problems.push_back("line " + std::to_string(i + 1) + " is in the draw pool but has not 3 to 7 letters: " + words[i]);
        poolLengths.insert(words[i].size());
    }
    for (std::size_t length = 3; length <= 7; ++length)
        if (!poolLengths.count(length)) problems.push_back("has no word of " + std::to_string(length) + " letters in the draw pool");
    if (std::find(words.begin(), words.end(), "HELLO") == words.end()) problems.push_back("lacks HELLO (the swipe guide spells it)");
    return problems;
}

std::vector<std::string> ContentCheck::checkDefinitions(const std::string& text, const std::set<std::u32string>& answers) {
    // With exceptions turned off, broken JSON gives a discarded value. That is not an array
    // either, so it ends in the same message as a wrong top-level type.
    const nlohmann::json entries = nlohmann::json::parse(text, nullptr, false);
    if (!entries.is_array()) return {"is not a JSON array"};
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const nlohmann::json& entry = entries[i];
        const std::string where = "entry " + std::to_string(i + 1);
        // The entry is skipped here because the later messages name the word, and the const
        // entry["word"] below requires the key to exist.
        if (!entry.is_object() || !isShownText(entry.value("word", nlohmann::json()))) {
            problems.push_back(where + " has no word");
            continue;
        }
        const std::string word = entry["word"].get<std::string>();
        if (!answers.count(Unicode::toUtf32(word))) problems.push_back(where + " defines " + word + ", which no level asks for");
        if (!nonEmptyArrayOf(entry.value("meanPart", nlohmann::json()), isPartOfSpeech))
            problems.push_back(where + " (" + word + ") has a part of speech without a type or meaning");
    }
    return problems;
}

std::vector<std::string> ContentCheck::check(const std::filesystem::path& resources, std::string_view password,
                                             std::vector<std::string>* counts) {
    std::vector<std::string> problems;
    std::set<std::u32string> englishAnswers;
    for (const Language& language : languages()) {
        const auto read = [&](std::string_view list) {
            return archiveText(resources / (language.listPath(list) + ".zip"), password, problems);
        };
        const LevelTexts texts{read("levelword"), read("eword"), read("sword")};
        append(problems, std::string(language.name) + " ", LevelCheck::check(language, texts));
        const std::filesystem::path chapters = resources / (std::string(language.chapterPath) + ".txt");
        append(problems, chapters.string() + " ", checkChapters(language, readFile(chapters)));
        if (language.crossword())
            checkGridTable(resources / (language.listPath("crossword") + ".zip"), language, wordwheel::GridTable::Crossword,
                           language.levels, password, problems, counts);
        // Language index 0 alone goes on from here: it supplies the daily puzzles and the answers
        // for the definitions check.
        if (language.index != 0) continue;
        checkGridTable(resources / (std::string(ContentPaths::kDaily) + ".zip"), language, wordwheel::GridTable::Daily,
                       ContentPaths::kDailyLevels, password, problems, counts);
        for (const std::string& line : splitLines(texts.levelword)) {
            // Drops everything up to the first '-', so "7-CAT;ACT" leaves "CAT;ACT". Without a
            // dash, npos + 1 wraps to 0 and the whole line is kept.
            const std::string words = line.substr(line.find('-') + 1);
            // For "CAT;ACT" end is 3, then start is 4 and end is npos. substr clips the oversized
            // length to the text, and the loop stops after that last word.
            for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
                end = words.find(';', start);
                englishAnswers.insert(Unicode::toUtf32(words.substr(start, end - start)));
            }
        }
    }
    // This must follow the loop that fills englishAnswers; with the set still empty, valid
    // definitions would be reported as words no level asks for.
    const std::filesystem::path definitions = resources / (std::string(ContentPaths::kDefinitions) + ".zip");
    append(problems, definitions.string() + " ", checkDefinitions(archiveText(definitions, password, problems), englishAnswers));
    const std::filesystem::path words = resources / (std::string(ContentPaths::kMiniGameWords) + ".zip");
    append(problems, words.string() + " ", checkMiniGameWords(archiveText(words, password, problems)));
    return problems;
}

} // namespace tools
