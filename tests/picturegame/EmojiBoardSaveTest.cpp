// The board save's record stream: a record reads back as written, and a stream that is damaged,
// of another record, too large or that makes no sound board is refused with its reason.

#include "picturegame/EmojiBoardSave.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace picturegame {
namespace {

/// A board two letters into the answer "AÑO" (the second wrong), keys 0 and 5 used.
Save sampleSave() {
    Save save;
    save.valuenum = {0, 1, 2};
    save.values = {u'A', u'X', u'A'};
    save.inKeynum = {0, 5, 0};
    save.isHint = {true, false, false};
    save.keys = "AÑOXBCDEFGHIJKLMNP";
    save.keyactive.assign(18, true);
    save.keyactive[0] = save.keyactive[5] = false;
    save.panelactive.assign(18, true);
    save.count = 2;
    save.nowbtn = 2;
    save.sValue = "AÑO";
    save.left = "año";
    save.right = "year";
    save.valuebook = {1, 1, 0};
    save.flag = {true, false, false};
    save.hasClear = true;
    return save;
}

/// A record of one member under another class name, or under this game's "Save" with its count
/// written as a string.
template <bool SameName>
struct OtherRecord {
    std::string count = "2";
    static void nrbf(platform::NrbfLayoutBuilder<OtherRecord>& b) {
        b.named(SameName ? "Save" : "Board", "Duoglyph.PictureGame").member("count", &OtherRecord::count);
    }
};

TEST(EmojiBoardSaveTest, ARecordReadsBackAsWritten) {
    Save empty = sampleSave();
    empty.valuenum.clear();
    empty.values.clear();
    empty.inKeynum.clear();
    empty.isHint.clear();
    empty.valuebook = {0, 0, 0};
    empty.flag = {false, false, false};
    empty.count = 0;
    empty.hasClear = empty.getLeft = empty.getRight = false;
    Save spanish = sampleSave();
    spanish.values[1] = u'Ñ';
    spanish.flag[1] = true;
    for (const Save& save : {sampleSave(), empty, spanish}) {
        std::string why;
        const auto read = EmojiBoardSave::decode(EmojiBoardSave::encode(save), why);
        ASSERT_TRUE(read) << why;
        EXPECT_EQ(*read, save);
    }
}

TEST(EmojiBoardSaveTest, ABrokenOrInconsistentStreamIsRefusedWithItsReason) {
    const std::vector<std::uint8_t> good = EmojiBoardSave::encode(sampleSave());
    struct Case {
        const char* name;
        std::function<std::vector<std::uint8_t>()> bytes;
        const char* why;
    };
    const auto edited = [](std::function<void(Save&)> edit) {
        return [edit] {
            Save save = sampleSave();
            edit(save);
            return EmojiBoardSave::encode(save);
        };
    };
    const Case cases[] = {
        {"truncated", [&] { return std::vector<std::uint8_t>(good.begin(), good.begin() + long(good.size() / 2)); }, "no board record"},
        {"empty", [] { return std::vector<std::uint8_t>(); }, "no board record"},
        {"a flipped header byte", [&] { auto b = good; b[0] ^= 0xFF; return b; }, "no board record"},
        {"another class", [] { return platform::Nrbf::write(OtherRecord<false>{}); }, "no board record"},
        {"another member type", [] { return platform::Nrbf::write(OtherRecord<true>{}); }, "no board record"},
        {"oversized", [&] { auto b = good; b.resize(EmojiBoardSave::kMaxBytes + 1); return b; }, "larger than"},
        {"17 key letters", edited([](Save& s) { s.keys.pop_back(); }), "18 key letters"},
        {"17 key flags", edited([](Save& s) { s.keyactive.pop_back(); }), "18 key and plate flags"},
        {"17 plate flags", edited([](Save& s) { s.panelactive.pop_back(); }), "18 key and plate flags"},
        {"slot lists of unequal length", edited([](Save& s) { s.isHint.pop_back(); }), "differ in length"},
        {"more tiles than letters", edited([](Save& s) {
             s.valuenum.push_back(3);
             s.values.push_back(u'A');
             s.inKeynum.push_back(1);
             s.isHint.push_back(false);
         }),
         "more slot tiles"},
        {"valuebook of another length", edited([](Save& s) { s.valuebook.push_back(0); }), "answer's length"},
        {"flag of another length", edited([](Save& s) { s.flag.pop_back(); }), "answer's length"},
        {"a slot index twice", edited([](Save& s) { s.valuenum[2] = 1; }), "slot index 1"},
        {"a slot index outside the answer", edited([](Save& s) { s.valuenum[2] = 3; }), "slot index 3"},
        {"a key index outside the keys", edited([](Save& s) { s.inKeynum[1] = 18; }), "key index 18"},
        {"one key in two filled slots", edited([](Save& s) { s.inKeynum[1] = 0; }), "key index 0"},
        {"the current slot outside", edited([](Save& s) { s.nowbtn = 3; }), "current slot"},
        {"count not the filled slots", edited([](Save& s) { s.count = 3; }), "count"},
        {"a right letter not flagged", edited([](Save& s) { s.flag[0] = false; }), "flag of slot 0"},
        {"a wrong letter flagged", edited([](Save& s) { s.flag[1] = true; }), "flag of slot 1"},
        {"an empty slot flagged", edited([](Save& s) { s.flag[2] = true; }), "flag of slot 2"},
        {"a filled slot without a tile", edited([](Save& s) {
             s.valuebook[2] = 1;
             s.count = 3;
             s.valuenum.pop_back();
             s.values.pop_back();
             s.inKeynum.pop_back();
             s.isHint.pop_back();
         }),
         "has no tile"},
        {"a text over 64 letters", edited([](Save& s) { s.left = std::string(65, 'a'); }), "longer than 64"},
        {"an empty answer", edited([](Save& s) { s.sValue.clear(); }), "answer is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(EmojiBoardSave::decode(c.bytes(), why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

} // namespace
} // namespace picturegame
