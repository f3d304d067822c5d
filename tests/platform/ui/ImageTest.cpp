/*
 * Checks the triangles an Image builds for its fill, sliced and plain modes, along with its sizing
 * and how sprites and textures are loaded. A test sets up the one shared image, asks for its mesh
 * and judges it by total area, vertex limits and uvs rather than by an exact vertex list. The
 * rectangle is centred on the origin, so the default 200 x 100 image runs from -100 to 100 in x
 * and from -50 to 50 in y.
 */
#include "UiTest.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/ui/SpriteSource.hpp"
#include "platform/ui/TextureFactory.hpp"

#include <cmath>

namespace platform::test {
namespace {

// Sums the triangles by half the cross product of two edges. The absolute value makes winding
// irrelevant, but it also means that overlapping triangles count twice. An empty mesh gives 0.
float meshArea(const UiMesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const Vec2 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

SpriteRef makeSprite(int width, int height, float ppu = 100, Borders borders = {}) {
    SpriteRef sprite = Sprite::fromTexture(TextureFactory::current().fromPixels(width, height, {}), "test");
    sprite->pixelsPerUnit = ppu;
    sprite->borders = borders;
    return sprite;
}

// The image belongs to its object on the canvas; the fixture only keeps a pointer to it.
class ImageTest : public UiTest {
protected:
    ImageTest() {
        GameObject* canvas = makeCanvas("Canvas");
        image = makeImage("Image", canvas, {0, 0}, {200, 100})->getComponent<Image>();
    }

    // Builds a new mesh on every call, so each use reflects the properties set just before it.
    UiMesh mesh() const {
        UiMesh out;
        image->buildMesh(out);
        return out;
    }

    Image* image = nullptr;
};

TEST_F(ImageTest, HorizontalAndVerticalFillsCutFromTheirOrigin) {
    image->setImageType(ImageType::Filled);
    image->setFillMethod(FillMethod::Horizontal);
    // 0.3 of the 200 width is 60, so the cut lies at -100 + 60 = -40 and the area is 60 * 100 =
    // 6000. From the other side it lies at 100 - 60 = 40.
    image->setFillAmount(0.3f);
    UiMesh m = mesh();
    EXPECT_NEAR(meshArea(m), 6000, 1e-2);
    for (const UiVertex& v : m) EXPECT_LE(v.position.x, -40 + 1e-3);
    image->setFillOrigin(1);
    for (const UiVertex& v : mesh()) EXPECT_GE(v.position.x, 40 - 1e-3);
    // The origin is still 1, which for a vertical fill means the top: half the height leaves y
    // from 0 to 50.
    image->setFillMethod(FillMethod::Vertical);
    image->setFillAmount(0.5f);
    for (const UiVertex& v : mesh()) {
        EXPECT_GE(v.position.y, -1e-3);
        EXPECT_NEAR(v.uv.y, (v.position.y + 50) / 100, 1e-4); // uvs follow the cut
    }
    image->setFillAmount(0);
    EXPECT_TRUE(mesh().empty());
}

struct RadialCase {
    float amount;
    bool clockwise;
    // The cases have no names of their own, so a failure prints the amount and direction, such as
    // "0.25 cw".
    friend void PrintTo(const RadialCase& c, std::ostream* os) { *os << c.amount << (c.clockwise ? " cw" : " ccw"); }
};

class RadialFillTest : public ImageTest, public testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFillTest, AreaMatchesTheAmountAtEighthsAndTurnsTheRightWay) {
    image->transform().setSizeDelta({200, 200});
    image->setImageType(ImageType::Filled);
    image->setFillMethod(FillMethod::Radial360);
    image->setFillOrigin(0); // bottom
    image->setFillClockwise(GetParam().clockwise);
    image->setFillAmount(GetParam().amount);
    const UiMesh m = mesh();
    // On a square, each 45 degree step from the bottom covers an equal area, here 5000. Between
    // those steps angle and area are not proportional, so only multiples of an eighth can be
    // tested this way.
    EXPECT_NEAR(meshArea(m), 40000 * GetParam().amount, 1.0f);
    // Up to a quarter the fill stays within one lower quadrant, so the sign of x tells the
    // direction. Larger fills cross into the other quadrants.
    if (GetParam().amount <= 0.25f) {
        // From the bottom, clockwise sweeps through the lower left first.
        for (const UiVertex& v : m) {
            EXPECT_LE(v.position.y, 1e-3);
            if (GetParam().clockwise) EXPECT_LE(v.position.x, 1e-3);
            else EXPECT_GE(v.position.x, -1e-3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, RadialFillTest,
                         testing::Values(RadialCase{0.125f, true}, RadialCase{0.25f, true}, RadialCase{0.25f, false},
                                         RadialCase{0.375f, true}, RadialCase{0.5f, false}, RadialCase{0.875f, true},
                                         RadialCase{1.0f, true}));

TEST_F(ImageTest, RadialFillOfAWideRectReachesTheCornerAtAnEighth) {
    image->setImageType(ImageType::Filled);
    image->setFillMethod(FillMethod::Radial360);
    image->setFillAmount(0.125f);
    bool corner = false;
    // In a 200 x 100 rectangle the corner lies about 63 degrees from straight down, not 45.
    // Reaching it at an eighth means the sweep is stretched with the rectangle instead of using
    // true angles.
    for (const UiVertex& v : mesh()) corner = corner || (std::abs(v.position.x + 100) < 1e-3 && std::abs(v.position.y + 50) < 1e-3);
    EXPECT_TRUE(corner);
}

TEST_F(ImageTest, SlicedKeepsBordersAndShrinksThemWhenTooBig) {
    image->setSprite(makeSprite(100, 100, 100, {10, 10, 10, 10}));
    image->setImageType(ImageType::Sliced);
    image->transform().setSizeDelta({300, 200});
    UiMesh m = mesh();
    // Nine patches of two triangles each, with six vertices per patch.
    EXPECT_EQ(m.size(), 9u * 6);
    EXPECT_NEAR(meshArea(m), 60000, 1e-1);
    // The left border is 10 wide on the 300 rectangle, so its inner edge sits at -150 + 10 = -140
    // and samples the texture at 10 / 100 = 0.1.
    bool innerEdge = false;
    for (const UiVertex& v : m)
        innerEdge = innerEdge || (std::abs(v.position.x + 140) < 1e-3 && std::abs(v.uv.x - 0.1f) < 1e-4);
    EXPECT_TRUE(innerEdge);

    image->transform().setSizeDelta({10, 10}); // borders of 20 in a 10-wide rect meet in the middle
    for (const UiVertex& v : mesh()) {
        EXPECT_GE(v.position.x, -5 - 1e-3);
        EXPECT_LE(v.position.x, 5 + 1e-3);
    }
    // The minimum width is still the sum of the left and right borders, even though the rectangle
    // is now narrower than that.
    EXPECT_NEAR(image->minWidth(), 20, 1e-4);
}

TEST_F(ImageTest, NativeSizeAndPreserveAspect) {
    image->setSprite(makeSprite(64, 32, 200));
    // At 200 pixels per unit, twice the 100 used elsewhere, 64 x 32 pixels become 32 x 16.
    image->setNativeSize();
    EXPECT_NEAR(image->transform().size().x, 32, 1e-4);
    EXPECT_NEAR(image->transform().size().y, 16, 1e-4);

    image->setSprite(makeSprite(100, 50));
    image->transform().setSizeDelta({200, 200});
    image->setPreserveAspect(true);
    // The 2:1 sprite fills the width of 200, takes 100 of the height and is centred, so its lower
    // edge is at -100 + 50 = -50.
    const Rect r = image->drawRect();
    EXPECT_NEAR(r.width, 200, 1e-4);
    EXPECT_NEAR(r.height, 100, 1e-4);
    EXPECT_NEAR(r.y, -50, 1e-4);
}

// No sprite has been set, yet the image still draws, with its colour and alpha carried by the
// vertices.
TEST_F(ImageTest, PlainColourDrawsTheWholeRect) {
    image->setColor({1, 0, 0, 0.5f});
    const UiMesh m = mesh();
    EXPECT_NEAR(meshArea(m), 20000, 1e-2);
    EXPECT_EQ(m.front().color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(ImageTest, MissingSpriteIsLoggedOncePerPath) {
    ASSERT_TRUE(SceneManager::loadFromText("S", R"({"objects": [
        {"name": "A", "components": [{"type": "Image", "sprite": "Sprites/Nowhere"}]},
        {"name": "B", "components": [{"type": "Image", "sprite": "Sprites/Nowhere"}]}]})"));
    EXPECT_EQ(GameObject::find("A")->getComponent<Image>()->sprite(), nullptr);
    // Two images ask for the same missing path, so a warning per image would count 2 here.
    int lines = 0;
    for (const LogLine& line : world.logLines())
        if (line.text.find("Sprites/Nowhere") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(ImageTest, HeadlessFactoryReadsImageSizesAndRefusesGarbage) {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                  0, 0, 1, 0x2C, 0, 0, 0, 0x96, 8, 6, 0, 0, 0};
    auto texture = TextureFactory::current().fromEncoded(png, "badge");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 300);
    EXPECT_EQ(texture->height(), 150);

    // Data that cannot be read gives a null texture and a log line containing the name passed in,
    // so callers have to check the result. A width of zero is refused in the same way below.
    const std::vector<std::uint8_t> garbage{'G', 'I', 'F', '8'};
    EXPECT_EQ(TextureFactory::current().fromEncoded(garbage, "broken"), nullptr);
    EXPECT_TRUE(world.logged("\"broken\""));
    EXPECT_EQ(TextureFactory::current().fromPixels(0, 5, {}), nullptr);
}

} // namespace
} // namespace platform::test
