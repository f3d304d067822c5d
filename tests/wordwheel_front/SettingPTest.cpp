// The letter-wheel settings popup base over the real popup framework: each button's close reason
// and the popup that opens once the scale-out ends, with the name stack left as it should be.

#include "wordwheel_front/SettingP.hpp"

#include "FrontTest.hpp"

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/tanchuang.hpp"
#include "tests/support/TempResources.hpp"
#include "wordwheel_front/CrossPause.hpp"

namespace wordwheel_front::test {
namespace {

using core::tanchuang;

// Opens the settings popup from prefabs written to a temporary resource folder, presses one of its
// buttons and steps the simulated world through the scale-out. The press goes through a member
// function pointer, so one table covers the buttons that share the animated close. What shows
// under the panel, the framework's name list, the recorded sounds and the recorded cloud-save
// calls are then compared with the expected outcome. The panel and the name list carry over from
// one case to the next, so each case has to end with nothing open.
class SettingPTest : public FrontTest {
protected:
    SettingPTest() {
        core::registerCoreTypes();
        installFrontHooks();
        // Any popup stands in for the ones the settings lead to.
        for (const char* name : {"Setting", "Help", "changelangue"})
            resources.write(std::string("Prefabs/theme/Theme_") + name + ".json",
                            std::string(R"({"name": "Theme_)") + name + R"(", "components": [{"type": ")" +
                                (name == std::string("Setting") ? "SettingP" : "CrossHp") + R"("}]})");
        panel = world.makeObject("zhepanl", world.makeObject("Canvas"));
        panel->setActive(false);
        seams.FbSavepanl_open = [this](int view) { cloudViews.push_back(view); };
    }

    // Gives null when no Theme_Setting child is under the panel one frame after the request, which
    // the table test asserts on before it presses anything.
    SettingP* open() {
        SettingP::Opentn("Setting");
        world.step();
        platform::GameObject* object = panel->findChild("Theme_Setting");
        return object ? object->getComponent<SettingP>() : nullptr;
    }
    // Asks for activity in the whole hierarchy, so a popup counts as gone whether it was removed,
    // switched off itself or hidden along with the panel.
    bool shown(const std::string& name) const {
        platform::GameObject* object = panel->findChild("Theme_" + name);
        return object && object->activeInHierarchy();
    }

    platform::test::TempResources resources{world.dataDir()};
    platform::GameObject* panel = nullptr;
    std::vector<int> cloudViews;
};

TEST_F(SettingPTest, EachButtonOpensItsPopupOnlyOnceTheSettingsHaveScaledOut) {
    struct Case {
        const char* button;
        void (SettingP::*press)();
        const char* opens; // "" when nothing opens
        int cloudView;     // -1 when the cloud save stays shut
    };
    const Case cases[] = {
        {"help", &SettingP::Help, "Help", -1},
        {"language", &SettingP::languebtn, "changelangue", -1},
        {"cloud save", &SettingP::FBbtn, "", 0},
        {"theme", &SettingP::Themebtn, "", -1},
        {"close", &SettingP::guan, "", -1},
        {"back key", &SettingP::tyback, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        cloudViews.clear();
        sounds.clear();
        SettingP* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(SettingP::tran.get(), &popup->gameObject());
        (popup->*c.press)();
        // The two waits bracket the animation: the popup must still be there 0.2 s after the press
        // and be gone at 0.5 s.
        world.stepSeconds(0.2);
        EXPECT_TRUE(shown("Setting")) << "still scaling out";
        world.stepSeconds(0.3);
        EXPECT_FALSE(shown("Setting"));
        EXPECT_EQ(sounds, (std::vector<int>{0, 0})) << "the settings button's click and the button's";
        const std::string opens = c.opens;
        if (opens.empty()) {
            EXPECT_TRUE(tanchuang::tcNamelist.empty());
            EXPECT_FALSE(panel->activeSelf());
        } else {
            EXPECT_TRUE(shown(opens));
            EXPECT_EQ(tanchuang::tcNamelist, std::vector<std::string>{opens});
            // The back key closes the popup that followed, so the next case starts from an empty
            // panel.
            EXPECT_TRUE(tanchuang::routeBackKey());
            world.stepSeconds(0.5);
            EXPECT_FALSE(shown(opens));
        }
        EXPECT_EQ(cloudViews, c.cloudView < 0 ? std::vector<int>{} : std::vector<int>{c.cloudView});
    }
}

TEST_F(SettingPTest, ContactClosesAtOnceWithoutTheScaleOut) {
    SettingP* popup = open();
    popup->Connect();
    world.step();
    EXPECT_FALSE(shown("Setting"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(tanchuang::tcNamelist.empty());
}

TEST_F(SettingPTest, ASecondTapWhileClosingChangesNothing) {
    SettingP* popup = open();
    popup->Help();
    // No frame runs between the two presses, so the second arrives while the first close is
    // pending; the first press decides what opens.
    popup->languebtn();
    world.stepSeconds(0.5);
    EXPECT_TRUE(shown("Help"));
    EXPECT_FALSE(shown("changelangue"));
}

} // namespace
} // namespace wordwheel_front::test
