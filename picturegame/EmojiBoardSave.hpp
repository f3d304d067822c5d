#pragma once
// The picture board's save file: one per language and package (per level in the quiz), written
// when the player leaves a half-played board or buys a hint, read when the level screen opens
// on the same level. A save is checked, not trusted: one that cannot be read or does not make a
// sound board is logged, set aside as ".bad" and replaced by a fresh board.

#include "picturegame/Save.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace picturegame {

class GameControl;

/// The board save's file format and the controller's save, restore and clear. Main thread only.
class EmojiBoardSave {
public:
    /// The largest save file read.
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    /// The most items of one list or array in a save.
    static constexpr std::size_t kMaxItems = 64;
    /// The most letters of one string in a save.
    static constexpr std::size_t kMaxLetters = 64;
    /// The keys of a board.
    static constexpr std::size_t kKeys = 18;

    /// The stream of a record.
    static std::vector<std::uint8_t> encode(const Save& save);
    /// The record of a stream when it reads and makes a sound board; else nothing, why in `why`.
    static std::optional<Save> decode(std::span<const std::uint8_t> bytes, std::string& why);
    /// Why the record makes no sound board, or empty when it does.
    static std::string problem(const Save& save);

    /// The pointer key of the controller's save.
    static std::string pointerKey(const GameControl& control);
    /// The record of the controller's board, or nothing (logged) when it cannot be built.
    static std::optional<Save> CreateSaveRecord(GameControl& control);
    /// Writes the board (not in the tutorial, not once won); the pointer key only after the file.
    static void SaveGame(GameControl& control);
    /// Lays the saved board out; false (a fresh board to build) when there is none to use.
    static bool LoadData(GameControl& control);
    /// Deletes the save and its keys.
    static void ClearSave(GameControl& control);
    /// True when the two strings differ in length or in any character.
    static bool isDataRewrited(const std::string& old, const std::string& now);

private:
    static void setAside(const GameControl& control, const std::string& why);
    static void LoadPanel(GameControl& control, const Save& save);
    static void LoadKeys(GameControl& control, const Save& save);
    static void LoadValue(GameControl& control, const Save& save);
    static void blinkFullBoard(GameControl& control, const Save& save);
};

} // namespace picturegame
