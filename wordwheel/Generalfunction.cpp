/*
 * Computes where answer cells and wheel slots go, and keeps the word order that the layout relies
 * on. setPanV must come first, because both layouts divide the stored panx and pany. initValue
 * then picks a column count and cell size and places words in rows, while CrossValue takes pooled
 * cells and lays them on a level's grid. InitPosition fills the shared slot list, which suiji
 * reorders at once and again on later shuffles. Positions run right and down from the panel's top
 * left, so y is negative.
 */
#include "wordwheel/Generalfunction.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "wordwheel/AskFrends.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/ZipCompress.hpp"
#include "wordwheel/valueKeyarry.hpp"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace wordwheel {
namespace {

struct GeneralfunctionInstance {
    std::unique_ptr<Generalfunction> _instance;
};

/// Gap between two cells of a word, in cell sides.
constexpr float kCellStep = 1.1f;

// Rounds up for positive values: 7 words in 3 columns need (7 + 2) / 3 = 3 rows. b must not be 0.
int ceilDiv(int a, int b) { return (a + b - 1) / b; }

/// The rows of r words stacked with their gaps, in cell sides.
float rowsUnit(int r) { return float(r + 1) / 5.0f + float(r); }

/// The root collation (language-neutral): it orders accented and non-Latin letters the way
/// readers of every shipped language expect, where a byte order would put "é" after "z".
class WordCollation {
public:
    WordCollation() {
        UErrorCode status = U_ZERO_ERROR;
        collator_.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            collator_.reset();
            platform::Log::warning("Generalfunction: no collation available; words of a length keep byte order");
        }
    }
    /// a goes after b.
    bool after(std::string_view a, std::string_view b) const {
        // Without a collator, or when a comparison fails, byte order decides. Equal words are not
        // "after" each other, so duplicates pass the order check.
        if (!collator_) return a > b;
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult order = collator_->compareUTF8(icu::StringPiece(a.data(), int32_t(a.size())),
                                                              icu::StringPiece(b.data(), int32_t(b.size())), status);
        return U_SUCCESS(status) ? order == UCOL_GREATER : a > b;
    }

private:
    std::unique_ptr<icu::Collator> collator_;
};

bool isAscii(std::string_view word) {
    // The cast matters where char is signed: bytes of accented letters would be negative there and
    // pass as below 0x80.
    return std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

Generalfunction& Generalfunction::instance() {
    auto& held = platform::staticState<GeneralfunctionInstance>()._instance;
    if (!held) held = std::make_unique<Generalfunction>();
    return *held;
}

void Generalfunction::setPanV(platform::Vec2 size) {
    panx = size.x - kPanelMargin;
    pany = size.y - kPanelMargin;
    platform::Log::info(platform::TextFormat::format("panx {0} pany {1}", panx, pany));
}

// Compares neighbours only, which is enough for a whole list: shorter words first, then collation
// order. An empty list or a single word is in order.
bool Generalfunction::inCipaixuOrder(std::span<const std::string_view> vstr) {
    // One collation per thread, made only when two words of a length need it.
    thread_local std::unique_ptr<WordCollation> collation;
    for (std::size_t i = 1; i < vstr.size(); ++i) {
        const std::size_t before = platform::Unicode::length(vstr[i - 1]);
        const std::size_t here = platform::Unicode::length(vstr[i]);
        if (here != before) {
            if (here < before) return false;
            continue;
        }
        // Upper-case ASCII words of a length collate in byte order.
        if (isAscii(vstr[i - 1]) && isAscii(vstr[i])) {
            if (vstr[i - 1] > vstr[i]) return false;
            continue;
        }
        if (!collation) collation = std::make_unique<WordCollation>();
        if (collation->after(vstr[i - 1], vstr[i])) return false;
    }
    return true;
}

// Bubble sort: each outer pass settles the last unsettled place, so the inner range shrinks by
// one. Writing i + 1 < n rather than i < n - 1 keeps an empty list from wrapping the unsigned
// count.
void Generalfunction::cipaixu(std::vector<std::string>& vstr) {
    const WordCollation collation;
    const auto length = [](const std::string& w) { return platform::Unicode::length(w); };
    const std::size_t n = vstr.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = 0; j + 1 < n - i; ++j) {
            const std::size_t here = length(vstr[j]);
            const std::size_t next = length(vstr[j + 1]);
            if (next < here || (next == here && collation.after(vstr[j], vstr[j + 1]))) std::swap(vstr[j], vstr[j + 1]);
        }
    }
}

// Width in cell sides, taking each column as wide as its last word. That is the widest only if
// words come shortest first, as cipaixu leaves them. Lengths 3, 3, 4, 4, 5, 5 in 2 columns give
// 4.3 + 5.4 + 0.4 for the gap = 10.1.
float Generalfunction::ClumuUnit(const WordCells& vstr, int clumn) const {
    const int count = int(vstr.size());
    if (count == 0 || clumn <= 0) return 0;
    const int r = ceilDiv(count, clumn);
    float width = float(clumn - 1) * 0.4f;
    for (int k = 1; k <= clumn; ++k) {
        const float n = float(vstr[std::size_t(std::min(count - 1, k * r - 1))].size());
        width += n + (n - 1) * 0.1f;
    }
    return width;
}

// Tries each allowed column count and keeps the one with the largest cell that fits both ways. Six
// four-letter words on 1000 by 740: one column gives 740 / 7.4 = 100, two give 1000 / 9 = 111.1,
// three give 1000 / 13.7 = 73, so two win. No words give 0 columns and size 0.
int Generalfunction::GetSizeAndClumn(const WordCells& vstr, float& Vsize) const {
    const int count = int(vstr.size());
    platform::Log::info("words " + std::to_string(count));
    Vsize = 0;
    if (count == 0) return 0;
    const int most = count < 5 ? 1 : count == 5 ? 5 : 6;
    int best = 0;
    for (int c = 1; c <= most; ++c) {
        const float byHeight = pany / rowsUnit(ceilDiv(count, c));
        const float unit = ClumuUnit(vstr, c);
        const float byWidth = unit > 0 ? panx / unit : byHeight;
        const float size = std::min(byHeight, byWidth);
        // The strict comparison keeps the fewer columns on a tie. It also rules out counts that
        // would leave a column empty, such as 5 words in 4 columns: 3 columns need the same 2 rows
        // and less width.
        if (best == 0 || size > Vsize) {
            best = c;
            Vsize = size;
        }
    }
    // Binds only with one or two rows, since three already limit the size to pany / 3.8. It comes
    // after the loop, so it does not sway the column choice.
    Vsize = std::min(Vsize, pany / 3.5f);
    return best;
}

// x and y place the first cell; the others follow 1.1 sides apart, downwards when v is true. A
// null cell leaves its place blank.
void Generalfunction::Vpailie(const std::vector<ValueParent*>& valuearr, float x, float y, float size, bool v) const {
    for (std::size_t i = 0; i < valuearr.size(); ++i) {
        ValueParent* cell = valuearr[i];
        if (!cell) continue;
        const float step = float(i) * size * kCellStep;
        cell->setSize(size);
        cell->setPosition(v ? platform::Vec2{x, y - step} : platform::Vec2{x + step, y});
    }
}

float Generalfunction::initValue(const WordCells& vstr) {
    float s = 0;
    const int c = GetSizeAndClumn(vstr, s);
    AskFrends::setColumn(c);
    platform::Log::info("Clumn : " + std::to_string(c));
    if (c == 0) return 0;
    const int r = ceilDiv(int(vstr.size()), c);
    // h is the row height that fills the panel, with gaps of 0.2 h around and between rows. For
    // pany 760 and 3 rows, h is 200 and e is 200, so rows lie at -200, -440 and -680.
    const float h = pany / rowsUnit(r);
    const float e = h * 0.7f + 60;
    if (c == 1) placeOneColumn_(vstr, s, h, e);
    else placeColumns_(vstr, c, s, h, e);
    platform::Log::info("size " + platform::TextFormat::toText(s));
    return s;
}

// Centres each word on its own width. Two words stand at one and two thirds of the height instead
// of the usual rows: pany 900 gives -360 and -660.
void Generalfunction::placeOneColumn_(const WordCells& vstr, float s, float h, float e) const {
    const bool two = vstr.size() == 2;
    for (std::size_t i = 0; i < vstr.size(); ++i) {
        const float n = float(vstr[i].size());
        const float x = s * 0.5f + (panx - s * ((n - 1) / 10 + n)) * 0.5f + 60;
        const float y = two ? (pany / -3) * float(i + 1) - 60 : -h * float(i) * 1.2f - e;
        Vpailie(vstr[i], x, y, s, false);
    }
}

// Fills column after column with r words each, the last taking the rest: 7 words in 3 columns go
// 3, 3, 1. The block is centred as a whole and words are left-aligned within their column.
void Generalfunction::placeColumns_(const WordCells& vstr, int c, float s, float h, float e) const {
    const int count = int(vstr.size());
    const int r = ceilDiv(count, c);
    float x = s * 0.5f + (panx - ClumuUnit(vstr, c) * s) * 0.5f + 60;
    for (int k = 0; k < c && k * r < count; ++k) {
        const int last = std::min(count, (k + 1) * r) - 1;
        for (int j = 0; k * r + j <= last; ++j) Vpailie(vstr[std::size_t(k * r + j)], x, -h * float(j) * 1.2f - e, s, false);
        // The step has to match ClumuUnit or the block drifts off centre: for 4 letters, 4.4 + 0.3
        // = 4.7 equals the word's 4.3 plus the 0.4 gap.
        x += s * 0.3f + s * kCellStep * float(vstr[std::size_t(last)].size());
    }
}

// Both outputs are emptied first, so an early return leaves no old words behind. Afterwards
// value[i] holds the cells of vstr[i].
float Generalfunction::CrossValue(WordCells& value, std::vector<std::string>& vstr, const LevelBean* level) const {
    value.clear();
    vstr.clear();
    if (!level) return 0;
    const int C = level->columnLength;
    const int R = level->rowLength;
    valueKeyarry* pool = valueKeyarry::single.get();
    if (C <= 0 || R <= 0 || !pool) {
        platform::Log::warning(std::string("Generalfunction: the grid level of \"") + level->words + "\"" +
                               (pool ? " has no grid size" : " has no cell pool") + "; nothing laid out");
        return 0;
    }
    const float a = float(C) * kCellStep - 0.1f;
    const float b = float(R) * kCellStep - 0.1f;
    const float s = std::min({panx / a, pany / b, kMaxCrossCell});
    const float x0 = s * 0.5f + (panx - a * s) * 0.5f + 55;
    const float y0 = -(s * 0.5f + (pany - b * s) * 0.5f + 55);
    // Crossing words share a cell through its grid key, column + C * row. With C = 5, an across
    // word from row 1, column 0 has keys 5, 6, 7, and a down word from row 0, column 2 has 2, 7,
    // 12; both use cell 7. An across word must fit its row, as the next key belongs to the row
    // below.
    std::map<int, ValueParent*> shared;
    for (const PuzzleItemsBean& item : level->PuzzleItems) {
        std::vector<ValueParent*> cells;
        const bool down = item.direction == 1;
        int key = item.column + C * item.row;
        for (std::size_t j = 0, letters = platform::Unicode::length(item.puzzle); j < letters; ++j) {
            ValueParent*& cell = shared[key];
            if (!cell) cell = pool->Getvbtn();
            cells.push_back(cell);
            key += down ? C : 1;
        }
        Vpailie(cells, x0 + s * float(item.column) * kCellStep, y0 - s * float(item.row) * kCellStep, s, down);
        vstr.push_back(item.puzzle);
        value.push_back(std::move(cells));
    }
    return s;
}

void Generalfunction::InitPosition(int num, int l) {
    vnum = std::max(num, 0);
    position.assign(std::size_t(vnum), {});
    // An odd count starts at the top of the circle, an even one at the left, so 4 slots go left,
    // top, right, bottom.
    const double start = num % 2 == 1 ? 0.0 : -std::numbers::pi / 2;
    for (int i = 0; i < vnum; ++i) {
        const double angle = start + 2 * std::numbers::pi * i / num;
        position[std::size_t(i)] = {float(l * std::sin(angle)), float(l * std::cos(angle) + 10)};
    }
    suiji();
}

// Moves a pick from the first m entries to the end, so the front holds those not yet picked and no
// slot is lost or doubled. From A B C, picks 0, 1, 0 give B C A, then B A C, then A C B.
void Generalfunction::suiji() {
    for (int m = std::min(vnum, int(position.size())); m >= 1; --m) {
        const auto k = std::size_t(platform::Random::range(0, m));
        const platform::Vec2 picked = position[k];
        position.erase(position.begin() + std::ptrdiff_t(k));
        position.push_back(picked);
    }
}

// Both stored numbers must have reached the end: with 500 levels, at least 500 and 499. A number
// not stored counts as 0.
bool Generalfunction::isfinishPlay() {
    const int levels = core::ShareClass::Guannum();
    return platform::Prefs::getInt(core::ShareClass::FINISHNUM(), 0) >= levels &&
           platform::Prefs::getInt(core::ShareClass::NOWL(), 0) >= levels - 1;
}

std::string Generalfunction::readZipTxt(std::string_view str) {
    std::string text;
    // A failed unpacking drops whatever text was produced, so callers get the same empty string as
    // for an empty text.
    if (!ZipCompress::UnzipFile(str, text)) return {};
    return text;
}

} // namespace wordwheel
