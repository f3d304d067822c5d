/*
 * Turns a half-played board into a byte record on disk and lays it out again later. Saving copies
 * the controller's state into a record, replaces the file and then stores its path under a
 * preference key. Loading needs both key and file; it reads the bytes, decodes and checks them,
 * and compares the answer with the controller's before it changes anything on the board. Plates,
 * keys and slot tiles follow, and they index the record's arrays without further tests because the
 * checks have settled the sizes. A false result leaves the caller to build a fresh board.
 */
#include "picturegame/EmojiBoardSave.hpp"

#include "core/GameData.hpp"
#include "core/PlayerKeyManager.hpp"
#include "picturegame/BoardLayout.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/HintShower.hpp"
#include "picturegame/KeyBack.hpp"
#include "picturegame/Letter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/store/SafeFile.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <numeric>
#include <set>
#include <system_error>

namespace picturegame {
namespace {

using platform::Log;
using platform::Prefs;
using platform::Unicode;

/// Blinks a restored slot of a full board once the start animations have shown it: green when
/// the board is right, red when it is wrong, as if its last letter had just been typed.
platform::Routine blinkWhenShown(platform::Ref<Letter> tile, bool right) {
    while (tile && !tile->gameObject().activeInHierarchy()) co_await platform::nextFrame();
    // The wait also ends when the reference goes empty, so the tile is tested again before use.
    if (!tile) co_return;
    if (right) tile->GreenBling();
    else tile->RedBling();
}

/// The reader's limits, tight for a board of at most 64 slots.
platform::NrbfLimits saveLimits() {
    // These limits go to the reader itself, so they act before problem() has a record to look at.
    platform::NrbfLimits limits;
    limits.maxBytes = EmojiBoardSave::kMaxBytes;
    limits.maxArrayLength = EmojiBoardSave::kMaxItems;
    return limits;
}

// Counts code points, not bytes: 64 letters of three UTF-8 bytes each are 192 bytes and still
// pass, while 65 plain letters do not.
bool tooLong(const std::string& text) { return Unicode::toUtf32(text).size() > EmojiBoardSave::kMaxLetters; }

/// Why the four per-tile lists do not fit the answer, or empty.
std::string slotListProblem(const Save& save, std::size_t letters) {
    // The lists are parallel: entry j of each one describes the same tile, so unequal lengths
    // would make the loop below read past an end.
    const std::size_t tiles = save.valuenum.size();
    if (save.values.size() != tiles || save.inKeynum.size() != tiles || save.isHint.size() != tiles)
        return "its slot lists differ in length";
    // Fewer tiles than letters pass here; LoadData is stricter and turns such a record down.
    if (tiles > letters) return "it has more slot tiles than the answer has letters";
    // An insert that reports false exposes a repeat: with four letters, slots 0, 2, 2 fail at the
    // second 2.
    std::set<std::int32_t> slots;
    std::set<std::int32_t> keys;
    for (std::size_t j = 0; j < tiles; ++j) {
        const std::int32_t slot = save.valuenum[j];
        // The sign is tested before the cast, which would turn a negative number into a huge one.
        // Only after this test may the slot index valuebook.
        if (slot < 0 || std::size_t(slot) >= letters || !slots.insert(slot).second)
            return "slot index " + std::to_string(slot) + " is outside the answer or twice";
        // The key index of an empty slot is not checked, so key numbers need to be unique among
        // filled slots only.
        if (save.valuebook[std::size_t(slot)] != 1) continue;
        const std::int32_t key = save.inKeynum[j];
        if (key < 0 || std::size_t(key) >= EmojiBoardSave::kKeys || !keys.insert(key).second)
            return "key index " + std::to_string(key) + " is outside the keys or twice";
    }
    return {};
}

/// Why the per-slot arrays, count and flags do not match the slot tiles, or empty.
std::string slotStateProblem(const Save& save, const std::u32string& answer) {
    // Relies on problem() having matched valuebook and flag to the answer's length and on
    // slotListProblem() having matched the lists.
    const std::size_t letters = answer.size();
    if (save.nowbtn < 0 || std::size_t(save.nowbtn) >= letters) return "its current slot is outside the answer";
    for (std::size_t i = 0; i < letters; ++i) {
        if (save.valuebook[i] != 0 && save.valuebook[i] != 1) return "a slot is neither filled nor empty";
        // A tile's place in the list need not be its slot number: with valuenum 2, 0, 1, slot 0 is
        // found at place 1 and its letter is values[1].
        const auto tile = std::find(save.valuenum.begin(), save.valuenum.end(), std::int32_t(i));
        const bool hasTile = tile != save.valuenum.end();
        if (save.valuebook[i] == 1 && !hasTile) return "filled slot " + std::to_string(i) + " has no tile";
        // The letter is read only for a filled slot, which surely has a tile after the return
        // above. An empty slot must therefore carry a false flag.
        const bool right = save.valuebook[i] == 1 && char32_t(save.values[std::size_t(tile - save.valuenum.begin())]) == answer[i];
        if (save.flag[i] != right) return "the right-letter flag of slot " + std::to_string(i) + " is wrong";
    }
    // The sum equals the number of filled slots because the loop has admitted only 0 and 1: 1, 0,
    // 1, 1 gives 3.
    if (save.count != std::accumulate(save.valuebook.begin(), save.valuebook.end(), 0))
        return "its count is not the number of filled slots";
    return {};
}

// Gives null both for an index past the list and for an empty entry, so the caller needs one test.
platform::GameObject* plateAt(const GameControl& control, std::size_t key) {
    return key < control.panels.size() ? control.panels[key].get() : nullptr;
}

} // namespace

// Writes the record unchecked; the rules of problem() are applied when it is decoded.
std::vector<std::uint8_t> EmojiBoardSave::encode(const Save& save) { return platform::Nrbf::write(save); }

std::optional<Save> EmojiBoardSave::decode(std::span<const std::uint8_t> bytes, std::string& why) {
    if (bytes.size() > kMaxBytes) {
        why = "it is larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    auto read = platform::Nrbf::read<Save>(bytes, "board save", saveLimits());
    if (!read) {
        why = "it is no board record: " + read.error().message;
        return std::nullopt;
    }
    // On success this also empties whatever text the caller had left in why.
    why = problem(*read);
    if (!why.empty()) return std::nullopt;
    return std::move(*read);
}

// The order matters: lengths are settled first, because the two helpers at the end index
// valuebook, flag and the answer by slot.
std::string EmojiBoardSave::problem(const Save& save) {
    for (const std::string* text : {&save.keys, &save.sValue, &save.left, &save.right})
        if (tooLong(*text)) return "a text is longer than " + std::to_string(kMaxLetters) + " letters";
    const std::u32string answer = Unicode::toUtf32(save.sValue);
    if (answer.empty()) return "its answer is empty";
    if (Unicode::toUtf32(save.keys).size() != kKeys) return "it has not 18 key letters";
    if (save.keyactive.size() != kKeys || save.panelactive.size() != kKeys) return "it has not 18 key and plate flags";
    if (save.valuebook.size() != answer.size() || save.flag.size() != answer.size())
        return "its slot arrays do not match the answer's length";
    if (std::string lists = slotListProblem(save, answer.size()); !lists.empty()) return lists;
    return slotStateProblem(save, answer);
}

bool EmojiBoardSave::isDataRewrited(const std::string& old, const std::string& now) { return old != now; }

// The mode is read anew at each call, so saving, loading and clearing meet the same key only in
// the same mode. Outside the multi mode, lang "en" and package 3 give "saveFile-en3".
std::string EmojiBoardSave::pointerKey(const GameControl& control) {
    if (core::GameData::isModeMultiEmoji) return "MM_saveFile-" + control.lang + std::to_string(core::GameData::MM_Level());
    return "saveFile-" + control.lang + std::to_string(control.package);
}

std::optional<Save> EmojiBoardSave::CreateSaveRecord(GameControl& control) {
    Save save;
    save.sValue = Unicode::toUtf8(control.sValue);
    save.count = control.count;
    save.left = control.left;
    save.right = control.right;
    save.hasClear = control.hadCleared;
    save.getLeft = control.getLeft;
    save.getRight = control.getRight;
    save.valuebook.assign(control.valuebook.begin(), control.valuebook.end());
    save.flag.assign(control.flag.begin(), control.flag.end());
    for (const auto& tile : control.valuebtn) {
        // Tiles without a slot are left out, so list places and slot numbers can differ; the four
        // pushes below stay together to keep the lists parallel.
        if (!tile || tile->valuenum == -1) continue;
        // A letter is stored as one 16-bit unit. U+1F600 would lose its upper bits, so the whole
        // save is given up instead.
        if (tile->value > 0xFFFF) {
            Log::error("EmojiBoardSave: the letter of slot " + std::to_string(tile->valuenum) + " cannot be saved");
            return std::nullopt;
        }
        save.values.push_back(char16_t(tile->value));
        save.valuenum.push_back(tile->valuenum);
        save.inKeynum.push_back(tile->keynum);
        save.isHint.push_back(tile->isHint);
    }
    for (const auto& key : control.keybtn) {
        // A missing key adds a false flag but no letter, and decode accepts the record only with
        // 18 of both.
        save.keyactive.push_back(key && key->gameObject().activeSelf());
        if (key) Unicode::appendUtf8(save.keys, key->value);
    }
    // Runs to kKeys whatever the length of panels, so the record gets 18 flags and an absent plate
    // counts as off.
    for (std::size_t i = 0; i < kKeys; ++i) save.panelactive.push_back(plateAt(control, i) && plateAt(control, i)->activeSelf());
    save.nowbtn = control.nowbtn;
    return save;
}

void EmojiBoardSave::SaveGame(GameControl& control) {
    // An unset tutorial step reads as 1 and so blocks saving; only a negative step lets it
    // through.
    if (Prefs::getInt(core::PlayerKeyManager::tutorialstep, 1) >= 0 || control.isWin()) return;
    Log::info("Save Game");
    const std::optional<Save> save = CreateSaveRecord(control);
    if (!save) return;
    if (const std::string failed = platform::SafeFile::replace(control.savepath, encode(*save)); !failed.empty()) {
        Log::error("EmojiBoardSave: the board was not saved: " + failed);
        return;
    }
    // Stored only now, so that the key never names a file still being written.
    Prefs::setString(pointerKey(control), control.savepath);
}

void EmojiBoardSave::ClearSave(GameControl& control) {
    // Outside the multi mode a key without the language goes too: for "en" and package 3, both
    // "saveFile-3" and "saveFile-en3".
    if (!core::GameData::isModeMultiEmoji) Prefs::deleteKey("saveFile-" + std::to_string(control.package));
    Prefs::deleteKey(pointerKey(control));
    std::error_code ignored; // no file is the same as a deleted one
    std::filesystem::remove(control.savepath, ignored);
}

void EmojiBoardSave::setAside(const GameControl& control, const std::string& why) {
    Log::error("EmojiBoardSave: the save " + control.savepath + " is not used (" + why + "); set aside as .bad, a fresh board follows");
    std::error_code failed;
    std::filesystem::rename(control.savepath, control.savepath + ".bad", failed);
    if (failed) {
        Log::error("EmojiBoardSave: cannot set the save aside: " + failed.message() + "; it is deleted");
        std::filesystem::remove(control.savepath, failed);
    }
    // Removed whether the rename worked or not, so the next load stops at its key test until a new
    // save is stored.
    Prefs::deleteKey(pointerKey(control));
}

bool EmojiBoardSave::LoadData(GameControl& control) {
    std::error_code noFile;
    // The error_code form makes a failed lookup count as no file instead of throwing.
    if (!Prefs::hasKey(pointerKey(control)) || !std::filesystem::exists(control.savepath, noFile)) return false;
    Log::info("加载存档");
    Log::info("load save");
    platform::FileProblem problem;
    const auto bytes = platform::RegularFile::read<std::vector<std::uint8_t>>(control.savepath, kMaxBytes, problem);
    // Starts with the read's own problem; decode replaces it only when there were bytes to decode.
    std::string why = problem.text;
    const std::optional<Save> save = bytes ? decode(*bytes, why) : std::nullopt;
    if (!save) {
        setAside(control, why);
        return false;
    }
    // Slots are already known to be distinct and in range, so as many tiles as letters means each
    // slot has exactly one. Five letters with four tiles are refused.
    if (isDataRewrited(Unicode::toUtf8(control.sValue), save->sValue) || save->valuenum.size() < control.sValue.size()) {
        Log::info("EmojiBoardSave: the save belongs to another answer or lacks slots; a fresh board follows");
        ClearSave(control);
        return false;
    }
    control.nowbtn = save->nowbtn;
    control.hadCleared = save->hasClear;
    control.getLeft = save->getLeft;
    control.getRight = save->getRight;
    LoadPanel(control, *save);
    LoadKeys(control, *save);
    LoadValue(control, *save);
    return true;
}

void EmojiBoardSave::LoadPanel(GameControl& control, const Save& save) {
    control.panels.clear();
    for (std::size_t i = 0; i < kKeys && control.panelPref; ++i) {
        platform::GameObject* back = platform::instantiate(*control.panelPref, control.PanelTrans.get());
        if (KeyBack* plate = back ? back->getComponent<KeyBack>() : nullptr) plate->Initial(int(i));
        if (back) back->setActive(save.panelactive[i]);
        // Added even when null, so that place i in the list stays plate i.
        control.panels.emplace_back(back);
    }
    Log::info("#SAVE#");
}

void EmojiBoardSave::LoadKeys(GameControl& control, const Save& save) {
    control.keybtn.clear();
    const std::u32string keys = Unicode::toUtf32(save.keys);
    for (std::size_t i = 0; i < kKeys && control.keybtnPref; ++i) {
        platform::GameObject* tile = platform::instantiate(*control.keybtnPref, control.KeysTrans.get());
        Letter* key = tile ? tile->getComponent<Letter>() : nullptr;
        control.keybtn.emplace_back(key);
        if (!key) continue;
        // Kept off while its fields are filled; the saved state is applied last, after the letter
        // and isFirstAwake are set.
        tile->setActive(false);
        key->type = Letter::kKey;
        key->keynum = int(i);
        key->InitLetter(keys[i]);
        key->SetTransform();
        key->isFirstAwake = save.keyactive[i];
        tile->setActive(save.keyactive[i]);
    }
}

void EmojiBoardSave::LoadValue(GameControl& control, const Save& save) {
    control.key = Unicode::toUtf32(save.keys);
    control.valuebook.assign(save.valuebook.begin(), save.valuebook.end());
    control.flag.assign(save.flag.begin(), save.flag.end());
    control.count = save.count;
    control.left = save.left;
    control.right = save.right;
    Log::info("EmojiBoardSave: " + std::to_string(save.valuebook.size()) + " slots");
    if (HintShower* shower = HintShower::instance()) {
        // A side's text is restored above in either case, but shown only if the player had already
        // got it.
        if (save.getLeft) shower->ShowLeft(save.left);
        if (save.getRight) shower->ShowRight(save.right);
    }
    for (std::size_t j = 0; j < save.valuenum.size(); ++j) {
        const std::size_t slot = std::size_t(save.valuenum[j]);
        // The slot tiles must exist before this runs: none is created here, and a slot without one
        // is skipped.
        Letter* tile = slot < control.valuebtn.size() ? control.valuebtn[slot].get() : nullptr;
        if (!tile) continue;
        tile->gameObject().setActive(false);
        tile->isHint = save.isHint[j];
        tile->keynum = save.inKeynum[j];
        tile->valuenum = save.valuenum[j];
        tile->gameObject().setName("value" + std::to_string(slot));
        tile->InitLetter(char32_t(save.values[j]));
    }
    // Only a full board blinks. The tiles were just switched off, so each blink waits for its tile
    // to appear.
    if (save.count == control.leng) blinkFullBoard(control, save);
}

void EmojiBoardSave::blinkFullBoard(GameControl& control, const Save& save) {
    // One wrong letter turns the whole board red: flags true, true, false blink red on all three
    // tiles.
    const bool right = std::all_of(save.flag.begin(), save.flag.end(), [](bool isRight) { return isRight; });
    for (const platform::Ref<Letter>& tile : control.valuebtn)
        if (tile) control.startRoutine(blinkWhenShown(tile, right));
}

} // namespace picturegame
