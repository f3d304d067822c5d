// The word-to-emoji save as the board does it on every tap: a half-played 24-cell board of a
// shipped level written (flag, then the file through a temporary name) and read back with every
// check against the level. The read alone is timed too.

#include "minigames/EmojiJson.hpp"
#include "minigames/EmojiSaver.hpp"
#include "minigames/EmojigameData.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using minigames::EmojiSaver;

/// A board of the level with the first half of its answer placed and two cells covered.
EmojiSaver halfPlayed(const minigames::EmojiConfig& level) {
    EmojiSaver saver{level.answer, std::vector<std::string>(level.answer.size()), level.optionlist, {},
                     std::vector<bool>(level.answer.size())};
    for (std::size_t i = 0; i < level.optionlist.size(); ++i)
        saver.emojiItems.push_back({int(i), false, false, -1, false, level.optionlist[i]});
    for (std::size_t slot = 0; slot < level.answer.size() / 2 + 1; ++slot) {
        for (minigames::EmojiSaveItem& item : saver.emojiItems) {
            if (item.taped || item.name != level.answer[slot]) continue;
            item.taped = true;
            item.tapIndex = int(slot);
            saver.TapAnswer[slot] = item.name;
            break;
        }
    }
    int covered = 0;
    for (auto item = saver.emojiItems.rbegin(); item != saver.emojiItems.rend() && covered < 2; ++item) {
        if (item->taped) continue;
        item->covered = true;
        ++covered;
    }
    return saver;
}

/// The shipped level 1 (24 options) and its half-played board, or an error on the state.
std::optional<minigames::EmojiConfig> shippedLevel(benchmark::State& state) {
    platform::Prefs::setString("Language", "English");
    auto level = minigames::EmojiJson::GetEmojiConfig(1);
    if (!level || level->optionlist.size() != minigames::EmojiJson::kCells) state.SkipWithError("level 1 is not a 24-cell level");
    return level;
}

void SaveWriteAndValidatedRead(benchmark::State& state) {
    platform::test::TestWorld world;
    const auto level = shippedLevel(state);
    if (!level) return;
    const EmojiSaver saver = halfPlayed(*level);
    const auto path = minigames::EmojigameData::savePath(1);
    for (auto _ : state) {
        EmojiSaver::Save(saver, path);
        auto read = EmojiSaver::GetSaver(path, *level);
        if (!read) state.SkipWithError("the save did not read back");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(SaveWriteAndValidatedRead)->Unit(benchmark::kMicrosecond);

void ValidatedRead(benchmark::State& state) {
    platform::test::TestWorld world;
    const auto level = shippedLevel(state);
    if (!level) return;
    const auto path = minigames::EmojigameData::savePath(1);
    EmojiSaver::Save(halfPlayed(*level), path);
    for (auto _ : state) {
        auto read = EmojiSaver::GetSaver(path, *level);
        if (!read) state.SkipWithError("the save did not read back");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(ValidatedRead)->Unit(benchmark::kMicrosecond);

} // namespace
