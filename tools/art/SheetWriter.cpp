/*
 * Gathers named drawings, finds each a place on one image, and writes that image with a JSON list
 * of names and rectangles. Adding a frame only stores it; its drawing runs during the write, after
 * packing, moved to its place. Packing goes by height, but places are stored by frame index, so
 * the list keeps the order in which frames were added.
 */
#include "tools/art/SheetWriter.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <numeric>

namespace tools::art {
namespace {

constexpr int kSheetWidth = 1024;
constexpr int kGap = 2;  // keeps neighbours from bleeding in when a frame is scaled

/// Shelf packing, tallest first: good enough for a few dozen frames.
int pack(std::vector<std::size_t>& order, std::vector<int>& xs, std::vector<int>& ys, const auto& frames) {
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return frames[a].h > frames[b].h; });
    int x = kGap, y = kGap, shelf = 0, width = 0;
    for (std::size_t i : order) {
        // Starts a new shelf when the frame and its gap would pass the sheet's width, unless the
        // shelf is still empty. Frames 240 wide go four to a shelf: x is then 2 + 4 * 242 = 970,
        // and a fifth would need 1212.
        if (x + frames[i].w + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        xs[i] = x;
        ys[i] = y;
        x += frames[i].w + kGap;
        width = std::max(width, x);
        shelf = std::max(shelf, frames[i].h);
    }
    return y + shelf + kGap;
}

} // namespace

void SheetWriter::add(std::string name, int w, int h, DrawFrame draw, std::array<int, 4> borders) {
    frames_.push_back({std::move(name), w, h, std::move(draw), borders});
}

std::vector<std::string> SheetWriter::names() const {
    std::vector<std::string> out;
    for (const Frame& f : frames_) out.push_back(f.name);
    return out;
}

bool SheetWriter::write(const std::filesystem::path& folder, const std::string& sheet) const {
    std::vector<std::size_t> order(frames_.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> xs(frames_.size()), ys(frames_.size());
    int width = kGap;
    for (const Frame& f : frames_) width = std::max(width, std::min(kSheetWidth, f.w + 2 * kGap));
    const int height = pack(order, xs, ys, frames_);
    // The image ends one gap after its rightmost frame, so a small sheet stays narrower than 1024
    // and a frame wider than that still gets its full width.
    for (std::size_t i = 0; i < frames_.size(); ++i) width = std::max(width, xs[i] + frames_[i].w + kGap);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Frame& f = frames_[i];
        cairo_save(cr);
        cairo_rectangle(cr, xs[i], ys[i], f.w, f.h);
        // Cuts off whatever a drawing puts outside its box, such as a wide glow, before it can
        // reach a neighbour.
        cairo_clip(cr);
        cairo_translate(cr, xs[i], ys[i]);
        f.draw(cr, f.w, f.h);
        cairo_restore(cr);
        nlohmann::json entry = {{"name", f.name}, {"rect", {xs[i], ys[i], f.w, f.h}}};
        if (f.borders != std::array<int, 4>{0, 0, 0, 0}) entry["borders"] = f.borders;
        list.push_back(std::move(entry));
    }
    cairo_destroy(cr);
    std::filesystem::create_directories(folder);
    const bool ok = writePng(surface, folder / (sheet + ".png"));
    cairo_surface_destroy(surface);
    // The list is written even when the image failed, but the result is then false.
    std::ofstream json(folder / (sheet + ".json"));
    json << nlohmann::json{{"frames", list}}.dump(1) << "\n";
    return ok && bool(json);
}

bool writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    std::cerr << "artgen: cannot write " << file << "\n";
    return false;
}

} // namespace tools::art
