// The splash's start-up services on the recording back end: the dependency check that opens the
// sink, with its outcome in the log, and the frame-rate target; a copy that wakes later gives
// way to the first and acts not at all.

#include "services/FPSLimiter.hpp"
#include "services/FiebaseInit.hpp"
#include "services/Flurry.hpp"
#include "services/ServicesModule.hpp"

#include "platform/device/Device.hpp"
#include "platform/device/FakeAnalytics.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace services::test {
namespace {

using platform::DependencyStatus;
using platform::LogLevel;

// Runs the start-up components through frames of the headless world and watches the fake back end,
// the log and the engine's frame-rate target. wake() adds a component and steps one frame; the
// fake then keeps the dependency check open until completeCheck() gives it an outcome, so a test
// can look at the sink on both sides of that moment. The fixture builds on WorldTest because
// ReporterTest would complete the check itself. Two tests also wake a second copy and expect the
// first to stay in charge.
class StartupServicesTest : public platform::test::WorldTest {
protected:
    StartupServicesTest() {
        registerServiceTypes();
        // The fake has to be in place before a component wakes, because FiebaseInit starts its
        // check on waking and the count is read from this fake.
        platform::Device::installAnalytics(backEnd);
    }

    /// A new object with the component, woken and started.
    template <class T>
    T* wake(const std::string& name) {
        T* component = world.makeObject(name)->addComponent<T>();
        world.step();
        return component;
    }

    /// Whether an error line holds exactly this text.
    bool loggedError(const std::string& text) const {
        // Only error lines are searched and the whole text must match, so a longer line that
        // merely contains the text does not count.
        for (const auto& line : world.logLines(LogLevel::Error))
            if (line.text == text) return true;
        return false;
    }

    std::shared_ptr<platform::FakeAnalytics> backEnd = std::make_shared<platform::FakeAnalytics>();
};

TEST_F(StartupServicesTest, ASucceededCheckOpensTheSinkAndSaysSo) {
    wake<FiebaseInit>("FiebaseInit");
    EXPECT_EQ(backEnd->count("checkDependencies"), 1u) << "the check starts when the component wakes";
    // Starting the check is not enough to open the sink; it stays closed until the outcome
    // arrives.
    EXPECT_FALSE(Flurry::firebaseInit());

    ASSERT_TRUE(backEnd->completeCheck(DependencyStatus::Available));
    EXPECT_TRUE(Flurry::firebaseInit());
    // The success message is expected on the error level too, since loggedError() looks at no
    // other.
    EXPECT_TRUE(loggedError("InitFirebase Success"));
    Flurry::LogEvent("English", {{"1_500", "1"}});
    EXPECT_EQ(backEnd->count("logEvent"), 1u);
}

TEST_F(StartupServicesTest, AFailedCheckNamesTheStatusAndTheSinkStaysClosed) {
    wake<FiebaseInit>("FiebaseInit");
    // An assertion that stops the test, because the expectations after it say nothing if the fake
    // did not complete the check.
    ASSERT_TRUE(backEnd->completeCheck(DependencyStatus::UpdateRequired));
    EXPECT_TRUE(loggedError("Could not resolve all Firebase dependencies: UpdateRequired"));
    EXPECT_FALSE(Flurry::firebaseInit());
    // Sixty more frames give a retry time to show itself; the count must still be the one check
    // made on waking.
    world.step(60);
    EXPECT_EQ(backEnd->count("checkDependencies"), 1u) << "no retry";
}

TEST_F(StartupServicesTest, TheFirstCheckerPersistsAndALaterCopyChecksNothing) {
    const FiebaseInit* first = wake<FiebaseInit>("FiebaseInit");
    EXPECT_EQ(first->gameObject().scene(), &platform::SceneManager::persistentScene());

    // Held by a Ref because the object is expected to be destroyed: the Ref then tests false,
    // where a raw pointer would dangle.
    const platform::Ref<platform::GameObject> copy = world.makeObject("FiebaseInit");
    copy->addComponent<FiebaseInit>();
    world.step(2);
    EXPECT_FALSE(copy) << "the copy destroys its object";
    EXPECT_EQ(FiebaseInit::instance(), first);
    EXPECT_EQ(backEnd->count("checkDependencies"), 1u);
}

TEST_F(StartupServicesTest, TheFrameRateIsTheFirstLimitersTarget) {
    // The target before a limiter wakes, so the 30 read later can only come from the component.
    EXPECT_EQ(platform::Time::targetFrameRate(), 60);
    platform::GameObject* limiter = world.makeObject("FPSLimiter");
    // The field is set after addComponent() has returned, so the limiter has to read it during the
    // step that follows.
    limiter->addComponent<FPSLimiter>()->targetFPS = 30;
    world.step();
    EXPECT_EQ(platform::Time::targetFrameRate(), 30);
    EXPECT_EQ(limiter->scene(), &platform::SceneManager::persistentScene());

    const platform::Ref<platform::GameObject> copy = world.makeObject("FPSLimiter");
    // 90 differs from both the first limiter's 30 and the initial 60, so a copy that applied its
    // own target or restored the default would be noticed.
    copy->addComponent<FPSLimiter>()->targetFPS = 90;
    world.step(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(platform::Time::targetFrameRate(), 30) << "the copy leaves the target alone";
}

} // namespace
} // namespace services::test
