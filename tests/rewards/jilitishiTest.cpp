// The cool-down popup's watch button: only closes while the countdown runs, else starts the video.

#include "rewards/jilitishi.hpp"

#include "core/ShareClass.hpp"
#include "tests/rewards/RewardsTest.hpp"

#include <gtest/gtest.h>

namespace rewards::test {
namespace {

using core::ShareClass;

class JilitishiTest : public RewardsTest {
protected:
    JilitishiTest() {
        platform::GameObject* canvas = world.makeObject("Canvas");
        dim = world.makeObject("zhepanl", canvas);
        popup = world.makeObject("jilitishi", dim)->addComponent<jilitishi>();
        ShareClass::zhepanlEvent.add(this, [this](bool shown) { calls.push_back(shown ? "dim shown" : "dim hidden"); });
        ShareClass::hooks.playSound = [this](int index) { calls.push_back("sound " + std::to_string(index)); };
        RewardsSeams& s = seams();
        s.StasticsReporter_reportVideo = [this](int a) {
            calls.push_back("videoposion " + std::to_string(ShareClass::videoposion));
            calls.push_back("reportVideo " + std::to_string(a));
        };
        s.AD_jili = [this] { calls.push_back("jili"); };
        s.tanchuang_backAction = [this](platform::GameObject& closing, float delay, std::function<void()> callback) {
            calls.push_back("close " + closing.name() + " after " + std::to_string(int(delay)));
            callback();
        };
    }

    platform::GameObject* dim = nullptr;
    jilitishi* popup = nullptr;
    std::vector<std::string> calls;
};

TEST_F(JilitishiTest, WhileTheCountdownRunsTheButtonOnlyCloses) {
    for (int left : {0, 30}) {
        calls.clear();
        jilitishi::time() = left;
        popup->OKbtn();
        EXPECT_EQ(calls, (std::vector<std::string>{"sound 0", "close jilitishi after 0", "dim hidden"})) << left;
    }
}

TEST_F(JilitishiTest, OnceTheCountdownIsOverTheButtonStartsTheVideo) {
    jilitishi::time() = -1;
    popup->OKbtn();
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 0", "dim hidden", "videoposion 2", "reportVideo 0", "jili"}));
    EXPECT_FALSE(dim->activeSelf());
}

TEST_F(JilitishiTest, WithoutThePopupFrameworkClosingHidesTheDimPanelAtOnce) {
    seams().tanchuang_backAction = nullptr;
    popup->backbtn();
    EXPECT_EQ(calls, (std::vector<std::string>{"sound 0", "dim hidden"}));
}

TEST_F(JilitishiTest, TheCountdownStartsAtZero) { EXPECT_EQ(jilitishi::time(), 0); }

} // namespace
} // namespace rewards::test
