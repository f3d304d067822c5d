#include "tools/content/ContentReport.hpp"

#include "platform/formats/Unicode.hpp"

#include <cstdio>
#include <set>

namespace tools {
namespace {

using platform::Unicode;

void count(ConfirmedShare& share, const Level& level, const WordBank& bank) {
    for (const std::u32string& word : level.answers) {
        ++share.answers;
        if (bank.confirmed(word)) ++share.confirmed;
    }
}

std::string joined(const std::vector<std::u32string>& words, std::string_view separator) {
    std::string out;
    for (const std::u32string& word : words) {
        if (!out.empty()) out += separator;
        out += Unicode::toUtf8(word);
    }
    return out;
}

/// Every word a level ships: its answers, bonus words and special word (in upper case).
std::vector<std::u32string> shippedWords(const Level& level) {
    std::vector<std::u32string> words = level.answers;
    words.insert(words.end(), level.bonus.begin(), level.bonus.end());
    if (!level.special.empty()) words.push_back(Unicode::toUpper(level.special));
    return words;
}

std::string shareCell(const LanguageReport& report, const ConfirmedShare& share) {
    if (!report.twoSources) return "one source";
    return share.percent() + " % (" + std::to_string(share.confirmed) + " of " + std::to_string(share.answers) + ")";
}

} // namespace

std::string ConfirmedShare::percent() const {
    if (answers == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 100.0 * confirmed / answers);
    return text;
}

LanguageReport ContentReport::measure(const Language& language, const std::vector<Level>& levels, const WordBank& bank,
                                      const Blocklist& blocklist, std::string sources) {
    LanguageReport report;
    report.name = std::string(language.name);
    report.sources = std::move(sources);
    report.twoSources = bank.hasSecondSource();
    std::set<std::u32string> blocked;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const Level& level = levels[index];
        if (int(index) < kEarlyLevels) count(report.early, level, bank);
        count(report.all, level, bank);
        for (const std::u32string& word : shippedWords(level))
            if (blocklist.blocks(language.sourceKey(), word)) blocked.insert(word);
        if (int(index) < kListedLevels)
            report.firstLevels.push_back(std::to_string(index + 1) + ". " + joined(level.answers, ", "));
    }
    report.blocked.assign(blocked.begin(), blocked.end());
    return report;
}

std::string ContentReport::text(const std::vector<LanguageReport>& languages) {
    std::string out = "# Word content report\n\n"
                      "Made by tools/content/generate.sh with the levels; do not edit. The share counts the answer\n"
                      "slots that a second source of other origin also lists; the blocklist hits count the words\n"
                      "of any list (answers, bonus and special words) the language's blocklist matches.\n\n"
                      "| language | sources | confirmed, levels 1-" + std::to_string(kEarlyLevels) +
                      " | confirmed, all levels | blocklist hits |\n|---|---|---|---|---|\n";
    for (const LanguageReport& report : languages)
        out += "| " + report.name + " | " + report.sources + " | " + shareCell(report, report.early) + " | " +
               shareCell(report, report.all) + " | " + std::to_string(report.blocked.size()) + " |\n";
    for (const LanguageReport& report : languages) {
        out += "\n## " + report.name + "\n\n";
        if (!report.blocked.empty()) out += "Blocked words in the levels: " + joined(report.blocked, ", ") + "\n\n";
        out += "The answers of levels 1-" + std::to_string(kListedLevels) + ":\n\n";
        for (const std::string& line : report.firstLevels) out += line + "\n";
    }
    return out;
}

} // namespace tools
