// The word-to-emoji level files: a level reaches the board only when it makes a sound board, and
// the test jump stays inside the levels that exist.

#include "minigames/EmojiJson.hpp"

#include "MiniGamesTest.hpp"
#include "tests/support/TempResources.hpp"

#include <climits>
#include <string>

namespace minigames::test {
namespace {

using EmojiJsonTest = MiniGamesTest;

/// A level text with the given option list and answer (JSON array bodies).
std::string levelText(const std::string& options, const std::string& answer) {
    // The bodies are pasted in unquoted, so a caller passes its own quotes and commas, and an
    // empty string makes an empty array.
    return R"({"question": "Keynote", "optionlist": [)" + options + R"(], "answer": [)" + answer + "]}";
}

/// The body of an option list of n names.
std::string optionsOf(int n) {
    std::string list;
    // The comma goes before every name but the first. The names run from "e0" to "e" and n - 1, so
    // "e0" is a valid answer for any n above zero.
    for (int i = 0; i < n; ++i) list += (i ? ",\"e" : "\"e") + std::to_string(i) + "\"";
    return list;
}

TEST_F(EmojiJsonTest, ALevelIsRefusedWhenItMakesNoSoundBoard) {
    struct Case {
        const char* what;
        std::string text;
        const char* why; // empty when the level is accepted
    };
    const Case cases[] = {
        {"a sound level", levelText(R"("key","note","hen")", R"("key","note")"), ""},
        {"24 options", levelText(optionsOf(24), R"("e0")"), ""},
        {"names with digits, _ and -", levelText(R"("car2","a_b","x-y")", R"("car2")"), ""},
        {"no JSON", "{\"question\": ", "no JSON object"},
        {"an array", "[1, 2]", "no JSON object"},
        {"no answer key", R"({"question": "q", "optionlist": ["a"]})", "no answer"},
        {"an empty answer", levelText(R"("a")", ""), "no answer"},
        {"an answer of the wrong type", R"({"question": "q", "optionlist": ["a"], "answer": "a"})", "wrong type"},
        {"25 options", levelText(optionsOf(25), R"("e0")"), "more than 24 options"},
        {"a path in the options", levelText(R"("key","../../etc/x")", R"("key")"), "no emoji file name"},
        {"a space in the answer", levelText(R"("key")", R"("key note")"), "no emoji file name"},
        {"an empty name", levelText(R"("key","")", R"("key")"), "no emoji file name"},
        {"a dot in a name", levelText(R"("key.webp")", R"("key.webp")"), "no emoji file name"},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto config = EmojiJson::parse(c.text, why);
        // A row is accepted exactly when it names no reason.
        EXPECT_EQ(config.has_value(), std::string(c.why).empty()) << c.what << ": " << why;
        // The reason needs only to contain the row's fragment. An empty fragment is found in any
        // string, so for accepted rows the check above does the work.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
}

TEST_F(EmojiJsonTest, ALevelIsReadInFullFromItsResource) {
    platform::test::TempResources resources{world.dataDir()};
    resources.write("EmojiConfig/level12.json", levelText(R"("key","note","hen")", R"("key","note")"));
    const auto config = EmojiJson::GetEmojiConfig(12);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->question, "Keynote");
    EXPECT_EQ(config->optionlist, (std::vector<std::string>{"key", "note", "hen"}));
    EXPECT_EQ(config->answer, (std::vector<std::string>{"key", "note"}));
    EXPECT_TRUE(world.logged("ReadLevel : 12"));
}

TEST_F(EmojiJsonTest, AMissingBrokenOrNonexistentLevelIsRefusedWithALogLine) {
    platform::test::TempResources resources{world.dataDir()};
    resources.write("EmojiConfig/level3.json", "{\"question\": ");
    // This level is well formed, so its refusal can come only from its number being past the last
    // level, 1400, and not from its content.
    resources.write("EmojiConfig/level1401.json", levelText(R"("a")", R"("a")"));
    // Level 2 has no file, level 3 is cut short, and the other three lie outside 1 to 1400.
    for (const int level : {2, 3, 0, -1, 1401}) {
        // Clearing first ties the log line to this level's own read.
        world.clearLog();
        EXPECT_FALSE(EmojiJson::GetEmojiConfig(level)) << level;
        EXPECT_TRUE(world.logged("word-to-emoji level " + std::to_string(level) + " is not played")) << level;
    }
}

TEST_F(EmojiJsonTest, TheShippedFirstMiddleAndLastLevelsRead) {
    // No temporary resources are set up here, so these reads go to the real level files. Levels 1
    // and 1400 are also the two ends that the test jump clamps to.
    for (const int level : {1, 700, 1400}) EXPECT_TRUE(EmojiJson::GetEmojiConfig(level)) << level;
}

TEST_F(EmojiJsonTest, TheTestJumpClampsToTheLevelsThatExist) {
    // The pairs sit on and just outside both ends of the range, and the int extremes show that the
    // clamp does not overflow: INT_MIN gives 1 and INT_MAX gives 1400.
    const std::pair<int, int> cases[] = {{INT_MIN, 1}, {-5, 1}, {0, 1}, {1, 1}, {700, 700}, {1400, 1400}, {1401, 1400}, {INT_MAX, 1400}};
    for (const auto& [typed, level] : cases) EXPECT_EQ(EmojiJson::jumpLevel(typed), level) << typed;
}

} // namespace
} // namespace minigames::test
