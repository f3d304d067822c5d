// Spelling words on a wheel: each letter a key, each key used once, for ASCII letters (found by
// look-up) and for letters beyond ASCII (found by a pass over the wheel) alike.

#include "wordwheel/LevelRules.hpp"

#include <gtest/gtest.h>

#include <string>

namespace wordwheel::test {
namespace {

struct SpellCase {
    std::u32string wheel;
    std::u32string word;
    bool spells;
};

TEST(WheelSpellerTest, SpellsAWordWhenEachLetterHasAKeyOfItsOwn) {
    const SpellCase cases[] = {
        {U"TREBT", U"BERT", true},
        {U"TREBT", U"TRETT", false},   // a third T, on a wheel of two
        {U"TREBT", U"TET", true},      // both T keys taken
        {U"TREBT", U"TREBTT", false},  // longer than the wheel
        {U"TREBT", U"BAR", false},     // a letter the wheel lacks
        {U"SÄGEN", U"ÄGE", true},      // a letter beyond ASCII
        {U"SÄGEN", U"SÄÄ", false},     // that letter twice, on one key
        {U"ÄÄSEN", U"ÄSÄ", true},      // that letter on two keys
        {U"ДОМАМ", U"МАМА", false},    // one А short
        {U"ДОМАМ", U"ДОМ", true},
        {U"ABCDEFGHIJKLM", U"ABC", false}, // thirteen keys are no wheel
        {U"ABCDEFGHIJLL", U"LL", true},    // twelve are, the last keys found by look-up
        {U"CAT", U"", true},
    };
    for (const SpellCase& c : cases) {
        const WheelSpeller speller(c.wheel);
        EXPECT_EQ(speller.spells(c.word), c.spells) << "case " << &c - cases;
        EXPECT_EQ(LevelRules::spells(c.wheel, c.word), c.spells) << "case " << &c - cases;
    }
}

} // namespace
} // namespace wordwheel::test
