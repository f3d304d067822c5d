#pragma once
// Word lists for the mole-attack tests whose misspellings are easy to tell: words whose letters
// rise strictly ("ABCD", "ABCE", ...), so that any swap of two different letters leaves the list.

#include <string>

namespace minigames::test {

/// Up to n different rising words of a length, one a line.
inline std::string risingWords(int length, int n) {
    std::string text;
    std::string word;
    for (int i = 0; i < length; ++i) word += char('A' + i);
    for (int made = 0; made < n; ++made) {
        text += word + "\n";
        int at = length - 1; // the next rising word: raise the last letter that can still rise
        while (at >= 0 && word[std::size_t(at)] == char('Z' - (length - 1 - at))) --at;
        if (at < 0) break;
        ++word[std::size_t(at)];
        for (int k = at + 1; k < length; ++k) word[std::size_t(k)] = char(word[std::size_t(k - 1)] + 1);
    }
    return text;
}

/// Rising words of every length the mole-attack rounds ask for.
inline std::string moleWords() { return risingWords(4, 40) + risingWords(5, 40) + risingWords(6, 40) + risingWords(7, 40); }

} // namespace minigames::test
