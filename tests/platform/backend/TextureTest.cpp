#include "platform/assets/Resources.hpp"
#include "platform/backend/SdlSpriteSource.hpp"
#include "platform/backend/SdlTexture.hpp"
#include "platform/backend/SdlTextureFactory.hpp"
#include "tests/support/TestWorld.hpp"

#include <SDL_image.h>
#include <webp/encode.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

namespace platform::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Rgba = std::array<std::uint8_t, 4>;

Rgba pixelAt(const Texture& texture, int x, int y) {
    const auto& pixels = dynamic_cast<const SdlTexture&>(texture).pixels();
    const auto* p = static_cast<const std::uint8_t*>(pixels.pixels) + y * pixels.pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

Bytes solidRgba(int width, int height, Rgba colour) {
    Bytes rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), colour.begin(), colour.end());
    return rgba;
}

Bytes encodePng(int width, int height, Rgba colour) {
    Bytes rgba = solidRgba(width, height, colour);
    SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    Bytes out(4096);
    SDL_RWops* stream = SDL_RWFromMem(out.data(), int(out.size()));
    EXPECT_EQ(IMG_SavePNG_RW(surface.get(), stream, 0), 0) << IMG_GetError();
    out.resize(std::size_t(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return out;
}

Bytes encodeWebp(int width, int height, Rgba colour) {
    const Bytes rgba = solidRgba(width, height, colour);
    std::uint8_t* encoded = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &encoded);
    Bytes out(encoded, encoded + size);
    WebPFree(encoded);
    return out;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class TextureTest : public WorldTest {
protected:
    SdlTextureFactory factory;
};

TEST_F(TextureTest, PixelsKeepTheirRowsAndStraightAlpha) {
    const Bytes rgba{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0,  // top row
                     1, 2, 3, 4,     5, 6, 7, 8,     9, 10, 11, 12};
    const auto texture = factory.fromPixels(3, 2, rgba);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(pixelAt(*texture, 1, 0), (Rgba{0, 255, 0, 128}));
    EXPECT_EQ(pixelAt(*texture, 2, 1), (Rgba{9, 10, 11, 12}));
    const auto blank = factory.fromPixels(2, 2, {});
    ASSERT_TRUE(blank);
    EXPECT_EQ(pixelAt(*blank, 1, 1), (Rgba{0, 0, 0, 0}));
}

TEST_F(TextureTest, BadSizesAndShortBuffersGiveNull) {
    EXPECT_FALSE(factory.fromPixels(0, 4, {}));
    EXPECT_FALSE(factory.fromPixels(SdlTextureFactory::kMaxSide + 1, 1, {}));
    EXPECT_FALSE(factory.fromPixels(2, 2, Bytes(15)));
    EXPECT_TRUE(world.logged("15 bytes of pixels for a 2x2 texture"));
}

TEST_F(TextureTest, DecodesPngAndWebp) {
    for (const Bytes& bytes : {encodePng(5, 3, {10, 20, 30, 255}), encodeWebp(5, 3, {10, 20, 30, 255})}) {
        const auto texture = factory.fromEncoded(bytes, "picture");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), 5);
        EXPECT_EQ(texture->height(), 3);
        EXPECT_EQ(pixelAt(*texture, 4, 2), (Rgba{10, 20, 30, 255}));
    }
}

TEST_F(TextureTest, UnreadableOrHugeImagesAreRefused) {
    EXPECT_FALSE(factory.fromEncoded(Bytes{1, 2, 3, 4, 5}, "noise"));
    EXPECT_TRUE(world.logged("the image \"noise\" cannot be read"));
    EXPECT_FALSE(factory.fromEncoded({}, "nothing"));

    Bytes huge = encodePng(2, 2, {0, 0, 0, 255});
    const std::uint8_t width100000[] = {0x00, 0x01, 0x86, 0xA0}; // the IHDR width, big-endian
    std::copy(std::begin(width100000), std::end(width100000), huge.begin() + 16);
    EXPECT_FALSE(factory.fromEncoded(huge, "huge"));
    EXPECT_TRUE(world.logged("announces 100000x2 pixels"));

    Bytes truncated = encodePng(8, 8, {0, 0, 0, 255});
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(factory.fromEncoded(truncated, "half"));
}

TEST_F(TextureTest, ASheetsBytesAreReadWhenItIsFirstDrawn) {
    const auto texture = factory.fromEncodedWhenDrawn(encodePng(5, 3, {10, 20, 30, 255}), "sheet");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 5);
    EXPECT_EQ(texture->height(), 3);
    EXPECT_FALSE(dynamic_cast<const SdlTexture&>(*texture).decoded()) << "nothing read before it is drawn";
    EXPECT_EQ(pixelAt(*texture, 4, 2), (Rgba{10, 20, 30, 255}));
    EXPECT_TRUE(dynamic_cast<const SdlTexture&>(*texture).decoded());
}

TEST_F(TextureTest, ASheetThatReadsBadlyWhenDrawnShowsTheCheckerAndOneTooLargeIsRefusedAtOnce) {
    Bytes truncated = encodePng(16, 16, {0, 0, 0, 255});
    truncated.resize(truncated.size() / 2);
    const auto texture = factory.fromEncodedWhenDrawn(truncated, "half");
    ASSERT_TRUE(texture) << "its header promises a 16x16 picture";
    EXPECT_EQ(pixelAt(*texture, 0, 0), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(pixelAt(*texture, 8, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_TRUE(world.logged("the image \"half\" does not read as its header says"));

    Bytes huge = encodePng(2, 2, {0, 0, 0, 255});
    const std::uint8_t width100000[] = {0x00, 0x01, 0x86, 0xA0};
    std::copy(std::begin(width100000), std::end(width100000), huge.begin() + 16);
    EXPECT_FALSE(factory.fromEncodedWhenDrawn(huge, "huge"));
    EXPECT_FALSE(factory.fromEncodedWhenDrawn(Bytes{1, 2, 3, 4, 5}, "noise")) << "no header: read at once, and refused";
}

class SpriteSourceTest : public WorldTest {
protected:
    SpriteSourceTest() {
        SdlTextureFactory::install();
        const auto root = world.dataDir() / "resources";
        writeFile(root / "Sprites/coin.png", encodePng(4, 6, {200, 150, 0, 255}));
        writeFile(root / "Sprites/broken.png", Bytes{0x89, 'P', 'N', 'G', 0, 0});
        Resources::setRoot(root);
    }
    SdlSpriteSource source;
};

TEST_F(SpriteSourceTest, LoadsByPathOnce) {
    const SpriteRef coin = source.load("Sprites/coin");
    ASSERT_TRUE(coin);
    ASSERT_TRUE(coin->texture);
    EXPECT_EQ(coin->size(), (Vec2{4, 6}));
    EXPECT_EQ(coin->name, "Sprites/coin");
    EXPECT_EQ(pixelAt(*coin->texture, 3, 5), (Rgba{200, 150, 0, 255}));
    EXPECT_EQ(source.load("Sprites\\coin"), coin);
}

TEST_F(SpriteSourceTest, MissingOrBrokenImagesShowTheCheckerAndLogOnce) {
    for (const char* path : {"Sprites/missing", "Sprites/broken"}) {
        world.clearLog();
        const SpriteRef first = source.load(path);
        const SpriteRef again = source.load(path);
        ASSERT_TRUE(first);
        EXPECT_EQ(first, source.placeholder());
        EXPECT_EQ(again, first);
        int lines = 0;
        for (const LogLine& line : world.logLines())
            lines += line.text.find(std::string("sprite \"") + path + "\"") != std::string::npos;
        EXPECT_EQ(lines, 1) << path;
    }
    const Texture& checker = *source.placeholder()->texture;
    EXPECT_EQ(pixelAt(checker, 0, 0), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(pixelAt(checker, 8, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(checker, 8, 8), (Rgba{255, 0, 255, 255}));
}

} // namespace
} // namespace platform::test
