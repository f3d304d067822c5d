// The home's logo: its frames one every 0.04 s after 5 s, never the list's last, then the shine,
// and round again; with no frames it stays still.

#include "wordwheel_front/Theme_logoAnim.hpp"

#include "FrontTest.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"

#include <memory>

namespace wordwheel_front::test {
namespace {

// Runs the logo animation on simulated time and samples the picture and the shine at moments
// chosen to fall between two frame changes. The frames come from a static list shared by all
// logos, which the fixture fills before a logo is made and empties when the test ends.
class Theme_logoAnimTest : public FrontTest {
protected:
    ~Theme_logoAnimTest() override { Theme_logoAnim::loImgs.clear(); }

    /// Frames named f0, f1, ... in the shared list.
    void frames(int count) {
        // Appends to the shared list, so a test that needs an exact count clears the list first.
        for (int i = 0; i < count; ++i) {
            auto sprite = std::make_shared<platform::Sprite>();
            sprite->name = "f" + std::to_string(i);
            Theme_logoAnim::loImgs.push_back(sprite);
        }
    }
    Theme_logoAnim* makeLogo() {
        platform::GameObject* object = world.makeObject("Logo");
        image = object->addComponent<platform::Image>();
        shine = world.makeObject("Shine", object);
        auto* logo = object->addComponent<Theme_logoAnim>();
        logo->spr = image;
        logo->saoguang = shine;
        return logo;
    }
    std::string shown() const { return image->sprite() ? image->sprite()->name : "none"; }

    platform::Image* image = nullptr;
    platform::GameObject* shine = nullptr;
};

TEST_F(Theme_logoAnimTest, TheFramesPlayAfterFiveSecondsWithoutTheLastThenTheShineAndRoundAgain) {
    frames(4);
    makeLogo();
    world.stepSeconds(4.9);
    EXPECT_EQ(shown(), "none");
    // Now at 5.075 s: f0 is due at about 5.00, f1 at 5.04 and f2 at 5.08, so f1 is showing.
    world.stepSeconds(0.175);
    EXPECT_EQ(shown(), "f1");
    EXPECT_FALSE(shine->activeSelf());
    world.stepSeconds(0.125);
    EXPECT_EQ(shown(), "f2");
    world.stepSeconds(2.0);
    EXPECT_TRUE(shine->activeSelf());
    EXPECT_EQ(shown(), "f2") << "the last frame of the list is never shown";
    // Now at 10.65 s, far enough for a second round to have begun: the picture is back at f0 and
    // the shine is off again.
    world.stepSeconds(3.45);
    EXPECT_EQ(shown(), "f0");
    EXPECT_FALSE(shine->activeSelf());
}

TEST_F(Theme_logoAnimTest, OneOrTwoFramesRestOnTheFirstAndNoFramesLeaveTheLogoStill) {
    for (int count : {1, 2}) {
        SCOPED_TRACE(std::to_string(count) + " frames");
        Theme_logoAnim::loImgs.clear();
        frames(count);
        Theme_logoAnim* logo = makeLogo();
        // Samples at 5.6, 11.2 and 16.8 s, so a later round that moved off f0 would be caught too.
        for (int round = 0; round < 3; ++round) {
            world.stepSeconds(5.6);
            EXPECT_EQ(shown(), "f0");
        }
        platform::destroyImmediate(&logo->gameObject());
    }
    Theme_logoAnim::loImgs.clear();
    makeLogo();
    world.stepSeconds(20);
    EXPECT_EQ(shown(), "none");
    EXPECT_TRUE(world.logged("no frames in \"logoAnim\""));
}

} // namespace
} // namespace wordwheel_front::test
