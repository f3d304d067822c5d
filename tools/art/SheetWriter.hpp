#pragma once
// Collects drawn frames, packs them onto one image and writes "<sheet>.png" with "<sheet>.json".

#include <cairo.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tools::art {

/// Draws a frame into a w x h box whose top-left corner is the origin.
using DrawFrame = std::function<void(cairo_t* cr, double w, double h)>;

/// One sheet under construction.
class SheetWriter {
public:
    /// Adds a frame; borders (left, bottom, right, top) in pixels make it nine-sliced.
    void add(std::string name, int w, int h, DrawFrame draw, std::array<int, 4> borders = {0, 0, 0, 0});
    /// Packs, draws and writes the sheet into the folder; false (with a message) on failure.
    bool write(const std::filesystem::path& folder, const std::string& sheet) const;
    /// The frame names in the order they were added.
    std::vector<std::string> names() const;

private:
    struct Frame {
        std::string name;
        int w, h;
        DrawFrame draw;
        std::array<int, 4> borders;
        int x = 0, y = 0;
    };
    std::vector<Frame> frames_;
};

/// Writes a surface as PNG; false (with a message) on failure.
bool writePng(cairo_surface_t* surface, const std::filesystem::path& file);

} // namespace tools::art
