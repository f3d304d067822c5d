// The flying coin: burst quadrants in turn, the collect path, the landing and the shared frames.

#include "rewards/Theme_CoinAnim.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Random.hpp"
#include "platform/ui/SpriteSource.hpp"
#include "tests/support/NamingSource.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace rewards::test {
namespace {

using platform::Vec3;

// Runs real coins in the test world and watches where they are as time is stepped. A coin is made
// with makeCoin, set going with Scatter and given its target and delay straight afterwards, since
// both are needed only once the burst has ended. Landing shows in two ways: the coin's object is
// gone, and an index has been added to sounds. The quadrant and the frames are static, so they are
// shared between coins. The two path tests need no coin and check the points collectPath returns.
class CoinAnimTest : public RewardsTest {
protected:
    CoinAnimTest() {
        // A fixed seed makes the random part of each burst the same in every run.
        platform::Random::setSeed(7);
        icon = world.makeObject("coinIcon");
        icon->transform().setPosition({2, 12, 0});
        // The hook keeps a pointer to this fixture, so it is usable only while the fixture lives.
        core::ShareClass::hooks.playSound = [this](int index) { sounds.push_back(index); };
    }

    /// A coin made at a world point, as the counter makes them.
    Theme_CoinAnim* makeCoin(Vec3 at) {
        platform::GameObject* coin = world.makeObject("coin");
        coin->transform().setPosition(at);
        // The Image goes on first, so it is already there when the coin component is added.
        coin->addComponent<platform::Image>();
        return coin->addComponent<Theme_CoinAnim>();
    }

    platform::GameObject* icon = nullptr;
    std::vector<int> sounds;
};

TEST_F(CoinAnimTest, CollectPathCurvesUpToBelowTheTargetAndRisesIntoIt) {
    const auto path = Theme_CoinAnim::collectPath({0, 0, 0}, {5, 10, 0});
    // Points 0 to 19 form the curve, which ends 4 below the target; points 20 to 26 are the
    // straight rise into it.
    ASSERT_EQ(path.size(), 27u);
    EXPECT_EQ(path[0], (Vec3{0, 0, 0}));
    // Point 18 of 19 steps gives t = 18/19 = 0.947. Here x is 5t, while y is 6t² = 6 * 0.8975 =
    // 5.385, so the coin moves sideways first and climbs late.
    EXPECT_NEAR(path[18].x, 5 * 0.9473684f, 1e-4);
    EXPECT_NEAR(path[18].y, 6 * 0.8975069f, 1e-4);
    EXPECT_EQ(path[19], (Vec3{5, 6, 0}));
    EXPECT_NEAR(path[26].x, 5, 1e-5);
    EXPECT_NEAR(path[26].y, 10, 1e-5);
}

TEST_F(CoinAnimTest, ATargetToTheLeftStillStartsTheCurveToTheRight) {
    const auto path = Theme_CoinAnim::collectPath({10, 0, 0}, {0, 10, 0});
    // The loop stops at 18 because point 19 is fixed below the target, at x 0, which is left of
    // the start at x 10.
    for (std::size_t i = 1; i <= 18; ++i) EXPECT_GT(path[i].x, path[i - 1].x) << i;
    EXPECT_EQ(path[19], (Vec3{0, 6, 0}));
}

TEST_F(CoinAnimTest, SuccessiveCoinsBurstIntoTheFourQuadrantsInTurnWithinTheRadius) {
    // Upper right, upper left, lower left, lower right, then upper right again.
    const std::vector<std::pair<int, int>> signs{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    std::vector<Theme_CoinAnim*> coins;
    for (std::size_t i = 0; i < signs.size(); ++i) {
        coins.push_back(makeCoin({0, 0, 0}));
        coins.back()->Scatter();
        // Without a target a coin is removed when its burst ends, so each one gets its target
        // before the clock moves.
        coins.back()->target = icon;
    }
    // Half a second is still inside the burst, so the raw pointers in coins remain valid for the
    // checks below.
    world.stepSeconds(0.5);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const Vec3 p = coins[i]->transform().position();
        EXPECT_LE(std::hypot(p.x, p.y), 3.0f) << i;
        // Multiplying by the expected sign turns both sides into one test: -2 * -1 = 2 passes, 2 *
        // -1 = -2 fails, and a coin exactly on an axis passes.
        EXPECT_GE(p.x * float(signs[i].first), 0.0f) << i;
        EXPECT_GE(p.y * float(signs[i].second), 0.0f) << i;
    }
    EXPECT_EQ(Theme_CoinAnim::quadrant(), 4) << "the next payment goes on where this one stopped";
}

TEST_F(CoinAnimTest, ACoinLandsOnItsTargetAfterTheBurstAndTheFlightThenPlaysTheCoinSound) {
    Theme_CoinAnim* coin = makeCoin({0, 0, 0});
    // The coin pointer dangles once the coin has landed; the Ref turns false instead, so removal
    // can be tested through it.
    platform::Ref<platform::GameObject> object(&coin->gameObject());
    coin->Scatter();
    coin->delay = 1.5f; // set right after Scatter, read when the burst ends
    coin->target = icon;
    // With a burst of 0.75 s and a flight of 1.5 s, landing is due at 2.25 s. The checks at 2.15 s
    // and 2.35 s lie on either side of it.
    world.stepSeconds(0.75 + 1.4);
    ASSERT_TRUE(object);
    EXPECT_TRUE(sounds.empty());
    world.stepSeconds(0.2);
    EXPECT_FALSE(object) << "removed on landing";
    EXPECT_EQ(sounds, std::vector<int>{2});
}

TEST_F(CoinAnimTest, ACoinWithoutTargetIsRemovedAfterItsBurst) {
    Theme_CoinAnim* coin = makeCoin({0, 0, 0});
    platform::Ref<platform::GameObject> object(&coin->gameObject());
    coin->Scatter();
    // The burst is over by 0.8 s. With nowhere to fly, the coin goes without the landing sound.
    world.stepSeconds(0.8);
    EXPECT_FALSE(object);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(CoinAnimTest, FramesAreLoadedOncePerRunAndSpinTheCoin) {
    int loads = 0;
    std::vector<platform::SpriteRef> frames;
    // Three separate sprites, so comparing pointers is enough to tell one frame from the next.
    for (int i = 0; i < 3; ++i) frames.push_back(std::make_shared<platform::Sprite>());
    seams().SpriteListAsset_load = [&](const std::string& path) {
        ++loads;
        EXPECT_EQ(path, "Sprite/Coin");
        return frames;
    };
    Theme_CoinAnim* first = makeCoin({0, 0, 0});
    makeCoin({0, 0, 0});
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(Theme_CoinAnim::coinImgs().size(), 3u);
    first->Scatter();
    std::vector<platform::SpriteRef> shown;
    // Four samples of three frames make the spin come round, which is why only neighbouring
    // samples are compared.
    for (int i = 0; i < 4; ++i) {
        shown.push_back(first->spr->sprite());
        world.stepSeconds(0.05);
    }
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "a new frame every 0.05 s";
    // The loader refers to locals of this test, so it must not stay installed after they are gone.
    seams().SpriteListAsset_load = nullptr;
}

TEST_F(CoinAnimTest, TheShippedFramesAreTheCoinsSpinFaceOnFirst) {
    platform::SpriteSource::install(std::make_shared<platform::test::NamingSource>());
    makeCoin({0, 0, 0});
    // The source is needed only while the first coin loads the frames; the static list keeps them
    // afterwards.
    platform::SpriteSource::install(nullptr);
    const std::vector<platform::SpriteRef>& frames = Theme_CoinAnim::coinImgs();
    ASSERT_EQ(frames.size(), 8u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ASSERT_NE(frames[i], nullptr) << i;
        EXPECT_TRUE(frames[i]->name.ends_with("coin-spin-" + std::to_string(i))) << frames[i]->name;
    }
}

} // namespace
} // namespace rewards::test
