// Registration of the component types by name and the quest re-base after a cloud restore.

#include "rewards/RewardsModule.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/taskInformation.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using core::ShareClass;
using platform::Prefs;

// Checks the results of the two setup calls made in the fixture's constructor, type registration
// and hook installation. Types and methods are looked up by their string names, and the restore
// test goes through ShareClass::loginGx, which reaches the quests through an installed hook.
class RewardsModuleTest : public RewardsTest {};

TEST_F(RewardsModuleTest, EveryComponentTypeIsRegisteredUnderItsName) {
    for (const char* name : {"WeekendQuest", "jilitishi", "box7day", "brimletIcon", "Theme_CoinAnim", "Diamondbtn", "Adbtn",
                             "VideoWatch", "jilijiangli", "VideoWatchGetJieShi", "AfterVideoWatchGetJieShi", "Freepanl"}) {
        const platform::TypeInfo* type = platform::TypeRegistry::instance().find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_NE(type->create(), nullptr) << name;
    }
    EXPECT_NE(platform::TypeRegistry::instance().find("box7day")->findMethod("AfterSign"), nullptr)
        << "the delayed call reaches it by name";
}

TEST_F(RewardsModuleTest, ACloudRestoreReBasesTheQuestsBeforeScreensHearOfIt) {
    seams().NewCelue_questActive = [] { return true; };
    Prefs::setInt("finishnum", 10);
    // Called for its effect while the progress is still 10, so that the target expected below has
    // to come from the restore.
    taskInformation::instance();
    Prefs::setInt("finishnum", 700); // the restored progress
    int targetWhenScreensHeard = 0;
    // Reads the stored target at the moment of the event. If the event were sent before the
    // re-base, the listener would catch the old target and not 800.
    ShareClass::changeEvent.add(this, [&] { targetWhenScreensHeard = Prefs::getInt(taskInformation::kReachlevel); });
    ShareClass::loginGx();
    EXPECT_EQ(targetWhenScreensHeard, 800);
    // The listener refers to a local variable, so it must be removed before the test returns.
    ShareClass::changeEvent.remove(this);
}

TEST_F(RewardsModuleTest, InstallingTheHooksTouchesNoStore) {
    // The fixture has installed the hooks once already, so the missing key vouches for both calls.
    installRewardHooks();
    EXPECT_FALSE(Prefs::hasKey(taskInformation::kReachlevel));
    EXPECT_TRUE(ShareClass::hooks.refreshQuestsAfterRestore);
}

} // namespace
} // namespace rewards::test
