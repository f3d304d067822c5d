/*
 * Builds the mole game's pictures from cairo paths and hands them, with their names and sizes, to
 * a SheetWriter. Each drawing works in a w x h box with its origin at the top left and places its
 * main parts as fractions of that box, while pens and small details use fixed pixels. Drawings
 * that need a parameter are lambdas holding a copy of it, because the writer runs them later, when
 * the sheet is written. Building the sheet itself paints nothing.
 */
#include "tools/art/MoleSheet.hpp"

#include "tools/art/Painter.hpp"

#include <cmath>

namespace tools::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

const Colour kFur = Colour::hex(0x9A6234), kSnout = Colour::hex(0xF2C9A0), kNose = Colour::hex(0xE2607A),
             kInk = Colour::hex(0x3A2010), kSoil = Colour::hex(0x5B3A1E), kGrass = Colour::hex(0x7CC242),
             kSign = Colour::hex(0xFFF4DE), kWood = Colour::hex(0xB7793C), kSteel = Colour::hex(0x8A96A3),
             kHeart = Colour::hex(0xE8553E);

/// How a mole looks: its eyes and its mouth.
enum class Mood { Normal, Hurt, Happy };

// Adds a unit circle under a stretched matrix. The matrix is restored before the caller fills, and
// the path survives this because cairo's restore leaves the path alone. Neither radius may be
// zero, as cairo refuses a scale it cannot invert.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c) {
    ellipse(cr, cx, cy, rx, ry);
    setColour(cr, c);
    cairo_fill(cr);
}

void inkLine(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, kInk);
    cairo_stroke(cr);
}

void eyes(cairo_t* cr, double w, double y, Mood mood) {
    for (double side : {-1.0, 1.0}) {
        const double x = w / 2 + side * w * 0.16;
        if (mood == Mood::Normal) {
            fillEllipse(cr, x, y, 11, 14, kInk);
            fillEllipse(cr, x + 3, y - 5, 4, 4, Colour::hex(0xFFFFFF));
        } else if (mood == Mood::Hurt) {
            cairo_move_to(cr, x - 10, y - 10);
            cairo_line_to(cr, x + 10, y + 10);
            cairo_move_to(cr, x + 10, y - 10);
            cairo_line_to(cr, x - 10, y + 10);
            inkLine(cr, 5);
        } else {
            // Angles run clockwise on screen since y points down, so 1.1 pi to 1.9 pi passes over
            // the top of the circle and gives a closed, smiling eye.
            cairo_arc(cr, x, y + 6, 11, kPi * 1.1, kPi * 1.9);
            inkLine(cr, 5);
        }
    }
}

DrawFrame mole(Mood mood) {
    return [mood](cairo_t* cr, double w, double h) {
        // The body rises from the bottom edge: its lower part hides in the hole.
        cairo_move_to(cr, w * 0.1, h);
        // A curve stops short of its control points: at h = 240 they lie at y = 12, but the head's
        // top comes to 0.25 * 240 + 0.75 * 12 = 69.
        cairo_curve_to(cr, w * 0.08, h * 0.05, w * 0.92, h * 0.05, w * 0.9, h);
        cairo_close_path(cr);
        setColour(cr, kFur);
        cairo_fill(cr);
        for (double side : {-1.0, 1.0}) fillEllipse(cr, w / 2 + side * w * 0.27, h * 0.3, 18, 16, kFur.shade(-0.2));
        fillEllipse(cr, w / 2, h * 0.55, w * 0.3, h * 0.2, kSnout);
        eyes(cr, w, h * 0.36, mood);
        fillEllipse(cr, w / 2, h * 0.47, 15, 11, kNose);
        if (mood == Mood::Hurt) {
            cairo_arc(cr, w / 2, h * 0.66, 16, kPi * 1.15, kPi * 1.85);
        } else {
            cairo_arc(cr, w / 2, h * 0.56, mood == Mood::Happy ? 24 : 16, kPi * 0.2, kPi * 0.8);
        }
        inkLine(cr, 4);
        for (double side : {-1.0, 1.0}) fillEllipse(cr, w / 2 + side * w * 0.32, h * 0.86, 22, 14, kSnout.shade(-0.08));
    };
}

void hole(cairo_t* cr, double w, double h) {
    fillEllipse(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 4, kSoil.shade(-0.25));
    // The inner ellipse sits 6 lower, so the rim looks deeper at the back: at 300 x 110 the outer
    // one spans y 4 to 106 and the inner one 22 to 100.
    fillEllipse(cr, w / 2, h / 2 + 6, w / 2 - 22, h / 2 - 16, kSoil.shade(-0.55));
}

/// The hole's front lip, drawn over the mole so that it seems to stand in the hole.
void mound(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 0, h * 0.3);
    cairo_curve_to(cr, w * 0.25, h * 0.62, w * 0.75, h * 0.62, w, h * 0.3);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    setColour(cr, kSoil);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) fillEllipse(cr, w * (0.1 + i * 0.16), h * 0.82, 18, 10, kSoil.shade(0.15));
    cairo_rectangle(cr, 0, h * 0.92, w, h * 0.08);
    setColour(cr, kGrass);
    cairo_fill(cr);
}

void sign(cairo_t* cr, double w, double h) {
    for (double side : {0.28, 0.72}) {
        cairo_rectangle(cr, w * side - 6, h * 0.5, 12, h * 0.5);
        setColour(cr, kWood.shade(-0.2));
        cairo_fill(cr);
    }
    // Drawn after the posts to cover their tops: at h = 110 the posts start at 55 and the board
    // reaches down to about 88.
    raisedBox(cr, 4, 2, w - 8, h * 0.78, 14, kSign);
}

/// A hammer lying along +x from its grip at the left middle; it turns about that grip.
DrawFrame hammer(bool shadow) {
    return [shadow](cairo_t* cr, double w, double h) {
        const Colour handle = shadow ? Colour::hex(0x000000, 0.25) : kWood;
        const Colour head = shadow ? Colour::hex(0x000000, 0.25) : kSteel;
        roundedRect(cr, 4, h / 2 - 10, w * 0.72, 20, 10);
        setColour(cr, handle);
        cairo_fill(cr);
        // The shadow's head is a flat fill, because a raised box would add its own brown shadow
        // and lighter face to the silhouette.
        if (shadow) {
            roundedRect(cr, w * 0.66, 6, w * 0.3, h - 12, 14);
            setColour(cr, head);
            cairo_fill(cr);
        } else {
            raisedBox(cr, w * 0.66, 6, w * 0.3, h - 12, 14, head);
        }
    };
}

void heart(cairo_t* cr, double w, double h) {
    const double r = w * 0.24, lobeY = h * 0.36;
    cairo_new_path(cr);
    // Each lobe is a 225 degree arc. Cairo joins the first arc's end to the second one's start,
    // and the last line runs from there to the tip.
    cairo_arc(cr, w / 2 - r * 0.95, lobeY, r, kPi * 0.75, kPi * 2);
    cairo_arc(cr, w / 2 + r * 0.95, lobeY, r, kPi, kPi * 2.25);
    cairo_line_to(cr, w / 2, h * 0.92);
    cairo_close_path(cr);
    setColour(cr, kHeart);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    setColour(cr, kHeart.shade(-0.35));
    cairo_stroke(cr);
    fillEllipse(cr, w * 0.3, h * 0.32, 8, 6, Colour::hex(0xFFFFFF, 0.6));
}

void ground(cairo_t* cr, double w, double h) {
    cairo_pattern_t* field = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(field, 0, 0.62, 0.84, 0.98);
    cairo_pattern_add_color_stop_rgb(field, 0.22, 0.78, 0.92, 0.98);
    // This stop follows the one at 0.22 so closely that sky turns to grass within about 5 pixels
    // at h = 480, which reads as a horizon.
    cairo_pattern_add_color_stop_rgb(field, 0.23, 0.49, 0.76, 0.26);
    cairo_pattern_add_color_stop_rgb(field, 1, 0.36, 0.62, 0.2);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, field);
    cairo_fill(cr);
    cairo_pattern_destroy(field);
    for (int i = 0; i < 14; ++i) {
        // The remainders scatter the tufts the same way on each run. At 270 x 480, i = 4 gives x =
        // 284 - 270 = 14 and y = 144 + 212 = 356.
        const double x = std::fmod(i * 71.0, w), y = h * 0.3 + std::fmod(i * 53.0, h * 0.65);
        fillEllipse(cr, x, y, 10, 5, kGrass.shade(0.2));
    }
}

} // namespace

SheetWriter moleSheet() {
    SheetWriter s;
    s.add("hole", 300, 110, hole);
    s.add("mound", 320, 150, mound);
    s.add("mole", 220, 240, mole(Mood::Normal));
    s.add("mole-hurt", 220, 240, mole(Mood::Hurt));
    s.add("mole-happy", 220, 240, mole(Mood::Happy));
    s.add("sign", 260, 110, sign);
    s.add("hammer", 200, 80, hammer(false));
    s.add("hammer-shadow", 200, 80, hammer(true));
    s.add("heart", 80, 72, heart);
    s.add("ground", 270, 480, ground);
    return s;
}

} // namespace tools::art
