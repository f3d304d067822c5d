#pragma once
// A half-played picture board as its save file holds it: one record, written as a .NET binary
// record stream with its members in this order.

#include "platform/formats/Nrbf.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace picturegame {

/// The board save record, members in stream order.
struct Save {
    /// Per slot tile, in slot order: its slot index.
    std::vector<std::int32_t> valuenum;
    /// Per slot tile: the letter it carries (an empty slot keeps its last one).
    std::vector<char16_t> values;
    /// Per slot tile: the key its letter came from.
    std::vector<std::int32_t> inKeynum;
    /// Per slot tile: filled by a hint.
    std::vector<bool> isHint;
    /// The 18 key letters in key order.
    std::string keys;
    /// Per key: shown (not used yet).
    std::vector<bool> keyactive;
    /// Per key plate: shown.
    std::vector<bool> panelactive;
    /// Filled slots.
    std::int32_t count = 0;
    /// The current slot.
    std::int32_t nowbtn = 0;
    /// The answer the board belongs to.
    std::string sValue;
    /// The left meaning text.
    std::string left;
    /// The right meaning text.
    std::string right;
    /// The controller's split flag.
    bool split = false;
    /// Per slot: 1 filled, 0 empty.
    std::vector<std::int32_t> valuebook;
    /// Per slot: holds its right letter.
    std::vector<bool> flag;
    /// The trash hint was used.
    bool hasClear = false;
    /// The left hint was used.
    bool getLeft = false;
    /// The right hint was used.
    bool getRight = false;

    /// Member-wise equality.
    bool operator==(const Save&) const = default;

    /// The stream layout: class "Save" of the game's own library.
    static void nrbf(platform::NrbfLayoutBuilder<Save>& b) {
        b.named("Save", "Duoglyph.PictureGame")
            .list("valuenum", &Save::valuenum)
            .list("values", &Save::values)
            .list("inKeynum", &Save::inKeynum)
            .list("isHint", &Save::isHint)
            .member("keys", &Save::keys)
            .list("keyactive", &Save::keyactive)
            .list("panelactive", &Save::panelactive)
            .member("count", &Save::count)
            .member("nowbtn", &Save::nowbtn)
            .member("sValue", &Save::sValue)
            .member("left", &Save::left)
            .member("right", &Save::right)
            .member("split", &Save::split)
            .member("valuebook", &Save::valuebook)
            .member("flag", &Save::flag)
            .member("hasClear", &Save::hasClear)
            .member("getLeft", &Save::getLeft)
            .member("getRight", &Save::getRight);
    }
};

} // namespace picturegame
