/*
 * Provides the colour arithmetic and the raised shapes that the other drawings are built from. A
 * raised shape is painted in layers: translucent shadow copies, a darker base slightly lower, then
 * the face with a gradient. Each fill uses up the current path, so each layer builds its own, and
 * the source colour is left changed afterwards.
 */
#include "tools/art/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace tools::art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kShadowSteps = 4;

} // namespace

Colour Colour::hex(std::uint32_t rgb, double alpha) {
    return {double((rgb >> 16) & 0xFF) / 255.0, double((rgb >> 8) & 0xFF) / 255.0, double(rgb & 0xFF) / 255.0, alpha};
}

// Moves each channel by the given fraction of its way to 0 or 1 and keeps the alpha: 0.5 becomes
// 0.4 at -0.2 and 0.6 at 0.2.
Colour Colour::shade(double amount) const {
    const double target = amount < 0 ? 0.0 : 1.0;
    const double t = std::clamp(std::fabs(amount), 0.0, 1.0);
    return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
}

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Capping the radius at half the shorter side keeps the corners from overlapping, so a radius
    // of h / 2 gives a pill.
    const double r = std::min({radius, w / 2, h / 2});
    // Without this, cairo would draw a line from an earlier shape's end to the first corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void raisedBox(cairo_t* cr, double x, double y, double w, double h, double radius, Colour base) {
    // A few widening translucent copies stand in for a blur: cheap and soft enough at this size.
    for (int i = kShadowSteps; i >= 1; --i) {
        roundedRect(cr, x - i * 0.5, y + 2 + i * 0.8, w + i, h, radius + i * 0.5);
        setColour(cr, {0.25, 0.15, 0.05, 0.07});
        cairo_fill(cr);
    }
    roundedRect(cr, x, y + 3, w, h - 3, radius);
    setColour(cr, base.shade(-0.3));
    cairo_fill(cr);
    // The base below ends at y + h and this face at y + h - 4, which leaves a dark edge 4 pixels
    // high.
    roundedRect(cr, x, y, w, h - 4, radius);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    const Colour top = base.shade(0.18);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, base.r, base.g, base.b, base.a);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void raisedDisc(cairo_t* cr, double cx, double cy, double radius, Colour base) {
    for (int i = kShadowSteps; i >= 1; --i) {
        // The path must be empty on entry, since an arc is joined by a line to any point left
        // over.
        cairo_arc(cr, cx, cy + 2 + i * 0.6, radius + i * 0.5, 0, 2 * kPi);
        setColour(cr, {0.25, 0.15, 0.05, 0.07});
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy + 2, radius, 0, 2 * kPi);
    setColour(cr, base.shade(-0.3));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius - 1, 0, 2 * kPi);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.4, radius * 0.1, cx, cy, radius);
    const Colour light = base.shade(0.25);
    cairo_pattern_add_color_stop_rgba(gradient, 0, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, base.r, base.g, base.b, base.a);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

} // namespace tools::art
