// Any text as the save of a half-played word-to-emoji level: never a crash; a text that reads is
// written back to a text that reads to the same record; and a record that fits the level's board
// names only slots of the answer and cells of the grid.

#include "minigames/EmojiSaver.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

/// A level of four options, one twice, and two slots.
const minigames::EmojiConfig& level() {
    static const minigames::EmojiConfig config{"Bonfire", {"a", "b", "d", "b"}, {"b", "d"}};
    return config;
}

void checkFits(const minigames::EmojiSaver& saver) {
    if (saver.Answer != level().answer || !minigames::EmojiSaver::problem(saver, level()).empty()) return;
    for (const minigames::EmojiSaveItem& item : saver.emojiItems) {
        if (item.tapIndex >= int(saver.TapAnswer.size())) std::abort();
        if (item.taped && saver.TapAnswer[std::size_t(item.tapIndex)] != item.name) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto saver = minigames::EmojiSaver::parse(text, why);
    if (!saver) return 0;
    std::string again;
    const auto reread = minigames::EmojiSaver::parse(minigames::EmojiSaver::toText(*saver), again);
    if (!reread || *reread != *saver) std::abort();
    checkFits(*saver);
    return 0;
}
