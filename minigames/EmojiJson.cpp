/*
 * Loads one word-to-emoji level by number and hands it on when its contents pass the checks.
 * GetEmojiConfig finds the resource, parse turns its text into a record, and problem judges that
 * record. The reason for a refusal travels back as text, where an empty string means accepted, and
 * GetEmojiConfig logs it with the level number.
 */
#include "minigames/EmojiJson.hpp"

#include "minigames/EmojigameData.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"

#include <algorithm>

namespace minigames {
namespace {

/// Why a list of emoji names holds one that is no safe file stem, or empty.
std::string nameProblem(const std::vector<std::string>& names, std::string_view list) {
    for (const std::string& name : names)
        if (!EmojiJson::isSafeName(name)) return std::string(list) + " names \"" + name + "\", which is no emoji file name";
    return {};
}

} // namespace

void EmojiConfig::fields(platform::RecordFields<EmojiConfig>& f) {
    f.field("question", &EmojiConfig::question).field("optionlist", &EmojiConfig::optionlist).field("answer", &EmojiConfig::answer);
}

std::optional<EmojiConfig> EmojiJson::GetEmojiConfig(int level) {
    platform::Log::info("ReadLevel : " + std::to_string(level));
    std::string why;
    std::optional<EmojiConfig> config;
    const std::string path = std::string(kLevelPath) + std::to_string(level);
    // The range is tested before the path is looked up, so 0 or levelCount + 1 is refused even if
    // a resource of that number exists.
    if (level < 1 || level > EmojigameData::levelCount) why = "there is no such level";
    else if (!platform::Resources::exists(path)) why = "its file is missing";
    else config = parse(platform::Resources::loadText(path), why);
    if (!config) platform::Log::error("EmojiJson: word-to-emoji level " + std::to_string(level) + " is not played (" + why + ")");
    return config;
}

std::optional<EmojiConfig> EmojiJson::parse(std::string_view text, std::string& why) {
    auto parsed = platform::parseRecord<EmojiConfig>(text, "word-to-emoji level");
    if (!parsed) {
        why = "it is no JSON object: " + parsed.error().message;
        return std::nullopt;
    }
    // A single warning refuses the whole level, so a partly read record is not played.
    if (!parsed.warnings().empty()) {
        why = "a member has the wrong type: " + parsed.warnings().front();
        return std::nullopt;
    }
    why = problem(*parsed);
    if (!why.empty()) return std::nullopt;
    return std::move(*parsed);
}

std::string EmojiJson::problem(const EmojiConfig& config) {
    // An empty option list passes here, but an empty name in either list does not, because
    // isSafeName refuses it.
    if (config.answer.empty()) return "it has no answer";
    if (config.optionlist.size() > kCells) return "it has more than " + std::to_string(kCells) + " options";
    if (std::string options = nameProblem(config.optionlist, "its option list"); !options.empty()) return options;
    return nameProblem(config.answer, "its answer");
}

bool EmojiJson::isSafeName(std::string_view name) {
    const auto safe = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    // all_of is true for an empty range, so the empty name needs its own test.
    return !name.empty() && std::all_of(name.begin(), name.end(), safe);
}

// For example, 0 and -5 both give 1, and levelCount + 7 gives levelCount.
int EmojiJson::jumpLevel(int typed) { return std::clamp(typed, 1, EmojigameData::levelCount); }

} // namespace minigames
