// The test panel's input in German: coins for a multiple of 100, crossword progress for an odd
// number, normal progress for an even one, the test country (with the country tests drawn again)
// for anything else; negative numbers and every input outside test mode change nothing at all.

#include "tests/services/OverlayTest.hpp"

#include "services/Seams.hpp"
#include "services/cheluetest.hpp"
#include "services/testEvent.hpp"

#include "core/ConfigClass.hpp"
#include "core/NewCelue.hpp"
#include "core/Wallet.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Text.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace services::test {
namespace {

using core::ShareClass;
using platform::Prefs;
using ::testing::AnyOf;

// Types texts into the test panel and checks which stored values change and which stay. The number
// is the German entry's index in the per-language key tables, and the constructor makes it the
// current language, so progress written under another language would be missed by stored().
// enter() fills the text field and then presses the button, which is the panel's whole input path.
// Accepted input is checked value by value; refused input is checked by comparing the entire store
// before and after.
constexpr int kGerman = 1;

class cheluetestTest : public OverlayTest {
protected:
    cheluetestTest() {
        ShareClass::languenow = kGerman;
        platform::GameObject* object = world.makeObject("TestInput");
        input = object->addComponent<platform::Text>();
        panel = object->addComponent<cheluetest>();
        panel->t = input;
        // A country and a discount group are stored in advance, so that the tests can tell a value
        // left alone from one that was overwritten or deleted.
        Prefs::setString(cheluetest::kCountryKey, "de");
        Prefs::setInt("discounttype4_6", 1);
    }

    /// Types the text and presses the panel's button.
    void enter(const std::string& text) {
        input->setText(text);
        panel->button();
    }
    /// The whole store as its file holds it.
    static std::string store() {
        // The store is read back from its file, so pending changes have to be written first;
        // otherwise the comparison would miss them.
        Prefs::save();
        std::ifstream file(Prefs::folder() / "prefs.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The default of -1 separates a key that was never written from a stored progress of 0.
    static int stored(const core::KeyTable& table) { return Prefs::getInt(table[kGerman], -1); }

    platform::Text* input = nullptr;
    cheluetest* panel = nullptr;
};

struct NumberCase {
    const char* name;
    const char* input;
    int coins; // added to the wallet
    int normal, crossword; // stored progress of the current language, -1 for none
};

TEST_F(cheluetestTest, ANumberSetsCoinsOrProgressInTestMode) {
    // 300 is even as well, but a multiple of 100 is taken as coins before odd and even are
    // considered. 301 goes to the crossword and 302 to normal progress, and blanks around the
    // number are ignored.
    const NumberCase cases[] = {
        {"Hundreds", "300", 300, -1, -1},
        {"Odd", "301", 0, -1, 301},
        {"Even", "302", 0, 302, -1},
        {"Blanks", " 302 ", 0, 302, -1},
    };
    ShareClass::TestMode = true;
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the progress an earlier row wrote, so that the -1 expected for an untouched
        // table is really this row's result.
        for (const auto* table : {&ShareClass::NowlArr, &ShareClass::FinishnumArr, &ShareClass::Cross_NowlArr,
                                  &ShareClass::Cross_FinishnumArr})
            Prefs::deleteKey((*table)[kGerman]);
        // The wallet is not emptied between rows and still holds the 300 coins of the first, so
        // the difference is compared and not the balance.
        const int before = core::Wallet::balance();
        enter(c.input);
        EXPECT_EQ(core::Wallet::balance() - before, c.coins);
        EXPECT_EQ(stored(ShareClass::NowlArr), c.normal);
        EXPECT_EQ(stored(ShareClass::FinishnumArr), c.normal);
        EXPECT_EQ(stored(ShareClass::Cross_NowlArr), c.crossword);
        EXPECT_EQ(stored(ShareClass::Cross_FinishnumArr), c.crossword);
        EXPECT_EQ(input->text(), "") << "the input is used up";
        EXPECT_EQ(Prefs::getString(cheluetest::kCountryKey), "de");
    }
}

TEST_F(cheluetestTest, NegativeNumbersAndInputOutsideTestModeChangeNothing) {
    struct Case {
        const char* name;
        bool testMode;
        const char* input;
    };
    // The negative inputs mirror the three accepted kinds, even, hundreds and odd, so none of
    // those branches may run before the sign is checked. The rows with test mode off include a
    // country, because that path has to be closed too.
    const Case cases[] = {
        {"NegativeEven", true, "-2"},   {"NegativeHundreds", true, "-100"}, {"NegativeOdd", true, "-301"},
        {"OffHundreds", false, "300"},  {"OffOdd", false, "301"},           {"OffEven", false, "302"},
        {"OffCountry", false, " GB "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShareClass::TestMode = c.testMode;
        // Taken just before the input, so the comparison covers every stored key, including ones
        // this test does not name.
        const std::string before = store();
        // The refusal is searched for in the log, and a line left by an earlier row would
        // otherwise satisfy this one.
        world.clearLog();
        enter(c.input);
        EXPECT_EQ(store(), before) << "neither coins nor progress nor country";
        EXPECT_TRUE(testEvent::strlist.empty());
        EXPECT_TRUE(world.logged(c.testMode ? "negative numbers are refused" : "test mode is off"));
    }
}

TEST_F(cheluetestTest, OtherTextIsTheTestCountryAndDrawsTheCountryTestsAgain) {
    ShareClass::TestMode = true;
    core::NewCelue celue;
    // The interpreter gets its configuration before the country is entered, because the country
    // tests are drawn during enter().
    celue.config = core::ConfigClass::parse(platform::Resources::loadText("Config/BeanConfig")).value();
    constexpr int kEarlierPrice = 12345; // no test draws it
    // A price that no test can draw is planted, so any other value afterwards shows that the
    // groups really were drawn again.
    Prefs::setInt("hintpirce5_0", kEarlierPrice);
    enter(" GB ");
    // The text is stored without its blanks and in lower case: " GB " becomes "gb".
    EXPECT_EQ(Prefs::getString(cheluetest::kCountryKey), "gb");
    EXPECT_EQ(testEvent::strlist, std::vector<std::string>{"国家:gb"});
    EXPECT_FALSE(Prefs::hasKey("discounttype4_6")) << "only India keeps the discount test";
    // The draw may give either group, so both are accepted; -1 would mean that the key was not
    // written at all.
    EXPECT_THAT(Prefs::getInt("testluckwheel4_7", -1), AnyOf(0, 1));
    EXPECT_THAT(Prefs::getInt("dailytype4_7", -1), AnyOf(0, 1)) << "gb is a daily-test country";
    EXPECT_NE(Prefs::getInt("hintpirce5_0", -1), kEarlierPrice) << "the test groups were drawn again";
    EXPECT_EQ(core::Wallet::balance(), 0);
}

TEST_F(cheluetestTest, IndiaRedrawsTheDiscountTestWithoutAnInterpreterToo) {
    ShareClass::TestMode = true;
    // An old discount value that must disappear, which shows that the earlier discount test is
    // cleared before a new group is drawn.
    Prefs::setInt("discounthinttime4_4", 5);
    enter("IN");
    EXPECT_EQ(Prefs::getString(cheluetest::kCountryKey), "in");
    EXPECT_FALSE(Prefs::hasKey("discounthinttime4_4"));
    EXPECT_THAT(Prefs::getInt("discounttype4_6", -1), AnyOf(0, 1));
    // No interpreter exists in this test, so the tests that depend on one are not drawn, while the
    // discount group above is stored regardless.
    EXPECT_FALSE(Prefs::hasKey("testluckwheel4_7"));
    EXPECT_TRUE(world.logged("no strategy interpreter"));
}

} // namespace
} // namespace services::test
