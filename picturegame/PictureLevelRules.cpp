/*
 * Answers two questions about a level: which picture name a letter has, found by a linear search
 * in one shared table, and whether its words fit the answer slots. The fit check lays the word
 * lengths out with the row split that callers can also ask for, then measures each row with one
 * slot between neighbouring words.
 */
#include "picturegame/PictureLevelRules.hpp"

#include <algorithm>
#include <numeric>

namespace picturegame {

// Built once, on the first call. The names are views into string literals, so a returned name
// stays valid for the whole run.
const std::vector<std::pair<char32_t, std::string_view>>& PictureLevelRules::glyphTable() {
    static const std::vector<std::pair<char32_t, std::string_view>> table = [] {
        static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::vector<std::pair<char32_t, std::string_view>> letters;
        for (std::size_t i = 0; i < kAlphabet.size(); ++i) letters.emplace_back(char32_t(kAlphabet[i]), kAlphabet.substr(i, 1));
        const std::pair<char32_t, std::string_view> others[] = {
            {U'Á', "A0"}, {U'Ä', "A1"}, {U'À', "A2"}, {U'Â', "A3"}, {U'Ą', "A4"}, {U'Ã', "~A"}, {U'Å', "0A"},
            {U'É', "E0"}, {U'Ë', "E1"}, {U'È', "E2"}, {U'Ê', "E3"}, {U'Ę', "E4"}, {U'Ú', "U0"}, {U'Ü', "U1"},
            {U'Ù', "U2"}, {U'Û', "U3"}, {U'Í', "I0"}, {U'Ï', "I1"}, {U'Ì', "I2"}, {U'Î', "I3"}, {U'Ó', "O0"},
            {U'Ö', "O1"}, {U'Ò', "O2"}, {U'Ô', "O3"}, {U'Õ', "~O"}, {U'Ć', "C0"}, {U'Ç', "C,"}, {U'Ÿ', "Y1"},
            {U'Ż', "+Z"}, {U'Ź', "Z0"}, {U'Ń', "N0"}, {U'Ñ', "~N"}, {U'Ś', "S0"}, {U'Ł', "L$"}, {U'Œ', "CE"},
            {U'Æ', "AE"}, {U'€', "C="}, {U'ß', "SS"}};
        letters.insert(letters.end(), std::begin(others), std::end(others));
        return letters;
    }();
    return table;
}

std::optional<std::string_view> PictureLevelRules::glyphName(char32_t letter) {
    const auto& table = glyphTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == letter; });
    if (found == table.end()) return std::nullopt;
    return found->second;
}

std::vector<std::vector<std::size_t>> PictureLevelRules::rows(const std::vector<std::size_t>& lengths) {
    // One slot is kept for the gap: 4 and 4 letters share a row of 9, 4 and 5 do not.
    const auto shareable = [](std::size_t a, std::size_t b) { return a + b <= kRowSlots - 1; };
    if (lengths.size() <= 1) return {lengths};
    if (lengths.size() == 2) {
        if (shareable(lengths[0], lengths[1])) return {lengths};
        return {{lengths[0]}, {lengths[1]}};
    }
    // A first pair that is too long sends the second word down: 4, 5, 3 becomes 4 on top and 5, 3
    // below.
    if (lengths.size() == 3 && !shareable(lengths[0], lengths[1])) return {{lengths[0]}, {lengths[1], lengths[2]}};
    return {{lengths[0], lengths[1]}, {lengths.begin() + 2, lengths.end()}};
}

bool PictureLevelRules::fitsRows(const std::vector<std::size_t>& lengths) {
    // Without words, rows would return one empty row, whose unsigned gap count below would wrap
    // around.
    if (lengths.empty()) return false;
    const auto rowFits = [](const std::vector<std::size_t>& row) {
        if (row.size() == 1) return row.front() <= kRowSlots;
        return std::accumulate(row.begin(), row.end(), std::size_t(0)) + row.size() - 1 <= kRowSlots;
    };
    const auto laidOut = rows(lengths);
    return laidOut.size() <= 2 && std::all_of(laidOut.begin(), laidOut.end(), rowFits);
}

} // namespace picturegame
