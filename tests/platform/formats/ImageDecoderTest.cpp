// Image bytes to RGBA pixels: WebP and PNG files made here decode to the pixels they were made
// from; damaged, unknown and oversized images are refused with a log line.

#include "platform/formats/ImageDecoder.hpp"
#include "tests/platform/formats/CaseName.hpp"
#include "tests/support/TestWorld.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <webp/encode.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace platform::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// A small image whose every pixel differs, with partly transparent pixels (none fully
/// transparent: lossless WebP may change the colour of those).
Image testImage(int width = 7, int height = 5) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The pixel's index in row order also drives blue and alpha. In the 7 by 5 image the
            // last index is 34, giving alpha 255 - 6 * 34 = 51. In wider images the values wrap at
            // 256, but 255 - 6 * i is odd, so alpha still cannot reach 0.
            const int i = y * width + x;
            image.rgba.insert(image.rgba.end(), {std::uint8_t(30 * x + 3), std::uint8_t(40 * y + 1), std::uint8_t(7 * i),
                                                 std::uint8_t(255 - 6 * i)});
        }
    return image;
}

// Rows are passed as width * 4 bytes apart, so the pixels must be tightly packed RGBA. The lossy
// branch uses quality 95 to keep the error small.
Bytes webpOf(const Image& image, bool lossless) {
    std::uint8_t* out = nullptr;
    const std::size_t size = lossless
                                 ? WebPEncodeLosslessRGBA(image.rgba.data(), image.width, image.height, image.width * 4, &out)
                                 : WebPEncodeRGBA(image.rgba.data(), image.width, image.height, image.width * 4, 95.0f, &out);
    // The encoder allocates the output itself, so the bytes are copied out before WebPFree
    // releases them. A failed encode reports size 0 and gives an empty result.
    Bytes bytes(out, out + size);
    WebPFree(out);
    return bytes;
}

Bytes pngOf(const Image& image) {
    // SDL wants a writable pointer and does not copy the pixels. This copy is declared before the
    // surface so that it is destroyed after it.
    std::vector<std::uint8_t> pixels = image.rgba;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // The memory stream cannot grow: 64 KiB has to hold the whole PNG, or saving fails and the
    // test reports it.
    Bytes buffer(1 << 16);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    // The final 0 leaves the stream open after saving, because its position is needed below to
    // learn how many bytes were written.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream, 0) != 0) {
        // ADD_FAILURE is used because the ASSERT macros return without a value and do not compile
        // in a function that returns Bytes.
        ADD_FAILURE() << "cannot write the PNG: " << SDL_GetError();
        return {};
    }
    buffer.resize(std::size_t(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return buffer;
}

using ImageDecoderTest = WorldTest;

TEST_F(ImageDecoderTest, LosslessWebpDecodesToTheSamePixels) {
    const Image original = testImage();

    const auto decoded = ImageDecoder::decode(webpOf(original, true), "pic1");

    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, original.width);
    EXPECT_EQ(decoded->height, original.height);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST_F(ImageDecoderTest, PngDecodesToTheSamePixels) {
    const Image original = testImage();

    const auto decoded = ImageDecoder::decode(pngOf(original), "pic1");

    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, original.width);
    EXPECT_EQ(decoded->height, original.height);
    EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST_F(ImageDecoderTest, LossyWebpDecodesToNearlyTheSamePixels) {
    // A single flat colour leaves lossy compression little to distort, so a tolerance of 4 per
    // channel is enough.
    Image flat{16, 16, {}};
    for (int i = 0; i < 16 * 16; ++i) flat.rgba.insert(flat.rgba.end(), {200, 120, 40, 255});

    const auto decoded = ImageDecoder::decodeWebp(webpOf(flat, false), "pic1");

    ASSERT_TRUE(decoded.has_value());
    // The sizes must match before the loop indexes both pixel arrays with the same i.
    ASSERT_EQ(decoded->rgba.size(), flat.rgba.size());
    for (std::size_t i = 0; i < flat.rgba.size(); ++i) ASSERT_LE(std::abs(int(decoded->rgba[i]) - int(flat.rgba[i])), 4) << i;
}

TEST_F(ImageDecoderTest, SideAtTheLimitIsAcceptedAndOneMoreRefused) {
    // A height of 1 keeps the images small while the width sits at the limit of 8192 and then one
    // past it.
    const auto atLimit = ImageDecoder::decode(webpOf(testImage(ImageDecoder::kMaxSide, 1), true), "wide");
    const auto overLimit = ImageDecoder::decode(webpOf(testImage(ImageDecoder::kMaxSide + 1, 1), true), "wider");

    ASSERT_TRUE(atLimit.has_value());
    EXPECT_EQ(atLimit->width, ImageDecoder::kMaxSide);
    EXPECT_FALSE(overLimit.has_value());
    EXPECT_TRUE(world.logged("wider: cannot decode image: 8193x1"));
}

TEST_F(ImageDecoderTest, PngDeclaringAHugeSizeIsRefusedBeforeDecoding) {
    Bytes png = pngOf(testImage());
    ASSERT_GT(png.size(), 24u);
    // The width follows 8 signature bytes, 4 length bytes and 4 type bytes, with its highest byte
    // first. A width of 7 thus becomes 0x7F000007. The chunk's checksum is left as it was, so the
    // size message expected below also shows that the size is judged first.
    png[16] = 0x7F; // width 2^30-ish in the header chunk

    EXPECT_FALSE(ImageDecoder::decodePng(png, "huge").has_value());
    EXPECT_TRUE(world.logged("huge: cannot decode image"));
    EXPECT_TRUE(world.logged("outside 1..8192"));
}

struct BadBytesCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table may capture nothing. The bytes are
    // made when the test runs, not while the table is initialised.
    Bytes (*make)();
};

void PrintTo(const BadBytesCase& c, std::ostream* out) { *out << c.name; }

// Input already shorter than keep is returned unchanged, since resizing upward would add zero
// bytes.
Bytes cut(Bytes bytes, std::size_t keep) {
    bytes.resize(std::min(bytes.size(), keep));
    return bytes;
}

// The first bytes stay intact so that the format is still recognised and the damage meets the
// decoder itself. The filler depends only on the index, so every run sees the same bytes.
Bytes garbleAfter(Bytes bytes, std::size_t from) {
    for (std::size_t i = from; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 37 + 11);
    return bytes;
}

// The cut points follow the formats. A PNG's signature and header chunk take 33 bytes, so keeping
// 40 ends inside the next chunk; 12 bytes of WebP hold just the RIFF header.
const BadBytesCase kBadBytes[] = {
    {"Empty", [] { return Bytes{}; }},
    {"Text", [] { return Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}; }},
    {"Jpeg", [] { return Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0}; }},
    {"PngSignatureOnly", [] { return cut(pngOf(testImage()), 8); }},
    {"PngCutAfterHeader", [] { return cut(pngOf(testImage()), 40); }},
    {"PngDataGarbled", [] { return garbleAfter(pngOf(testImage()), 40); }},
    {"WebpHeaderOnly", [] { return cut(webpOf(testImage(), true), 12); }},
    {"WebpCutShort", [] { return cut(webpOf(testImage(), true), 30); }},
    {"WebpDataGarbled", [] { return garbleAfter(webpOf(testImage(), true), 25); }},
};

class ImageBadBytesTest : public WorldTest, public ::testing::WithParamInterface<BadBytesCase> {};

TEST_P(ImageBadBytesTest, GiveNulloptAndALogLine) {
    const auto decoded = ImageDecoder::decode(GetParam().make(), "pic9");

    EXPECT_FALSE(decoded.has_value());
    EXPECT_TRUE(world.logged("pic9: cannot decode image"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageBadBytesTest, ::testing::ValuesIn(kBadBytes),
                         CaseName());

} // namespace
} // namespace platform::test
