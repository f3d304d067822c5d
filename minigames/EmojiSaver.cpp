/*
 * Stores a word-to-emoji board as JSON and restores it only when it fits the level being opened. A
 * save is a file plus an integer preference whose key is the file's path; GetSaver looks at the
 * file only when that flag is 1. The text then passes parse, which checks form and size limits, a
 * comparison of the answers, and problem, which checks the board against the level. A save that
 * fails the form or board checks is moved aside, while one with another answer is left where it
 * is.
 */
#include "minigames/EmojiSaver.hpp"

#include "platform/engine/Log.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/store/SafeFile.hpp"

#include <set>
#include <system_error>

namespace minigames {
namespace {

using platform::Log;
using platform::Prefs;

/// Why the lists or names are larger than a save of a 24-cell board can be, or empty.
std::string limitProblem(const EmojiSaver& saver) {
    for (const auto* list : {&saver.Answer, &saver.TapAnswer, &saver.options}) {
        if (list->size() > EmojiSaver::kMaxItems) return "a list has more than " + std::to_string(EmojiSaver::kMaxItems) + " items";
        for (const std::string& name : *list)
            if (name.size() > EmojiSaver::kMaxName) return "a name is longer than " + std::to_string(EmojiSaver::kMaxName) + " bytes";
    }
    if (saver.emojiItems.size() > EmojiSaver::kMaxItems || saver.locked.size() > EmojiSaver::kMaxItems)
        return "a list has more than " + std::to_string(EmojiSaver::kMaxItems) + " items";
    return {};
}

/// Why a cell's record does not match cell i of the level or the slots, or empty.
std::string itemProblem(const EmojiSaver& saver, const EmojiConfig& level, std::size_t i) {
    // Needs i to be inside both emojiItems and optionlist; problem compares their sizes before any
    // cell is looked at.
    const EmojiSaveItem& item = saver.emojiItems[i];
    const std::string cell = "cell " + std::to_string(i);
    if (item.index != int(i) || item.name != level.optionlist[i]) return cell + " is not the level's option " + std::to_string(i);
    // -1 stands for a cell that is in no slot. With a three-emoji answer the accepted values are
    // -1 to 2. The size is cast to int so that the comparison stays signed.
    if (item.tapIndex < -1 || item.tapIndex >= int(level.answer.size())) return cell + " sits in a slot outside the answer";
    // The flag and the slot number say the same thing twice and must agree: taped with -1 is
    // refused, and so is not taped with 0.
    if (item.taped != (item.tapIndex >= 0)) return cell + " is placed and not placed";
    // The index is in range here: the two tests above leave 0 to answer size - 1 for a placed
    // cell, and problem has already matched TapAnswer to the answer's length.
    if (item.taped && saver.TapAnswer[std::size_t(item.tapIndex)] != item.name) return cell + " is not the emoji of its slot";
    return {};
}

/// Why the cells and slots do not hold each other, or empty.
std::string placementProblem(const EmojiSaver& saver, const EmojiConfig& level) {
    // Slots claimed by cells so far. The first loop goes from cells to slots and fails on a second
    // claim; the second goes from slots to cells. If TapAnswer is {"cat", "", "dog"} and only one
    // cell is placed, in slot 0, the first loop passes and the second reports slot 2.
    std::set<int> held;
    for (std::size_t i = 0; i < saver.emojiItems.size(); ++i) {
        if (std::string cell = itemProblem(saver, level, i); !cell.empty()) return cell;
        const int slot = saver.emojiItems[i].tapIndex;
        if (slot >= 0 && !held.insert(slot).second) return "slot " + std::to_string(slot) + " holds two emojis";
    }
    for (std::size_t s = 0; s < saver.TapAnswer.size(); ++s)
        if (!saver.TapAnswer[s].empty() && !held.contains(int(s))) return "slot " + std::to_string(s) + " shows an emoji no cell placed";
    return {};
}

/// Moves a save that cannot be used aside to "<file>.bad" (deleted when that fails) and deletes its flag.
void setAside(const std::filesystem::path& path, const std::string& why) {
    Log::error("EmojiSaver: the save " + path.string() + " is not used (" + why + "); set aside as .bad, the level starts afresh");
    std::error_code failed;
    // The error_code overload reports failure without throwing, so a failed rename falls through
    // to deletion.
    std::filesystem::rename(path, path.string() + ".bad", failed);
    if (failed) {
        Log::error("EmojiSaver: cannot set the save aside: " + failed.message() + "; it is deleted");
        std::filesystem::remove(path, failed);
    }
    // The flag goes in either case, so the next GetSaver returns at its first test instead of
    // meeting the same save again.
    Prefs::deleteKey(path.string());
}

} // namespace

void EmojiSaveItem::fields(platform::RecordFields<EmojiSaveItem>& f) {
    f.field("index", &EmojiSaveItem::index)
        .field("taped", &EmojiSaveItem::taped)
        .field("covered", &EmojiSaveItem::covered)
        .field("tapIndex", &EmojiSaveItem::tapIndex)
        .field("locked", &EmojiSaveItem::locked)
        .field("name", &EmojiSaveItem::name);
}

void EmojiSaver::fields(platform::RecordFields<EmojiSaver>& f) {
    f.field("Answer", &EmojiSaver::Answer)
        .field("TapAnswer", &EmojiSaver::TapAnswer)
        .field("options", &EmojiSaver::options)
        .field("emojiItems", &EmojiSaver::emojiItems)
        .field("locked", &EmojiSaver::locked);
}

std::string EmojiSaver::toText(const EmojiSaver& saver) {
    // The replace handler swaps invalid UTF-8 in a name for the replacement character, where the
    // default handler would throw.
    return platform::toJsonValue(saver).dump(2, ' ', false, platform::OrderedJson::error_handler_t::replace);
}

std::optional<EmojiSaver> EmojiSaver::parse(std::string_view text, std::string& why) {
    // Tested before parsing, so an oversized text costs no JSON work.
    if (text.size() > kMaxBytes) {
        why = "it is larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    auto parsed = platform::parseRecord<EmojiSaver>(text, "word-to-emoji save");
    if (!parsed) why = "it is no JSON object: " + parsed.error().message;
    else if (!parsed.warnings().empty()) why = "a member has the wrong type: " + parsed.warnings().front();
    else why = limitProblem(*parsed);
    // Each branch above assigns why, so text left in it by the caller cannot cause a refusal.
    if (!why.empty()) return std::nullopt;
    return std::move(*parsed);
}

std::string EmojiSaver::problem(const EmojiSaver& saver, const EmojiConfig& level) {
    // These size checks must come before placementProblem, which indexes TapAnswer and optionlist
    // without bounds checks of its own.
    if (saver.TapAnswer.size() != level.answer.size() || saver.locked.size() != level.answer.size())
        return "its slot lists do not match the answer's length";
    if (saver.emojiItems.size() != level.optionlist.size()) return "it has not one cell per option";
    return placementProblem(saver, level);
}

void EmojiSaver::Save(const EmojiSaver& saver, const std::filesystem::path& path) {
    // The flag is set before the write and stays set if the write fails; GetSaver copes with a
    // flag that has no file by starting afresh.
    Prefs::setInt(path.string(), 1);
    const std::string text = toText(saver);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (const std::string failed = platform::SafeFile::replace(path, {bytes, text.size()}); !failed.empty())
        Log::error("EmojiSaver: the board was not saved: " + failed);
}

std::optional<EmojiSaver> EmojiSaver::GetSaver(const std::filesystem::path& path, const EmojiConfig& level) {
    Log::info("EmojiSaver: looking for the save " + path.string());
    if (Prefs::getInt(path.string()) != 1) return std::nullopt;
    platform::FileProblem fileProblem;
    const auto text = platform::RegularFile::read<std::string>(path, kMaxBytes, fileProblem);
    // A missing file leaves nothing to set aside, so it ends here with a warning; other read
    // failures carry their text on to setAside.
    if (!text && fileProblem.missing) {
        Log::warning("EmojiSaver: the save " + path.string() + " is flagged but missing; the level starts afresh");
        return std::nullopt;
    }
    std::string why = fileProblem.text;
    std::optional<EmojiSaver> saver = text ? parse(*text, why) : std::nullopt;
    // Compared before problem runs, so a save made for a different answer is not treated as
    // damaged: its file and flag both stay.
    if (saver && saver->Answer != level.answer) {
        Log::info("EmojiSaver: the save holds another answer; it is ignored");
        return std::nullopt;
    }
    if (saver) why = problem(*saver, level);
    if (why.empty()) return saver;
    setAside(path, why);
    return std::nullopt;
}

void EmojiSaver::Clear(const std::filesystem::path& path) {
    Log::info("ClearSave");
    // Without a flag the file is not touched, and GetSaver would not read it either.
    if (!Prefs::hasKey(path.string())) return;
    Prefs::deleteKey(path.string());
    std::error_code ignored; // no file is the same as a deleted one
    std::filesystem::remove(path, ignored);
}

} // namespace minigames
