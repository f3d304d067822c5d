/*
 * Turns the text of a grid table into a vector of levels in one forward pass, and later judges
 * single levels when asked. The read method handles the outer keys, TableWalk steps through the
 * list and gives out the indexes, and RecordWalk fills one LevelBean field by field. Faults have
 * two sizes: broken JSON, another language or too few records discards the whole table, while a
 * misshapen level or a repeated wheel only leaves an empty LevelBean at its index. That emptiness
 * is the mark both stages share: playable tests it first and sets it again when a later rule
 * fails.
 */
#include "wordwheel/GridLevelReader.hpp"

#include "platform/engine/Log.hpp"
#include "platform/formats/JsonCursor.hpp"

#include <charconv>
#include <optional>

namespace wordwheel {
namespace {

using platform::JsonCursor;
using Kind = JsonCursor::Kind;

/// One level record read from the text: the level, or why its shape is not a level's.
struct LevelRecord {
    // Possibly half filled when badShape is set, so keep() moves it into the table only after
    // looking at badShape.
    LevelBean level;
    std::optional<std::string> badShape;
};

/// Reads the value at the cursor as a shape the field wants; a value of another kind is read
/// past and marks the record.
class RecordWalk {
public:
    RecordWalk(JsonCursor& in, LevelRecord& record) : in_(in), record_(record) {}

    void intField(std::string_view key, int& out) {
        std::string_view number;
        bool isInteger = false;
        if (in_.peek() != Kind::Number) return wrong(key);
        if (!in_.readNumber(number, isInteger)) return;
        // The end pointer and the status are both needed: "12" is used up entirely, "1e2" stops
        // after the 1, and "99999999999" does not fit an int, which the status reports while out
        // stays as it was.
        const auto [end, status] = std::from_chars(number.data(), number.data() + number.size(), out);
        if (!isInteger || status != std::errc() || end != number.data() + number.size()) wrong(key);
    }

    void textField(std::string_view key, std::string& out) {
        if (in_.peek() != Kind::String) return wrong(key);
        in_.readString(out);
    }

    // Null and a missing key both leave out unset, whereas an empty string sets it to "". The
    // rules tell these apart, as extrasRefusal looks at a bonus or special only when it is set.
    void optionalText(std::string_view key, std::optional<std::string>& out) {
        if (in_.peek() == Kind::Null) {
            in_.readNull();
            return;
        }
        textField(key, out.emplace());
    }

    /// The placed words; past the most a grid may hold, the rest is only read past.
    void items(std::vector<PuzzleItemsBean>& out) {
        if (in_.peek() != Kind::Array) return wrong("PuzzleItems");
        out.reserve(GridLevelRules::kMaxWords);
        in_.enterArray();
        while (in_.nextItem()) {
            if (out.size() == GridLevelRules::kMaxWords) {
                record_.badShape = "it has more than " + std::to_string(GridLevelRules::kMaxWords) + " words";
                in_.skipValue();
                continue;
            }
            item(out.emplace_back());
        }
    }

    // Unknown keys are skipped and missing ones keep their defaults without marking the record. A
    // level without PuzzleItems thus ends with an empty list, which refused() reads as a refused
    // level.
    void level() {
        if (in_.peek() != Kind::Object) return wrong("level");
        LevelBean& level = record_.level;
        eachMember([&](std::string_view key) {
            if (key == "columnLength") intField(key, level.columnLength);
            else if (key == "rowLength") intField(key, level.rowLength);
            else if (key == "words") textField(key, level.words);
            else if (key == "PuzzleItems") items(level.PuzzleItems);
            else if (key == "bonus") optionalText(key, level.bonus);
            else if (key == "special") optionalText(key, level.special);
            else in_.skipValue();
        });
    }

private:
    void item(PuzzleItemsBean& out) {
        if (in_.peek() != Kind::Object) return wrong("PuzzleItems");
        eachMember([&](std::string_view key) {
            if (key == "row") intField(key, out.row);
            else if (key == "column") intField(key, out.column);
            else if (key == "direction") intField(key, out.direction);
            else if (key == "puzzle") textField(key, out.puzzle);
            else in_.skipValue();
        });
    }

    // Needs the cursor on an object, which callers check with peek() first; member is called with
    // the cursor on the value that belongs to key.
    template <class Member> void eachMember(Member&& member) {
        in_.enterObject();
        std::string_view key;
        std::string scratch;
        while (in_.nextKey(key, scratch)) member(key);
    }

    void wrong(std::string_view key) {
        // The first misshapen field names the reason and later ones leave it alone; only the word
        // limit in items() writes over it.
        if (!record_.badShape) record_.badShape = "its \"" + std::string(key) + "\" is not what a grid level holds";
        in_.skipValue();
    }

    JsonCursor& in_;
    LevelRecord& record_;
};

void logRefusal(const GridTableSpec& spec, int index, const GridRefusal& why) {
    platform::Log::warning(spec.source + ": level " + std::to_string(index) + " refused, " + why.text() +
                           "; it reads as no level");
}

/// Reads the levels array into the table, checking each level's shape and wheel as it comes.
class TableWalk {
public:
    // The one rules_ object serves the whole list, because repeatRefusal has to remember the
    // wheels of all levels kept before. The cursor and the spec are held by reference and must
    // outlive the walk.
    TableWalk(JsonCursor& in, const GridTableSpec& spec) : in_(in), spec_(spec), rules_(spec.languageIndex, spec.table) {}

    // Needs out already sized to the level count, since keep() writes by index and never grows it.
    void levels(std::vector<LevelBean>& out) {
        if (in_.peek() != Kind::Array) {
            in_.fail("\"levels\" is not a list");
            return;
        }
        in_.enterArray();
        while (in_.nextItem()) {
            // With three levels in the game and five records in the text, three go to keep() and
            // the other two only raise extra_ to 2.
            if (read_ == spec_.levels) {
                ++extra_;
                in_.skipValue();
                continue;
            }
            LevelRecord record;
            RecordWalk(in_, record).level();
            keep(out, record);
        }
    }

    int read() const { return read_; }
    int extra() const { return extra_; }

private:
    void keep(std::vector<LevelBean>& out, LevelRecord& record) {
        // The index is used up before any refusal, so if the second of three levels is refused the
        // third still lands at index 2, and read() counts the refused one as present.
        const int index = read_++;
        if (in_.failed()) return; // the whole text is refused
        std::optional<GridRefusal> why;
        // A misshapen level never reaches repeatRefusal, so its wheel is not remembered and a
        // later level may still use it.
        if (record.badShape) why = GridRefusal{"grid", *record.badShape};
        else why = rules_.repeatRefusal(record.level.words);
        if (why) logRefusal(spec_, index, *why);
        else out[std::size_t(index)] = std::move(record.level);
    }

    JsonCursor& in_;
    const GridTableSpec& spec_;
    GridLevelRules rules_;
    int read_ = 0;
    int extra_ = 0;
};

// Returning a fresh GridLevels drops whatever had been read so far, so callers see either a
// full-length table or an empty one.
GridLevels notCovering(const GridTableSpec& spec, const std::string& why) {
    platform::Log::warning("ReadPuzzle: no " + std::string(spec.table == GridTable::Daily ? "daily" : "crossword") +
                           " table for " + spec.language + " (" + spec.source + "): " + why);
    return {};
}

} // namespace

bool GridLevelReader::playable(LevelBean& level, int index, const GridTableSpec& spec) {
    if (refused(level)) return false;
    // These rules are built for one call and have seen no other wheel, hence levelRefusal and not
    // refusal: repeats were settled while the table was read.
    const auto why = GridLevelRules(spec.languageIndex, spec.table).levelRefusal(index, level);
    if (!why) return true;
    logRefusal(spec, index, *why);
    level = LevelBean{};
    return false;
}

GridLevels GridLevelReader::read(std::string_view text, const GridTableSpec& spec) {
    if (text.empty()) return notCovering(spec, "missing or damaged");
    JsonCursor in(text);
    if (in.peek() != Kind::Object) return notCovering(spec, "not a JSON object");
    // The table is as long as the game's levels, never as long as the file says.
    GridLevels table{std::vector<LevelBean>(std::size_t(std::max(spec.levels, 0))), false};
    TableWalk walk(in, spec);
    std::string language;
    in.enterObject();
    std::string_view key;
    std::string scratch;
    while (in.nextKey(key, scratch)) {
        // A language that comes before the levels lets a table for another language be skipped
        // unread. When the levels come first they are read anyway, and the language is compared
        // after the loop.
        if (key == "language" && in.peek() == Kind::String) in.readString(language);
        else if (key == "levels" && (language.empty() || language == spec.language)) walk.levels(table.levels);
        else in.skipValue();
    }
    if (!in.finish()) return notCovering(spec, "not JSON: " + in.error().message);
    // Tested before the count, because levels skipped for their language leave read() at 0 and the
    // log would then blame a short table.
    if (language != spec.language) return notCovering(spec, "made for \"" + language + "\"");
    if (walk.read() < spec.levels)
        return notCovering(spec, "it holds " + std::to_string(walk.read()) + " levels, fewer than the " +
                                     std::to_string(spec.levels) + " the game has");
    if (walk.extra() > 0)
        platform::Log::warning(spec.source + ": " + std::to_string(walk.extra()) + " levels past the game's " +
                               std::to_string(spec.levels) + " are left unread");
    table.covers = true;
    return table;
}

} // namespace wordwheel
