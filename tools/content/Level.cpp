/*
 * Turns levels into the line-based list texts and cuts such texts back into lines. The lists share
 * one line form, the wheel letters, a "-" and the rest, written by appendLine.
 */
#include "tools/content/Level.hpp"

#include "platform/formats/Unicode.hpp"

namespace tools {
namespace {

using platform::Unicode;

void appendLine(std::string& text, const std::u32string& wheel, const std::string& rest) {
    text += Unicode::toUtf8(wheel);
    text += '-';
    text += rest;
    text += '\n';
}

} // namespace

std::string joinWords(const std::vector<std::u32string>& words) {
    std::string out;
    for (const std::u32string& word : words) {
        if (!out.empty()) out += ';';
        out += Unicode::toUtf8(word);
    }
    return out;
}

LevelTexts formatLevels(const std::vector<Level>& levels) {
    LevelTexts texts;
    for (const Level& level : levels) {
        // Written for every level, so line n belongs to level n. The two lists below leave out
        // levels without an entry, so their line positions say nothing about the level.
        appendLine(texts.levelword, level.wheel, joinWords(level.answers));
        if (!level.bonus.empty()) appendLine(texts.eword, level.wheel, joinWords(level.bonus));
        if (!level.special.empty()) appendLine(texts.sword, level.wheel, Unicode::toUtf8(level.special));
    }
    return texts;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        // In "a\r\nb" the cut between the two break characters is empty and dropped, leaving "a"
        // and "b".
        if (stop > start) lines.push_back(text.substr(start, stop - start));
        // Text after the last break still counts as a line, so a final line feed is not required.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace tools
