// Icon packages as the server may send them: one PNG or WebP picture, told by its signature and
// held to its byte and pixel limits before anything is decoded.

#include "services/PushIconPackage.hpp"

#include "PushTest.hpp"

#include <gtest/gtest.h>

namespace services::test {
namespace {

using PushIconPackageTest = platform::test::WorldTest;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

/// The smallest PNG header announcing a picture of the given size (no pixel data follows).
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    for (const std::uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png += char((side >> shift) & 0xFF);
    return png + std::string("\x08\x06\0\0\0", 5);
}

TEST_F(PushIconPackageTest, DecodesOnePictureWithinItsLimitsAndNothingElse) {
    struct Case {
        const char* name;
        std::string bytes;
        bool decodes;
    };
    const std::string webp = iconPackage(256);
    const std::vector<Case> cases{
        {"webp", webp, true},
        {"largestSide", iconPackage(PushIconPackage::kMaxSide), true},
        {"oneSideTooMany", iconPackage(PushIconPackage::kMaxSide + 1), false},
        {"pngAnnouncingAHugePicture", pngHeader(30000, 30000), false},
        {"truncated", webp.substr(0, webp.size() / 2), false},
        {"executable", "\x7F" "ELF\x02\x01\x01" + std::string(64, '\0'), false},
        {"script", "#!/bin/sh\nrm -rf /\n", false},
        {"overTheByteCap", webp + std::string(PushIconPackage::kMaxBytes, '\0'), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = PushIconPackage::decode(bytesOf(c.bytes), c.name);
        EXPECT_EQ(image.has_value(), c.decodes);
    }
    EXPECT_EQ(PushIconPackage::decode(bytesOf(webp), "webp")->width, 256);
}

TEST_F(PushIconPackageTest, LoadsACachedFileAsASpriteAndRefusesWhatIsNotThere) {
    const auto file = world.dataDir() / "PushAsset" / "com.duoglyph.glyphora";
    EXPECT_FALSE(PushIconPackage::load(file, "com.duoglyph.glyphora"));
    writeText(file, iconPackage(64));
    const platform::SpriteRef sprite = PushIconPackage::load(file, "com.duoglyph.glyphora");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size().x, 64);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file); // a folder where the file should be
    EXPECT_FALSE(PushIconPackage::load(file, "com.duoglyph.glyphora"));
    EXPECT_TRUE(world.logged("is not a regular file"));
}

} // namespace
} // namespace services::test
