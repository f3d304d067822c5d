#pragma once
// The picture game's half-played board as its save stream holds it: the acceptance layout for
// the record stream reader, shared by the tests and the fuzz target.

#include "platform/formats/Nrbf.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::test {

/// The board save record, members in stream order.
struct BoardSave {
    std::vector<std::int32_t> valuenum;
    std::vector<char16_t> values;
    std::vector<std::int32_t> inKeynum;
    std::vector<bool> isHint;
    std::string keys;
    std::vector<bool> keyactive;
    std::vector<bool> panelactive;
    std::int32_t count = 0;
    std::int32_t nowbtn = 0;
    std::string sValue;
    std::string left;
    std::string right;
    bool split = false;
    std::vector<std::int32_t> valuebook;
    std::vector<bool> flag;
    bool hasClear = false;
    bool getLeft = false;
    bool getRight = false;

    bool operator==(const BoardSave&) const = default;

    static void nrbf(NrbfLayoutBuilder<BoardSave>& b) {
        b.named("Save", "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
            .list("valuenum", &BoardSave::valuenum)
            .list("values", &BoardSave::values)
            .list("inKeynum", &BoardSave::inKeynum)
            .list("isHint", &BoardSave::isHint)
            .member("keys", &BoardSave::keys)
            .list("keyactive", &BoardSave::keyactive)
            .list("panelactive", &BoardSave::panelactive)
            .member("count", &BoardSave::count)
            .member("nowbtn", &BoardSave::nowbtn)
            .member("sValue", &BoardSave::sValue)
            .member("left", &BoardSave::left)
            .member("right", &BoardSave::right)
            .member("split", &BoardSave::split)
            .member("valuebook", &BoardSave::valuebook)
            .member("flag", &BoardSave::flag)
            .member("hasClear", &BoardSave::hasClear)
            .member("getLeft", &BoardSave::getLeft)
            .member("getRight", &BoardSave::getRight);
    }
};

/// A board three letters into the answer "APPLE", with the trash hint used.
inline BoardSave sampleBoardSave() {
    BoardSave save;
    save.valuenum = {0, 1, 2, 3, 4};
    save.values = {u'A', u'P', u'P', u'A', u'A'};
    save.inKeynum = {3, 7, 11, -1, -1};
    save.isHint = {false, true, false, false, false};
    save.keys = "XAQPLMPZEKRTYUIOSD";
    save.keyactive.assign(18, true);
    save.keyactive[3] = false;
    save.panelactive.assign(18, true);
    save.count = 3;
    save.nowbtn = 3;
    save.sValue = "APPLE";
    save.left = "a fruit";
    save.right = "Äpfel, süß";
    save.split = true;
    save.valuebook = {1, 1, 1, 0, 0};
    save.flag = {true, true, true, false, false};
    save.hasClear = true;
    return save;
}

} // namespace platform::test
