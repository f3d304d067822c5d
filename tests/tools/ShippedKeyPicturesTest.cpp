// The shipped letter pictures ("Keys/<letter>"), pixel by pixel: each letter reads against the
// key face and the filled answer cell it is drawn on (WCAG AA contrast), and a lone mark is drawn
// as large as the letters.

#include "platform/assets/Resources.hpp"
#include "platform/formats/ImageDecoder.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/ui/SpriteSheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace tools::test {
namespace {

using platform::Resources;

/// WCAG AA for normal text.
constexpr double kAaContrast = 4.5;

/// A frame of a shipped sheet as pixels.
struct Frame {
    platform::Image sheet;
    platform::Rect rect;

    /// The RGBA of the frame's pixel at (x, y), counted from its top-left corner.
    const std::uint8_t* at(int x, int y) const;
};

/// The RGBA of an image's pixel.
const std::uint8_t* pixel(const platform::Image& image, int x, int y) {
    return &image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
}

const std::uint8_t* Frame::at(int x, int y) const { return pixel(sheet, int(rect.x) + x, int(rect.y) + y); }

Frame loadFrame(const std::string& sheet, const std::string& frame) {
    const std::string path = "Sprites/" + sheet;
    const auto frames = platform::SpriteSheet::parse(Resources::loadText(path + ".json"), path);
    const platform::SpriteFrame* found = frames ? frames->find(frame) : nullptr;
    const auto image = platform::ImageDecoder::decodePng(Resources::loadBytes(path + ".png"), path);
    if (!found || !image) {
        ADD_FAILURE() << "no frame " << path << "/" << frame;
        return {};
    }
    return {*image, found->rect};
}

/// Where a letter picture lies on what it is drawn on: the square of the backing frame that it
/// covers, as fractions of the frame's side (from the key and cell templates).
struct Backdrop {
    const char* name;
    const char* frame;
    double offset;
    double side;
};

// Prefabs/board/Key.json: a 120-unit letter centred on the 176-unit disc. Prefabs/board/Cell.json:
// the letter spans 0.12 to 0.88 of the filled backing.
const Backdrop kBackdrops[] = {
    {"key face", "key-disc", (176.0 - 120.0) / 2 / 176.0, 120.0 / 176.0},
    {"filled cell", "cell-filled", 0.12, 0.76},
};

/// WCAG 2 relative luminance of an sRGB pixel.
double luminance(const std::uint8_t* rgb) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            const double c = double(i) / 255.0;
            table[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[rgb[0]] + 0.7152 * linear[rgb[1]] + 0.0722 * linear[rgb[2]];
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

/// A shipped letter picture: its letter and its pixels.
struct Picture {
    std::string letter;
    platform::Image image;
};

/// Every picture under "Keys/" whose name is one letter (the coloured discs "g1".."g10" are not).
std::vector<Picture> letterPictures() {
    std::vector<Picture> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::root() / "Keys")) {
        const std::string letter = entry.path().stem().string();
        if (entry.path().extension() != ".png" || platform::Unicode::length(letter) != 1) continue;
        auto image = platform::ImageDecoder::decodePng(Resources::loadBytes("Keys/" + letter), letter);
        if (!image) ADD_FAILURE() << "cannot read the picture of " << letter;
        else pictures.push_back({letter, std::move(*image)});
    }
    return pictures;
}

/// The backdrop frame's pixel under pixel p of a picture `size` pixels wide.
int under(const Backdrop& where, int p, int size, float frameSide) {
    return int((where.offset + where.side * (p + 0.5) / size) * frameSide);
}

/// The lowest contrast between a fully inked pixel of the picture and the backdrop under it.
double worstContrast(const platform::Image& picture, const Frame& backing, const Backdrop& where) {
    double worst = 21;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* ink = pixel(picture, x, y);
            if (ink[3] != 255) continue; // the soft edge blends into the backdrop
            const std::uint8_t* face = backing.at(under(where, x, picture.width, backing.rect.width),
                                                  under(where, y, picture.height, backing.rect.height));
            if (face[3] == 255) worst = std::min(worst, contrast(luminance(ink), luminance(face)));
        }
    }
    return worst;
}

TEST(ShippedKeyPictures, EveryLetterReadsAgainstTheKeyAndTheFilledCell) {
    const std::vector<Picture> pictures = letterPictures();
    ASSERT_GT(pictures.size(), 26u);
    for (const Backdrop& where : kBackdrops) {
        const Frame backing = loadFrame("keys", where.frame);
        if (backing.sheet.rgba.empty()) continue;
        for (const Picture& picture : pictures)
            EXPECT_GE(worstContrast(picture.image, backing, where), kAaContrast) << picture.letter << " on the " << where.name;
    }
}

/// The larger side of the box around the picture's ink, in pixels.
int inkExtent(const platform::Image& picture) {
    int left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (pixel(picture, x, y)[3] < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? 0 : std::max(right - left, bottom - top) + 1;
}

TEST(ShippedKeyPictures, ALoneMarkIsDrawnAsLargeAsTheLetters) {
    // Drawn by itself a tone mark is a small dash floating in the key; on its dotted circle it
    // spans the key as a letter does.
    const std::vector<Picture> pictures = letterPictures();
    std::vector<int> extents;
    for (const Picture& picture : pictures) extents.push_back(inkExtent(picture.image));
    std::vector<int> sorted = extents;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    const int median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    int marks = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (platform::Unicode::standalone(pictures[i].letter) == pictures[i].letter) continue;
        ++marks;
        EXPECT_GE(extents[i], median) << pictures[i].letter;
    }
    EXPECT_GT(marks, 0) << "the Thai lists hold tone marks";
}

} // namespace
} // namespace tools::test
