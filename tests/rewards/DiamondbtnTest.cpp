// The free-coins button's look: the loop and particles while ready, grey and still otherwise,
// the pressed look, and the dim panel that stops the loop under a popup.

#include "rewards/Diamondbtn.hpp"

#include "core/ShareClass.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using platform::Color;
using platform::Vec3;

constexpr Color kWhite{1, 1, 1, 1};
// 200 / 255 at float precision, because the checks compare colours exactly.
constexpr Color kGrey{0.78431374f, 0.78431374f, 0.78431374f, 1};

// Builds the button's look with its own small scene and shortened reading helpers; the tests then
// switch readiness, press state and dim panel.
class DiamondbtnTest : public RewardsTest {
protected:
    DiamondbtnTest() {
        canvas = world.makeObject("Canvas");
        // Made before the look wakes and under this name, since ShareClass has to find it in the
        // scene. It starts inactive, as when no popup is open.
        panel = world.makeObject("zhepanl", canvas);
        panel->setActive(false);
        platform::GameObject* object = world.makeObject("Adbtn", canvas);
        // Inactive while the layout's fields are set, so the look wakes with them.
        object->setActive(false);
        look = object->addComponent<Diamondbtn>();
        look->AdIconimg = world.makeObject("icon", object)->addComponent<platform::Image>();
        look->Diamondbtnim = world.makeObject("picture", object)->addComponent<platform::Image>();
        look->beijingguangImg = world.makeObject("glow", object)->addComponent<platform::Image>();
        look->lizi = world.makeObject("lizi", object);
        look->guan = world.makeObject("shine", object);
        // The shine travels from x = -100 to 100, so an x still at -100 means that the sweep has
        // not begun.
        look->Startposition = {-100, 0, 0};
        look->endposition = {100, 0, 0};
        // A half-second pause opens the loop, so at 0.6 s the pulse is under way and at 1.0 s the
        // shine is moving.
        look->delay = 0.5f;
        look->finishtime = 0.6f;
        object->setActive(true);
    }

    Vec3 shine() const { return look->guan->transform().localPosition(); }
    float pictureScale() const { return look->Diamondbtnim->gameObject().transform().localScale().x; }
    bool particles() const { return look->lizi->activeSelf(); }
    /// Steps into the sweep of the next loop: the shine has left its start.
    bool sweeps() {
        // One second takes a freshly started loop past its pause and pulse into the sweep, while a
        // stopped loop leaves the shine at its start. The call moves time on, so it is a step of
        // the test and not a mere query.
        world.stepSeconds(1.0);
        return shine().x > -100;
    }

    platform::GameObject* canvas = nullptr;
    platform::GameObject* panel = nullptr;
    Diamondbtn* look = nullptr;
};

TEST_F(DiamondbtnTest, AReadyButtonPulsesAndSweepsItsShine) {
    EXPECT_EQ(core::ShareClass::zhepanl(), panel) << "the scene's own dim panel";
    EXPECT_TRUE(particles());
    world.stepSeconds(0.6);
    EXPECT_GT(pictureScale(), 1.0f) << "the pulse follows the pause";
    world.stepSeconds(0.4);
    EXPECT_GT(shine().x, -100.0f);
}

TEST_F(DiamondbtnTest, NotReadyTurnsGreyAndStillAndAPressThenChangesNothing) {
    // Runs into the pulse first, so that the picture is enlarged when readiness ends and the scale
    // of exactly 1 below proves a reset.
    world.stepSeconds(0.6);
    look->enable(false);
    EXPECT_FALSE(look->enable());
    EXPECT_EQ(look->Diamondbtnim->color(), kGrey);
    EXPECT_EQ(look->AdIconimg->color(), kGrey);
    // The glow is hidden by its alpha; the object itself need not be switched off.
    EXPECT_EQ(look->beijingguangImg->color().a, 0.0f);
    EXPECT_FALSE(particles());
    EXPECT_EQ(pictureScale(), 1.0f);
    EXPECT_FALSE(sweeps());
    // Without the readiness check, the release would turn the picture white and start the loop
    // again on a button that cannot be used.
    look->Down();
    look->Up();
    EXPECT_EQ(look->Diamondbtnim->color(), kGrey) << "looks change only while ready";
    EXPECT_FALSE(sweeps());
    // Becoming ready again restores colours, particles and loop in one call.
    look->enable(true);
    EXPECT_EQ(look->Diamondbtnim->color(), kWhite);
    EXPECT_EQ(look->beijingguangImg->color(), kWhite);
    EXPECT_TRUE(particles());
    EXPECT_TRUE(sweeps());
}

TEST_F(DiamondbtnTest, APressStopsTheLoopAndTheReleaseStartsItAgain) {
    look->Down();
    // This sets the pressed look apart from the not-ready one: there the picture turns grey as
    // well, here just the icon does.
    EXPECT_EQ(look->Diamondbtnim->color(), kWhite) << "pressed keeps the picture white";
    EXPECT_EQ(look->AdIconimg->color(), kGrey);
    EXPECT_EQ(look->beijingguangImg->color().a, 0.0f);
    EXPECT_FALSE(sweeps());
    look->Up();
    EXPECT_EQ(look->AdIconimg->color(), kWhite);
    EXPECT_TRUE(sweeps());
}

TEST_F(DiamondbtnTest, ThePopupsDimPanelStopsTheLoopAndHidesTheParticles) {
    // The panel's change reaches the look within the call, with no step between. The shine goes
    // back to its start, so it does not stand still halfway under the popup.
    core::ShareClass::zhepanlset(true);
    EXPECT_FALSE(particles());
    EXPECT_EQ(shine().x, -100.0f);
    EXPECT_FALSE(sweeps());
    core::ShareClass::zhepanlset(false);
    EXPECT_TRUE(particles());
    EXPECT_TRUE(sweeps());
    // Not ready, the panel's closing brings back neither.
    look->enable(false);
    // Loop and particles need both conditions, a ready button and no dim panel. Closing the panel
    // meets just one of them here.
    core::ShareClass::zhepanlset(true);
    core::ShareClass::zhepanlset(false);
    EXPECT_FALSE(particles());
    EXPECT_FALSE(sweeps());
}

} // namespace
} // namespace rewards::test
