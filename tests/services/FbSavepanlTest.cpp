// The cloud-save prompt from the game's own template: each view's texts in English and German,
// and what each way of closing it leads to.

#include "services/FbSavepanl.hpp"

#include "tests/services/CloudSaveTest.hpp"

#include "core/tanchuang.hpp"
#include "platform/ui/Text.hpp"

#include <gmock/gmock.h>

namespace services::test {
namespace {

using core::ShareClass;
using ::testing::ElementsAre;

class FbSavepanlTest : public CloudSaveTest {
protected:
    FbSavepanlTest() {
        ShareClass::FbbtnEvent.add(this, [this] { ++refreshes; });
    }
    ~FbSavepanlTest() override { ShareClass::FbbtnEvent.remove(this); }

    /// Opens the prompt in a view and lets it appear.
    void openView(int view) {
        FbSavepanl::open(view);
        world.stepSeconds(0.7);
    }
    static FbSavepanl* popup() {
        platform::GameObject* object = under("Theme_FbSavepanl");
        return object ? object->getComponent<FbSavepanl>() : nullptr;
    }
    /// What a label of the open prompt reads (a hidden view's too).
    static std::string text(platform::Ref<platform::Text> FbSavepanl::*label) {
        const platform::Text* shown = popup() ? (popup()->*label).get() : nullptr;
        return shown ? shown->text() : std::string("(missing)");
    }
    static bool shown(platform::Ref<platform::GameObject> FbSavepanl::*group) {
        const platform::GameObject* object = popup() ? (popup()->*group).get() : nullptr;
        return object && object->activeSelf();
    }

    int refreshes = 0;
};

/// One view in one language: what the player reads.
struct ViewCase {
    const char* name;
    int language, view;
    const char* title;
    const char* body;   // the sign-out view leaves the template's own
    const char* button;
    bool signOutView;
    int refreshes; // the cloud-save button's refresh raised as it shows
};

class FbSavepanlViewTest : public FbSavepanlTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(FbSavepanlViewTest, ShowsTheTextsOfItsView) {
    const ViewCase& c = GetParam();
    ShareClass::languageNow(c.language);
    openView(c.view);
    EXPECT_EQ(text(&FbSavepanl::title), c.title);
    EXPECT_EQ(text(&FbSavepanl::SaveContent), c.body);
    EXPECT_EQ(text(&FbSavepanl::savebtnText), c.button);
    EXPECT_EQ(shown(&FbSavepanl::sinOutobj), c.signOutView);
    EXPECT_EQ(shown(&FbSavepanl::saveobj), !c.signOutView);
    EXPECT_EQ(refreshes, c.refreshes);
    EXPECT_TRUE(panel->activeSelf());
}

const ViewCase kViews[] = {
    {"PromptEnglish", 0, 0, "DATA SAVE", "Sign in to keep your progress safe in the cloud and play on all your devices.",
     "Sign in", false, 0},
    {"PromptGerman", 1, 0, "DATEN SICHERN",
     "Melde dich an, um deinen Fortschritt sicher in der Cloud zu speichern und auf all deinen Geräten zu spielen.",
     "Daten sichern", false, 0},
    {"SavedEnglish", 0, 1, "SIGN IN", "Your progress is saved.", "OK", false, 1},
    {"SavedGerman", 1, 1, "DATEN SICHERN", "Dein Fortschritt wurde gespeichert.", "OK", false, 1},
    {"FailedEnglish", 0, 7, "FAILED", "Could not connect. Please check your connection and try again.", "Connect", false, 0},
    {"FailedGerman", 1, 2, "FEHLGESCHLAGEN", "Keine Verbindung möglich. Prüfe deine Verbindung und versuche es erneut.",
     "Verbinden", false, 0},
    {"SignOutEnglish", 0, -1, "SIGN OUT", "", "", true, 0},
    {"SignOutGerman", 1, -1, "ABMELDEN", "", "", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Views, FbSavepanlViewTest, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<ViewCase>& param) { return std::string(param.param.name); });

/// One way out of the prompt and what follows it.
struct CloseCase {
    const char* name;
    int view;
    const char* button; // nullptr: the back key
    int backtype;
    int refreshes; // after the close animation
};

class FbSavepanlCloseTest : public FbSavepanlTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(FbSavepanlCloseTest, ClosesOnceAndOnlyTheSignOutRefreshesTheButton) {
    const CloseCase& c = GetParam();
    openView(c.view);
    refreshes = 0;
    FbSavepanl* shownPopup = popup();
    ASSERT_NE(shownPopup, nullptr);
    if (c.button) {
        press(std::string("Theme_FbSavepanl/") + c.button);
        press(std::string("Theme_FbSavepanl/") + c.button); // a second tap while it scales out
    } else {
        EXPECT_TRUE(core::tanchuang::routeBackKey());
    }
    EXPECT_EQ(shownPopup->backtype, c.backtype);
    world.stepSeconds(0.2);
    EXPECT_NE(under("Theme_FbSavepanl"), nullptr) << "still scaling out";
    EXPECT_EQ(refreshes, 0);
    world.stepSeconds(0.2);
    EXPECT_EQ(under("Theme_FbSavepanl"), nullptr);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(core::tanchuang::ishaveNowPopup());
    EXPECT_EQ(refreshes, c.refreshes);
    EXPECT_THAT(sounds, ElementsAre(0));
}

const CloseCase kCloses[] = {
    {"MainButton", 0, "saveobj/SaveBtn", FbSavepanl::kMainButton, 0},
    {"MainButtonOfTheSavedView", 1, "saveobj/SaveBtn", FbSavepanl::kNothing, 0},
    {"CloseButton", 0, "Close", FbSavepanl::kNothing, 0},
    {"SignOut", -1, "sinOutobj/SignOut", FbSavepanl::kSignOutButton, 1},
    {"BackKey", -1, nullptr, FbSavepanl::kNothing, 0},
};

INSTANTIATE_TEST_SUITE_P(Closes, FbSavepanlCloseTest, ::testing::ValuesIn(kCloses),
                         [](const ::testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace services::test
