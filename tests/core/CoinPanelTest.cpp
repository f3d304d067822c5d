// The coin counter of the picture family: the balance stored at the call, the six-coin flight,
// the count-up on the labels, the coin bar raised and lowered by the screen that owns it, and a
// flying coin's path and landing burst.

#include "core/AudioManager.hpp"
#include "core/CoinAnim.hpp"
#include "core/CoinPanel.hpp"
#include "core/CoreTypes.hpp"
#include "core/GameCommon.hpp"
#include "core/PictureSeams.hpp"
#include "core/coinefect.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::GameObject;
using platform::Prefs;
using platform::Vec3;

// Reads a label back as a number. std::stoi throws when the text does not begin with one, so an
// empty label fails the test instead of passing as 0.
int shown(const platform::Text& label) { return std::stoi(label.text()); }

/// A short silent mono 16-bit WAV clip with a name.
platform::AudioClipRef silentClip(const std::string& name) {
    // 800 samples at 8000 a second make a clip of 0.1 s.
    const std::uint32_t rate = 8000, samples = 800;
    std::vector<std::uint8_t> wav;
    // Appends a four character tag without its closing zero byte, which is why "fmt " needs its
    // trailing space.
    auto text = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    // Appends the low byte first, as WAV stores its numbers. The size 1636, which is 0x0664,
    // becomes the bytes 64 06 00 00.
    auto le = [&](std::uint32_t v, int bytes) {
        for (int k = 0; k < bytes; ++k) wav.push_back(std::uint8_t(v >> (8 * k)));
    };
    text("RIFF");
    // Counts all that follows this field: 4 bytes for "WAVE", 24 for the format block, 8 for the
    // head of the data block, and 800 x 2 = 1600 bytes of samples.
    le(36 + samples * 2, 4);
    text("WAVE");
    text("fmt ");
    le(16, 4); // format block size
    le(1, 2);  // plain samples
    le(1, 2);  // mono
    le(rate, 4);
    // Bytes per second: 8000 samples of 2 bytes each. The next two fields are the 2 bytes of one
    // sample frame and its 16 bits.
    le(rate * 2, 4);
    le(2, 2);
    le(16, 2);
    text("data");
    le(samples * 2, 4);
    // Zero is silence in signed 16-bit samples, so growing the vector with zeros writes the whole
    // sound.
    wav.resize(wav.size() + samples * 2, 0);
    return platform::AudioClip::fromBytes(name, wav);
}

/// A woken counter with its label, a landing point, a coin template whose coins leave a burst,
/// and an object the coins start from. The wallet holds 100 coins.
class CoinPanelTest : public platform::test::WorldTest {
protected:
    // Types come first, since the prefab texts name them, and the prefabs come before the panel,
    // since makePanel loads the coin template. The coin names its burst by resource path, so the
    // burst is written as well.
    void SetUp() override {
        platform::registerUiTypes();
        registerCoreTypes();
        resources_.write("Prefabs/burst.json",
                         R"({"name": "burst", "components": [{"type": "Image"}, {"type": "coinefect"}]})");
        resources_.write("Prefabs/coin.json",
                         R"({"name": "coin", "components": [{"type": "CoinAnim", "efx": "Prefabs/burst"}]})");
        makePanel();
    }

    /// A fresh counter over a wallet of 100 coins.
    void makePanel() {
        // Stored before the panel wakes, because the panel shows the stored balance on waking. A
        // second call of makePanel builds new objects and points the members at them; it does not
        // remove the former ones.
        Prefs::setInt("Total Coin", 100);
        panelObject = world.makeObject("CoinPanel");
        // Kept inactive while it is put together. Otherwise it could wake with its label, landing
        // point and coin template still unset; setActive(true) further down wakes it complete.
        panelObject->setActive(false);
        panel = panelObject->addComponent<CoinPanel>();
        label = world.makeObject("Number", panelObject)->addComponent<platform::Text>();
        panel->cointext = label;
        GameObject* icon = world.makeObject("Icon", panelObject);
        icon->transform().setPosition({300, 800, 0});
        panel->endPoint = icon;
        panel->coinimg = platform::Resources::loadTemplate("Prefabs/coin");
        from = world.makeObject("Reward");
        from->transform().setPosition({-200, -400, 0});
        panelObject->setActive(true);
        world.step();
    }

    /// Flying coins under the counter right now.
    int coinsInFlight() const {
        // Looks at direct children, so it relies on the coins being placed straight under the
        // panel. The label and the icon are children too and are passed over because they carry no
        // CoinAnim.
        int n = 0;
        for (int i = 0; i < panelObject->childCount(); ++i)
            if (panelObject->child(i)->getComponent<CoinAnim>()) ++n;
        return n;
    }

    /// Steps frame by frame for a while, keeping every value the label showed with its time.
    struct Sample {
        // Seconds since the watch began, taken after the step that led to the value, so the first
        // sample is one frame in and not at 0.
        double at;
        int value;
    };
    // Adds up the fixed frame length instead of reading a clock, which holds as long as a plain
    // step lasts kFrame. The last sample may lie up to one frame past the time asked for.
    std::vector<Sample> watchLabel(double seconds) {
        std::vector<Sample> out;
        double at = 0;
        while (at < seconds) {
            world.step();
            at += platform::test::TestWorld::kFrame;
            out.push_back({at, shown(*label)});
        }
        return out;
    }

    // Built from the world's data folder. The world belongs to the base class and so exists before
    // this member is constructed.
    platform::test::TempResources resources_{world.dataDir()};
    GameObject* panelObject = nullptr;
    CoinPanel* panel = nullptr;
    platform::Text* label = nullptr;
    GameObject* from = nullptr;
};

TEST_F(CoinPanelTest, WakesAsTheSceneCounterShowingTheWallet) {
    EXPECT_EQ(CoinPanel::single().get(), panel);
    EXPECT_EQ(shown(*label), 100);
    // No step lies between this call and the checks: SetCoin changes the store and the label at
    // once, without a count-up.
    panel->SetCoin(40);
    EXPECT_EQ(Prefs::getInt("Total Coin"), 40);
    EXPECT_EQ(shown(*label), 40);
}

TEST_F(CoinPanelTest, BalanceIsStoredAtTheCallAndSurvivesLeavingTheScene) {
    struct Case {
        const char* when;
        float dely;
        double leaveAfter;
    };
    // Leaving after 0.5 s of a 2 s delay comes before a coin has started; leaving after 0.4 s
    // without a delay falls in the middle of the flight.
    for (const Case c : {Case{"during the delay", 2.0f, 0.5}, Case{"during the flight", 0.0f, 0.4}}) {
        SCOPED_TRACE(c.when);
        makePanel();
        // The arguments are the object the coins start from, the gain, an extra label, the delay
        // in seconds, and whether the label jumps to the balance instead of counting up to it.
        panel->AddCoin(from, 15, nullptr, c.dely, false);
        EXPECT_EQ(Prefs::getInt("Total Coin"), 115);
        world.stepSeconds(c.leaveAfter);
        // Ends the panel with its flight unfinished. The 3 s that follow give a late second
        // booking time to show itself, which would read 130 instead of 115.
        platform::destroy(panelObject);
        world.stepSeconds(3);
        world.restartStore();
        EXPECT_EQ(Prefs::getInt("Total Coin"), 115);
    }
}

TEST_F(CoinPanelTest, GainsInARowAddUpAndTheLabelSettlesOnTheBalance) {
    panel->AddCoin(from, 15, nullptr, 0, false);
    // The second gain arrives before the first has moved the label, which happens at about 0.66 s.
    // The two overlap, and the label must still end on 100 + 15 + 20 = 135.
    world.stepSeconds(0.3);
    panel->AddCoin(from, 20, nullptr, 0, false);
    EXPECT_EQ(Prefs::getInt("Total Coin"), 135);
    world.stepSeconds(3);
    EXPECT_EQ(shown(*label), 135);
}

TEST_F(CoinPanelTest, SixCoinsFlyForEveryGainAndAllLand) {
    for (int amount : {1, 15, 5000}) {
        SCOPED_TRACE(amount);
        panel->AddCoin(from, amount, nullptr, 0, false);
        world.stepSeconds(0.55); // the sixth has left, the first has not landed
        EXPECT_EQ(coinsInFlight(), CoinPanel::kFlyingCoins);
        world.stepSeconds(1.0);
        EXPECT_EQ(coinsInFlight(), 0);
        // Lets the count-up, which needs about 2 s from the call, run out before the next gain
        // starts.
        world.stepSeconds(2.0);
    }
}

TEST_F(CoinPanelTest, CountUpStartsAfterTheWaitNeverPassesTheTargetAndEndsExact) {
    struct Case {
        int count;
        float dely;
    };
    // A gain of 1 is the shortest possible count, and the row with a delay of 0.5 s shows that the
    // whole schedule moves with the delay.
    for (const Case c : {Case{15, 0}, Case{1, 0}, Case{999, 0.5f}}) {
        SCOPED_TRACE(c.count);
        // Puts the wallet back to 100, or the gain of one round would shift the target of the
        // next.
        panel->SetCoin(100);
        panel->AddCoin(from, c.count, nullptr, c.dely, false);
        const int target = 100 + c.count;
        // Watches a little past 2.05 s after the delay, the latest moment at which the exact
        // balance may appear.
        const std::vector<Sample> seen = watchLabel(c.dely + 2.1);
        int previous = 100;
        for (const Sample& s : seen) {
            EXPECT_LE(s.value, target) << s.at;
            EXPECT_GE(s.value, previous) << s.at;
            // The first change is due near 0.66 s after the delay. The wait is checked up to 0.64
            // s, which leaves room for the frame in which the count begins.
            if (s.at < c.dely + 0.64) {
                EXPECT_EQ(s.value, 100) << s.at;
            }
            previous = s.value;
        }
        const auto first = std::find_if(seen.begin(), seen.end(), [](const Sample& s) { return s.value != 100; });
        ASSERT_NE(first, seen.end());
        // countValue already gives 101 at t = 0, so the first label other than 100 marks the start
        // of the count itself.
        EXPECT_NEAR(first->at, c.dely + 0.66, 0.05);
        const auto exact = std::find_if(seen.begin(), seen.end(), [&](const Sample& s) { return s.value == target; });
        ASSERT_NE(exact, seen.end());
        EXPECT_LT(exact->at, c.dely + 2.05);
        EXPECT_EQ(seen.back().value, target);
    }
}

TEST_F(CoinPanelTest, SingleCoinJumpsStraightToTheBalanceAndKeepsTheExtraLabel) {
    auto* extra = world.makeObject("Extra")->addComponent<platform::Text>();
    extra->setText("100");
    panel->AddCoin(from, 15, extra, 0, true);
    const std::vector<Sample> seen = watchLabel(1.0);
    for (const Sample& s : seen) {
        // Nothing is asked between 0.65 and 0.68 s, where the change falls. Outside that gap the
        // label must read exactly 100 or 115, so a value in between fails the test.
        if (s.at < 0.65) {
            EXPECT_EQ(s.value, 100) << s.at;
        }
        if (s.at > 0.68) {
            EXPECT_EQ(s.value, 115) << s.at;
        }
    }
    EXPECT_EQ(shown(*extra), 115);
}

TEST_F(CoinPanelTest, CountedValuesFollowTheCurveAndAreCappedAtTheTarget) {
    struct Case {
        float t;
        int from, to, expected;
    };
    // At t = 0 the value already stands one above the start, 101 for 100 to 115. Counting from 10
    // to 10 would pass the target that way, and the cap keeps it at 10. Halfway the result is 109,
    // above the even middle of 107.5.
    const Case cases[] = {
        {0, 100, 115, 101}, {1, 100, 115, 115}, {0.5f, 100, 115, 109},
        {0, 10, 10, 10},    {1, 0, 3, 3},       {0.5f, 0, 3, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoinPanel::countValue(c.t, c.from, c.to), c.expected) << c.t << " " << c.from << "->" << c.to;
}

TEST_F(CoinPanelTest, HugeGainDoesNotWrapTheWallet) {
    // 100 more than max - 5 does not fit in an int, so the sum has to stop at the largest value
    // instead of turning negative.
    Prefs::setInt("Total Coin", std::numeric_limits<int>::max() - 5);
    panel->AddCoin(from, 100, nullptr, 0, true);
    EXPECT_EQ(Prefs::getInt("Total Coin"), std::numeric_limits<int>::max());
}

TEST_F(CoinPanelTest, RefreshGivesTheBalanceToThePictureBoardWhenThereIsOne) {
    for (bool board : {false, true}) {
        // -1 cannot be a balance, so finding it afterwards means that the board was not told.
        int given = -1;
        pictureSeams().GameControl_exists = [&] { return board; };
        pictureSeams().GameControl_totalcoin = [&](int coins) { given = coins; };
        panel->RefreshCoin();
        EXPECT_EQ(given, board ? 100 : -1);
    }
    // The seams are global, and the lambdas refer to variables of the loop above, so they are
    // emptied before anything else can call them.
    pictureSeams() = {};
}

TEST_F(CoinPanelTest, MissingCoinTemplateOrStartStillCountsUp) {
    panel->coinimg = nullptr;
    panel->AddCoin(nullptr, 15, nullptr, 0, false);
    // Past the 2.05 s that a count-up may take, so the label must show the full balance although
    // no coin was sent.
    world.stepSeconds(2.2);
    EXPECT_EQ(coinsInFlight(), 0);
    EXPECT_EQ(shown(*label), 115);
    EXPECT_TRUE(world.logged("no coin flies"));
}

/// Which screen's bar each gain raises and lowers, and when: the package screen and the home
/// are recorded through their seams, the shared mode state through its coin button.
class CoinBarPrecedenceTest : public CoinPanelTest {
protected:
    // What the screens were asked to do, in order: a name with + is a raise, with - a lowering.
    std::vector<std::string> calls;
    // Null in a round without the shared state. Otherwise its interactable flag tells the state of
    // that bar: off while it is raised, on again once it is lowered.
    platform::Button* commonButton = nullptr;

    // Prepares one round: empties the record, replaces the seams of the package screen and the
    // home, and creates a GameCommon if the round asks for one.
    void installScreens(bool package, bool common) {
        calls.clear();
        PictureSeams& s = pictureSeams();
        // Captured by value, because the lambda is called long after this function has returned.
        s.PackageManager_exists = [package] { return package; };
        s.PackageManager_ShowCoinPanel = [this] { calls.push_back("package+"); };
        s.PackageManager_HideCoinPanel = [this] { calls.push_back("package-"); };
        s.StartGame_ShowCoinPanel = [this] { calls.push_back("home+"); };
        s.StartGame_HideCoinPanel = [this] { calls.push_back("home-"); };
        // GameCommon is found through single(), so one left from the last round would still count
        // as present. It has to go before this round decides whether to make a new one.
        if (GameCommon* old = GameCommon::single().get()) platform::destroyImmediate(&old->gameObject());
        commonButton = nullptr;
        if (!common) return;
        GameObject* commonObject = world.makeObject("GameCommon");
        GameObject* bar = world.makeObject("Bar", commonObject);
        commonButton = world.makeObject("Button", world.makeObject("Holder", bar))->addComponent<platform::Button>();
        commonObject->addComponent<GameCommon>()->coinpanel = &commonButton->gameObject();
    }

    int called(const std::string& what) const { return int(std::count(calls.begin(), calls.end(), what)); }
};

TEST_F(CoinBarPrecedenceTest, PackageScreenFirstThenSharedStateThenHome) {
    struct Case {
        bool package, common;
        const char* owner;
    };
    // The first row has both the package screen and the shared state, and the package screen wins.
    // The second leaves the shared state, and with neither present the home takes over.
    const Case cases[] = {{true, true, "package"}, {false, true, "common"}, {false, false, "home"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        installScreens(c.package, c.common);
        const std::string owner = c.owner;
        panel->AddCoin(from, 15, nullptr, 0, true);

        // Each coin raises the bar as it leaves, so the owner has been called six times by now,
        // while the others have not been called at all.
        world.stepSeconds(0.55); // all six coins have left
        EXPECT_EQ(called("package+"), owner == "package" ? CoinPanel::kFlyingCoins : 0);
        EXPECT_EQ(called("home+"), owner == "home" ? CoinPanel::kFlyingCoins : 0);
        if (commonButton) {
            EXPECT_EQ(commonButton->interactable(), owner != "common");
        }

        // 0.55 + 1.1 = 1.65 s after the call. Together with the check at 1.75 s this places the
        // lowering between 1.15 and 1.25 s after the last coin.
        world.stepSeconds(1.1); // 1.15 s after the sixth coin: still raised
        EXPECT_EQ(called("package-") + called("home-"), 0);
        if (commonButton) {
            EXPECT_EQ(commonButton->interactable(), owner != "common");
        }

        world.stepSeconds(0.1);
        // One lowering answers all six raises.
        EXPECT_EQ(called("package-"), owner == "package" ? 1 : 0);
        EXPECT_EQ(called("home-"), owner == "home" ? 1 : 0);
        if (commonButton) {
            EXPECT_TRUE(commonButton->interactable());
        }
        world.stepSeconds(1);
    }
}

TEST_F(CoinBarPrecedenceTest, ACounterHiddenMidFlightStillLowersTheBarItRaised) {
    installScreens(true, false);
    panel->AddCoin(from, 15, nullptr, 0, true);
    world.stepSeconds(0.3);
    // At 0.3 s not all of the coins need have left, so the check asks for at least one raise and
    // not for a number.
    EXPECT_GT(called("package+"), 0);
    panelObject->setActive(false);
    // Checked without a step: hiding the counter lowers the bar by itself.
    EXPECT_EQ(called("package-"), 1);
    // Runs past the usual moment of the lowering, about 1.7 s after the call, where a second one
    // would show up.
    world.stepSeconds(2);
    EXPECT_EQ(called("package-"), 1) << "lowered once";
}

// ---- one flying coin ----

TEST_F(CoinPanelTest, CoinFollowsTheFlattenedCurveAndLeavesOneShortLivedBurst) {
    GameObject* coin = world.makeObject("coin", panelObject);
    auto* anim = coin->addComponent<CoinAnim>();
    anim->efx = platform::Resources::loadTemplate("Prefabs/burst");
    const Vec3 start{0, 0, 0}, end{100, 200, 10};
    anim->SetPath(start, end);
    EXPECT_EQ(anim->p1.x, 0);
    EXPECT_EQ(anim->p1.y, 200);
    EXPECT_EQ(anim->p1.z, 10);
    // At the middle the end point weighs 0.25 and the bend 0.45, where a plain quadratic curve
    // gives the bend 0.5. So y is 90 + 50 = 140 instead of 150, and x is 25.
    const Vec3 half = anim->pointAt(0.5f);
    EXPECT_NEAR(half.x, 0.25f * 100 + 0.45f * 0, 1e-3);
    EXPECT_NEAR(half.y, 0.45f * 200 + 0.25f * 200, 1e-3);

    // Turns false once the coin is destroyed, whereas the plain pointer could no longer be used to
    // ask.
    platform::Ref<GameObject> alive = coin;
    anim->MoveNow();
    world.stepSeconds(0.6);
    EXPECT_TRUE(alive);
    // Searches the panel anew on each call, because the burst appears and vanishes while the test
    // runs.
    auto bursts = [&] { return panelObject->getComponentsInChildren<coinefect>().size(); };
    world.stepSeconds(0.05);
    ASSERT_EQ(bursts(), 1u);
    const GameObject& burst = panelObject->getComponentInChildren<coinefect>()->gameObject();
    // The burst takes its x from the landing point but lies at z -5 and not at the landing point's
    // 10.
    EXPECT_NEAR(burst.transform().position().z, -5, 1e-3);
    EXPECT_NEAR(burst.transform().position().x, 100, 1e-3);
    world.stepSeconds(0.1);
    EXPECT_FALSE(alive);
    world.stepSeconds(0.3);
    EXPECT_EQ(bursts(), 0u);
}

TEST_F(CoinPanelTest, CoinSoundStartsAgainEveryFrameOfTheFlightOnly) {
    GameObject* audioObject = world.makeObject("AudioManager");
    audioObject->addComponent<platform::AudioSource>()->setPlayOnAwake(false);
    // Switched off before the AudioManager is added, so that it wakes with its clip already in
    // place.
    audioObject->setActive(false);
    audioObject->addComponent<AudioManager>()->getcoin = silentClip("getcoin");
    audioObject->setActive(true);
    Prefs::setInt("Sound", 1);
    auto* anim = world.makeObject("coin", panelObject)->addComponent<CoinAnim>();
    anim->SetPath({0, 0, 0}, {10, 10, 0});
    platform::AudioRecorder recorder;
    // Ten frames with a path but no order to move must stay silent: SetPath alone does not start
    // the flight.
    world.step(10);
    EXPECT_TRUE(recorder.clips(platform::AudioEventKind::OneShot).empty());
    anim->SetCanMove();
    world.step(10);
    const std::vector<std::string> played = recorder.clips(platform::AudioEventKind::OneShot);
    // Ten frames give ten one-shots, so the clip is started anew in each frame and not once per
    // flight.
    EXPECT_EQ(played, std::vector<std::string>(10, "getcoin"));
}

TEST_F(CoinPanelTest, BurstGrowsAndFadesToFaintWhite) {
    GameObject* burst = platform::instantiate(*platform::Resources::loadTemplate("Prefabs/burst"), panelObject);
    auto* image = burst->getComponent<platform::Image>();
    EXPECT_FLOAT_EQ(burst->transform().localScale().x, 1);
    // Samples the burst when its growth from 1 to 1.7 is done and the object is still there to be
    // read.
    world.stepSeconds(0.4);
    EXPECT_NEAR(burst->transform().localScale().x, 1.7f, 1e-3);
    EXPECT_NEAR(burst->transform().localScale().y, 1.7f, 1e-3);
    const platform::Color c = image->color();
    // The alpha goes down to 0.2 while red stays at 1, so the burst turns transparent rather than
    // dark.
    EXPECT_NEAR(c.a, 0.2f, 1e-3);
    EXPECT_NEAR(c.r, 1, 1e-3);
}

} // namespace
} // namespace core::test
