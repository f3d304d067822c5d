/*
 * Computes the board's positions from plain numbers: key tiles from their index, answer slots from
 * the letter's index and the lengths of the words. A slot is first assigned to its word, then the
 * word count and the length of the first two words choose between one row and two, and the row is
 * centred on x = 0. The functions keep no state, so the same input gives the same place.
 */
#include "picturegame/BoardLayout.hpp"

#include "platform/formats/Unicode.hpp"
#include "platform/ui/Screen.hpp"

#include <cstddef>

namespace picturegame {
namespace {

/// Row of a letter: the word it belongs to, its index in the phrase.
struct PlacedWords {
    std::vector<float> lengths; // lengths of the first four words (0 past the end)
    int word = 0;               // the word letter v belongs to
};

PlacedWords placeLetter(int valuenum, const std::vector<std::string>& phase) {
    PlacedWords placed;
    placed.lengths.assign(4, 0);
    for (std::size_t i = 0; i < phase.size() && i < 4; ++i) placed.lengths[i] = float(platform::Unicode::length(phase[i]));
    int before = 0;
    placed.word = int(phase.size()) - 1;
    // Adds up word lengths until the letter falls inside. With words of 3 and 4 letters, letter 3
    // is not below 3 but is below 7, so it belongs to word 1; an index past the end stays with the
    // last word.
    for (std::size_t i = 0; i < phase.size(); ++i) {
        before += int(platform::Unicode::length(phase[i]));
        if (valuenum < before) {
            placed.word = int(i);
            break;
        }
    }
    return placed;
}

} // namespace

// The margin of 0.01 absorbs rounding: 2160 / 1080 is tall, 1920 / 1080 (about 1.78) is not.
bool BoardLayout::isTall(float ratio) { return ratio - 2 >= -0.01f; }

float BoardLayout::screenRatio() {
    const int width = platform::Screen::width();
    return width > 0 ? float(platform::Screen::height()) / float(width) : 0;
}

bool BoardLayout::screenIsTall() { return isTall(screenRatio()); }

platform::Vec3 BoardLayout::keyPosition(int keynum, bool tall) {
    const float a = tall ? 151 : 144;
    const float c = tall ? 154 : 148;
    if (keynum <= 6) return {a * float(keynum - 3), 0, 0};
    // Keys 7 to 12 are six in number and have no middle key, so 70 shifts them by about half a
    // pitch.
    if (keynum <= 12) return {a * float(keynum - 10) + 70, -c, 0};
    return {a * float(keynum - 15), -2 * c, 0};
}

float BoardLayout::keyBackScale(bool tall) { return tall ? 1.077f : 1.045f; }

float BoardLayout::slotScale(bool tall) { return tall ? 1.16f : 1; }

platform::Vec3 BoardLayout::slotPosition(int valuenum, const std::vector<std::string>& phase, float xp, float yp) {
    const PlacedWords placed = placeLetter(valuenum, phase);
    const std::vector<float>& L = placed.lengths;
    const float v = float(valuenum);
    const float g = 0.16f * xp;
    const float n = L[0] + L[1] + L[2] + L[3];
    const float top = yp / 2;
    const float bottom = -yp / 2;
    // Two words share a row up to 8 letters together: 4 and 4 fit, 5 and 4 do not.
    const bool firstTwoShare = L[0] + L[1] <= kMaxRow - 1;
    const int words = int(phase.size());
    const int w = placed.word;
    if (words <= 1) return {xp * (v - (L[0] - 1) / 2), 0, 0};
    if (words == 2 && !firstTwoShare) {
        if (w == 0) return {xp * (v - (L[0] - 1) / 2), top, 0};
        return {xp * (v - L[0] - (L[1] - 1) / 2), bottom, 0};
    }
    // Half the word gap goes to each side. With pitch 115 and words of 3 and 4 letters, g is 18.4,
    // so the outer slots sit at -363.4 and 363.4 and the row stays centred.
    if (words == 2) return {xp * (v - (n - 1) / 2) + (w == 0 ? -g : g), 0, 0};
    if (words == 3 && !firstTwoShare) {
        if (w == 0) return {xp * (v - (L[0] - 1) / 2), top, 0};
        // A long first pair moves the second word down beside the third; otherwise it stays on top
        // and the third word has the bottom row to itself.
        return {xp * (v - L[0] - (L[1] + L[2] - 1) / 2) + (w == 1 ? -g : g), bottom, 0};
    }
    if (w <= 1) return {xp * (v - (L[0] + L[1] - 1) / 2) + (w == 0 ? -g : g), top, 0};
    if (words == 3) return {xp * (v - L[0] - L[1] - (L[2] - 1) / 2), bottom, 0};
    return {xp * (v - L[0] - L[1] - (L[2] + L[3] - 1) / 2) + (w == 2 ? -g : g), bottom, 0};
}

} // namespace picturegame
