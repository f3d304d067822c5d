/*
 * Checks how textures are made from raw pixels and from encoded images, when images are decoded,
 * and how the sprite source loads and releases them. Helpers build small PNG and WebP files in
 * memory from one colour, so each expected pixel is known exactly. Textures are read back either
 * directly or by drawing them with a software renderer, which also shows whether a texture still
 * holds pixels after its upload. The last fixture puts files on disk and goes through the whole
 * path from a sprite's name to its pixels.
 */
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

// Reads one pixel, with y counted from the top; x and y must lie inside the texture. The handle
// stays alive to the end of the function because p points into its surface. The cast throws if the
// texture is not an SdlTexture, which fails the test.
Rgba pixelAt(const Texture& texture, int x, int y) {
    const SdlHandle<SDL_Surface> pixels = dynamic_cast<const SdlTexture&>(texture).pixels();
    const auto* p = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

Bytes solidRgba(int width, int height, Rgba colour) {
    Bytes rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), colour.begin(), colour.end());
    return rgba;
}

Bytes encodePng(int width, int height, Rgba colour) {
    // SDL does not copy this buffer but keeps a pointer to it, so it is declared before the
    // surface and outlives it.
    Bytes rgba = solidRgba(width, height, colour);
    SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    // A memory stream cannot grow, so the encoded file has to fit into 4096 bytes. That is ample
    // for the small pictures of one colour used here.
    Bytes out(4096);
    SDL_RWops* stream = SDL_RWFromMem(out.data(), int(out.size()));
    // The 0 leaves the stream open, as its position is still needed to learn how many bytes were
    // written.
    EXPECT_EQ(IMG_SavePNG_RW(surface.get(), stream, 0), 0) << IMG_GetError();
    out.resize(std::size_t(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return out;
}

Bytes encodeWebp(int width, int height, Rgba colour) {
    const Bytes rgba = solidRgba(width, height, colour);
    std::uint8_t* encoded = nullptr;
    // Lossless, so that the tests can compare colours exactly. The library allocates the output,
    // which is therefore copied before WebPFree releases it.
    const std::size_t size = WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &encoded);
    Bytes out(encoded, encoded + size);
    WebPFree(encoded);
    return out;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps bytes such as 0x0A unchanged on Windows. The stream is a temporary, so the
    // file is flushed and closed when the statement ends.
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
    // With premultiplied alpha the green would have become 128; it must stay 255.
    EXPECT_EQ(pixelAt(*texture, 1, 0), (Rgba{0, 255, 0, 128}));
    EXPECT_EQ(pixelAt(*texture, 2, 1), (Rgba{9, 10, 11, 12}));
    // An empty buffer is allowed and means a fully transparent texture.
    const auto blank = factory.fromPixels(2, 2, {});
    ASSERT_TRUE(blank);
    EXPECT_EQ(pixelAt(*blank, 1, 1), (Rgba{0, 0, 0, 0}));
}

TEST_F(TextureTest, BadSizesAndShortBuffersGiveNull) {
    // Empty pixels are valid in themselves, as the blank texture above shows, so here and in the
    // next line it is the size that is refused.
    EXPECT_FALSE(factory.fromPixels(0, 4, {}));
    EXPECT_FALSE(factory.fromPixels(SdlTextureFactory::kMaxSide + 1, 1, {}));
    // Four pixels of four bytes need 16 bytes, one more than given.
    EXPECT_FALSE(factory.fromPixels(2, 2, Bytes(15)));
    EXPECT_TRUE(world.logged("15 bytes of pixels for a 2x2 texture"));
}

TEST_F(TextureTest, DecodesPngAndWebp) {
    for (const Bytes& bytes : {encodePng(5, 3, {10, 20, 30, 255}), encodeWebp(5, 3, {10, 20, 30, 255})}) {
        const auto texture = factory.fromEncoded(bytes, "picture");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), 5);
        EXPECT_EQ(texture->height(), 3);
        // The last column of the last row, so an error in the width or the row length would show.
        EXPECT_EQ(pixelAt(*texture, 4, 2), (Rgba{10, 20, 30, 255}));
    }
}

TEST_F(TextureTest, UnreadableOrHugeImagesAreRefused) {
    EXPECT_FALSE(factory.fromEncoded(Bytes{1, 2, 3, 4, 5}, "noise"));
    EXPECT_TRUE(world.logged("the image \"noise\" cannot be read"));
    EXPECT_FALSE(factory.fromEncoded({}, "nothing"));

    Bytes huge = encodePng(2, 2, {0, 0, 0, 255});
    const std::uint8_t width100000[] = {0x00, 0x01, 0x86, 0xA0}; // the IHDR width, big-endian
    // The width follows the signature (8 bytes), the chunk length (4) and the chunk type (4),
    // hence offset 16. The height stays 2, so the message speaks of 100000x2.
    std::copy(std::begin(width100000), std::end(width100000), huge.begin() + 16);
    EXPECT_FALSE(factory.fromEncoded(huge, "huge"));
    EXPECT_TRUE(world.logged("announces 100000x2 pixels"));
}

/// A software renderer drawing into a surface, to upload textures to and read what they drew.
class SoftwareTarget {
public:
    // The renderer draws into the surface, so surface_ is declared first: it is created before the
    // renderer and destroyed after it.
    SoftwareTarget()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {}
    // This body runs before the members are destroyed, so SdlTexture hears of the renderer while
    // its pointer is still valid. A later renderer could be given the same address and must not be
    // taken for this one.
    ~SoftwareTarget() { SdlTexture::forgetRenderer(renderer_.get()); }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    /// Copies the texture over the whole target and reads the top-left pixel.
    Rgba drawn(SdlTexture& texture) {
        SDL_Texture* upload = texture.on(renderer_.get());
        EXPECT_TRUE(upload);
        // Without blending the texture's bytes replace the target's, alpha included, so the pixel
        // read is the texture's own.
        SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_.get(), upload, nullptr, nullptr);
        // SDL may queue draw commands; the surface can be read only after they are carried out.
        SDL_RenderFlush(renderer_.get());
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels);
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SdlHandle<SDL_Surface> surface_;
    SdlHandle<SDL_Renderer> renderer_;
};

TEST_F(TextureTest, PicturesAreDecodedForEachUploadAndThenLiveInTheRendererAlone) {
    const auto texture = std::dynamic_pointer_cast<SdlTexture>(factory.fromEncoded(encodePng(4, 4, {10, 20, 30, 255}), "picture"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_FALSE(texture->holdsPixels()) << "the header gave the size; nothing is decoded before a draw";
    // Two targets stand for two renderers that each need an upload of their own. Declared after
    // the texture, they are destroyed before it.
    SoftwareTarget window, screenshot;
    EXPECT_EQ(window.drawn(*texture), (Rgba{10, 20, 30, 255}));
    EXPECT_FALSE(texture->holdsPixels()) << "the renderer's copy is the only one";
    EXPECT_EQ(screenshot.drawn(*texture), (Rgba{10, 20, 30, 255})) << "decoded again for a second renderer";
    EXPECT_FALSE(texture->holdsPixels());

    const auto made = std::dynamic_pointer_cast<SdlTexture>(factory.fromPixels(2, 2, solidRgba(2, 2, {1, 2, 3, 255})));
    ASSERT_TRUE(made);
    EXPECT_EQ(window.drawn(*made), (Rgba{1, 2, 3, 255}));
    // The opposite of the picture above: an encoded image can be decoded again for another
    // renderer, while these pixels would be lost if dropped after the upload.
    EXPECT_TRUE(made->holdsPixels()) << "pixels made in memory have no other source";
}

TEST_F(TextureTest, APictureWhoseBodyIsDamagedShowsTheCheckerWhenFirstDrawn) {
    Bytes truncated = encodePng(16, 16, {0, 0, 0, 255});
    // Half of the file still holds the header with the size, but not the complete image data.
    truncated.resize(truncated.size() / 2);
    const auto texture = std::dynamic_pointer_cast<SdlTexture>(factory.fromEncoded(truncated, "half"));
    ASSERT_TRUE(texture) << "its header is whole";
    EXPECT_EQ(texture->height(), 16);
    SoftwareTarget window, screenshot;
    // The picture itself is black, so magenta at the top left can only come from the checker.
    EXPECT_EQ(window.drawn(*texture), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(screenshot.drawn(*texture), (Rgba{255, 0, 255, 255}));
    // The second square of the checker, which begins at column 8, is black.
    EXPECT_EQ(pixelAt(*texture, 8, 0), (Rgba{0, 0, 0, 255}));
    int lines = 0;
    for (const LogLine& line : world.logLines()) lines += line.text.find("\"half\" shows a checker") != std::string::npos;
    EXPECT_EQ(lines, 1) << "logged once, however often it is drawn";
}

class SpriteSourceTest : public WorldTest {
protected:
    SpriteSourceTest() {
        // source is a member and so exists before this body runs. The factory, the files and the
        // root are in place before a test first calls load.
        SdlTextureFactory::install();
        const auto root = world.dataDir() / "resources";
        writeFile(root / "Sprites/coin.png", encodePng(4, 6, {200, 150, 0, 255}));
        // Only the start of a PNG signature: the file exists but has no size to read.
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
    // A sprite from a whole image is named by its full path, whereas a frame of a sheet has only
    // its own name.
    EXPECT_EQ(coin->name, "Sprites/coin");
    EXPECT_EQ(pixelAt(*coin->texture, 3, 5), (Rgba{200, 150, 0, 255}));
    // Backslashes are treated as slashes, so both spellings lead to the same sprite.
    EXPECT_EQ(source.load("Sprites\\coin"), coin);
}

TEST_F(SpriteSourceTest, ATextureGoesWithItsLastSpriteAndIsLoadedAgainWhenAskedFor) {
    SpriteRef coin = source.load("Sprites/coin");
    ASSERT_TRUE(coin);
    // Does not own the texture, so the sprite released below can be its last owner.
    const std::weak_ptr<Texture> texture = coin->texture;
    coin.reset();
    EXPECT_TRUE(texture.expired()) << "the source keeps no picture nobody shows";
    const SpriteRef again = source.load("Sprites/coin");
    ASSERT_TRUE(again && again->texture);
    EXPECT_EQ(pixelAt(*again->texture, 3, 5), (Rgba{200, 150, 0, 255}));
}

TEST_F(SpriteSourceTest, MissingOrBrokenImagesShowTheCheckerAndLogOnce) {
    for (const char* path : {"Sprites/missing", "Sprites/broken"}) {
        // Empties the log for each path, so the count below belongs to this path alone.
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
    // One step of 8 pixels to the side changes the colour, and a further step down changes it
    // back, as on a chessboard.
    EXPECT_EQ(pixelAt(checker, 8, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(checker, 8, 8), (Rgba{255, 0, 255, 255}));
}

} // namespace
} // namespace platform::test
