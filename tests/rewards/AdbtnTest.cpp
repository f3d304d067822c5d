// The free-coins button's readiness: a loaded video and the cool-down stored in "Freetime".

#include "rewards/Adbtn.hpp"

#include "platform/formats/DateFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace rewards::test {
namespace {

using platform::DateFormat;
using platform::DateTime;
using platform::Prefs;

class AdbtnTest : public RewardsTest {
protected:
    AdbtnTest() {
        setNow(2024, 5, 6, 12);
        seams().AdManager_rewardedAdIsLoaded = [this] { return loaded; };
    }

    /// "Freetime" written the way the ad layer writes it, some seconds from now.
    static std::string inSeconds(double seconds) { return DateFormat::sortable().format(DateTime::now().addSeconds(seconds)); }

    bool loaded = true;
};

struct Case {
    const char* name;
    std::optional<std::string> stored; // none: the key is absent
    std::optional<int> freetime;       // none: the strategy has not set it (60 minutes)
    bool ready;
    int jilitime;
    bool rewritten;
};

TEST_F(AdbtnTest, AboutJiliFollowsTheStoredCooldown) {
    const std::vector<Case> cases{
        {"never watched", std::nullopt, std::nullopt, true, 0, false},
        {"empty text", "", std::nullopt, true, 0, false},
        {"cool-down over", inSeconds(-600), std::nullopt, true, 0, false},
        {"within the cool-down", inSeconds(1800), std::nullopt, true, 1800, false},
        {"a whole cool-down ahead", inSeconds(3600), std::nullopt, true, 3600, false},
        {"a second more than the cool-down", inSeconds(3601), std::nullopt, false, 3601, false},
        {"4 h ahead", inSeconds(4 * 3600), std::nullopt, false, 4 * 3600, false},
        {"5 h ahead: the clock went back", inSeconds(5 * 3600), std::nullopt, false, 5 * 3600, true},
        {"a shorter configured cool-down", inSeconds(1800), 10, false, 1800, false},
        {"a shorter cool-down, 5 h ahead", inSeconds(5 * 3600), 10, false, 5 * 3600, true},
        {"unreadable text", "soon", std::nullopt, true, 0, false},
        {"date only, day-first", "01/06/2024", std::nullopt, false, 26 * 24 * 3600 - 12 * 3600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::deleteKey(Adbtn::kFreetimeKey);
        if (c.stored) Prefs::setString(Adbtn::kFreetimeKey, *c.stored);
        seams().chelue_freetime = nullptr;
        if (c.freetime) seams().chelue_freetime = [m = *c.freetime] { return m; };
        Adbtn::jilitime() = -99;
        EXPECT_EQ(Adbtn::AboutJili(), c.ready);
        EXPECT_EQ(Adbtn::jilitime(), c.jilitime);
        const std::string expected = c.rewritten ? inSeconds(c.freetime.value_or(60) * 60.0) : c.stored.value_or("");
        EXPECT_EQ(Prefs::getString(Adbtn::kFreetimeKey), expected);
    }
}

TEST_F(AdbtnTest, NoLoadedVideoHidesTheButtonWithoutReadingTheCooldown) {
    Prefs::setString(Adbtn::kFreetimeKey, inSeconds(5 * 3600));
    Adbtn::jilitime() = 42;
    loaded = false;
    EXPECT_FALSE(Adbtn::AboutJili());
    seams().AdManager_rewardedAdIsLoaded = nullptr;
    EXPECT_FALSE(Adbtn::AboutJili());
    EXPECT_EQ(Adbtn::jilitime(), 42);
    EXPECT_EQ(Prefs::getString(Adbtn::kFreetimeKey), inSeconds(5 * 3600)) << "nothing repaired";
}

TEST_F(AdbtnTest, ARepairedCooldownCountsDownFromItsFullLength) {
    Prefs::setString(Adbtn::kFreetimeKey, inSeconds(6 * 3600));
    EXPECT_FALSE(Adbtn::AboutJili());
    EXPECT_TRUE(Adbtn::AboutJili());
    EXPECT_EQ(Adbtn::jilitime(), 3600);
}

} // namespace
} // namespace rewards::test
