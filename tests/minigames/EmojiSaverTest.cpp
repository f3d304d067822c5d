// The save of a half-played word-to-emoji level: written flag first and whole, read back only
// when it fits the level's board, another level's save kept but ignored, a broken one set aside.
// Also the per-language progress keys and save paths it is stored under.

#include "minigames/EmojiSaver.hpp"

#include "minigames/EmojigameData.hpp"

#include "MiniGamesTest.hpp"
#include "platform/store/Prefs.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace minigames::test {
namespace {

using platform::Prefs;

/// A level of four options, one of them twice, and two slots.
class EmojiSaverTest : public MiniGamesTest {
protected:
    // The save path contains the stored language, so it has to be set before any test asks for the
    // path.
    EmojiSaverTest() { Prefs::setString("Language", "English"); }

    // "b" stands at options 1 and 3, so a name alone does not tell which cell was placed; the
    // cell's index does.
    EmojiConfig level{"Bonfire", {"a", "b", "d", "b"}, {"b", "d"}};

    /// A half-played board of the level: the first "b" sits in slot 0, "d" is covered.
    EmojiSaver board() const {
        EmojiSaver saver{level.answer, {"b", ""}, level.optionlist, {}, {false, false}};
        // A tapIndex of -1 means that the cell sits in no slot, and it must go together with taped
        // being false.
        for (int i = 0; i < 4; ++i) saver.emojiItems.push_back({i, false, false, -1, false, level.optionlist[std::size_t(i)]});
        // Three values describe one placement and must agree: taped, tapIndex 0, and TapAnswer[0]
        // holding this cell's name. The refusal cases below break them one at a time.
        saver.emojiItems[1].taped = true;
        saver.emojiItems[1].tapIndex = 0;
        saver.emojiItems[2].covered = true;
        return saver;
    }

    // Worked out anew on each call from the stored language, so a test that changes the language
    // also changes the path.
    std::filesystem::path path() const { return EmojigameData::savePath(3); }
    std::filesystem::path aside() const { return path().string() + ".bad"; }
    // The default of -7 keeps a missing flag apart from a stored 0 or 1.
    int flag() const { return Prefs::getInt(path().string(), -7); }

    void writeText(const std::string& text) const {
        // Without the flag the text would not be read as a save at all, so the refusal under test
        // would never be reached.
        Prefs::setInt(path().string(), 1);
        std::ofstream(path(), std::ios::binary) << text;
    }
    std::string fileText() const {
        std::ostringstream text;
        text << std::ifstream(path(), std::ios::binary).rdbuf();
        return text.str();
    }

    /// The save is refused and set aside: no flag, the file moved to ".bad", an error logged.
    void expectSetAside(const std::string& what) {
        EXPECT_FALSE(EmojiSaver::GetSaver(path(), level)) << what;
        EXPECT_FALSE(Prefs::hasKey(path().string())) << what;
        EXPECT_FALSE(std::filesystem::exists(path())) << what;
        EXPECT_TRUE(std::filesystem::exists(aside())) << what;
        EXPECT_TRUE(world.logged("set aside as .bad")) << what;
        // Removes the traces of this case, so that the next one cannot pass on an old ".bad" file
        // or log line.
        std::filesystem::remove(aside());
        world.clearLog();
    }
};

TEST_F(EmojiSaverTest, ASaveIsWrittenFlagFirstPrettyPrintedAndReadBackWhole) {
    EmojiSaver saver = board();
    saver.locked[1] = true;
    // Places "d" in slot 1 and uncovers it. The slot's text on the next line has to follow, or the
    // save would be refused on reading.
    saver.emojiItems[2] = {2, true, false, 1, true, "d"};
    saver.TapAnswer[1] = "d";
    EmojiSaver::Save(saver, path());
    EXPECT_EQ(flag(), 1);
    const std::string text = fileText();
    EXPECT_NE(text.find("\n  \"Answer\": [\n    \"b\","), std::string::npos) << text;
    const std::vector<std::string> order{"\"Answer\"", "\"TapAnswer\"", "\"options\"", "\"emojiItems\"", "\"index\"", "\"taped\"",
                                         "\"covered\"", "\"tapIndex\"", "\"locked\"", "\"name\""};
    // find returns the first match, so "locked" here is the field of the first cell and not the
    // board's own list, which comes after the cells.
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LT(text.find(order[i - 1]), text.find(order[i])) << order[i];
    const auto read = EmojiSaver::GetSaver(path(), level);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, saver);
    EXPECT_FALSE(std::filesystem::exists(path().string() + ".tmp"));
}

TEST_F(EmojiSaverTest, AnEmptiedSlotIsWrittenAndReadAsTheEmptyString) {
    EmojiSaver saver = board();
    saver.TapAnswer[0] = "";
    // Emptying a slot means releasing its cell too: a cell still marked as placed in slot 0 would
    // contradict the empty text, and the save would be set aside.
    saver.emojiItems[1].taped = false;
    saver.emojiItems[1].tapIndex = -1;
    EmojiSaver::Save(saver, path());
    EXPECT_NE(fileText().find("\"TapAnswer\": [\n    \"\",\n    \"\"\n  ]"), std::string::npos) << fileText();
    const auto read = EmojiSaver::GetSaver(path(), level);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->TapAnswer, (std::vector<std::string>{"", ""}));
}

TEST_F(EmojiSaverTest, ASaveThatDoesNotFitTheBoardIsSetAside) {
    struct Case {
        const char* what;
        // Breaks one rule on an otherwise sound board, so that the refusal can be traced to that
        // rule.
        std::function<void(EmojiSaver&)> damage;
    };
    // The answer has two slots, so tapIndex may be -1, 0 or 1, and the rows try -2 and 2 on either
    // side. In the last row cell 3 is also a "b" and slot 0 shows "b", so the cell is fine by
    // itself; only the second claim on the same slot is wrong.
    const Case cases[] = {
        {"a slot too few", [](EmojiSaver& s) { s.TapAnswer.pop_back(); }},
        {"a locked flag too many", [](EmojiSaver& s) { s.locked.push_back(false); }},
        {"a cell too few", [](EmojiSaver& s) { s.emojiItems.pop_back(); }},
        {"a cell too many", [](EmojiSaver& s) { s.emojiItems.push_back({4, false, false, -1, false, "a"}); }},
        {"cells out of order", [](EmojiSaver& s) { std::swap(s.emojiItems[0], s.emojiItems[3]); }},
        {"a cell's index", [](EmojiSaver& s) { s.emojiItems[2].index = 5; }},
        {"a cell's name", [](EmojiSaver& s) { s.emojiItems[2].name = "z"; }},
        {"a slot below -1", [](EmojiSaver& s) { s.emojiItems[1].tapIndex = -2; }},
        {"a slot past the answer", [](EmojiSaver& s) { s.emojiItems[1].tapIndex = 2; }},
        {"placed without a slot", [](EmojiSaver& s) { s.emojiItems[0].taped = true; }},
        {"a slot without placed", [](EmojiSaver& s) { s.emojiItems[1].taped = false; }},
        {"a slot showing another emoji", [](EmojiSaver& s) { s.TapAnswer[0] = "a"; }},
        {"a slot showing an emoji no cell placed", [](EmojiSaver& s) { s.TapAnswer[1] = "d"; }},
        {"one slot twice", [](EmojiSaver& s) { s.emojiItems[3] = {3, true, false, 0, false, "b"}; }},
    };
    for (const Case& c : cases) {
        EmojiSaver saver = board();
        c.damage(saver);
        // Saving does not check the board. The damaged state reaches the file, and it is the read
        // that refuses it.
        EmojiSaver::Save(saver, path());
        expectSetAside(c.what);
    }
}

TEST_F(EmojiSaverTest, AFileThatDoesNotReadWithinTheLimitsIsSetAside) {
    std::string many = "[";
    // Running up to and including the limit gives kMaxItems + 1 names, the smallest list that is
    // too long.
    for (std::size_t i = 0; i <= EmojiSaver::kMaxItems; ++i) many += i ? ",\"b\"" : "\"b\"";
    many += "]";
    // The hand-written objects carry this level's own answer, because a save with a different
    // answer is left in place instead of being set aside. In the last row the padding is only
    // spaces, which JSON allows after the object, so size is the only ground for refusal.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", EmojiSaver::toText(board()).substr(0, 40)},
        {"no object", "[\"b\", \"d\"]"},
        {"empty", ""},
        {"a member of the wrong type", R"({"Answer": ["b", "d"], "TapAnswer": "b"})"},
        {"an item of the wrong type", R"({"Answer": ["b", "d"], "locked": [false, 1]})"},
        {"too many items", R"({"Answer": ["b", "d"], "options": )" + many + "}"},
        {"too long a name", R"({"Answer": ["b", "d"], "TapAnswer": [")" + std::string(EmojiSaver::kMaxName + 1, 'b') + R"(", ""]})"},
        {"too large", EmojiSaver::toText(board()) + std::string(EmojiSaver::kMaxBytes, ' ')},
    };
    for (const auto& [what, text] : cases) {
        writeText(text);
        expectSetAside(what);
    }
}

TEST_F(EmojiSaverTest, AnotherLevelsAnswerIsIgnoredAndKept) {
    // Fewer names, more names, the same names in another order, and a difference in case only: the
    // answer must match exactly to belong to the level.
    const std::vector<std::string> answers[] = {{"b"}, {"b", "d", "a"}, {"d", "b"}, {"b", "D"}};
    for (const auto& answer : answers) {
        EmojiSaver saver = board();
        saver.Answer = answer;
        EmojiSaver::Save(saver, path());
        // With a one-name answer the board's two slots no longer fit either, yet the save is kept.
        // So the answer has to be compared before the fit is checked; the other way round, another
        // level's progress would be moved aside.
        EXPECT_FALSE(EmojiSaver::GetSaver(path(), level)) << answer.size();
        EXPECT_EQ(flag(), 1);
        EXPECT_TRUE(std::filesystem::exists(path()));
        EXPECT_FALSE(std::filesystem::exists(aside()));
    }
}

TEST_F(EmojiSaverTest, OnlyAFlagOfOneMakesTheFileASave) {
    EmojiSaver::Save(board(), path());
    // A flag of 0 and a missing flag both mean no save, and neither read touches the file.
    Prefs::setInt(path().string(), 0);
    EXPECT_FALSE(EmojiSaver::GetSaver(path(), level));
    Prefs::deleteKey(path().string());
    EXPECT_FALSE(EmojiSaver::GetSaver(path(), level));
    EXPECT_TRUE(std::filesystem::exists(path()));
    Prefs::setInt(path().string(), 1);
    std::filesystem::remove(path());
    EXPECT_FALSE(EmojiSaver::GetSaver(path(), level)); // flagged but missing: no save
    EXPECT_FALSE(std::filesystem::exists(aside()));
}

TEST_F(EmojiSaverTest, ClearingDeletesFlagAndFileButNothingWithoutTheFlag) {
    EmojiSaver::Save(board(), path());
    EmojiSaver::Clear(path());
    EXPECT_FALSE(Prefs::hasKey(path().string()));
    EXPECT_FALSE(std::filesystem::exists(path()));

    EmojiSaver::Save(board(), path());
    Prefs::deleteKey(path().string());
    EmojiSaver::Clear(path());
    EXPECT_TRUE(std::filesystem::exists(path())); // a stray file stays
    // This board differs from the stray file's, so reading it back shows that the file was really
    // replaced.
    EmojiSaver saver = board();
    saver.TapAnswer[0] = "";
    saver.emojiItems[1].taped = false;
    saver.emojiItems[1].tapIndex = -1;
    EmojiSaver::Save(saver, path()); // and is overwritten by the next save
    const auto read = EmojiSaver::GetSaver(path(), level);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, saver);
}

TEST_F(EmojiSaverTest, EachLanguageHasItsOwnSavePathAndAnyOtherUsesEnglishLoggedOnce) {
    const std::string folder = world.dataDir().string();
    EXPECT_EQ(EmojigameData::savePath(12).string(), folder + "/Emojigame_save_English_12.json");
    Prefs::setString("Language", "Spanish");
    EXPECT_EQ(EmojigameData::savePath(12).string(), folder + "/Emojigame_save_Spanish_12.json");
    Prefs::setString("Language", "French");
    world.clearLog();
    EXPECT_EQ(EmojigameData::savePath(12).string(), folder + "/Emojigame_save_English_12.json");
    // The second request in the unsupported language. Together with the path above it must leave a
    // single log line, so the fallback does not log on every call.
    EXPECT_EQ(EmojigameData::lang(), "English");
    EXPECT_EQ(world.logLines().size(), 1u);
}

TEST_F(EmojiSaverTest, ASpanishSaveAndWinLeaveTheEnglishKeysAlone) {
    EmojigameData::InitData();
    // The language is given explicitly, so the Spanish level is set while English is still the
    // stored language.
    EmojigameData::SetLevel(7, "Spanish");
    Prefs::setString("Language", "Spanish");
    // From here the calls follow a win: a save at level 7, its removal, level and bonus raised by
    // one, then a first save at level 8. Each path and key has to come out Spanish.
    EmojiSaver::Save(board(), EmojigameData::savePath(7));
    EmojiSaver::Clear(EmojigameData::savePath(7));
    EmojigameData::SetLevel(EmojigameData::level() + 1, EmojigameData::lang());
    EmojigameData::SetBonus(EmojigameData::bonus() + 1, EmojigameData::lang());
    EmojiSaver::Save(board(), EmojigameData::savePath(8));
    EXPECT_EQ(Prefs::getInt("SpanishEmojigame_level"), 8);
    EXPECT_EQ(Prefs::getInt("SpanishEmojigame_Bonus"), 1);
    EXPECT_EQ(Prefs::getInt("EnglishEmojigame_level"), 1);
    EXPECT_EQ(Prefs::getInt("EnglishEmojigame_Bonus"), 0);
    Prefs::setString("Language", "English");
    // With English stored again the same level number gives a different path, and neither flag nor
    // file may exist there.
    EXPECT_FALSE(Prefs::hasKey(EmojigameData::savePath(8).string()));
    EXPECT_FALSE(std::filesystem::exists(EmojigameData::savePath(8)));
}

TEST_F(EmojiSaverTest, InitDataStartsOnlyTheLanguagesWithoutALevel) {
    Prefs::setInt("SpanishEmojigame_level", 7);
    Prefs::setInt("SpanishEmojigame_Bonus", 3);
    EmojigameData::InitData();
    // The default of -1 differs from both starting values, so a key that was never written cannot
    // pass for a bonus of 0.
    EXPECT_EQ(Prefs::getInt("EnglishEmojigame_level", -1), 1);
    EXPECT_EQ(Prefs::getInt("EnglishEmojigame_Bonus", -1), 0);
    EXPECT_EQ(Prefs::getInt("SpanishEmojigame_level"), 7);
    EXPECT_EQ(Prefs::getInt("SpanishEmojigame_Bonus"), 3);
}

} // namespace
} // namespace minigames::test
