#pragma once
// Drawing helpers of the art tool: one flat, friendly look (rounded shapes, warm colours, a
// soft drop shadow under everything that stands up from the page).

#include <cairo.h>

#include <cstdint>

namespace tools::art {

/// A straight-alpha colour, channels 0..1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    /// The colour of a 0xRRGGBB number.
    static Colour hex(std::uint32_t rgb, double alpha = 1);
    /// The colour mixed towards black (amount < 0) or white (amount > 0).
    Colour shade(double amount) const;
};

/// Sets the source colour.
void setColour(cairo_t* cr, Colour c);
/// Adds a rounded rectangle path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
/// Fills a rounded rectangle with a soft shadow below it and a lighter top half.
void raisedBox(cairo_t* cr, double x, double y, double w, double h, double radius, Colour base);
/// Fills a circle with a soft shadow below it and a lighter top.
void raisedDisc(cairo_t* cr, double cx, double cy, double radius, Colour base);

} // namespace tools::art
