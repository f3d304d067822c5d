// Draws the game's pictures: the shared sprite sheets (the launch home's among them), one text
// sheet and sprite list per language, the letter-wheel home's scene list, the key leaf's growth
// list, the word tree's stages and the level-complete popup's pictures, one key picture per
// letter the game shows, the picture game's glyphs under their table names, and the letter-wheel
// home's logo frames, buttons and opening box.
// Usage: artgen <resources folder> <texts.tsv>

#include "tools/art/ArtLetters.hpp"
#include "tools/art/MoleSheet.hpp"
#include "tools/art/Painter.hpp"
#include "tools/art/SheetWriter.hpp"
#include "tools/art/TextShaper.hpp"

#include "picturegame/PictureLevelRules.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/formats/Unicode.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <tuple>

namespace tools::art {
namespace {

// The number of text columns in a row and of language sheets, numbered 0 to 16. The two numbers
// below are the languages that need a font of their own.
constexpr int kLanguages = 17;
constexpr int kJapanese = 14;
constexpr int kThai = 16;
constexpr int kKeySide = 128;
constexpr double kPi = 3.14159265358979323846;

const Colour kGreen = Colour::hex(0x5DBB46), kBlue = Colour::hex(0x3E9BE0), kOrange = Colour::hex(0xF59A23),
             kGrey = Colour::hex(0xA7A19A), kCream = Colour::hex(0xFFF4DE), kRed = Colour::hex(0xE8553E),
             kGold = Colour::hex(0xFFC533), kBrown = Colour::hex(0x7A3E10), kLeaf = Colour::hex(0x7CC242),
             kLetterInk = Colour::hex(0x5A2E0E);

using Texts = std::map<std::string, std::array<std::string, kLanguages>>;

/// The fonts: Latin and Cyrillic, Japanese, Thai.
struct Fonts {
    Font latin{"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0};
    Font japanese{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0};
    Font thai{"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", 0};

    const Font& forLanguage(int n) const { return n == kJapanese ? japanese : n == kThai ? thai : latin; }
    const Font& forLetter(char32_t c) const {
        // A letter is placed by its code point: this range is Hiragana and Katakana, the next one
        // is Thai, and anything else gets the Latin font. U+3042 is therefore drawn with the
        // Japanese font and U+0E01 with the Thai one.
        if (c >= 0x3040 && c <= 0x30FF) return japanese;
        if (c >= 0x0E00 && c <= 0x0E7F) return thai;
        return latin;
    }
};

// Reads one row per line, a key and then a cell per language, split at tabs. A row with too few
// cells leaves the rest empty, cells past the last language are ignored, and a repeated key writes
// into the row already there. An unreadable file gives an empty map, which run turns down by its
// size.
Texts readTexts(const std::string& file) {
    Texts texts;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Skips blank lines, comment lines and the header row, so none of them counts towards the
        // number of texts that run checks.
        if (line.empty() || line[0] == '#' || line.starts_with("key\t")) continue;
        std::istringstream cells(line);
        std::string key;
        std::getline(cells, key, '\t');
        auto& row = texts[key];
        for (std::string& cell : row) std::getline(cells, cell, '\t');
    }
    return texts;
}

// ---- shared sheets ---------------------------------------------------------------------------

/// A red ribbon's shape: its folded ends and the band over them.
struct RibbonShape {
    // The first four measures belong to the ends: their width, their top, how far the outer lower
    // corner is pulled in, and their distance from the bottom. The last three belong to the band:
    // its distance from each side, what is taken off its height, and its corner radius.
    double end, endTop, slant, endBottom, bandInset, bandShorter, radius;
};

/// A red band with darker folded ends behind it.
void ribbon(cairo_t* cr, double w, double h, RibbonShape shape) {
    setColour(cr, kRed.shade(-0.3));
    for (double side : {0.0, 1.0}) {
        // The side is 0 for the left end and 1 for the right and doubles as a condition. On the
        // left the outer edge is x0, on the right it is x1, and the slant is applied to whichever
        // is the outer one.
        const double x0 = side ? w - shape.end : 0, x1 = side ? w : shape.end;
        cairo_move_to(cr, x0, shape.endTop);
        cairo_line_to(cr, x1, shape.endTop);
        cairo_line_to(cr, side ? x1 - shape.slant : x1, h - shape.endBottom);
        cairo_line_to(cr, side ? x0 : x0 + shape.slant, h - shape.endBottom);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // Painted last so that it covers the inner part of both ends. On the 360 x 90 panel ribbon the
    // ends are 60 wide and the band starts at 30, so 30 pixels of each end stay in view.
    raisedBox(cr, shape.bandInset, 6, w - 2 * shape.bandInset, h - shape.bandShorter, shape.radius, kRed);
}

DrawFrame button(Colour colour, bool pressed) {
    return [=](cairo_t* cr, double w, double h) {
        // Pressing moves the top down by 4 and the bottom by 2, with a darker colour. At h = 96
        // the box spans 2 to 90 when up and 6 to 92 when pressed.
        raisedBox(cr, 4, pressed ? 6 : 2, w - 8, h - (pressed ? 10 : 8), 22, pressed ? colour.shade(-0.12) : colour);
    };
}

DrawFrame disc(Colour colour, std::function<void(cairo_t*, double, double, double)> mark) {
    return [=](cairo_t* cr, double w, double h) {
        // The mark is given the disc's centre and half its radius: in a 72 x 72 frame the disc has
        // radius 31 and the mark 15.5. A null mark leaves the disc plain.
        const double r = std::min(w, h) / 2 - 5;
        raisedDisc(cr, w / 2, h / 2 - 1, r, colour);
        if (mark) mark(cr, w / 2, h / 2 - 1, r * 0.5);
    };
}

// Strokes the path built so far and clears it, but leaves white as the source colour. Several
// marks count on that and fill a further shape straight afterwards without setting a colour.
void whiteStroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, Colour::hex(0xFFFFFF));
    cairo_stroke(cr);
}

void crossMark(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx - r, cy - r);
    cairo_line_to(cr, cx + r, cy + r);
    cairo_move_to(cr, cx + r, cy - r);
    cairo_line_to(cr, cx - r, cy + r);
    whiteStroke(cr, r * 0.45);
}

void starPath(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, the first straight up. The odd ones lie at 45% of the
        // radius and form the inner corners.
        const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
        // Starting with a move keeps a star apart from whatever is already on the path, so several
        // stars can be gathered and filled together.
        if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

SheetWriter buttonSheet() {
    SheetWriter s;
    const std::pair<const char*, Colour> colours[] = {{"green", kGreen}, {"blue", kBlue}, {"orange", kOrange}, {"grey", kGrey}};
    for (const auto& [name, colour] : colours) {
        // The border of 30 is larger than the box's margin of 4 plus its corner radius of 22, so
        // the rounded corners lie wholly in the unstretched part of the nine-slice. The pressed
        // frame has the same size and borders, so it can take the normal one's place.
        s.add(std::string("btn-") + name, 240, 96, button(colour, false), {30, 30, 30, 30});
        s.add(std::string("btn-") + name + "-pressed", 240, 96, button(colour, true), {30, 30, 30, 30});
    }
    s.add("btn-close", 72, 72, disc(kRed, crossMark));
    s.add("btn-small-green", 80, 80, disc(kGreen, nullptr));
    s.add("btn-small-blue", 80, 80, disc(kBlue, nullptr));
    s.add("btn-small-orange", 80, 80, disc(kOrange, nullptr));
    return s;
}

SheetWriter panelSheet() {
    SheetWriter s;
    // A cream panel with a paler inset. The borders of 44 must take in the deepest corner, which
    // is the inset's lower one: it ends 18 above the frame's bottom and has a radius of 20, so it
    // needs 38.
    s.add("popup", 160, 160, [](cairo_t* cr, double w, double h) {
        raisedBox(cr, 6, 4, w - 12, h - 12, 28, kCream);
        roundedRect(cr, 14, 12, w - 28, h - 30, 20);
        setColour(cr, Colour::hex(0xFFFFFF, 0.55));
        cairo_fill(cr);
    }, {44, 44, 44, 44});
    s.add("ribbon", 360, 90, [](cairo_t* cr, double w, double h) { ribbon(cr, w, h, {60, 22, 16, 8, 30, 22, 12}); },
          {70, 30, 70, 30});
    s.add("mask", 16, 16, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, Colour::hex(0x1A0E05, 0.6));
        cairo_fill(cr);
    }, {4, 4, 4, 4});
    const std::pair<const char*, Colour> rows[] = {{"row-light", kCream}, {"row-dark", Colour::hex(0xF2D9AE)},
                                                   {"row-current", Colour::hex(0xCDEBB4)}};
    for (const auto& row : rows) {
        // The colour is copied out because the drawing runs when the sheet is written, after this
        // function and its array are gone.
        const Colour colour = row.second;
        s.add(row.first, 120, 72, [colour](cairo_t* cr, double w, double h) { raisedBox(cr, 3, 2, w - 6, h - 6, 16, colour); },
              {24, 24, 24, 24});
    }
    s.add("background", 270, 480, [](cairo_t* cr, double w, double h) {
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(sky, 0, 1.0, 0.86, 0.62);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.98, 0.62, 0.42);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, sky);
        cairo_fill(cr);
        cairo_pattern_destroy(sky);
        setColour(cr, kLeaf.shade(-0.1));
        // The hills are circles whose centres lie below the picture. At 270 x 480 this one has its
        // centre at y = 504 and radius 148.5, so its crest shows at 355.5, and the nearer hill
        // drawn after it peaks at 366.
        cairo_arc(cr, w * 0.2, h * 1.05, w * 0.55, 0, 2 * kPi);
        cairo_fill(cr);
        setColour(cr, kLeaf);
        cairo_arc(cr, w * 0.85, h * 1.1, w * 0.6, 0, 2 * kPi);
        cairo_fill(cr);
    });
    return s;
}

/// A gold coin with its rim and star, face on.
void coin(cairo_t* cr, double cx, double cy, double r) {
    // The ring and star are given as shares of r, so the same coin serves the small stack, the
    // wide bar and the spin frames.
    raisedDisc(cr, cx, cy, r, kGold);
    cairo_arc(cr, cx, cy, r * 0.68, 0, 2 * kPi);
    cairo_set_line_width(cr, r * 0.12);
    setColour(cr, kOrange.shade(-0.1));
    cairo_stroke(cr);
    starPath(cr, cx, cy, r * 0.4);
    setColour(cr, Colour::hex(0xFFF0B0));
    cairo_fill(cr);
}

SheetWriter coinSheet() {
    SheetWriter s;
    s.add("coin", 72, 72, [](cairo_t* cr, double w, double h) { coin(cr, w / 2, h / 2 - 2, w / 2 - 6); });
    s.add("coin-stack", 110, 100, [](cairo_t* cr, double, double) {
        // Later coins lie in front of earlier ones, so the upper coin comes last. The positions
        // are pixels of the 110 x 100 frame and do not follow its size.
        coin(cr, 40, 64, 28);
        coin(cr, 70, 58, 28);
        coin(cr, 54, 36, 28);
    });
    s.add("coin-glow", 128, 128, [](cairo_t* cr, double w, double h) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.93, 0.5, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0);
        cairo_set_source(cr, glow);
        // Paints the whole frame without a path. This works because a cairo gradient keeps its
        // last colour beyond its radius, and that colour has alpha 0, so the corners stay clear.
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
    });
    s.add("coin-burst", 128, 128, [](cairo_t* cr, double w, double h) {
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            // Each ray is a line of its own from radius 18 to 58, and the twelve are stroked
            // together, 30 degrees apart.
            cairo_move_to(cr, w / 2 + 18 * std::cos(a), h / 2 + 18 * std::sin(a));
            cairo_line_to(cr, w / 2 + 58 * std::cos(a), h / 2 + 58 * std::sin(a));
        }
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, Colour::hex(0xFFE07A, 0.85));
        cairo_stroke(cr);
    });
    s.add("coin-bar", 200, 64, [](cairo_t* cr, double w, double h) {
        raisedBox(cr, 20, 10, w - 24, h - 20, 18, Colour::hex(0x5A3418, 0.85));
        // The coin reaches from x = 6 to 54, inside the left border of 56, so stretching the bar
        // leaves it round.
        coin(cr, 30, h / 2 - 1, 24);
    }, {56, 20, 24, 20});
    return s;
}

/// Frames of a flying coin's spin about its upright axis.
constexpr int kCoinSpinFrames = 8;

std::string coinSpinFrame(int i) { return "coin-spin-" + std::to_string(i); }

/// A half turn in eight frames, face on first: the coin narrows to its gold edge and widens again.
SheetWriter coinSpinSheet() {
    SheetWriter s;
    for (int i = 0; i < kCoinSpinFrames; ++i) {
        s.add(coinSpinFrame(i), 72, 72, [i](cairo_t* cr, double w, double h) {
            // The width follows the cosine over half a turn: 1, 0.92, 0.71, 0.38, then the floor
            // of 0.1, and back up. Without the floor, frame 4 would scale by almost nothing, and
            // the coin would vanish instead of showing its edge.
            const double width = std::max(0.1, std::fabs(std::cos(i * kPi / kCoinSpinFrames)));
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2 - 2);
            cairo_scale(cr, width, 1);
            // The coin is drawn about the origin, which the translation has put at the frame's
            // middle, so the squeeze narrows it towards its own axis.
            coin(cr, 0, 0, w / 2 - 6);
            cairo_restore(cr);
        });
    }
    return s;
}

SheetWriter keySheet() {
    SheetWriter s;
    s.add("key-disc", 112, 112, disc(Colour::hex(0xFFFFFF).shade(-0.04), nullptr));
    s.add("key-selected", 112, 112, disc(kOrange, nullptr));
    s.add("cell-empty", 96, 96, [](cairo_t* cr, double w, double h) {
        roundedRect(cr, 6, 6, w - 12, h - 12, 16);
        setColour(cr, Colour::hex(0xFFFFFF, 0.45));
        // Keeps the outline on the path for the stroke below, where a plain fill would have
        // cleared it.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        setColour(cr, kBrown.shade(0.5));
        cairo_stroke(cr);
    });
    s.add("cell-filled", 96, 96, [](cairo_t* cr, double w, double h) { raisedBox(cr, 4, 4, w - 8, h - 8, 16, kOrange); });
    s.add("wheel-ring", 420, 420, [](cairo_t* cr, double w, double h) {
        // A faint copy 3 pixels lower serves as the ring's shadow and has to be painted before the
        // ring itself.
        cairo_arc(cr, w / 2, h / 2 + 3, w / 2 - 10, 0, 2 * kPi);
        setColour(cr, Colour::hex(0x3A2210, 0.15));
        cairo_fill(cr);
        cairo_arc(cr, w / 2, h / 2, w / 2 - 10, 0, 2 * kPi);
        setColour(cr, Colour::hex(0xFFF4DE, 0.8));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 8);
        setColour(cr, kOrange.shade(0.2));
        cairo_stroke(cr);
    });
    return s;
}

// Adds a pointed leaf of length len whose axis is upright at angle 0. Each side bulges to three
// quarters of width, as a curve does not reach its control points: 35.2 gives a half width of
// 26.4. Nothing is painted here, and the matrix is put back so that a later stroke keeps an even
// pen.
void leafPath(cairo_t* cr, double cx, double cy, double len, double width, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -len / 2);
    cairo_curve_to(cr, width, -len / 4, width, len / 4, 0, len / 2);
    cairo_curve_to(cr, -width, len / 4, -width, -len / 4, 0, -len / 2);
    cairo_restore(cr);
}

SheetWriter leafSheet() {
    SheetWriter s;
    const std::pair<const char*, Colour> leaves[] = {{"leaf-green", kLeaf}, {"leaf-light", Colour::hex(0xB5DC5A)},
                                                     {"leaf-orange", kOrange}, {"leaf-red", kRed}};
    for (const auto& leaf : leaves) {
        const Colour colour = leaf.second;
        s.add(leaf.first, 64, 96, [colour](cairo_t* cr, double w, double h) {
            leafPath(cr, w / 2, h / 2, h - 12, w * 0.55, 0);
            setColour(cr, colour);
            cairo_fill(cr);
            cairo_move_to(cr, w / 2, 10);
            cairo_line_to(cr, w / 2, h - 8);
            cairo_set_line_width(cr, 2.5);
            setColour(cr, colour.shade(-0.35));
            cairo_stroke(cr);
        });
    }
    s.add("tree", 160, 200, [](cairo_t* cr, double w, double h) {
        roundedRect(cr, w / 2 - 10, h * 0.5, 20, h * 0.48, 8);
        setColour(cr, Colour::hex(0x8B5A2B));
        cairo_fill(cr);
        // Each entry is a disc's x, y and radius as shares of the frame, with the radius taken
        // from the width. The trunk is already painted, so the discs hide its top.
        for (const auto& [x, y, r] : {std::tuple{0.5, 0.32, 0.3}, std::tuple{0.3, 0.45, 0.22}, std::tuple{0.7, 0.45, 0.22}}) {
            raisedDisc(cr, w * x, h * y, w * r, kLeaf);
        }
    });
    return s;
}

SheetWriter iconSheet() {
    SheetWriter s;
    // The helper refers to the sheet by reference, which holds because it is called only inside
    // this function. The mark itself is moved into the stored drawing.
    auto icon = [&s](const char* name, Colour colour, std::function<void(cairo_t*, double, double, double)> mark) {
        s.add(name, 88, 88, disc(colour, std::move(mark)));
    };
    icon("hint", kGold, [](cairo_t* cr, double cx, double cy, double r) {
        cairo_arc(cr, cx, cy - r * 0.25, r * 0.75, 0, 2 * kPi);
        setColour(cr, Colour::hex(0xFFFFFF));
        cairo_fill(cr);
        cairo_rectangle(cr, cx - r * 0.35, cy + r * 0.45, r * 0.7, r * 0.5);
        cairo_fill(cr);
    });
    icon("shuffle", kBlue, [](cairo_t* cr, double cx, double cy, double r) {
        // The arc stops at 1.7 pi and leaves a gap at the upper right, where the arrowhead goes.
        // The head is filled with the white that whiteStroke left behind.
        cairo_arc(cr, cx, cy, r, 0.3, kPi * 1.7);
        whiteStroke(cr, r * 0.3);
        cairo_move_to(cr, cx + r * 1.2, cy - r * 0.9);
        cairo_line_to(cr, cx + r * 0.9, cy - r * 0.1);
        cairo_line_to(cr, cx + r * 0.3, cy - r * 0.7);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
    icon("settings", kGrey, [](cairo_t* cr, double cx, double cy, double r) {
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            // The eight teeth begin just outside the ring's middle line and are stroked first, so
            // the thick ring drawn after them covers their inner ends.
            cairo_move_to(cr, cx + r * 0.6 * std::cos(a), cy + r * 0.6 * std::sin(a));
            cairo_line_to(cr, cx + r * 1.05 * std::cos(a), cy + r * 1.05 * std::sin(a));
        }
        whiteStroke(cr, r * 0.35);
        cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * kPi);
        whiteStroke(cr, r * 0.3);
    });
    icon("star", kOrange, [](cairo_t* cr, double cx, double cy, double r) {
        starPath(cr, cx, cy, r * 1.1);
        setColour(cr, Colour::hex(0xFFF0B0));
        cairo_fill(cr);
    });
    icon("lock", kGrey, [](cairo_t* cr, double cx, double cy, double r) {
        cairo_arc(cr, cx, cy - r * 0.2, r * 0.5, kPi, 2 * kPi);
        whiteStroke(cr, r * 0.25);
        // The body overlaps the feet of the shackle and is filled with the white left by the
        // stroke.
        roundedRect(cr, cx - r * 0.8, cy - r * 0.2, r * 1.6, r * 1.2, r * 0.2);
        cairo_fill(cr);
    });
    icon("tick", kGreen, [](cairo_t* cr, double cx, double cy, double r) {
        cairo_move_to(cr, cx - r, cy);
        cairo_line_to(cr, cx - r * 0.25, cy + r * 0.7);
        cairo_line_to(cr, cx + r, cy - r * 0.7);
        whiteStroke(cr, r * 0.4);
    });
    icon("video", kRed, [](cairo_t* cr, double cx, double cy, double r) {
        cairo_move_to(cr, cx - r * 0.5, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.9, cy);
        cairo_line_to(cr, cx - r * 0.5, cy + r * 0.8);
        cairo_close_path(cr);
        setColour(cr, Colour::hex(0xFFFFFF));
        cairo_fill(cr);
    });
    icon("gift", kRed, [](cairo_t* cr, double cx, double cy, double r) {
        roundedRect(cr, cx - r, cy - r * 0.4, r * 2, r * 1.4, r * 0.15);
        setColour(cr, Colour::hex(0xFFFFFF));
        cairo_fill(cr);
        // The ribbon starts above the box's lid line, at 0.9 r against 0.4 r, and ends level with
        // the box at 1.0 r, so a short piece stands out on top.
        cairo_rectangle(cr, cx - r * 0.2, cy - r * 0.9, r * 0.4, r * 1.9);
        setColour(cr, kGold);
        cairo_fill(cr);
    });
    icon("back", kBlue, [](cairo_t* cr, double cx, double cy, double r) {
        cairo_move_to(cr, cx + r * 0.3, cy - r * 0.8);
        cairo_line_to(cr, cx - r * 0.5, cy);
        cairo_line_to(cr, cx + r * 0.3, cy + r * 0.8);
        whiteStroke(cr, r * 0.4);
    });
    return s;
}

// ---- board pieces -----------------------------------------------------------------------------

constexpr int kVineFrames = 12;

/// Where the vine leaf's stem meets the key rim inside its 96 x 96 frame, when the frame is
/// centred on the lower-left corner of a 128 px key, and the turn that points the leaf outwards.
constexpr double kVineBaseX = 70, kVineBaseY = 26, kVineLean = -2.25;

// Starts fast and slows to a stop: 0 stays 0, 0.5 becomes 0.75 and 1 stays 1.
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }

/// The tendril's curl: a line whose heading turns faster the further it runs, cut at `reveal`.
void tendrilPath(cairo_t* cr, double x, double y, double reveal) {
    constexpr int kSteps = 24;
    constexpr double kLength = 30, kTurn = 7.5;
    cairo_move_to(cr, x, y);
    for (int i = 1; i <= kSteps; ++i) {
        // The heading depends on the distance run so far and not on the step number, so a
        // part-grown tendril follows nearly the same line as the full one and seems to lengthen in
        // place. At full length it has turned from -0.5 to 7 radians, a little more than one whole
        // turn.
        const double s = reveal * i / kSteps, heading = -0.5 + kTurn * s * s;
        x += kLength * reveal / kSteps * std::cos(heading);
        y += kLength * reveal / kSteps * std::sin(heading);
        cairo_line_to(cr, x, y);
    }
}

/// The vine at `stage` (0 = the bud, 1 = the full leaf): the stem, the leaf and, late in the
/// growth, a tendril, all drawn upright and then turned to grow out of the key's rim.
DrawFrame vineLeaf(double stage) {
    return [stage](cairo_t* cr, double, double) {
        const double grow = easeOut(stage);
        // These sizes follow the eased stage. The stem grows from 3 to 18 and the leaf from 8 to
        // 56; halfway, grow is 0.75, which gives 14.25 and 44.
        const double stem = 3 + 15 * grow, len = 8 + 48 * grow, width = len * (0.3 + 0.1 * grow);
        const Colour colour = kLeaf.shade(0.3 * (1 - grow)), vein = kLeaf.shade(-0.35);
        cairo_save(cr);
        cairo_translate(cr, kVineBaseX, kVineBaseY);
        // From here on the origin is the point where the stem meets the rim and up is the
        // direction of growth, so the stem and leaf below use negative y.
        cairo_rotate(cr, kVineLean);
        // The tendril appears in the last two fifths of the growth: stage 0.8 shows half of it.
        // With twelve frames, frame 7 (7 / 11, about 0.64) is the first to have any.
        const double reveal = std::clamp((stage - 0.6) / 0.4, 0.0, 1.0);
        if (reveal > 0) {
            tendrilPath(cr, 0, -stem * 0.5, reveal);
            cairo_set_line_width(cr, 2.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setColour(cr, kLeaf.shade(-0.15));
            cairo_stroke(cr);
        }
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -2 * grow, -stem * 0.4, 2 * grow, -stem * 0.7, 0, -stem - 2);
        cairo_set_line_width(cr, 2 + 1.5 * grow);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, vein);
        cairo_stroke(cr);
        // The leaf's centre lies half its length beyond the stem, so its base starts at -stem. The
        // stem's line runs 2 pixels further and is covered by the leaf.
        leafPath(cr, 0, -stem - len / 2, len, width, 0.12 * grow);
        setColour(cr, colour);
        cairo_fill(cr);
        // The vein waits until the leaf is longer than 16. Of the twelve frames only the first,
        // with a length of 8, goes without it; the second already has about 16.3.
        if (len > 16) {
            cairo_move_to(cr, 0, -stem);
            cairo_curve_to(cr, 0, -stem - len * 0.3, 0.06 * grow * len, -stem - len * 0.6, 0.1 * grow * len, -stem - len * 0.85);
            cairo_set_line_width(cr, 1 + 1.5 * grow);
            setColour(cr, vein);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    };
}

/// A four-pointed star whose sides bow in towards the centre.
void sparklePath(cairo_t* cr, double cx, double cy, double r, double angle) {
    const double waist = r * 0.14;
    for (int i = 0; i < 4; ++i) {
        const double a = angle + i * kPi / 2, b = a + kPi / 2, mid = a + kPi / 4;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        const double mx = cx + waist * std::cos(mid), my = cy + waist * std::sin(mid);
        // Using the same near-centre point for both controls pulls the side inwards. Each curve
        // starts where the last one ended, so only the first tip needs a move.
        cairo_curve_to(cr, mx, my, mx, my, cx + r * std::cos(b), cy + r * std::sin(b));
    }
    cairo_close_path(cr);
}

// Fills the path the caller has built with a gradient from the inner to the outer colour, then
// clears that path. The gradient's centre and radius are independent of the shape, and outside the
// radius the outer colour goes on.
void radialFill(cairo_t* cr, double cx, double cy, double r, Colour inner, Colour outer) {
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(fill, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(fill, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

void sparkle(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w / 2 - 2;
    // The layers go from back to front: a faint halo, a small star on the diagonals, and the large
    // upright star over both.
    cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * kPi);
    radialFill(cr, cx, cy, r * 0.6, Colour::hex(0xFFE07A, 0.55), Colour::hex(0xFFC533, 0));
    sparklePath(cr, cx, cy, r * 0.5, kPi / 4);
    radialFill(cr, cx, cy, r * 0.5, Colour::hex(0xFFFFFF, 0.9), Colour::hex(0xFFE07A, 0.5));
    sparklePath(cr, cx, cy, r, -kPi / 2);
    radialFill(cr, cx, cy, r, Colour::hex(0xFFFFFF), kGold);
}

/// A white bar with round ends built from `steps` nested layers of `alpha` each, so its edge
/// fades out; with `core` a last opaque layer gives it a solid middle.
DrawFrame softBar(double inset, int steps, double step, double alpha, bool core) {
    return [=](cairo_t* cr, double w, double h) {
        for (int i = 0; i <= steps; ++i) {
            if (i == steps && !core) break;
            // Each layer lies further in than the last, so their opacities add up towards the
            // middle: layers of 0.3 give 0.3, 0.51 and about 0.66. The deepest inset has to stay
            // below half the height; the glow's is 2 + 9 * 1.6 = 16.4 in a frame 40 high.
            const double in = inset + i * step;
            roundedRect(cr, in, in, w - 2 * in, h - 2 * in, (h - 2 * in) / 2);
            setColour(cr, Colour::hex(0xFFFFFF, i == steps ? 1.0 : alpha));
            cairo_fill(cr);
        }
    };
}

/// Light dashes whose period divides the width, and none crossing the edge, so the tile repeats without a seam.
void dashTile(cairo_t* cr, double w, double h) {
    constexpr double kPeriod = 35, kDash = 20, kStart = 8;
    // In the 700 wide tile this makes 20 dashes, from x = 8 to the last at 673 to 693. The 7
    // pixels left over and the 8 at the start make the usual gap of 15 across the seam.
    for (double x = kStart; x + kDash <= w; x += kPeriod) roundedRect(cr, x, 0, kDash, h, h / 2);
    setColour(cr, Colour::hex(0xFFFFFF, 0.85));
    cairo_fill(cr);
}

/// A count badge: a white rimmed disc of the colour.
DrawFrame badge(Colour colour) {
    return [colour](cairo_t* cr, double w, double h) {
        const double r = std::min(w, h) / 2 - 5;
        raisedDisc(cr, w / 2, h / 2 - 1, r, Colour::hex(0xFFFFFF));
        cairo_arc(cr, w / 2, h / 2 - 1, r - 3.5, 0, 2 * kPi);
        // The gradient's centre is moved up and to the left, which puts the light on the same side
        // as on the raised discs.
        radialFill(cr, w / 2 - r * 0.3, h / 2 - r * 0.4, r * 1.3, colour.shade(0.25), colour);
    };
}

void cellFrame(cairo_t* cr, double w, double h) {
    // The first stroke is the frame's shadow, 2 pixels lower than the white one. The pen width set
    // for it still holds for the second.
    roundedRect(cr, 6, 8, w - 12, h - 12, 16);
    cairo_set_line_width(cr, 4);
    setColour(cr, {kBrown.r, kBrown.g, kBrown.b, 0.25});
    cairo_stroke(cr);
    roundedRect(cr, 6, 6, w - 12, h - 12, 16);
    setColour(cr, Colour::hex(0xFFFFFF, 0.9));
    cairo_stroke(cr);
}

void starMarker(cairo_t* cr, double w, double h) {
    // The star's path is built three times, for shadow, face and rim, because each fill clears it.
    starPath(cr, w / 2, h / 2 + 2, w / 2 - 3);
    setColour(cr, {0.25, 0.15, 0.05, 0.2});
    cairo_fill(cr);
    starPath(cr, w / 2, h / 2, w / 2 - 3);
    radialFill(cr, w / 2 - 3, h / 2 - 4, w / 2, Colour::hex(0xFFF0B0), kGold);
    starPath(cr, w / 2, h / 2, w / 2 - 3);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kOrange.shade(-0.1));
    cairo_stroke(cr);
}

void previewStrip(cairo_t* cr, double w, double h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    setColour(cr, Colour::hex(0xFFFFFF, 0.35));
    cairo_fill(cr);
}

std::string vineFrame(int i) { return "vine-" + std::to_string(i); }

SheetWriter boardSheet() {
    SheetWriter s;
    // Dividing by 11 and not 12 makes the first frame stage 0 and the last one exactly stage 1,
    // the full leaf.
    for (int i = 0; i < kVineFrames; ++i) s.add(vineFrame(i), 96, 96, vineLeaf(double(i) / (kVineFrames - 1)));
    s.add("sparkle", 48, 48, sparkle);
    s.add("trail-segment", 64, 24, softBar(2, 3, 1.5, 0.3, true));
    s.add("trail-glow", 64, 40, softBar(2, 10, 1.6, 0.09, false));
    s.add("trail-tile", 700, 4, dashTile);
    s.add("badge", 44, 44, badge(kRed));
    s.add("badge-selected", 44, 44, badge(kOrange));
    s.add("cell-frame", 96, 96, cellFrame);
    s.add("star-marker", 40, 40, starMarker);
    s.add("preview-strip", 120, 100, previewStrip);
    // The empty bar and its filling have the same box and radius, so one lies exactly over the
    // other.
    s.add("bar-back", 600, 48, [](cairo_t* cr, double w, double h) { raisedBox(cr, 2, 2, w - 4, h - 6, (h - 6) / 2, Colour::hex(0xE8CFA4)); });
    s.add("bar-fill", 600, 48, [](cairo_t* cr, double w, double h) { raisedBox(cr, 2, 2, w - 4, h - 6, (h - 6) / 2, kOrange); });
    return s;
}

// Lists the vine's frames from bud to full leaf. The sheet name must be the one under which run
// writes boardSheet, and the frame names come from the same helper as the sheet's, so those two
// cannot drift apart.
std::vector<std::pair<std::string, std::string>> vineList() {
    std::vector<std::pair<std::string, std::string>> frames;
    for (int i = 0; i < kVineFrames; ++i) frames.emplace_back("board", vineFrame(i));
    return frames;
}

// ---- level-complete popup and word tree --------------------------------------------------------

constexpr int kTreeStages = 19;
const Colour kBark = Colour::hex(0x8B5A2B);

// Pads the number to two digits: stage 3 is "shu03" and stage 12 is "shu12".
std::string treeFrame(int stage) { return (stage < 10 ? "shu0" : "shu") + std::to_string(stage); }

/// A leafy crown of the tree: overlapping discs with a few leaves standing out of the rim.
void crown(cairo_t* cr, double cx, double cy, double r, Colour colour) {
    const std::tuple<double, double, double> lobes[] = {{0, -0.35, 0.75}, {-0.55, 0.05, 0.62}, {0.55, 0.05, 0.62},
                                                        {-0.28, 0.3, 0.6},  {0.28, 0.3, 0.6}};
    // The lobes' places and sizes are shares of r. They are painted in the order listed, so the
    // two lower ones lie in front of the top one.
    for (const auto& [x, y, size] : lobes) raisedDisc(cr, cx + r * x, cy + r * y, r * size, colour);
    for (int i = 0; i < 7; ++i) {
        // The seven leaves stand 30 degrees apart from the left over the top to the right. The
        // added quarter turn lines each leaf's axis up with its direction from the centre.
        const double a = -kPi + i * kPi / 6;
        leafPath(cr, cx + r * 1.05 * std::cos(a), cy - r * 0.1 + r * 0.9 * std::sin(a), r * 0.42, r * 0.14, a + kPi / 2);
        setColour(cr, colour.shade(0.15));
        cairo_fill(cr);
    }
}

/// Stage 1 to 19 of the word tree: a sprout on its mound that becomes a sapling, then a tree whose
/// crown widens and fills, bears fruit from stage 10 on and glows gold at the last stage.
DrawFrame treeStage(int stage) {
    return [stage](cairo_t* cr, double w, double h) {
        // Runs from 0 at stage 1 to 1 at stage 19 and is 0.5 at stage 10. Trunk, crown and colour
        // take their growth from it.
        const double t = double(stage - 1) / (kTreeStages - 1);
        const double ground = h - 34;
        // The last stage's glow is painted before anything else so that it stays behind the tree.
        if (stage == kTreeStages) {
            cairo_arc(cr, w / 2, h * 0.42, w * 0.48, 0, 2 * kPi);
            radialFill(cr, w / 2, h * 0.42, w * 0.48, Colour::hex(0xFFF0B0, 0.9), Colour::hex(0xFFC533, 0));
        }
        cairo_save(cr);
        cairo_translate(cr, w / 2, ground + 6);
        // Squeezes a circle to a flat mound. The matrix goes back before the fill, and the path
        // keeps its squeezed form.
        cairo_scale(cr, 1, 0.32);
        cairo_arc(cr, 0, 0, w * 0.34, 0, 2 * kPi);
        cairo_restore(cr);
        setColour(cr, kLeaf.shade(-0.25));
        cairo_fill(cr);
        if (stage <= 3) {
            // The sprout's stem is 80, 130 and 180 high at stages 1 to 3.
            const double stem = 30 + 50 * stage;
            cairo_move_to(cr, w / 2, ground);
            cairo_curve_to(cr, w / 2 - 8, ground - stem * 0.4, w / 2 + 8, ground - stem * 0.7, w / 2, ground - stem);
            cairo_set_line_width(cr, 5 + 2 * stage);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setColour(cr, kLeaf.shade(-0.35));
            cairo_stroke(cr);
            for (int i = 0; i < 2 * stage; ++i) {
                // Leaves come in pairs, with i / 2 as the pair and i % 2 as the side. The top pair
                // sits at the stem's tip: at stage 2 the pairs are at 0.675 and 1.0 of the stem,
                // and at stage 1 the single pair is at 1.0.
                const double at = ground - stem * (0.35 + 0.65 * (i / 2 + 1) / stage), side = i % 2 ? 1 : -1;
                leafPath(cr, w / 2 + side * 26, at, 56, 22, side * 1.1);
                setColour(cr, (i % 2 ? kLeaf : Colour::hex(0xB5DC5A)).shade(-0.05 * (i / 2)));
                cairo_fill(cr);
            }
            // A sprout ends here, so the trunk, crown and fruits below belong to stage 4 and
            // later.
            return;
        }
        // The trunk's height goes up to 160 and its half width at the foot to 38. At stage 4,
        // where t is 1/6, they are about 102 and 20.
        const double trunk = 90 + 70 * t, width = 16 + 22 * t;
        cairo_move_to(cr, w / 2 - width, ground);
        cairo_curve_to(cr, w / 2 - width * 0.5, ground - trunk * 0.5, w / 2 - width * 0.4, ground - trunk, w / 2 - width * 0.3,
                       ground - trunk * 1.1);
        cairo_line_to(cr, w / 2 + width * 0.3, ground - trunk * 1.1);
        cairo_curve_to(cr, w / 2 + width * 0.4, ground - trunk, w / 2 + width * 0.5, ground - trunk * 0.5, w / 2 + width, ground);
        cairo_close_path(cr);
        setColour(cr, kBark);
        cairo_fill(cr);
        // The crown's centre is set above the trunk by a share of its own radius, so it rises as
        // it grows and still covers the trunk's upper end.
        const double r = 52 + 66 * t, cy = ground - trunk - r * 0.45;
        crown(cr, w / 2, cy, r, kLeaf.shade(-0.12 * (1 - t)));
        // There is no fruit up to stage 9, one at stage 10, and one more with each stage up to ten
        // at stage 19.
        const int fruits = std::max(0, stage - 9);
        for (int i = 0; i < fruits; ++i) {
            // Each fruit is turned about 137.5 degrees from the one before, so they do not fall
            // into lines, and the square root spreads them evenly over the area. A single fruit
            // lies at about 0.64 r; the largest possible distance stays under 0.8 r, inside the
            // crown.
            const double a = i * 2.39996, d = r * (0.25 + 0.55 * std::sqrt((i + 0.5) / fruits));
            // A fruit's radius goes from 9.5 at stage 10 to 11.75 at stage 19, and each third one
            // is orange.
            raisedDisc(cr, w / 2 + d * std::cos(a), cy + d * std::sin(a) * 0.8, 7 + 0.25 * stage, i % 3 ? kRed : kOrange);
        }
    };
}

SheetWriter treeSheet() {
    // Drawn on a 340 x 380 plan and stored at 250 x 280, four to a row: the nineteen stages are
    // the largest sheet the game holds.
    constexpr double kPlanWidth = 340, kPlanHeight = 380, kStored = 250.0 / kPlanWidth;
    SheetWriter s;
    for (int stage = 1; stage <= kTreeStages; ++stage) {
        const DrawFrame plan = treeStage(stage);
        // The plan is captured by value, as the loop's own variable is gone by the time the sheet
        // is drawn.
        s.add(treeFrame(stage), 250, 280, [plan](cairo_t* cr, double, double) {
            // Scaling the context shrinks pens and fixed offsets along with the shapes. The factor
            // is about 0.735, so the plan's 380 rows take about 279.4 of the frame's 280.
            cairo_scale(cr, kStored, kStored);
            plan(cr, kPlanWidth, kPlanHeight);
        });
    }
    return s;
}

// Lists the stages from 1 and not from 0, to match the names that treeSheet gives them. The order
// is the order of growth.
std::vector<std::pair<std::string, std::string>> treeList() {
    std::vector<std::pair<std::string, std::string>> frames;
    for (int stage = 1; stage <= kTreeStages; ++stage) frames.emplace_back("tree", treeFrame(stage));
    return frames;
}

/// Soft light rays from the centre, for the back of a title.
void rays(cairo_t* cr, double w, double h) {
    constexpr int kRays = 14;
    for (int i = 0; i < kRays; ++i) {
        const double a = i * 2 * kPi / kRays;
        cairo_move_to(cr, w / 2, h / 2);
        // Starting from the centre makes cairo draw a straight side out to the arc, and closing
        // the path draws the other, so each ray is a wedge. One comes each 25.7 degrees and is
        // about 10.3 wide.
        cairo_arc(cr, w / 2, h / 2, w / 2, a, a + kPi / kRays * 0.8);
        cairo_close_path(cr);
    }
    radialFill(cr, w / 2, h / 2, w / 2, Colour::hex(0xFFF4C0, 0.8), Colour::hex(0xFFE07A, 0));
}

/// A title plaque: a raised band with a lighter rim.
DrawFrame plaque(Colour colour) {
    return [colour](cairo_t* cr, double w, double h) {
        raisedBox(cr, 6, 6, w - 12, h - 14, (h - 14) / 2, colour);
        // The rim is the same pill drawn 10 pixels further in at the sides and 8 at the top, with
        // the radius again half its own height so that the ends stay parallel.
        roundedRect(cr, 16, 14, w - 32, h - 34, (h - 34) / 2);
        cairo_set_line_width(cr, 4);
        setColour(cr, colour.shade(0.45));
        cairo_stroke(cr);
    };
}

/// The gift box, closed, or open with its lid thrown back and coins inside.
DrawFrame giftBox(bool open) {
    return [open](cairo_t* cr, double w, double h) {
        const double top = h * 0.42;
        // The glow and the coins come before the box, whose front then hides the lower part of the
        // coins.
        if (open) {
            cairo_arc(cr, w / 2, top, w * 0.45, 0, 2 * kPi);
            radialFill(cr, w / 2, top, w * 0.45, Colour::hex(0xFFF0B0, 0.9), Colour::hex(0xFFC533, 0));
            // The middle coin sits 10 pixels higher than the outer two, at top - 6 against top +
            // 4.
            for (int i = 0; i < 3; ++i) raisedDisc(cr, w * (0.34 + 0.16 * i), top + 4 - 10 * (i % 2), 16, kGold);
        }
        raisedBox(cr, w * 0.14, top, w * 0.72, h - top - 6, 10, kRed);
        cairo_rectangle(cr, w / 2 - 10, top, 20, h - top - 10);
        setColour(cr, kGold);
        cairo_fill(cr);
        cairo_save(cr);
        if (open) {
            // Turns the lid about a point near its left end: move that point to the origin,
            // rotate, move back. As y points down, the negative angle lifts the right end, by
            // about 29 degrees. The restore at the end undoes it for the caller.
            cairo_translate(cr, w * 0.12, top - 6);
            cairo_rotate(cr, -0.5);
            cairo_translate(cr, -w * 0.12, -(top - 6));
        }
        raisedBox(cr, w * 0.08, top - 30, w * 0.84, 34, 8, kRed.shade(0.1));
        cairo_rectangle(cr, w / 2 - 12, top - 30, 24, 30);
        setColour(cr, kGold);
        cairo_fill(cr);
        // The bow is painted only on the closed box. Its two leaves are the same shape, mirrored
        // by the sign of side.
        if (!open) {
            for (double side : {-1.0, 1.0}) {
                leafPath(cr, w / 2 + side * 18, top - 44, 34, 16, side * 1.2);
                setColour(cr, kGold.shade(-0.1));
                cairo_fill(cr);
            }
        }
        cairo_restore(cr);
    };
}

/// An open book on a disc: the word definitions.
void bookMark(cairo_t* cr, double cx, double cy, double r) {
    // The right page is the left one mirrored by side. Both go on one path and are filled
    // together, and they meet along the spine at cx.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx, cy - r * 0.55);
        cairo_curve_to(cr, cx + side * r * 0.4, cy - r * 0.8, cx + side * r * 0.9, cy - r * 0.7, cx + side * r * 1.05, cy - r * 0.6);
        cairo_line_to(cr, cx + side * r * 1.05, cy + r * 0.75);
        cairo_curve_to(cr, cx + side * r * 0.9, cy + r * 0.65, cx + side * r * 0.4, cy + r * 0.6, cx, cy + r * 0.85);
        cairo_close_path(cr);
    }
    setColour(cr, Colour::hex(0xFFFFFF));
    cairo_fill(cr);
}

/// The picture game's board: tiles in their three looks, the plates, the current slot's light and
/// glow, the picture's frame, the win banner and its burst's star.
SheetWriter pictureBoardSheet() {
    SheetWriter s;
    // Makes the drawing of one tile. The three tiles differ only in colour and share size and
    // shape, so one can replace another on the board without a jump.
    const auto tile = [](Colour colour) {
        return [colour](cairo_t* cr, double w, double h) { raisedBox(cr, 4, 4, w - 8, h - 8, 18, colour); };
    };
    s.add("tile-normal", 116, 118, tile(Colour::hex(0xFFF8EC)));
    s.add("tile-red", 116, 118, tile(kRed));
    s.add("tile-green", 116, 118, tile(kGreen));
    s.add("key-back", 128, 136, [](cairo_t* cr, double w, double h) {
        roundedRect(cr, 2, 2, w - 4, h - 4, 20);
        setColour(cr, Colour::hex(0x5A3418, 0.35));
        cairo_fill(cr);
    });
    s.add("slot-back", 98, 100, [](cairo_t* cr, double w, double h) {
        roundedRect(cr, 4, 4, w - 8, h - 8, 14);
        setColour(cr, Colour::hex(0xFFFFFF, 0.55));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        setColour(cr, kBrown.shade(0.5));
        cairo_stroke(cr);
    });
    s.add("slot-lighten", 98, 100, [](cairo_t* cr, double w, double h) {
        roundedRect(cr, 4, 4, w - 8, h - 8, 14);
        setColour(cr, Colour::hex(0xFFE9A8));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 4);
        setColour(cr, kOrange);
        cairo_stroke(cr);
    });
    s.add("slot-glow", 128, 128, [](cairo_t* cr, double w, double h) {
        radialFill(cr, w / 2, h / 2, w / 2, Colour::hex(0xFFD25A, 0.7), Colour::hex(0xFFD25A, 0));
    });
    // The border of 40 covers the margin of 4 plus the corner radius of 28, so stretching the
    // frame to a picture's size leaves its corners round.
    s.add("frame", 120, 120, [](cairo_t* cr, double w, double h) { raisedBox(cr, 4, 4, w - 8, h - 8, 28, kOrange); },
          {40, 40, 40, 40});
    s.add("whiteback", 80, 80, [](cairo_t* cr, double w, double h) {
        roundedRect(cr, 2, 2, w - 4, h - 4, 18);
        setColour(cr, Colour::hex(0xFFFFFF));
        cairo_fill(cr);
    }, {24, 24, 24, 24});
    s.add("bravo", 560, 170, [](cairo_t* cr, double w, double h) {
        ribbon(cr, w, h, RibbonShape{70, 30, 20, 10, 50, 30, 24});
        // Three stars 90 pixels apart, raised by 8 because the band's visible face lies above the
        // frame's middle.
        for (double x : {w / 2 - 90, w / 2, w / 2 + 90}) {
            starPath(cr, x, h / 2 - 8, 34);
            setColour(cr, kGold);
            cairo_fill(cr);
        }
    });
    // A white star the win burst tints, so one picture gives every colour of the confetti.
    s.add("salute", 48, 48, [](cairo_t* cr, double w, double h) {
        starPath(cr, w / 2, h / 2, w / 2 - 2);
        setColour(cr, Colour::hex(0xFFFFFF));
        cairo_fill(cr);
    });
    return s;
}

SheetWriter finishSheet() {
    SheetWriter s;
    s.add("rays", 512, 512, rays);
    s.add("title-back", 640, 170, plaque(kGreen));
    s.add("title-back-chapter", 640, 170, plaque(kGold));
    s.add("gift-box", 160, 170, giftBox(false));
    s.add("gift-open", 160, 170, giftBox(true));
    // Has the same size and box as the board sheet's bar frames, in green.
    s.add("bar-filling", 600, 48, [](cairo_t* cr, double w, double h) { raisedBox(cr, 2, 2, w - 4, h - 6, (h - 6) / 2, kGreen); });
    s.add("definitions", 88, 88, disc(kBlue, bookMark));
    return s;
}

// ---- per-language text pictures ---------------------------------------------------------------

TextStyle styleOf(Colour fill, Colour outline, double size) { return {fill, outline, 3, size}; }

// Captures the font by reference and the text by value. The Fonts object must therefore outlive
// the writing of any sheet made from these drawings, while the string passed in may go away. The
// other text drawings follow the same rule.
DrawFrame words(const Font& font, std::string text, TextStyle style) {
    return [&font, text = std::move(text), style](cairo_t* cr, double w, double h) { font.draw(cr, text, 4, 4, w - 8, h - 8, style); };
}

DrawFrame onRibbon(const Font& font, std::string text) {
    return [&font, text = std::move(text)](cairo_t* cr, double w, double h) {
        raisedBox(cr, 4, 4, w - 8, h - 10, 16, kRed);
        // The text box is centred on the visible face and not on the frame. The face runs from 4
        // to h - 10 and the text box from 8 to h - 14, so at h = 96 both are centred on 45.
        font.draw(cr, text, 20, 8, w - 40, h - 22, styleOf(Colour::hex(0xFFFFFF), kRed.shade(-0.45), 40));
    };
}

DrawFrame stamp(const Font& font, std::string text, Colour colour) {
    return [&font, text = std::move(text), colour](cairo_t* cr, double w, double h) {
        cairo_save(cr);
        // Moves the origin to the middle so that the stamp tilts about its centre; from here the
        // box's coordinates start at -w / 2 and -h / 2.
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, -0.12);
        // The insets leave room for the tilt: at 240 x 120 the box is 106 x 42 to each side of the
        // middle, and the turned corner with its pen reaches at most about 57 of the 60 available.
        roundedRect(cr, -w / 2 + 14, -h / 2 + 18, w - 28, h - 36, 14);
        cairo_set_line_width(cr, 5);
        setColour(cr, colour);
        cairo_stroke(cr);
        font.draw(cr, text, -w / 2 + 24, -h / 2 + 24, w - 48, h - 48, styleOf(colour, Colour::hex(0xFFFFFF), 36));
        cairo_restore(cr);
    };
}

DrawFrame tag(const Font& font, std::string text, Colour colour) {
    return [&font, text = std::move(text), colour](cairo_t* cr, double w, double h) {
        raisedBox(cr, 4, 4, w - 8, h - 10, (h - 10) / 2, colour);
        font.draw(cr, text, 14, 6, w - 28, h - 18, styleOf(Colour::hex(0xFFFFFF), colour.shade(-0.45), 30));
    };
}

DrawFrame noAdsBadge(const Font& font, const Font& latin, std::string text, bool round) {
    return [&font, &latin, text = std::move(text), round](cairo_t* cr, double w, double h) {
        // The round badge always writes "AD" with the Latin font, whatever the language, and only
        // the line below it uses the language's own font and text. The wide form has room for the
        // language's text alone.
        if (round) {
            raisedDisc(cr, w / 2, h / 2 - 2, w / 2 - 6, kRed);
            latin.draw(cr, "AD", w * 0.25, h * 0.16, w * 0.5, h * 0.34, styleOf(Colour::hex(0xFFFFFF), kRed.shade(-0.4), 40));
            // The strike comes after the "AD" so that it crosses it, and it ends at half height,
            // above the line of text.
            cairo_move_to(cr, w * 0.26, h * 0.18);
            cairo_line_to(cr, w * 0.74, h * 0.5);
            whiteStroke(cr, 5);
            font.draw(cr, text, w * 0.14, h * 0.52, w * 0.72, h * 0.28, styleOf(Colour::hex(0xFFFFFF), kRed.shade(-0.4), 26));
        } else {
            raisedBox(cr, 4, 4, w - 8, h - 10, 18, kBlue);
            font.draw(cr, text, 14, 8, w - 28, h - 22, styleOf(Colour::hex(0xFFFFFF), kBlue.shade(-0.45), 32));
        }
    };
}

DrawFrame playButton(const Font& font, std::string text, bool pressed) {
    return [&font, text = std::move(text), pressed](cairo_t* cr, double w, double h) {
        // Runs the plain button's drawing in place, then puts the text on it.
        button(kGreen, pressed)(cr, w, h);
        // Equals the distance by which the pressed button's top moves down, from 2 to 6, so the
        // word moves with the button.
        const double shift = pressed ? 4 : 0;
        font.draw(cr, text, 24, 10 + shift, w - 48, h - 30, styleOf(Colour::hex(0xFFFFFF), kGreen.shade(-0.5), 52));
    };
}

/// The text sheet of one language and the names its list holds, in a fixed order.
SheetWriter languageSheet(int n, const Texts& texts, const Fonts& fonts) {
    const Font& font = fonts.forLanguage(n);
    const std::string id = std::to_string(n);
    // Looks up this language's cell. at() throws for a key the file does not have, so each key
    // used here must be a row of the texts.
    auto text = [&](const char* key) { return texts.at(key)[std::size_t(n)]; };
    SheetWriter s;
    // One colour for each praise text; the texts are numbered from 1, hence the i - 1 below.
    const Colour praise[] = {kGreen, kBlue, kOrange, Colour::hex(0xB066D8), kRed, kGold};
    for (int i = 1; i <= 6; ++i)
        s.add("jiangli" + std::to_string(i) + "-" + id, 420, 110,
              words(font, text(("praise" + std::to_string(i)).c_str()), styleOf(praise[i - 1], Colour::hex(0xFFFFFF), 72)));
    s.add("game-finishtitle0-" + id, 460, 96, onRibbon(font, text("levelComplete")));
    s.add("game-finishtitle1-" + id, 460, 96, onRibbon(font, text("chapterComplete")));
    s.add("game-guanFinish-" + id, 240, 120, stamp(font, text("completed"), kGreen.shade(-0.15)));
    s.add("game-pagefinish-" + id, 260, 130, stamp(font, text("chapterDone"), kOrange.shade(-0.15)));
    s.add("shop-best-" + id, 220, 60, tag(font, text("bestValue"), kRed));
    s.add("shop-most-" + id, 220, 60, tag(font, text("mostPopular"), kBlue));
    s.add("shop-special-" + id, 400, 80, words(font, text("specialOffer"), styleOf(kGold, kBrown, 56)));
    s.add("special-title-" + id, 460, 96, onRibbon(font, text("specialOffer")));
    // The number at the end tells the form: 0 is the round badge and 1 the wide one. For the play
    // buttons below, 0 is normal and 1 pressed.
    s.add("ADS-" + id + "-0", 140, 140, noAdsBadge(font, fonts.latin, text("noAds"), true));
    s.add("ADS-" + id + "-1", 240, 80, noAdsBadge(font, fonts.latin, text("noAds"), false));
    s.add("shouye-play" + id + "-0", 300, 110, playButton(font, text("play"), false));
    s.add("shouye-play" + id + "-1", 300, 110, playButton(font, text("play"), true));
    s.add("Game-bonus-" + id, 420, 110, words(font, text("bonus"), styleOf(Colour::hex(0xFFFFFF), kRed.shade(-0.45), 64)));
    return s;
}

// ---- launch home ------------------------------------------------------------------------------

const Colour kPurple = Colour::hex(0xB066D8), kTeal = Colour::hex(0x3CC0C0), kPaper = Colour::hex(0xFFFDF6);

/// The title's five letters, each in its own colour.
constexpr std::array<std::pair<const char*, std::uint32_t>, 5> kTitleLetters{
    {{"G", 0xE8553E}, {"L", 0xF59A23}, {"Y", 0x5DBB46}, {"P", 0x3E9BE0}, {"H", 0xB066D8}}};

DrawFrame titleLetter(const Font& font, std::string letter, Colour colour) {
    return [&font, letter = std::move(letter), colour](cairo_t* cr, double w, double h) {
        // The outline of 10 takes 22 pixels from the box, so in a 160 x 180 frame the letter's ink
        // is shrunk to at most 126 x 146.
        font.draw(cr, letter, 6, 6, w - 12, h - 12, {colour, Colour::hex(0xFFFFFF), 10, 170});
    };
}

/// The badge behind the title: a gold disc with a ring and the name's first word.
DrawFrame titleBadge(const Font& font) {
    return [&font](cairo_t* cr, double w, double h) {
        const double r = std::min(w, h) / 2 - 8;
        raisedDisc(cr, w / 2, h / 2 - 2, r, kGold);
        cairo_arc(cr, w / 2, h / 2 - 2, r * 0.82, 0, 2 * kPi);
        cairo_set_line_width(cr, r * 0.07);
        setColour(cr, kOrange.shade(-0.1));
        cairo_stroke(cr);
        font.draw(cr, "DUO", w * 0.2, h * 0.3, w * 0.6, h * 0.36, styleOf(Colour::hex(0xFFFFFF), kBrown, 110));
    };
}

/// The ribbon under the title; the home fills it from left to right.
void titleRibbon(cairo_t* cr, double w, double h) {
    ribbon(cr, w, h, {90, 30, 24, 6, 44, 28, 18});
    // Nine stars go on one path and are filled together. They are spread evenly from 90 to w - 90:
    // at w = 760 they stand 72.5 apart.
    for (int i = 0; i < 9; ++i) starPath(cr, 90 + i * (w - 180) / 8.0, h / 2 - 8, 9);
    setColour(cr, Colour::hex(0xFFE07A, 0.9));
    cairo_fill(cr);
}

/// The open book the title stands on: two pages with lines and a picture on the left.
void titleBook(cairo_t* cr, double w, double h) {
    raisedBox(cr, 8, h * 0.2, w - 16, h * 0.76, 18, kBrown.shade(0.15));
    for (double side : {0.0, 1.0}) {
        // Each page is w / 2 - 24 wide. At w = 420 that is 186, so the left page covers 22 to 208
        // and the right one 212 to 398, which leaves a narrow gutter and equal margins.
        const double x = side ? w / 2 + 2 : 22;
        cairo_move_to(cr, x, h * 0.16);
        // Both control points are the same point above the middle of the page, so its top edge
        // arches upwards; the lower edge does the same, which makes the page look curved.
        cairo_curve_to(cr, x + (w / 2 - 24) * 0.5, h * 0.08, x + (w / 2 - 24) * 0.5, h * 0.08, x + w / 2 - 24, h * 0.16);
        cairo_line_to(cr, x + w / 2 - 24, h * 0.86);
        cairo_curve_to(cr, x + (w / 2 - 24) * 0.5, h * 0.8, x + (w / 2 - 24) * 0.5, h * 0.8, x, h * 0.86);
        cairo_close_path(cr);
        setColour(cr, kPaper);
        cairo_fill(cr);
    }
    raisedDisc(cr, w * 0.27, h * 0.42, h * 0.12, kGold);
    raisedDisc(cr, w * 0.36, h * 0.52, h * 0.1, kRed);
    for (int i = 0; i < 4; ++i) {
        // The lines stand on the right page only, each 12% of the height below the last. They are
        // collected first and stroked once.
        cairo_move_to(cr, w * 0.58, h * (0.3 + i * 0.12));
        cairo_line_to(cr, w * 0.88, h * (0.3 + i * 0.12));
    }
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, kGrey.shade(0.2));
    cairo_stroke(cr);
}

/// An entrance tile of the home: a raised square with the mode's mark.
DrawFrame entrance(Colour colour, std::function<void(cairo_t*, double, double, double)> mark) {
    return [=](cairo_t* cr, double w, double h) {
        raisedBox(cr, 6, 4, w - 12, h - 12, 40, colour);
        // The mark gets the tile's centre, raised by 4, and 30% of its width, which is 72 in a 240
        // wide frame. Unlike disc, this calls the mark without testing it, so it must not be
        // empty.
        mark(cr, w / 2, h / 2 - 4, w * 0.3);
    };
}

void packagesMark(cairo_t* cr, double cx, double cy, double r) {
    // The remainder of i gives the column and its half the row. Squares of 0.9 r at a step of 1.1
    // r leave a gap of 0.2 r and fill the mark's 2 r exactly.
    for (int i = 0; i < 4; ++i) roundedRect(cr, cx - r + (i % 2) * r * 1.1, cy - r + (i / 2) * r * 1.1, r * 0.9, r * 0.9, r * 0.2);
    setColour(cr, Colour::hex(0xFFFFFF));
    cairo_fill(cr);
}

DrawFrame markOfText(const Font& font, std::string text, Colour ink) {
    // The one colour serves twice, for the tile and, darkened, for the text's outline. The text
    // box is wider than the usual mark, 2.6 r, so that a single sign fills the tile.
    return entrance(ink, [&font, text = std::move(text), ink](cairo_t* cr, double cx, double cy, double r) {
        font.draw(cr, text, cx - r * 1.3, cy - r * 1.2, r * 2.6, r * 2.4, styleOf(Colour::hex(0xFFFFFF), ink.shade(-0.45), 200));
    });
}

void smileyMark(cairo_t* cr, double cx, double cy, double r) {
    raisedDisc(cr, cx, cy, r * 1.1, kGold);
    // Set once for both eyes and the mouth, since neither a fill nor a stroke changes the source
    // colour.
    setColour(cr, kBrown);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, cx + side * r * 0.4, cy - r * 0.25, r * 0.14, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy + r * 0.05, r * 0.6, 0.2 * kPi, 0.8 * kPi);
    cairo_set_line_width(cr, r * 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void wheelMark(cairo_t* cr, double cx, double cy, double r) {
    // The ring is stroked first so that the five letter discs, 72 degrees apart from the top,
    // cover it where they sit.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    whiteStroke(cr, r * 0.16);
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        raisedDisc(cr, cx + r * std::cos(a), cy + r * std::sin(a), r * 0.3, Colour::hex(0xFFFFFF));
    }
}

/// The mini-game creature: a round body whose eyes the home blinks.
void creatureMark(cairo_t* cr, double cx, double cy, double r) {
    raisedDisc(cr, cx, cy + r * 0.1, r * 1.1, kLeaf);
    for (double side : {-1.0, 1.0}) {
        // Each eye is a white disc with a brown one painted over it, slightly lower than the white
        // one's centre.
        cairo_arc(cr, cx + side * r * 0.4, cy - r * 0.1, r * 0.3, 0, 2 * kPi);
        setColour(cr, Colour::hex(0xFFFFFF));
        cairo_fill(cr);
        cairo_arc(cr, cx + side * r * 0.4, cy - r * 0.05, r * 0.14, 0, 2 * kPi);
        setColour(cr, kBrown);
        cairo_fill(cr);
    }
}

void noteMark(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx - r * 0.3, cy + r * 0.6);
    cairo_line_to(cr, cx - r * 0.3, cy - r * 0.8);
    cairo_line_to(cr, cx + r * 0.7, cy - r);
    cairo_line_to(cr, cx + r * 0.7, cy + r * 0.4);
    whiteStroke(cr, r * 0.22);
    for (const double x : {cx - r * 0.55, cx + r * 0.45}) {
        // The left head hangs 0.2 r lower than the right one, following the slope of the beam. The
        // fill uses the white that whiteStroke left.
        cairo_arc(cr, x, x < cx ? cy + r * 0.65 : cy + r * 0.45, r * 0.3, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void speakerMark(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx - r, cy - r * 0.35);
    cairo_line_to(cr, cx - r * 0.5, cy - r * 0.35);
    cairo_line_to(cr, cx, cy - r * 0.85);
    cairo_line_to(cr, cx, cy + r * 0.85);
    cairo_line_to(cr, cx - r * 0.5, cy + r * 0.35);
    cairo_line_to(cr, cx - r, cy + r * 0.35);
    cairo_close_path(cr);
    setColour(cr, Colour::hex(0xFFFFFF));
    cairo_fill(cr);
    for (double k : {0.45, 0.8}) {
        // Begins a new piece of path, without which a line would join the end of one sound wave to
        // the start of the next.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * 0.1, cy, r * k, -0.3 * kPi, 0.3 * kPi);
    }
    whiteStroke(cr, r * 0.16);
}

void mailMark(cairo_t* cr, double cx, double cy, double r) {
    roundedRect(cr, cx - r, cy - r * 0.65, r * 2, r * 1.3, r * 0.15);
    setColour(cr, Colour::hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_move_to(cr, cx - r * 0.85, cy - r * 0.5);
    cairo_line_to(cr, cx, cy + r * 0.15);
    cairo_line_to(cr, cx + r * 0.85, cy - r * 0.5);
    cairo_set_line_width(cr, r * 0.14);
    setColour(cr, kBlue.shade(-0.2));
    cairo_stroke(cr);
}

void globeMark(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // Separates the meridian from the outer circle, which would otherwise be joined to it by a
    // line.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.45, 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    // The squeeze must end before the stroke, or the pen would be narrowed too and the lines would
    // have uneven widths.
    cairo_restore(cr);
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    whiteStroke(cr, r * 0.14);
}

void shieldMark(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + r * 0.85, cy - r * 0.6);
    cairo_curve_to(cr, cx + r * 0.85, cy + r * 0.3, cx + r * 0.4, cy + r * 0.8, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.8, cx - r * 0.85, cy + r * 0.3, cx - r * 0.85, cy - r * 0.6);
    cairo_close_path(cr);
    setColour(cr, Colour::hex(0xFFFFFF));
    cairo_fill(cr);
}

/// The off mark laid over a switched-off sound or music button: a red bar across.
void offMark(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.22, h * 0.22);
    cairo_line_to(cr, w * 0.78, h * 0.78);
    cairo_set_line_width(cr, w * 0.13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, Colour::hex(0xFFFFFF));
    // Keeps the line so that it can be stroked again in red with a thinner pen. At w = 130 the
    // pens are 16.9 and 10.4 wide, which leaves a white edge of about 3 pixels on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.08);
    setColour(cr, kRed);
    cairo_stroke(cr);
}

DrawFrame ratingStar(bool lit) {
    return [lit](cairo_t* cr, double w, double h) {
        starPath(cr, w / 2, h / 2 + 3, w / 2 - 6);
        setColour(cr, {0.25, 0.15, 0.05, 0.2});
        cairo_fill(cr);
        // The lit and the dark star have the same outline and shadow and differ only in fill and
        // rim, so switching between them does not move the star.
        starPath(cr, w / 2, h / 2, w / 2 - 6);
        if (lit) {
            radialFill(cr, w / 2 - 6, h / 2 - 8, w / 2, Colour::hex(0xFFF0B0), kGold);
        } else {
            setColour(cr, Colour::hex(0xE6DCCB));
            cairo_fill(cr);
        }
        starPath(cr, w / 2, h / 2, w / 2 - 6);
        cairo_set_line_width(cr, 4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColour(cr, lit ? kOrange.shade(-0.1) : kGrey);
        cairo_stroke(cr);
    };
}

/// One strip of the picture family's scene curtain, white so that each strip takes its own tint.
void curtainStrip(cairo_t* cr, double w, double h) {
    raisedBox(cr, 4, 4, w - 8, h - 12, 30, Colour::hex(0xFFFFFF));
    for (double x = 40; x < w - 40; x += 48) {
        cairo_arc(cr, x, h / 2 - 4, 7, 0, 2 * kPi);
        setColour(cr, Colour::hex(0xFFFFFF, 0.55));
        cairo_fill(cr);
    }
}

/// The swipe game: a finger's trail through three letter dots.
void swipeMark(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx - r, cy + r * 0.6);
    cairo_curve_to(cr, cx - r * 0.3, cy - r * 0.9, cx + r * 0.3, cy + r * 0.9, cx + r, cy - r * 0.6);
    whiteStroke(cr, r * 0.22);
    // The dots sit on the curve's start, middle and end: t = -1 gives cy + 0.6 r, 0 gives cy and 1
    // gives cy - 0.6 r.
    for (const double t : {-1.0, 0.0, 1.0}) raisedDisc(cr, cx + t * r, cy + (t == 0 ? 0 : -t * r * 0.6), r * 0.26, kGold);
}

/// The letter-swap game: two tiles changing places.
void swapMark(cairo_t* cr, double cx, double cy, double r) {
    for (const double side : {-1.0, 1.0}) raisedBox(cr, cx + side * r * 0.55 - r * 0.4, cy - r * 0.4, r * 0.8, r * 0.8, r * 0.15, kPaper);
    cairo_arc(cr, cx, cy - r * 0.2, r * 0.8, 1.15 * kPi, 1.85 * kPi);
    // Keeps the arc over the tiles apart from the one under them; otherwise a line would cut
    // across the picture between the two.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + r * 0.2, r * 0.8, 0.15 * kPi, 0.85 * kPi);
    whiteStroke(cr, r * 0.14);
}

/// The mole game: a mole peeking out of its hole.
void moleMark(cairo_t* cr, double cx, double cy, double r) {
    // The flattened circle is the hole, painted first so that the mole stands in front of it.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + r * 0.75);
    cairo_scale(cr, 1, 0.3);
    cairo_arc(cr, 0, 0, r * 1.05, 0, 2 * kPi);
    cairo_restore(cr);
    setColour(cr, kBrown.shade(-0.3));
    cairo_fill(cr);
    // This half circle is the head, and the two lines that follow carry its sides straight down to
    // the hole's centre line.
    cairo_arc(cr, cx, cy + r * 0.1, r * 0.7, kPi, 2 * kPi);
    cairo_line_to(cr, cx + r * 0.7, cy + r * 0.75);
    cairo_line_to(cr, cx - r * 0.7, cy + r * 0.75);
    cairo_close_path(cr);
    setColour(cr, Colour::hex(0x9A6A44));
    cairo_fill(cr);
    setColour(cr, kBrown.shade(-0.5));
    for (const double side : {-1.0, 1.0}) {
        cairo_arc(cr, cx + side * r * 0.25, cy - r * 0.15, r * 0.09, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy + r * 0.1, r * 0.14, 0, 2 * kPi);
    setColour(cr, Colour::hex(0xF4A6B8));
    cairo_fill(cr);
}

// ---- guides and the coin creature ---------------------------------------------------------------

constexpr int kFrogJumpFrames = 5, kFrogBlinkFrames = 4, kCatchFrames = 8;
const Colour kFrogGreen = Colour::hex(0x4FB648);

/// A pointing hand: the fingertip at the frame's top-left quarter, the cuff at the bottom right.
void hand(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.55, h * 0.6);
    // The hand is drawn upright and turned about 34 degrees anticlockwise, which is why the finger
    // is simply the tall rectangle above the origin yet points to the upper left.
    cairo_rotate(cr, -0.6);
    const Colour skin = Colour::hex(0xFFD7B0), line = Colour::hex(0x8A5A3A);
    roundedRect(cr, -w * 0.09, -h * 0.52, w * 0.18, h * 0.5, w * 0.09);
    roundedRect(cr, -w * 0.22, -h * 0.12, w * 0.44, h * 0.36, w * 0.12);
    setColour(cr, skin);
    // The finger and the palm are on one path, so they get one fill, and the path is kept for the
    // outline.
    cairo_fill_preserve(cr);
    setColour(cr, line);
    cairo_set_line_width(cr, w * 0.03);
    cairo_stroke(cr);
    roundedRect(cr, -w * 0.24, h * 0.22, w * 0.48, h * 0.14, w * 0.04);
    setColour(cr, kBlue);
    cairo_fill(cr);
    cairo_restore(cr);
}

/// The frog seen from the front; stretch 0 sits, 1 is the top of its jump; eyes 0 open, 1 shut.
DrawFrame frog(double stretch, double eyes) {
    return [=](cairo_t* cr, double w, double h) {
        // The line the body rests on rises with the jump: at h = 140 it goes from about 120 when
        // sitting to about 104 at the top. The other parts are placed from it and rise together.
        const double cx = w / 2, base = h * (0.86 - 0.12 * stretch);
        setColour(cr, kFrogGreen.shade(-0.25));
        for (const double side : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_translate(cr, cx + side * w * 0.28, base + h * 0.04 * stretch);
            // The legs grow longer while the body rises, from 7% to 17% of the height, so they
            // seem to push off.
            cairo_scale(cr, w * 0.16, h * (0.07 + 0.1 * stretch));
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_fill(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, cx, base - h * 0.2);
        cairo_scale(cr, w * 0.36, h * (0.24 + 0.04 * stretch));
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        setColour(cr, kFrogGreen);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, base - h * 0.14);
        cairo_scale(cr, w * 0.22, h * 0.12);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        setColour(cr, Colour::hex(0xCFEFA8));
        cairo_fill(cr);
        for (const double side : {-1.0, 1.0}) {
            const double ex = cx + side * w * 0.2, ey = base - h * 0.42;
            cairo_arc(cr, ex, ey, w * 0.12, 0, 2 * kPi);
            setColour(cr, kFrogGreen);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            // Closing the eye flattens its white, but not below 12% of its width. That leaves a
            // thin slit for a shut eye and avoids a scale of zero, which cairo cannot work with.
            cairo_scale(cr, w * 0.085, w * 0.085 * std::max(1 - eyes, 0.12));
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            setColour(cr, Colour::hex(0xFFFFFF));
            cairo_fill(cr);
            // The pupil shrinks as the eye closes and is left out from 0.8 on. Of the blink
            // frames, with 0.25, 0.5, 0.75 and 1, only the last has none.
            if (eyes < 0.8) {
                cairo_arc(cr, ex, ey + w * 0.01, w * 0.04 * (1 - eyes), 0, 2 * kPi);
                setColour(cr, Colour::hex(0x1E2A14));
                cairo_fill(cr);
            }
        }
        cairo_arc(cr, cx, base - h * 0.26, w * 0.12, 0.2 * kPi, 0.8 * kPi);
        setColour(cr, kFrogGreen.shade(-0.5));
        cairo_set_line_width(cr, w * 0.025);
        cairo_stroke(cr);
    };
}

/// Frame i of the catch puff: a ring of sparks that widens and fades.
DrawFrame catchPuff(int i) {
    return [=](cairo_t* cr, double w, double h) {
        // Goes from 0 to 1 over the eight frames. Meanwhile the ring's radius grows from 12% to
        // 44% of the frame, the sparks shrink to 40% of their size, and their alpha drops from 1
        // to 0.15.
        const double t = double(i) / (kCatchFrames - 1);
        const double r = std::min(w, h) * (0.12 + 0.32 * t);
        for (int k = 0; k < 8; ++k) {
            // Eight sparks 45 degrees apart; the extra term turns the whole ring by 0.6 radians as
            // it widens.
            const double a = k * kPi / 4 + t * 0.6;
            cairo_arc(cr, w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r, std::min(w, h) * 0.07 * (1 - 0.6 * t), 0, 2 * kPi);
            setColour(cr, {1.0, 0.85, 0.3, 1 - 0.85 * t});
            cairo_fill(cr);
        }
    };
}

/// The "free" tag the guides put on a button: a green ribbon with a white tick.
void freeTag(cairo_t* cr, double w, double h) {
    raisedBox(cr, 4, h * 0.2, w - 8, h * 0.6, h * 0.3, kGreen);
    cairo_move_to(cr, w * 0.36, h * 0.5);
    cairo_line_to(cr, w * 0.47, h * 0.62);
    cairo_line_to(cr, w * 0.66, h * 0.36);
    setColour(cr, Colour::hex(0xFFFFFF));
    cairo_set_line_width(cr, h * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

/// The swipe and hint guides' hand and tag, and the coin creature's frames.
SheetWriter guideSheet() {
    SheetWriter s;
    s.add("hand", 160, 160, hand);
    s.add("free-tag", 120, 60, freeTag);
    // The five frames run from sitting to the top of the jump in steps of a quarter. There are no
    // frames for coming down.
    for (int i = 0; i < kFrogJumpFrames; ++i)
        s.add("frog-jump-" + std::to_string(i), 140, 140, frog(double(i) / (kFrogJumpFrames - 1), 0));
    // The blink starts at a quarter shut, because the first jump frame already shows the frog
    // sitting with open eyes.
    for (int i = 0; i < kFrogBlinkFrames; ++i)
        s.add("frog-blink-" + std::to_string(i), 140, 140, frog(0, double(i + 1) / kFrogBlinkFrames));
    for (int i = 0; i < kCatchFrames; ++i) s.add("catch-" + std::to_string(i), 120, 120, catchPuff(i));
    return s;
}

/// A heart of the timed mini-games, filling the frame.
void heart(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, h * 0.9);
    // Both controls lie on the left and pull the curve out from the tip and back to the notch at
    // 30% of the height. The second curve mirrors it.
    cairo_curve_to(cr, w * 0.05, h * 0.55, w * 0.05, h * 0.1, w / 2, h * 0.3);
    cairo_curve_to(cr, w * 0.95, h * 0.1, w * 0.95, h * 0.55, w / 2, h * 0.9);
    cairo_close_path(cr);
    setColour(cr, kRed);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    setColour(cr, kRed.shade(-0.3));
    cairo_stroke(cr);
}

/// The swipe game's key tiles (normal and the red flash of a refused word) and its hearts.
SheetWriter swipeSheet() {
    SheetWriter s;
    s.add("swipe-key", 130, 130, [](cairo_t* cr, double w, double h) { raisedBox(cr, 5, 5, w - 10, h - 10, 22, kPaper); });
    s.add("swipe-key-red", 130, 130, [](cairo_t* cr, double w, double h) { raisedBox(cr, 5, 5, w - 10, h - 10, 22, kRed); });
    s.add("heart", 80, 80, heart);
    return s;
}

/// The picture family's languages and their columns of the texts, for the play button.
constexpr std::array<std::pair<const char*, int>, 2> kPictureLanguages{{{"English", 0}, {"Spanish", 4}}};

/// What the launch home shows as it starts: the title's pieces and the entrances.
SheetWriter homeSheet(const Texts& texts, const Fonts& fonts) {
    SheetWriter s;
    const Font& font = fonts.latin;
    for (const auto& [language, column] : kPictureLanguages)
        s.add(std::string("play-") + language, 300, 110, playButton(font, texts.at("play")[std::size_t(column)], false));
    s.add("badge", 300, 300, titleBadge(font));
    s.add("ribbon", 760, 140, titleRibbon);
    s.add("book", 420, 240, titleBook);
    for (const auto& [letter, colour] : kTitleLetters)
        s.add(std::string("letter-") + letter, 160, 180, titleLetter(font, letter, Colour::hex(colour)));
    s.add("entry-packages", 240, 240, entrance(kBlue, packagesMark));
    s.add("entry-quiz", 240, 240, markOfText(font, "?", kPurple));
    s.add("entry-emoji", 240, 240, entrance(kOrange, smileyMark));
    s.add("entry-wheel", 240, 240, entrance(kGreen, wheelMark));
    s.add("entry-mini", 240, 240, entrance(kTeal, creatureMark));
    return s;
}

/// The curtain's strip, a sheet of its own: the curtain stays over every scene, and a frame of the
/// home's sheet would keep that whole sheet in memory wherever the game goes.
SheetWriter curtainSheet() {
    SheetWriter s;
    s.add("strip", 240, 130, curtainStrip, {60, 40, 60, 40});
    return s;
}

/// What the home's panels and the rating popup show, a sheet of its own so that it is read only
/// when a panel first opens.
SheetWriter homePanelSheet() {
    SheetWriter s;
    s.add("mini-swipe", 240, 240, entrance(kBlue, swipeMark));
    s.add("mini-swap", 240, 240, entrance(kPurple, swapMark));
    s.add("mini-mole", 240, 240, entrance(kGreen, moleMark));
    s.add("music", 130, 130, disc(kOrange, noteMark));
    s.add("sound", 130, 130, disc(kOrange, speakerMark));
    s.add("off", 130, 130, offMark);
    s.add("mail", 130, 130, disc(kBlue, mailMark));
    s.add("globe", 130, 130, disc(kGreen, globeMark));
    s.add("privacy", 130, 130, disc(kGrey, shieldMark));
    s.add("rate", 130, 130, disc(kGold, [](cairo_t* cr, double cx, double cy, double r) {
        starPath(cr, cx, cy, r * 1.1);
        setColour(cr, Colour::hex(0xFFFFFF));
        cairo_fill(cr);
    }));
    s.add("star-on", 120, 120, ratingStar(true));
    s.add("star-off", 120, 120, ratingStar(false));
    return s;
}

// ---- letter-wheel home --------------------------------------------------------------------------

/// The letter-wheel home's logo: five letter tiles over the title ribbon.
constexpr std::array<std::pair<const char*, std::uint32_t>, 5> kWheelLogoLetters{
    {{"W", 0xE8553E}, {"O", 0xF59A23}, {"R", 0x5DBB46}, {"D", 0x3E9BE0}, {"S", 0xB066D8}}};
/// The logo's frames: one hop per letter, then the tiles at rest twice (the logo never shows its
/// list's last frame, so the rest it ends on is the one before).
constexpr int kLogoFrames = int(kWheelLogoLetters.size()) + 2;
/// The box's frames: closed, three shakes, bursting open, open.
constexpr int kBoxFrames = 6;

/// The logo with the letter `hop` lifted (any other value: all at rest). The tiles sit on a gentle
/// arch, the outer ones lower.
DrawFrame wheelLogo(const Font& font, int hop) {
    return [&font, hop](cairo_t* cr, double w, double h) {
        cairo_save(cr);
        cairo_translate(cr, 0, h * 0.56);
        // Reuses the home's ribbon in the lower 42% of the frame. It comes first so that the tiles
        // stand in front of it.
        titleRibbon(cr, w, h * 0.42);
        cairo_restore(cr);
        const double r = w * 0.074;
        for (int i = 0; i < int(kWheelLogoLetters.size()); ++i) {
            const auto& [letter, rgb] = kWheelLogoLetters[std::size_t(i)];
            // The lift is a tenth of the height and only for the tile whose index is hop. The last
            // two frames pass 5 and 6, which match no tile, so all five stay at rest.
            const double offset = i - 2.0, lift = i == hop ? h * 0.1 : 0;
            // The squared offset forms the arch: at h = 260 the outer tiles sit 31.2 lower than
            // the middle one and the next ones 7.8. Neighbours stand 2.35 radii apart, so even the
            // enlarged tile does not touch them.
            const double cx = w / 2 + offset * r * 2.35, cy = h * 0.42 + offset * offset * h * 0.03 - lift;
            const Colour colour = Colour::hex(rgb);
            raisedDisc(cr, cx, cy, i == hop ? r * 1.08 : r, colour);
            font.draw(cr, letter, cx - r * 0.72, cy - r * 0.78, r * 1.44, r * 1.44, {Colour::hex(0xFFFFFF), colour.shade(-0.45), 5, 110});
        }
    };
}

/// The shine that crosses the resting logo: three white glints.
void logoShine(cairo_t* cr, double w, double h) {
    const std::tuple<double, double, double> glints[] = {{0.22, 0.22, 0.07}, {0.7, 0.16, 0.1}, {0.86, 0.5, 0.05}};
    for (const auto& [x, y, size] : glints) {
        sparklePath(cr, w * x, h * y, w * size, -kPi / 2);
        radialFill(cr, w * x, h * y, w * size, Colour::hex(0xFFFFFF), Colour::hex(0xFFF4C0, 0.4));
    }
}

/// A small crossword: one across word and two down words through it, on an orange button.
void crossEntry(cairo_t* cr, double w, double h) {
    button(kOrange, false)(cr, w, h);
    // The grid is 5 columns by 3 rows, centred and raised by 3 pixels to suit the button's face.
    // At h = 110 a cell is 29.7, so the grid is about 148 wide and 89 high.
    const double cell = h * 0.27, left = w / 2 - 2.5 * cell, top = h / 2 - 1.5 * cell - 3;
    auto square = [&](int column, int row) {
        // Adds one square to the path, 2 pixels in from each side of its cell, which leaves gaps
        // of 4 between neighbours.
        roundedRect(cr, left + column * cell + 2, top + row * cell + 2, cell - 4, cell - 4, 5);
    };
    for (int column = 0; column < 5; ++column) square(column, 1);
    // The middle row is already complete, so the down words add only the squares above and below
    // it, which avoids drawing the crossings twice.
    for (int row : {0, 2}) {
        square(1, row);
        square(3, row);
    }
    setColour(cr, Colour::hex(0xFFFFFF));
    cairo_fill(cr);
}

/// The word list's mark: lines of words, each behind its dot.
void wordListMark(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - r * 0.35, cy - r * 0.6 + i * r * 0.6);
        cairo_line_to(cr, cx + r * 0.9, cy - r * 0.6 + i * r * 0.6);
    }
    whiteStroke(cr, r * 0.22);
    // The circles share one path, and cairo joins them by lines through their right edges. Those
    // lines run straight up and down and enclose no area, so the fill shows just the three dots,
    // in the white left by whiteStroke.
    for (int i = 0; i < 3; ++i) cairo_arc(cr, cx - r * 0.8, cy - r * 0.6 + i * r * 0.6, r * 0.14, 0, 2 * kPi);
    cairo_fill(cr);
}

/// The box of the home as it opens: the gift box, shaken, then thrown open over its rays.
DrawFrame boxFrame(int i) {
    return [i](cairo_t* cr, double w, double h) {
        // One angle for each closed frame, 0 to 3. The table is read only while the box is closed,
        // so the open frames never index past its end.
        constexpr double kShake[] = {0, -0.12, 0.12, -0.07};
        const bool open = i >= 4;
        // The rays belong to the bursting frame alone and go behind the box. Frame 5 shows the
        // same open box without them.
        if (i == 4) rays(cr, w, h);
        cairo_save(cr);
        if (!open) {
            // The turn is about the middle of the box's foot, which giftBox puts 6 above the
            // frame's bottom, so the box rocks on the spot.
            cairo_translate(cr, w / 2, h - 6);
            cairo_rotate(cr, kShake[i]);
            cairo_translate(cr, -w / 2, -(h - 6));
        }
        giftBox(open)(cr, w, h);
        cairo_restore(cr);
    };
}

std::string logoFrame(int i) { return "logo-" + std::to_string(i); }
std::string boxFrameName(int i) { return "box-" + std::to_string(i); }

/// What the letter-wheel home shows beyond the shared sheets: the logo's frames and shine, the
/// crossword button, the word-list button, the tree's glow and labels and the box's frames.
SheetWriter wheelHomeSheet(const Fonts& fonts) {
    SheetWriter s;
    // The frame number is also the letter that hops.
    for (int i = 0; i < kLogoFrames; ++i) s.add(logoFrame(i), 600, 260, wheelLogo(fonts.latin, i));
    s.add("logo-shine", 600, 260, logoShine);
    s.add("entry-cross", 300, 110, crossEntry);
    s.add("side-words", 180, 180, entrance(kBlue, wordListMark));
    s.add("tree-glow", 300, 300, [](cairo_t* cr, double w, double h) {
        cairo_arc(cr, w / 2, h / 2, w / 2, 0, 2 * kPi);
        radialFill(cr, w / 2, h / 2, w / 2, Colour::hex(0xFFFBE0, 0.85), Colour::hex(0xFFE07A, 0));
    });
    s.add("tree-caption", 360, 96, plaque(kGreen.shade(-0.1)));
    s.add("tree-progress", 240, 80, plaque(kBrown.shade(0.15)));
    for (int i = 0; i < kBoxFrames; ++i) s.add(boxFrameName(i), 200, 200, boxFrame(i));
    return s;
}

/// The entries of a list of frames of one sheet, named by `frame`.
std::vector<std::pair<std::string, std::string>> frameList(const std::string& sheet, int count, std::string (*frame)(int)) {
    // Asks the same naming function as the sheet for frames 0 to count - 1, so the list follows
    // the sheet's names and their order.
    std::vector<std::pair<std::string, std::string>> frames;
    for (int i = 0; i < count; ++i) frames.emplace_back(sheet, frame(i));
    return frames;
}

bool writeList(const std::filesystem::path& resources, const std::string& name,
               const std::vector<std::pair<std::string, std::string>>& sheetFrames) {
    nlohmann::json list = nlohmann::json::array();
    // An entry is a path of sheet and frame, such as "Sprites/board/vine-0". The order of the
    // pairs is kept, and the animation lists depend on it.
    for (const auto& [sheet, frame] : sheetFrames) list.push_back("Sprites/" + sheet + "/" + frame);
    std::filesystem::create_directories(resources / "Sprite");
    std::ofstream out(resources / "Sprite" / (name + ".json"));
    out << nlohmann::json{{"list", list}}.dump(1) << "\n";
    return bool(out);
}

// ---- key pictures -----------------------------------------------------------------------------

/// One picture of its own file, drawn into a w x h box.
bool writePicture(const std::filesystem::path& file, int w, int h, const DrawFrame& draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    draw(cr, w, h);
    // The context is released before the image is saved, which finishes its drawing, and the
    // surface only after it.
    cairo_destroy(cr);
    const bool ok = writePng(surface, file);
    cairo_surface_destroy(surface);
    return ok;
}

bool writeKey(const std::filesystem::path& file, const std::function<void(cairo_t*)>& draw) {
    // Capturing the drawing by reference is enough here, because writePicture runs it before
    // returning.
    return writePicture(file, kKeySide, kKeySide, [&draw](cairo_t* cr, double, double) { draw(cr); });
}

// ---- the picture game's level end and sign-in calendar ------------------------------------

/// Today's tile of the sign-in calendar: a gold tile with the word for today on a tag at its top.
DrawFrame todayTile(const Font& font, std::string text) {
    return [&font, text = std::move(text)](cairo_t* cr, double w, double h) {
        raisedBox(cr, 4, 4, w - 8, h - 10, 24, kGold);
        raisedBox(cr, 18, 14, w - 36, 58, 20, kOrange);
        // The text box is centred on the tag's face: the face spans 14 to 68 and the text 18 to
        // 64, both with their middle at 41.
        font.draw(cr, text, 28, 18, w - 56, 46, styleOf(Colour::hex(0xFFFFFF), kOrange.shade(-0.45), 38));
    };
}

/// The sign-in calendar's pictures of one picture-family language, in its folder: today's tile
/// ("days/today", "today7" for the wide seventh day) and the claim button ("button/ok" beside the
/// video button, "ok1" alone).
bool writeCalendarPictures(const std::filesystem::path& folder, const std::function<std::string(const char*)>& text,
                           const Font& font) {
    bool ok = writePicture(folder / "days" / "today.png", 230, 270, todayTile(font, text("today")));
    // The step goes on after a failure, so one file that cannot be written does not keep the
    // others from being tried, and the result still turns false.
    ok &= writePicture(folder / "days" / "today7.png", 720, 270, todayTile(font, text("today")));
    ok &= writePicture(folder / "button" / "ok.png", 300, 110, playButton(font, text("claim"), false));
    ok &= writePicture(folder / "button" / "ok1.png", 380, 130, playButton(font, text("claim"), false));
    return ok;
}

/// The level end's titles, from fastest to slowest, with their texts and colours.
constexpr std::array<std::tuple<const char*, const char*, std::uint32_t>, 3> kLevelEndTitles{
    {{"excellent", "praise3", 0xF59A23}, {"great", "praise2", 0x3E9BE0}, {"good", "praise1", 0x5DBB46}}};

/// The pictures of each picture-family language, loaded by path from its folder: the level end's
/// (the panel's titles "title/", the words on Next "button/next" beside the video button, "next1"
/// alone, and the win banner's larger titles) and the sign-in calendar's.
bool writeLanguagePictures(const std::filesystem::path& resources, const Texts& texts, const Fonts& fonts) {
    bool ok = true;
    const Font& font = fonts.latin;
    for (const auto& [language, column] : kPictureLanguages) {
        const std::filesystem::path folder = resources / language;
        // Gives the lambda its own copy of the column and reads the others by reference. It is
        // used only within this turn of the loop.
        auto text = [&, column = column](const char* key) { return texts.at(key)[std::size_t(column)]; };
        for (const auto& [name, key, colour] : kLevelEndTitles) {
            // The same words are written twice, in "title" at 480 x 110 and in the language's
            // folder at 600 x 170 with a heavier outline and a larger type size.
            const Colour fill = Colour::hex(colour);
            ok &= writePicture(folder / "title" / (std::string(name) + ".png"), 480, 110,
                               words(font, text(key), {fill, Colour::hex(0xFFFFFF), 6, 80}));
            ok &= writePicture(folder / (std::string(name) + ".png"), 600, 170,
                               words(font, text(key), {fill, Colour::hex(0xFFFFFF), 9, 130}));
        }
        const TextStyle onGreen{Colour::hex(0xFFFFFF), kGreen.shade(-0.5), 4, 56};
        ok &= writePicture(folder / "button" / "next.png", 240, 84, words(font, text("next"), onGreen));
        // Takes the colours of the style above but allows a larger size, as this button is wider.
        ok &= writePicture(folder / "button" / "next1.png", 300, 96, words(font, text("next"), {onGreen.fill, onGreen.outline, 4, 64}));
        ok &= writeCalendarPictures(folder, text, font);
    }
    return ok;
}

bool writeKeys(const std::filesystem::path& resources, const Fonts& fonts) {
    bool ok = true;
    // One solid dark brown: it reads at well over 4.5:1 on the near-white key face and on the
    // orange filled cell, the two backings the same picture is drawn on.
    const TextStyle letterStyle{kLetterInk, kLetterInk, 0, 104};
    // A lone mark on its dotted circle is drawn to fill the key, as the tallest letters do: at the
    // letters' size the circle's light dots and the small mark read smaller than a letter.
    const TextStyle markStyle{kLetterInk, kLetterInk, 0, 136};
    for (const std::string& letter : shippedLetters()) {
        // The first code point chooses the font, so a letter must not be empty.
        const Font& font = fonts.forLetter(platform::Unicode::toUtf32(letter).front());
        const std::string shown = platform::Unicode::standalone(letter);
        // If the standalone form is the letter itself, it is drawn at the normal size; if it
        // differs, a mark is being shown and the larger style applies.
        const TextStyle& style = shown == letter ? letterStyle : markStyle;
        // The file is named after the letter and not after the form drawn, so a mark is found
        // under its own character.
        ok &= writeKey(resources / "Keys" / (letter + ".png"),
                       [&](cairo_t* cr) { font.draw(cr, shown, 8, 8, kKeySide - 16, kKeySide - 16, style); });
    }
    // The picture game's tiles name a letter's glyph by its table name ("Keys/A0" for Á); A to Z
    // are their own names and are drawn above.
    for (const auto& [letter, name] : picturegame::PictureLevelRules::glyphTable()) {
        const std::string shown = utf8(letter);
        if (shown == name) continue;
        ok &= writeKey(resources / "Keys" / (std::string(name) + ".png"),
                       [&](cairo_t* cr) { fonts.latin.draw(cr, shown, 8, 8, kKeySide - 16, kKeySide - 16, letterStyle); });
    }
    const Colour circles[] = {kRed, kOrange, kGold, kLeaf, kGreen, Colour::hex(0x3CC0C0), kBlue,
                              Colour::hex(0x6A6FE0), Colour::hex(0xB066D8), Colour::hex(0xE866A0)};
    // Writes "g1" to "g10", one for each colour above, so the count must match the array. Each
    // disc has radius 56 in the 128 pixel key.
    for (int i = 0; i < 10; ++i)
        ok &= writeKey(resources / "Keys" / ("g" + std::to_string(i + 1) + ".png"),
                       [&](cairo_t* cr) { raisedDisc(cr, kKeySide / 2.0, kKeySide / 2.0 - 2, kKeySide / 2.0 - 8, circles[i]); });
    return ok;
}

/// The maker's four other apps as the cross-promotion tests serve them: one icon package (a
/// plain PNG) per sibling, a rounded tile in the app's colour with its initial.
bool writeSiblingIcons(const std::filesystem::path& resources, const Fonts& fonts) {
    const std::array<std::pair<const char*, Colour>, 4> siblings{{
        {"Glyphora", kBlue}, {"Lexidune", kOrange}, {"Tarrock", kGreen}, {"Mossvale", kRed}}};
    bool ok = true;
    for (const auto& sibling : siblings) {
        // Plain copies for the lambda below to capture.
        const char* name = sibling.first;
        const Colour colour = sibling.second;
        const std::string package = platform::Settings::getString(std::string("siblings.") + name);
        // The picture's file is named by the package from the settings. An empty one makes the
        // result false, and the && then skips the picture instead of writing a file without a
        // name.
        ok &= !package.empty() &&
              writePicture(resources / "Push" / (package + ".png"), 200, 200,
                           [&fonts, name, colour](cairo_t* cr, double w, double h) {
                               raisedBox(cr, 8, 8, w - 16, h - 20, 40, colour);
                               fonts.latin.draw(cr, std::string(1, name[0]), 30, 24, w - 60, h - 60,
                                                styleOf(Colour::hex(0xFFFFFF), colour.shade(-0.45), 110));
                           });
    }
    return ok;
}

int run(const std::filesystem::path& resources, const std::string& textsFile) {
    // The root is set first because the settings are loaded after it and shippedLetters reads
    // below it; writeSiblingIcons in turn needs the settings loaded.
    platform::Resources::setRoot(resources);
    platform::Settings::load();
    const Texts texts = readTexts(textsFile);
    // Checks the number of different keys, not their names. A missing or unreadable file has none
    // and ends here, before any picture is written.
    if (texts.size() != 19) {
        std::cerr << "artgen: " << textsFile << " must hold the nineteen picture texts\n";
        return 1;
    }
    // Lives until the end of run, as the drawings of several sheets hold references to its fonts.
    const Fonts fonts;
    const std::filesystem::path sprites = resources / "Sprites";
    // The shared sheets are written in a chain that stops at the first failure, the mole sheet
    // included. The steps after it use &= and run in any case, so the exit code tells that
    // something failed and the messages tell what.
    bool ok = buttonSheet().write(sprites, "buttons") && panelSheet().write(sprites, "panels") &&
              coinSheet().write(sprites, "coins") && coinSpinSheet().write(sprites, "coinspin") && keySheet().write(sprites, "keys") &&
              leafSheet().write(sprites, "leaves") && iconSheet().write(sprites, "icons") &&
              boardSheet().write(sprites, "board") && homeSheet(texts, fonts).write(sprites, "home") &&
              curtainSheet().write(sprites, "curtain") &&
              homePanelSheet().write(sprites, "homepanels") && treeSheet().write(sprites, "tree") &&
              finishSheet().write(sprites, "finish") && guideSheet().write(sprites, "guides") &&
              pictureBoardSheet().write(sprites, "picture") && wheelHomeSheet(fonts).write(sprites, "wheelhome") &&
              swipeSheet().write(sprites, "swipe");
    ok = ok && moleSheet().write(sprites, "mole");
    for (int n = 0; n < kLanguages; ++n) {
        const std::string sheet = "lang" + std::to_string(n);
        const SheetWriter writer = languageSheet(n, texts, fonts);
        std::vector<std::pair<std::string, std::string>> entries;
        // The language's list is made from the writer's own names, in the order they were added,
        // so it cannot name a frame the sheet lacks.
        for (const std::string& name : writer.names()) entries.emplace_back(sheet, name);
        // The list is written only if its sheet was. The sheet is called "lang0" to "lang16" and
        // the list just by the number.
        ok &= writer.write(sprites, sheet) && writeList(resources, std::to_string(n), entries);
    }
    // These pairs are written by hand and nothing compares them with the sheets, so renaming a
    // frame or a sheet above means changing it here as well.
    ok &= writeList(resources, "theme_shou",
                    {{"panels", "background"}, {"panels", "popup"}, {"panels", "ribbon"}, {"panels", "mask"},
                     {"buttons", "btn-green"}, {"buttons", "btn-green-pressed"}, {"buttons", "btn-blue"},
                     {"buttons", "btn-blue-pressed"}, {"buttons", "btn-close"}, {"coins", "coin"}, {"coins", "coin-bar"},
                     {"icons", "settings"}, {"icons", "gift"}, {"icons", "star"}, {"keys", "key-disc"},
                     {"keys", "wheel-ring"}, {"leaves", "tree"}, {"leaves", "leaf-green"}});
    ok &= writeList(resources, "KeyLeaf", vineList());
    ok &= writeList(resources, "shu", treeList());
    // The logo and the box are two animations from one sheet, kept apart by their naming
    // functions.
    ok &= writeList(resources, "logoAnim", frameList("wheelhome", kLogoFrames, logoFrame));
    ok &= writeList(resources, "AnimationSprites", frameList("wheelhome", kBoxFrames, boxFrameName));
    ok &= writeList(resources, "Coin", frameList("coinspin", kCoinSpinFrames, coinSpinFrame));
    ok &= writeKeys(resources, fonts);
    ok &= writeLanguagePictures(resources, texts, fonts);
    ok &= writeSiblingIcons(resources, fonts);
    return ok ? 0 : 1;
}

} // namespace
} // namespace tools::art

int main(int argc, char** argv) {
    // Both paths are required. A wrong call returns 2, which tells it from a failed run, which
    // returns 1.
    if (argc != 3) {
        std::cerr << "usage: artgen <resources folder> <texts.tsv>\n";
        return 2;
    }
    return tools::art::run(argv[1], argv[2]);
}
