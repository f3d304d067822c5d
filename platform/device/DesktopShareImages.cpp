/*
 * Collects letters, words and stars in memory and draws them in one go when the picture is saved.
 * The setters only fill keys_, words_ and rowsOf_; saveAsExternalFiles then works out the height
 * from the tallest column, paints background, title, grid, wheel and bottom text in that order,
 * and writes a JPEG. Words must be added before their cells are set, because a cell is addressed
 * by column, by row in order of adding, and by index. A returned empty string means that nothing
 * was saved.
 */
#include "platform/device/DesktopShareImages.hpp"

#include "platform/backend/FontLibrary.hpp"
#include "platform/backend/ScriptRuns.hpp"
#include "platform/backend/SdlHandle.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace platform {
namespace {

// The width is fixed, while the height grows with the grid. Sizes and positions are in pixels.
constexpr int kWidth = 1080;
constexpr int kMargin = 40;
constexpr int kTextSize = 44;
constexpr int kCell = 64;
constexpr int kCellGap = 8;
constexpr int kColumnGap = 40;
constexpr int kWheelRadius = 200;
constexpr int kKeyRadius = 62;
constexpr int kKeySize = 64;
constexpr int kJpegQuality = 90;

struct Rgb {
    Uint8 r, g, b;
};
constexpr Rgb kBackground{253, 246, 227}, kInk{90, 46, 14}, kHidden{232, 217, 181}, kShown{245, 166, 35},
    kStar{224, 96, 40}, kWheel{240, 226, 196}, kKey{62, 155, 224}, kWhite{255, 255, 255};

/// One answer word: its cells, each empty (hidden), a letter (shown) or a star (hidden, marked).
struct Word {
    int column = 0;
    std::vector<std::string> cells;
    // Has the same length as cells, so an index checked against cells is valid here too.
    std::vector<bool> stars;
};

void fill(SDL_Surface* surface, int x, int y, int w, int h, Rgb c) {
    const SDL_Rect rect{x, y, w, h};
    SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, c.r, c.g, c.b));
}

void disc(SDL_Surface* surface, int cx, int cy, int radius, Rgb c) {
    for (int dy = -radius; dy <= radius; ++dy) {
        // Half the chord at this row, by Pythagoras: with radius 5 and dy 3 it is 4, giving a
        // strip 9 pixels wide. The top and bottom rows shrink to one pixel.
        const int half = int(std::sqrt(double(radius * radius - dy * dy)));
        fill(surface, cx - half, cy + dy, 2 * half + 1, 1, c);
    }
}

/// Draws a line of text centred on x with its top at y, in the faces its scripts need.
void text(SDL_Surface* surface, std::string_view utf8, int size, Rgb c, int x, int y) {
    // Two passes are needed: centring requires the total width, which is known only after every
    // run has been rendered.
    std::vector<RunImage> pieces;
    int width = 0;
    for (const ScriptRun& run : FontLibrary::runsOf(utf8)) {
        RunImage piece = FontLibrary::renderRun(run, size);
        // A run that gives no surface is left out and takes no width, so the rest stays centred.
        if (!piece.surface) continue;
        width += piece.surface->w;
        pieces.push_back(std::move(piece));
    }
    int left = x - width / 2;
    for (const RunImage& piece : pieces) {
        // Colour modulation multiplies the surface's own colours by c, and blending keeps the
        // background visible around the glyphs.
        SDL_SetSurfaceColorMod(piece.surface.get(), c.r, c.g, c.b);
        SDL_SetSurfaceBlendMode(piece.surface.get(), SDL_BLENDMODE_BLEND);
        // piece.top shifts each run down from the common line top. The blit may overwrite the
        // rectangle with the clipped area, so it is built anew for each piece and left is advanced
        // separately.
        SDL_Rect at{left, y + piece.top, piece.surface->w, piece.surface->h};
        SDL_BlitSurface(piece.surface.get(), nullptr, surface, &at);
        left += piece.surface->w;
    }
}

class Builder final : public ShareImageBuilder {
public:
    // At least one column keeps the range 0..columns_ - 1 valid for the clamp in addWord, and a
    // negative letter count becomes an empty wheel.
    Builder(int columns, int letters) : columns_(std::max(columns, 1)), keys_(std::size_t(std::max(letters, 0))) {}

    void setKeyChar(int position, std::string_view letter) override {
        if (position >= 0 && position < int(keys_.size())) keys_[std::size_t(position)] = letter;
        else Log::warning("share image: no wheel position " + std::to_string(position));
    }
    void addWord(int column, int length) override {
        // A column outside the grid moves to the nearest one: 5 of 3 columns becomes 2, and the
        // word's cells are then addressed under 2. A negative length gives a word without cells.
        Word word{std::clamp(column, 0, columns_ - 1), std::vector<std::string>(std::size_t(std::max(length, 0))),
                  std::vector<bool>(std::size_t(std::max(length, 0)))};
        // The size before the push is the new word's index, so this line must precede the
        // push_back. Indices stay valid when words_ grows, where pointers would not.
        rowsOf_[word.column].push_back(int(words_.size()));
        words_.push_back(std::move(word));
    }
    void setTableItem(int column, int row, int index, std::string_view letter) override {
        // Positions that don't exist are skipped silently here and in setTableItemSpecial, unlike
        // setKeyChar, which warns.
        if (Word* word = at(column, row, index)) word->cells[std::size_t(index)] = letter;
    }
    void setTableItemSpecial(int column, int row, int index) override {
        if (Word* word = at(column, row, index)) word->stars[std::size_t(index)] = true;
    }
    std::string saveAsExternalFiles(std::string_view fileName, std::string_view pictureText, std::string_view playText) override;

private:
    // Maps column and row to a word and checks the index as well, so callers may use it unchecked
    // on cells and stars. The pointer holds only until the next addWord, which may move the words.
    Word* at(int column, int row, int index) {
        const auto rows = rowsOf_.find(column);
        if (rows == rowsOf_.end() || row < 0 || row >= int(rows->second.size())) return nullptr;
        Word& word = words_[std::size_t(rows->second[std::size_t(row)])];
        return index >= 0 && index < int(word.cells.size()) ? &word : nullptr;
    }
    int gridHeight() const {
        std::size_t rows = 0;
        for (const auto& [column, words] : rowsOf_) rows = std::max(rows, words.size());
        // Every row counts with its gap, the last one included: 3 rows give 3 * 72 = 216.
        return int(rows) * (kCell + kCellGap);
    }
    void drawGrid(SDL_Surface* surface, int top) const;
    void drawWheel(SDL_Surface* surface, int cy) const;

    int columns_;
    std::vector<std::string> keys_;
    std::vector<Word> words_;
    std::map<int, std::vector<int>> rowsOf_; // column -> word indices, top row first
};

void Builder::drawGrid(SDL_Surface* surface, int top) const {
    // A column is as wide as its longest word. One without words has width 0 but still takes its
    // gap.
    std::vector<int> widths;
    for (int c = 0; c < columns_; ++c) {
        int longest = 0;
        if (const auto rows = rowsOf_.find(c); rows != rowsOf_.end())
            for (const int w : rows->second) longest = std::max(longest, int(words_[std::size_t(w)].cells.size()));
        widths.push_back(longest * (kCell + kCellGap));
    }
    // Columns of 5 and 3 cells measure 360 and 216, with one gap of 40 a total of 616; the grid
    // then starts at 232 and the second column at 632.
    int total = kColumnGap * (columns_ - 1);
    for (const int w : widths) total += w;
    int left = (kWidth - total) / 2;
    for (int c = 0; c < columns_; ++c) {
        if (const auto rows = rowsOf_.find(c); rows != rowsOf_.end()) {
            for (std::size_t r = 0; r < rows->second.size(); ++r) {
                const Word& word = words_[std::size_t(rows->second[r])];
                const int y = top + int(r) * (kCell + kCellGap);
                for (std::size_t i = 0; i < word.cells.size(); ++i) {
                    const int x = left + int(i) * (kCell + kCellGap);
                    // A letter takes precedence over a star: the star is drawn only while the cell
                    // is empty.
                    const bool shown = !word.cells[i].empty();
                    fill(surface, x, y, kCell, kCell, shown ? kShown : kHidden);
                    if (shown) text(surface, word.cells[i], kCell * 3 / 4, kWhite, x + kCell / 2, y);
                    else if (word.stars[i]) disc(surface, x + kCell / 2, y + kCell / 2, kCell / 5, kStar);
                }
            }
        }
        left += widths[std::size_t(c)] + kColumnGap;
    }
}

void Builder::drawWheel(SDL_Surface* surface, int cy) const {
    // The radius of 262 just reaches the outer edge of the keys, whose centres lie 200 from the
    // middle.
    disc(surface, kWidth / 2, cy, kWheelRadius + kKeyRadius, kWheel);
    const int n = int(keys_.size());
    for (int k = 0; k < n; ++k) {
        // Key 0 sits at the top and the others follow clockwise, since y grows downwards: of 4
        // keys, key 1 has angle pi/2 and lands at x 740, level with cy. With no keys the loop, and
        // so the division by n, is not reached.
        const double angle = 2 * std::numbers::pi * k / n;
        const int x = kWidth / 2 + int(std::lround(kWheelRadius * std::sin(angle)));
        const int y = cy - int(std::lround(kWheelRadius * std::cos(angle)));
        disc(surface, x, y, kKeyRadius, kKey);
        // text takes the top of the line, so it starts 42 pixels above the key's centre to bring
        // the letter near the middle.
        text(surface, keys_[std::size_t(k)], kKeySize, kWhite, x, y - kKeySize * 2 / 3);
    }
}

std::string Builder::saveAsExternalFiles(std::string_view fileName, std::string_view pictureText, std::string_view playText) {
    // Only the name is taken: the picture always lands in the data folder.
    const std::filesystem::path name = std::filesystem::path(std::string(fileName)).filename();
    // A path that ends in a slash has no file name and stops here, while "a/b.jpg" goes on as
    // "b.jpg".
    if (name.empty()) {
        Log::warning("share image: no file name; nothing is saved");
        return {};
    }
    // Each position builds on the one above. With 3 rows the grid starts at 124, the wheel centre
    // is 124 + 216 + 40 + 262 = 642, and the height is 642 + 262 + 80 + 44 = 1028.
    const int gridTop = kMargin * 2 + kTextSize;
    const int wheelCentre = gridTop + gridHeight() + kMargin + kWheelRadius + kKeyRadius;
    const int height = wheelCentre + kWheelRadius + kKeyRadius + kMargin * 2 + kTextSize;
    SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) {
        Log::warning(std::string("share image: no picture to draw on: ") + SDL_GetError());
        return {};
    }
    // The background has to come first, as it covers the whole surface.
    fill(surface.get(), 0, 0, kWidth, height, kBackground);
    text(surface.get(), pictureText, kTextSize, kInk, kWidth / 2, kMargin);
    drawGrid(surface.get(), gridTop);
    drawWheel(surface.get(), wheelCentre);
    text(surface.get(), playText, kTextSize, kInk, kWidth / 2, height - kMargin - kTextSize);
    const std::filesystem::path path = Prefs::folder() / name;
    // JPEG support is checked before saving, and the || skips the save when it can't be loaded.
    // IMG_SaveJPG returns 0 on success.
    if ((IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) == 0 || IMG_SaveJPG(surface.get(), path.string().c_str(), kJpegQuality) != 0) {
        Log::warning("share image: " + path.string() + " not saved: " + IMG_GetError());
        return {};
    }
    return path.string();
}

} // namespace

std::unique_ptr<ShareImageBuilder> DesktopShareImages::create(int, int columns, int letters) {
    return std::make_unique<Builder>(columns, letters);
}

} // namespace platform
