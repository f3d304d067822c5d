// The board save's record stream: a record reads back as written, one small record is written
// byte for byte as the published format lays it out, lists whose item arrays are longer than their
// count (as another writer leaves them) read back, and a stream that is damaged, of another
// record, too large or that makes no sound board is refused with its reason.

#include "picturegame/EmojiBoardSave.hpp"
#include "tests/platform/formats/NrbfStreamBuilder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

using platform::test::StreamBuilder;

/// One letter into the answer "ÑA": the Ñ of key 0 in slot 0, the left hint used.
Save smallSave() {
    Save save;
    save.valuenum = {0};
    save.values = {u'Ñ'};
    save.inKeynum = {0};
    save.isHint = {false};
    save.keys = "ÑABCDEFGHIJKLMNOPQ";
    save.keyactive.assign(18, true);
    save.keyactive[0] = false;
    save.panelactive.assign(18, true);
    save.count = 1;
    save.nowbtn = 1;
    save.sValue = "ÑA";
    save.left = "ñ";
    save.right = "a";
    save.valuebook = {1, 0};
    save.flag = {true, false};
    save.getLeft = true;
    return save;
}

std::string listOf(std::string_view element) {
    return "System.Collections.Generic.List`1[[System." + std::string(element) +
           ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
}

// The type codes of the published format.
constexpr int kBoolean = 1, kChar = 3, kInt32 = 8;
constexpr int kPrimitive = 0, kString = 1, kSystemClass = 3, kPrimitiveArray = 7;
constexpr int kClassWithId = 1, kSystemClassRecord = 4, kClassRecord = 5, kArraySinglePrimitive = 15;

/// A generic list record: its items array is referred to, its count and change counter follow.
void listRecord(StreamBuilder& b, std::int32_t id, int element, const std::string& className, std::int32_t itemsId,
                std::int32_t size) {
    b.u8(kSystemClassRecord).i32(id).text(className).i32(3).text("_items").text("_size").text("_version");
    b.u8(kPrimitiveArray).u8(kPrimitive).u8(kPrimitive).u8(element).u8(kInt32).u8(kInt32);
    b.reference(itemsId).i32(size).i32(0);
}

/// A further list of a class already described: only its id and the describing record's.
void listAgain(StreamBuilder& b, std::int32_t id, std::int32_t metadataId, std::int32_t itemsId, std::int32_t size) {
    b.u8(kClassWithId).i32(id).i32(metadataId).reference(itemsId).i32(size).i32(0);
}

template <class V, class Put>
void primitiveArray(StreamBuilder& b, std::int32_t id, int type, const std::vector<V>& values, int spare, Put put) {
    b.u8(kArraySinglePrimitive).i32(id).i32(std::int32_t(values.size()) + spare).u8(type);
    for (const V& value : values) put(b, value);
    for (int i = 0; i < spare; ++i) put(b, V{});
}

void putInt(StreamBuilder& b, std::int32_t value) { b.i32(value); }
void putBool(StreamBuilder& b, bool value) { b.u8(value ? 1 : 0); }

/// smallSave() assembled by hand from the published layout, each list's items array holding
/// `spare` unused items past its count as a list with room to grow does.
std::vector<std::uint8_t> handBuiltSmallSave(int spare) {
    const Save s = smallSave();
    StreamBuilder b;
    b.header(1).library(2, "Duoglyph.PictureGame");
    b.u8(kClassRecord).i32(1).text("Save").i32(18);
    for (const char* name : {"valuenum", "values", "inKeynum", "isHint", "keys", "keyactive", "panelactive", "count",
                             "nowbtn", "sValue", "left", "right", "split", "valuebook", "flag", "hasClear", "getLeft",
                             "getRight"})
        b.text(name);
    for (int type : {kSystemClass, kSystemClass, kSystemClass, kSystemClass, kString, kSystemClass, kSystemClass,
                     kPrimitive, kPrimitive, kString, kString, kString, kPrimitive, kPrimitiveArray, kPrimitiveArray,
                     kPrimitive, kPrimitive, kPrimitive})
        b.u8(type);
    b.text(listOf("Int32")).text(listOf("Char")).text(listOf("Int32")).text(listOf("Boolean"));
    b.text(listOf("Boolean")).text(listOf("Boolean")).u8(kInt32).u8(kInt32).u8(kBoolean).u8(kInt32).u8(kBoolean);
    b.u8(kBoolean).u8(kBoolean).u8(kBoolean).i32(2);
    // The members: lists and arrays by reference (written after the record), strings in place.
    b.reference(3).reference(4).reference(5).reference(6).string(7, s.keys).reference(8).reference(9);
    b.i32(s.count).i32(s.nowbtn).string(10, s.sValue).string(11, s.left).string(12, s.right).u8(0);
    b.reference(13).reference(14).u8(0).u8(1).u8(0);
    listRecord(b, 3, kInt32, listOf("Int32"), 15, 1);
    listRecord(b, 4, kChar, listOf("Char"), 16, 1);
    listAgain(b, 5, 3, 17, 1);
    listRecord(b, 6, kBoolean, listOf("Boolean"), 18, 1);
    listAgain(b, 8, 6, 19, 18);
    listAgain(b, 9, 6, 20, 18);
    primitiveArray(b, 13, kInt32, s.valuebook, 0, putInt);
    primitiveArray(b, 14, kBoolean, s.flag, 0, putBool);
    primitiveArray(b, 15, kInt32, s.valuenum, spare, putInt);
    // A char is its UTF-8 bytes (Ñ is C3 91); an unused one is a zero char.
    b.u8(kArraySinglePrimitive).i32(16).i32(1 + spare).u8(kChar).u8(0xC3).u8(0x91);
    for (int i = 0; i < spare; ++i) b.u8(0);
    primitiveArray(b, 17, kInt32, s.inKeynum, spare, putInt);
    primitiveArray(b, 18, kBoolean, s.isHint, spare, putBool);
    primitiveArray(b, 19, kBoolean, s.keyactive, spare, putBool);
    primitiveArray(b, 20, kBoolean, s.panelactive, spare, putBool);
    return b.end().bytes();
}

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

TEST(EmojiBoardSaveTest, ASmallRecordIsWrittenByteForByteAsThePublishedLayout) {
    EXPECT_EQ(EmojiBoardSave::encode(smallSave()), handBuiltSmallSave(0));
}

TEST(EmojiBoardSaveTest, ListsWithRoomBeyondTheirCountReadBackTheirCountedItems) {
    for (int spare : {1, 3}) {
        SCOPED_TRACE(spare);
        std::string why;
        const auto read = EmojiBoardSave::decode(handBuiltSmallSave(spare), why);
        ASSERT_TRUE(read) << why;
        EXPECT_EQ(*read, smallSave());
    }
}

/// The stream with the length of the valuebook array (record id 13, three items) made huge; as
/// written when that array is not found, so that the row fails.
std::vector<std::uint8_t> hugeValuebook(std::vector<std::uint8_t> bytes) {
    const std::vector<std::uint8_t> length{15, 13, 0, 0, 0, 3, 0, 0, 0};
    const auto at = std::search(bytes.begin(), bytes.end(), length.begin(), length.end());
    if (at == bytes.end()) return bytes;
    std::fill(at + 5, at + 8, 0xFF);
    *(at + 8) = 0x7F;
    return bytes;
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
        {"a huge array length", [&] { return hugeValuebook(good); }, "no board record"},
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
