// The four hints and the board save on the shipped "MainGame" over a level the test writes: what
// each hint puts on the board, what it charges once the tutorial is over, when it opens the shop
// in its place, the once-a-board rule of the trash and the meaning hints; a board left through
// Home comes back as it was, taps alone write nothing, and a damaged save is set aside.

#include "app/GameTypes.hpp"
#include "core/GameData.hpp"
#include "core/Wallet.hpp"
#include "picturegame/GameControl.hpp"
#include "picturegame/Letter.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace app::test {
namespace {

using picturegame::GameControl;
using picturegame::Letter;
using platform::Prefs;

// With the step at -1 the hints take coins, while at 0 the cases below use all four on an empty
// balance.
constexpr int kTutorialOver = -1;
constexpr int kTutorialRunning = 0;

// Looks the board up on each call, so no reference to a former board survives a reload. There is
// no null check: the level screen has to be loaded first.
GameControl& control() { return *GameControl::instance(); }

/// The slots as text, "_" for an empty one.
std::string slots() {
    // valuebtn and valuebook run in parallel by slot index. A slot's letter is read only where
    // valuebook holds 1, so a board with just C in slot 0 reads "C__".
    std::string text;
    for (std::size_t i = 0; i < control().valuebtn.size(); ++i)
        if (control().valuebook[i] == 1) platform::Unicode::appendUtf8(text, control().valuebtn[i]->value);
        else text += '_';
    return text;
}

/// The letters of the shown keys, sorted.
std::string shownKeys() {
    // Sorting makes the result independent of the order in which the keys lie on the board.
    std::string letters;
    for (const auto& key : control().keybtn)
        if (key->gameObject().activeSelf()) platform::Unicode::appendUtf8(letters, key->value);
    std::sort(letters.begin(), letters.end());
    return letters;
}

// A missing object or label gives false just as a hidden one does. Only the object's own active
// flag is read, not those of its parents.
bool textShown(const char* path, const std::string& text) {
    const platform::GameObject* object = platform::SceneManager::activeScene().find(path);
    const platform::Text* label = object ? object->getComponent<platform::Text>() : nullptr;
    return label && object->activeSelf() && label->text() == text;
}

/// Whether the board's save and its key were written.
bool saved() { return Prefs::hasKey("saveFile-English1") && std::filesystem::exists(control().savepath); }

// A null panel counts as a closed shop.
bool shopOpen() { return control().shoppingPanel && control().shoppingPanel->activeSelf(); }

class PictureHintsTest : public platform::test::WorldTest {
protected:
    // The mode flag is static and outlives a test, so it is reset here. The keys select English,
    // package 1, level 7, which has to match the Level-7 element that open() writes.
    PictureHintsTest() {
        app::registerGameTypes();
        core::GameData::isModeMultiEmoji = false;
        Prefs::setString("Language", "English");
        Prefs::setInt("EnglishNow Package", 1);
        Prefs::setInt("EnglishPackage-1", 7);
    }
    // The resource roots are global too: without this, later tests would go on reading this test's
    // own directory.
    ~PictureHintsTest() override { platform::Resources::setRoot(shipped_, shippedRendered_); }

    /// Level 7 of package 1 with the answer and keys, the tutorial step and the balance; further
    /// level elements may follow it.
    void open(const std::string& word, const std::string& key, int step, int coins, const std::string& more = "") {
        // Everything the screen reads while loading, meaning the level file, the roots, the step
        // and the balance, has to be in place before load() at the end.
        std::filesystem::create_directories(own_);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the screen reads it.
        std::ofstream(own_ / "English.xml") << "<?xml version=\"1.0\"?><Levels><Level-7><Word>" << word << "</Word><Key>"
                                            << key << "</Key><Left>sun</Left><Right>day</Right><ID>x</ID></Level-7>"
                                            << more << "</Levels>";
        // The test's directory holds nothing but English.xml, so the shipped root goes in as the
        // second one to supply the rest.
        platform::Resources::setRoot(own_, shipped_);
        Prefs::setInt("Tutorial Step", step);
        Prefs::deleteKey("saveFile-English1"); // each case starts on a fresh board
        core::Wallet::open();
        // The wallet takes a difference, not a target. After the case that ends with 14 coins, a
        // case that wants 15 gives change(1).
        core::Wallet::change(coins - core::Wallet::balance(), "test balance");
        load();
    }
    /// The level screen opened again, its board popped in.
    void load() {
        // Keeps the keys, the wallet and any save as they are, which is how the tests reopen a
        // board. The log is cleared last, so logged() afterwards sees only what the test itself
        // causes.
        platform::SceneManager::load(GameControl::kMainScene);
        world.stepSeconds(2);
        world.clearLog();
    }
    /// Taps the first shown key of each letter, each shrink run out.
    void type(const std::string& letters) {
        for (char letter : letters) {
            // Skipping clicked keys lets a repeated letter take the next copy: for "BB" the second
            // pass passes over the first B key. A letter with no free key is left out without a
            // failure.
            for (const auto& key : control().keybtn)
                if (key->value == char32_t(letter) && key->gameObject().activeSelf() && !key->isClicked) {
                    key->OnClick();
                    break;
                }
            world.stepSeconds(0.3);
        }
    }
    /// A hint button as the player taps it, its tiles settled.
    void tap(void (GameControl::*hint)()) {
        (control().*hint)();
        world.stepSeconds(0.6);
    }

private:
    // Read while the members are initialised, before open() can change the roots, so the
    // destructor gets the shipped values back.
    std::filesystem::path shipped_ = platform::Resources::root();
    std::filesystem::path shippedRendered_ = platform::Resources::renderedRoot();
    std::filesystem::path own_ = world.dataDir() / "own-resources";
};

// C, A and B appear once each; the other fifteen keys, D to R, are wrong letters for the answer
// CAB.
const std::string kCab = "ABCDEFGHIJKLMNOPQR";
/// Two B and one O: once both B are on the board no key carries B.
const std::string kBob = "BBOCDEFGHIJKLMNPQR";

/// Seeds the global source so that its next draw of two is the second.
void nextPickIsSecondOfTwo() {
    // Tries seeds in turn until one draws 1 from the range 0 to 1. The trial draw uses up that
    // value, so the same seed is set again to make the next caller receive it.
    for (std::uint32_t seed = 0;; ++seed) {
        platform::Random::setSeed(seed);
        if (platform::Random::range(0, 2) == 1) {
            platform::Random::setSeed(seed);
            return;
        }
    }
}

TEST_F(PictureHintsTest, EachHintFillsPaysOrOpensTheShop) {
    struct Case {
        const char* name;
        std::string word, key;
        int step, coins;
        // Runs after open(), so control() inside it is the board of its own case.
        std::function<void()> play;
        // Left empty, it skips the slot comparison, for a case whose outcome depends on a random
        // pick and which checks the slots itself.
        std::string slotsAfter;
        int balanceAfter;
        bool shop;
    };
    // The balances follow from the prices 15 for the magnifier, 35 for the trash and 50 for each
    // meaning hint. One fixture serves all cases, and open() resets board and balance between
    // them.
    const Case cases[] = {
        {"the tutorial with 0 coins: all four work free", "CAB", kCab, kTutorialRunning, 0,
         [this] {
             for (auto hint : {&GameControl::OnMagnifyingGlassClick, &GameControl::onTrashBinClick, &GameControl::ShowLeft,
                               &GameControl::ShowRight})
                 this->tap(hint);
             // The magnifier has put C in slot 0, so the trash leaves only the keys for the two
             // empty slots, A and B.
             EXPECT_EQ(shownKeys(), "AB");
             EXPECT_TRUE(textShown("Canvas/PicFrame/Frame/LeftText", "sun"));
             EXPECT_TRUE(textShown("Canvas/PicFrame/Frame/RightText", "day"));
         },
         "C__", 0, false},
        {"14 coins: the magnifier opens the shop", "CAB", kCab, kTutorialOver, 14,
         [this] { this->tap(&GameControl::OnMagnifyingGlassClick); }, "___", 14, true},
        {"15 coins: the magnifier leaves 0", "CAB", kCab, kTutorialOver, 15,
         [this] {
             // 15 coins are exactly enough: the shop opens below the price, not at it.
             this->tap(&GameControl::OnMagnifyingGlassClick);
             EXPECT_TRUE(control().valuebtn[0]->isHint);
         },
         "C__", 0, false},
        {"a full wrong board: one wrong slot gets its letter, the others keep theirs", "CAB", kCab, kTutorialOver, 100,
         [this] {
             // D, E and F are each wrong in their slots, so the hint has three slots to choose
             // from and the case checks counts instead of fixed text.
             this->type("DEF");
             this->tap(&GameControl::OnMagnifyingGlassClick);
             EXPECT_EQ(std::count(control().flag.begin(), control().flag.end(), true), 1);
             const std::string after = slots();
             // Two typed letters must remain, as in "CEF", "DAF" or "DEB".
             EXPECT_EQ(std::count_if(after.begin(), after.end(), [](char letter) { return letter >= 'D' && letter <= 'F'; }), 2) << after;
         },
         "", 85, false},
        {"BOB: no key carries B, so the right B of slot 0 moves to slot 2", "BOB", kBob, kTutorialOver, 100,
         [this] {
             // Gives "BB_": slot 0 is right, slot 1 wants O and slot 2 is empty. Both B keys are
             // used up, so the letter for slot 2 has to come from a slot.
             this->type("BB");
             this->tap(&GameControl::OnMagnifyingGlassClick);
             EXPECT_TRUE(control().valuebtn[2]->isHint);
         },
         "_BB", 85, false},
        {"BOB full, slot 2 drawn: the misplaced B of slot 1 moves, never the right one", "BOB", kBob, kTutorialOver, 100,
         [this] {
             // Gives a full board with slot 0 right and slots 1 and 2 wrong, so the hint draws
             // between two slots and the second is slot 2.
             this->type("BBC");
             // Seeded right before the tap, after type() has stepped the world, so that nothing in
             // between can use up the prepared draw.
             nextPickIsSecondOfTwo();
             this->tap(&GameControl::OnMagnifyingGlassClick);
         },
         "B_B", 85, false},
        {"the trash twice: the letters come back, one key per empty slot, one charge", "CAB", kCab, kTutorialOver, 100,
         [this] {
             // C is right in slot 0 but was typed, not hinted, so the trash sends it back together
             // with D. The second tap costs nothing: 100 - 35 = 65.
             this->type("CD");
             this->tap(&GameControl::onTrashBinClick);
             this->tap(&GameControl::onTrashBinClick);
             EXPECT_EQ(shownKeys(), "ABC");
             // The paid trash writes the save at once, without the board being left.
             EXPECT_TRUE(saved());
         },
         "___", 65, false},
        {"the trash keeps a hint slot and its keys", "CAB", kCab, kTutorialOver, 100,
         [this] {
             // Costs 15, and the trash 35 more, which leaves 50. Only D goes back, since slot 0 is
             // marked as a hint.
             this->tap(&GameControl::OnMagnifyingGlassClick);
             this->type("D");
             this->tap(&GameControl::onTrashBinClick);
             EXPECT_EQ(shownKeys(), "AB");
         },
         "C__", 50, false},
        {"the left hint in the tutorial: text, no charge, no report, no save", "CAB", kCab, kTutorialRunning, 0,
         [this] {
             this->tap(&GameControl::ShowLeft);
             EXPECT_TRUE(textShown("Canvas/PicFrame/Frame/LeftText", "sun"));
             EXPECT_FALSE(this->world.logged("BoostShow1"));
             // An earlier case may have left its save file behind; open() deletes the key, and
             // saved() needs both.
             EXPECT_FALSE(saved());
         },
         "___", 0, false},
        {"the left hint once a board: paid, reported and saved once", "CAB", kCab, kTutorialOver, 100,
         [this] {
             // A second charge would leave 0 instead of 50.
             this->tap(&GameControl::ShowLeft);
             this->tap(&GameControl::ShowLeft);
             EXPECT_TRUE(this->world.logged("BoostShow1"));
             EXPECT_TRUE(this->world.logged("Has used"));
             EXPECT_TRUE(saved());
         },
         "___", 50, false},
        {"49 coins: the right hint opens the shop and shows nothing", "CAB", kCab, kTutorialOver, 49,
         [this] {
             // One coin short of the price, so the text stays hidden and the balance untouched.
             this->tap(&GameControl::ShowRight);
             EXPECT_FALSE(textShown("Canvas/PicFrame/Frame/RightText", "day"));
             EXPECT_TRUE(this->world.logged("your coin is not enough"));
         },
         "___", 49, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.word, c.key, c.step, c.coins);
        // Stops the whole test, because the steps below reach into slots and keys that an unready
        // board may lack.
        ASSERT_TRUE(control().boardReady());
        c.play();
        if (!c.slotsAfter.empty()) {
            EXPECT_EQ(slots(), c.slotsAfter);
        }
        EXPECT_EQ(core::Wallet::balance(), c.balanceAfter);
        // The label on the screen has to follow the wallet, not just the stored balance.
        EXPECT_EQ(control().cointxt->text(), std::to_string(c.balanceAfter));
        EXPECT_EQ(shopOpen(), c.shop);
    }
}

TEST_F(PictureHintsTest, ThePriceLabelsShowTheFourPrices) {
    open("CAB", kCab, kTutorialOver, 100);
    // The same prices that the balances in the case table are worked out from.
    for (const auto& [button, price] : {std::pair{"Hint", "15"}, {"Trash", "35"}, {"Left", "50"}, {"Right", "50"}})
        EXPECT_TRUE(textShown(("Canvas/GameControl/Btns/" + std::string(button) + "/Price").c_str(), price)) << button;
}

TEST_F(PictureHintsTest, ABoardLeftThroughHomeComesBackWithItsHintsUsed) {
    open("CAB", kCab, kTutorialOver, 100);
    // The three hints cost 15 + 35 + 50 and use up exactly the 100 coins.
    tap(&GameControl::OnMagnifyingGlassClick);
    tap(&GameControl::onTrashBinClick);
    tap(&GameControl::ShowLeft);
    control().BackToHome();
    world.stepSeconds(1);
    // Not open(), which would delete the save's key and refill the wallet.
    load();
    EXPECT_EQ(slots(), "C__");
    // The hint mark has to come back with the letter, or the trash would treat C as a typed one.
    EXPECT_TRUE(control().valuebtn[0]->isHint);
    EXPECT_EQ(shownKeys(), "AB");
    EXPECT_TRUE(textShown("Canvas/PicFrame/Frame/LeftText", "sun"));
    tap(&GameControl::onTrashBinClick);
    tap(&GameControl::ShowLeft);
    EXPECT_EQ(core::Wallet::balance(), 0);
    // Fills slots 1 and 2 beside the restored C, which completes CAB.
    type("AB");
    EXPECT_TRUE(control().isWin());
    EXPECT_FALSE(saved()) << "a won board clears its save";
}

TEST_F(PictureHintsTest, AFullWrongBoardComesBackBlinkingRed) {
    open("CAB", kCab, kTutorialOver, 100);
    // Only slot 2 is wrong: it holds D where B belongs.
    type("CAD");
    ASSERT_FALSE(control().isWin());
    control().BackToHome();
    world.stepSeconds(1);
    // Loaded directly, because load() would step two seconds and the blink would be over.
    platform::SceneManager::load(GameControl::kMainScene);
    Letter* last = nullptr;
    // Steps single frames until the third slot is on screen, 600 at most. The pointer is read anew
    // each frame, since the slots appear while the scene is loading.
    for (int frame = 0; frame < 600 && !(last && last->gameObject().activeInHierarchy()); ++frame) {
        world.step(1);
        last = control().valuebtn.size() == 3 ? control().valuebtn[2].get() : nullptr;
    }
    ASSERT_TRUE(last && last->gameObject().activeInHierarchy());
    world.stepSeconds(0.1);
    EXPECT_FALSE(last->interact) << "a slot of the restored wrong board blinks red as it did when typed";
    world.stepSeconds(1);
    EXPECT_EQ(slots(), "CAD");
    ASSERT_TRUE(last->interact) << "after the blink the wrong letter can be taken back";
    // Tapping the slot takes D back, which empties it for the B typed next.
    last->OnClick();
    world.stepSeconds(0.6);
    type("B");
    EXPECT_TRUE(control().isWin());
}

TEST_F(PictureHintsTest, LettersTypedWithoutLeavingWriteNoSave) {
    open("CAB", kCab, kTutorialOver, 100);
    type("CA");
    // Reopens the level without going through Home, so nothing has written the two letters down.
    load();
    EXPECT_EQ(slots(), "___");
    EXPECT_FALSE(saved());
}

TEST_F(PictureHintsTest, ADamagedSaveIsSetAsideForAFreshBoard) {
    open("CAB", kCab, kTutorialOver, 100);
    type("CA");
    // Copied now, because the board that owns the path goes away with the scene change.
    const std::string path = control().savepath;
    // Leaving for the package list writes the save as well, which gives the test a real file to
    // damage.
    control().LoadPackage();
    world.stepSeconds(1);
    ASSERT_TRUE(std::filesystem::exists(path));
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // XOR with a non-zero value is certain to change the byte, whatever it was.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x5A);
    // Also cuts the last three bytes. The key stays, so the next load still tries to read this
    // file.
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() - 3);
    // Not load(), which clears the log and with it the message checked below.
    platform::SceneManager::load(GameControl::kMainScene);
    world.stepSeconds(2);
    EXPECT_EQ(slots(), "___");
    EXPECT_TRUE(world.logged("set aside as .bad"));
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
    // With key and file both gone, a later load has no reason to try the damaged board again.
    EXPECT_FALSE(Prefs::hasKey("saveFile-English1"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PictureHintsTest, TwoPackagesKeepTheirBoardsApart) {
    // Sets the level back to 7 each time, so a package is reopened on the level its save belongs
    // to.
    const auto toPackage = [this](int package) {
        Prefs::setInt("EnglishNow Package", package);
        Prefs::setInt("EnglishPackage-" + std::to_string(package), 7);
        load();
    };
    const auto leave = [this] {
        control().BackToHome();
        world.stepSeconds(1);
    };
    // Levels are numbered on through the packages, 50 to each: level 7 of package 2 is 50 + 7 =
    // 57.
    open("CAB", kCab, kTutorialOver, 100,
         "<Level-57><Word>DOG</Word><Key>DOGABCEFHIJKLMNPQR</Key><Left>l</Left><Right>r</Right><ID>x</ID></Level-57>");
    type("CA");
    leave();
    toPackage(2);
    EXPECT_EQ(slots(), "___") << "package 2 does not take package 1's board";
    type("D");
    leave();
    EXPECT_TRUE(Prefs::hasKey("saveFile-English1"));
    EXPECT_TRUE(Prefs::hasKey("saveFile-English2"));
    toPackage(1);
    EXPECT_EQ(slots(), "CA_");
    // Completes the restored "CA_" to CAB; the win must remove package 1's key only.
    type("B");
    EXPECT_TRUE(control().isWin());
    EXPECT_FALSE(Prefs::hasKey("saveFile-English1"));
    toPackage(2);
    EXPECT_EQ(slots(), "D__") << "a win in package 1 leaves package 2's board";
}

} // namespace
} // namespace app::test
