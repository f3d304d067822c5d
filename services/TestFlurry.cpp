/*
 * Builds the single-pair events of the game-mode test and hands them to Flurry. The gated reports
 * run through reportInGroup, which asks testGroup for the player's group, puts that number in
 * front of the key and passes the pair on to Report; a player without a group sends nothing.
 * Report itself has no gate, and Report_GameModeID calls it directly. No state is kept here, so
 * the language and the stored group are read afresh for each gated report.
 */
#include "services/TestFlurry.hpp"

#include "core/GameCommon.hpp"
#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"
#include "services/Flurry.hpp"
#include "services/FlurryMsg.hpp"
#include "services/LogView.hpp"

#include <optional>

namespace services {
namespace {

using core::GameCommon;
using platform::Prefs;

/// Levels in one group of the level reports.
constexpr int kLevelsPerGroup = 50;

/// The player's group when the test reports for them: an English player with a stored group.
std::optional<int> testGroup() {
    // Callers test the optional and not the number, so a stored group 0 still counts as being in
    // the test.
    if (FlurryMsg::pictureLanguage() != "English" || !Prefs::hasKey(TestFlurry::kGameModeIdKey)) return std::nullopt;
    return Prefs::getInt(TestFlurry::kGameModeIdKey);
}

/// The test's report {group + suffix: value}, for a player in the test.
void reportInGroup(const std::string& event, const std::string& suffix, const std::string& value) {
    if (const auto group = testGroup()) TestFlurry::Report(event, std::to_string(*group) + suffix, value);
}

// Levels counted from 1 fall into groups of fifty by integer division: level 50 gives 49 / 50 = 0
// and level 51 gives 50 / 50 = 1, so a player of group 3 passing level 51 sends {"3_group_1":
// "51"}. Level 0 also lands in group 0, because -1 / 50 truncates toward zero.
void reportLevel(const std::string& event, int level) {
    reportInGroup(event, "_group_" + std::to_string((level - 1) / kLevelsPerGroup), std::to_string(level));
}

} // namespace

void TestFlurry::Report(const std::string& event, const std::string& key, const std::string& value) {
    Flurry::LogEvent(event, {{key, value}});
    if (core::ShareClass::TestMode) LogView::LogReport(event, key, value);
}

void TestFlurry::Report_Duoglyph_LevelPass(int level) { reportLevel("Game_Test_Duoglyph", level); }

void TestFlurry::Report_WordFind_LevelPass(int level) { reportLevel("Game_Test_WordFind", level); }

void TestFlurry::Report_WordDuoglyph_LevelPass(int level) { reportLevel("Game_Test_WordDuoglyph", level); }

void TestFlurry::Report_AD(const std::string& source) {
    if (!testGroup()) return;
    // With no scene the ad is counted for the picture game; a scene in a mode other than the three
    // tested here sends nothing.
    const GameCommon* scene = GameCommon::single().get();
    if (!scene || scene->GameMode == GameCommon::Mode_Duoglyph)
        Report_Duoglyph_AD(source);
    else if (scene->GameMode == GameCommon::Mode_WordFind)
        Report_WordFind_AD(source);
    else if (scene->GameMode == GameCommon::Mode_WordDuoglyph)
        Report_WordDuoglyph_AD(source);
}

void TestFlurry::Report_Duoglyph_AD(const std::string& source) { reportInGroup("Game_Test_Duoglyph", "_AD", source); }

void TestFlurry::Report_WordFind_AD(const std::string& source) { reportInGroup("Game_Test_WordFind", "_AD", source); }

void TestFlurry::Report_WordDuoglyph_AD(const std::string& source) { reportInGroup("Game_Test_WordDuoglyph", "_AD", source); }

void TestFlurry::Report_MiniGame_Click(const std::string& button) { reportInGroup("Game_Test_MiniGame", "_button", button); }

void TestFlurry::Report_MiniGame_Point(int score) { reportInGroup("Game_Test_MiniGame", "_point", std::to_string(score)); }

void TestFlurry::Report_MiniGame_Continue(int count) { reportInGroup("Game_Test_MiniGame", "_continue", std::to_string(count)); }

// Shares its event name with the picture game's level and ad reports, so only the "_daily" suffix
// of the key keeps them apart.
void TestFlurry::ReportDaily(int days) { reportInGroup("Game_Test_Duoglyph", "_daily", std::to_string(days)); }

// The key is fixed and the group is the value, the reverse of the gated reports, where the group
// leads the key.
void TestFlurry::Report_GameModeID(int id) { Report("Game_Test", "Count", std::to_string(id)); }

} // namespace services
