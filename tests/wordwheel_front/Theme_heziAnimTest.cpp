// The home's box picture: a frame after it starts it shows its own frames one every 0.1 s, as many
// as the shared list holds but never past the end of its own, and stays on the last shown.

#include "wordwheel_front/Theme_heziAnim.hpp"

#include "FrontTest.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ui/Image.hpp"

#include <memory>

namespace wordwheel_front::test {
namespace {

std::vector<platform::SpriteRef> named(const std::string& prefix, std::size_t count) {
    std::vector<platform::SpriteRef> sprites;
    for (std::size_t i = 0; i < count; ++i) {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = prefix + std::to_string(i);
        sprites.push_back(sprite);
    }
    return sprites;
}

class Theme_heziAnimTest : public FrontTest {
protected:
    /// A box with its own frames b0, b1, ... and its picture on the same object.
    void makeBox(std::size_t own) {
        platform::GameObject* object = world.makeObject("Box");
        image = object->addComponent<platform::Image>();
        object->addComponent<Theme_heziAnim>()->hezisprites = named("b", own);
    }
    std::string shown() const { return image->sprite() ? image->sprite()->name : "none"; }

    platform::Image* image = nullptr;
};

TEST_F(Theme_heziAnimTest, TheBoxPlaysAsManyFramesAsTheSharedListHoldsButStopsAtTheEndOfItsOwn) {
    struct Case {
        std::size_t shared, own;
        std::string afterFirstFrame, atEnd;
    };
    const Case cases[] = {
        {4, 4, "b0", "b3"},
        {2, 5, "b0", "b1"},
        {6, 3, "b0", "b2"}, // a box drawn with fewer frames than the shared list stops at its last
        {0, 3, "none", "none"},
        {3, 0, "none", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shared) + " shared, " + std::to_string(c.own) + " own");
        Theme_heziAnim::heziImgs = named("s", c.shared);
        makeBox(c.own);
        world.step(2);
        EXPECT_EQ(shown(), c.afterFirstFrame);
        world.stepSeconds(1.0);
        EXPECT_EQ(shown(), c.atEnd);
        EXPECT_TRUE(Theme_heziAnim::heziHasInit);
        platform::destroyImmediate(&image->gameObject());
    }
    EXPECT_TRUE(world.logged("3 frames of 6; it stops at its last"));
}

TEST_F(Theme_heziAnimTest, FramesFollowEachOtherATenthOfASecondApart) {
    Theme_heziAnim::heziImgs = named("s", 3);
    makeBox(3);
    world.step(2);
    EXPECT_EQ(shown(), "b0");
    world.stepSeconds(0.07);
    EXPECT_EQ(shown(), "b0");
    world.stepSeconds(0.05);
    EXPECT_EQ(shown(), "b1");
    world.stepSeconds(0.1);
    EXPECT_EQ(shown(), "b2");
}

} // namespace
} // namespace wordwheel_front::test
