// The definitions a player buys: the line cleaning and the order of the parts of speech, the
// price by letters still hidden, the purchase by coins or free use (never of a word without a
// definition, never twice into the bought list), the coin shop when short, and the definition
// panel with its examples only once the word is fully found.

#include "BoardTest.hpp"

#include "core/ConfigClass.hpp"
#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/Wallet.hpp"
#include "core/scjinbi.hpp"
#include "core/tanchuang.hpp"
#include "platform/store/Prefs.hpp"
#include "rewards/RewardsModule.hpp"
#include "rewards/shangcParent.hpp"
#include "wordwheel/DictionaryBuy.hpp"
#include "wordwheel/DictionaryItem.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/LevelDictionaryPanel.hpp"
#include "wordwheel/DictionaryPanl.hpp"
#include "wordwheel/DictionaryValue.hpp"
#include "wordwheel/Wtext.hpp"
#include "wordwheel/wordtype.hpp"

#include <optional>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Prefs;

/// One meaning with its examples.
meanA meaning(std::vector<std::string> entries) { return meanA{std::move(entries)}; }

/// The table the tests sell from: CAT has a part with two meanings after one with one.
void defineWords() {
    DictionaryValue::init(); // marks the table read; the shipped words are not what these tests sell
    DictionaryValue::value.clear();
    // The parts stand in the wrong order for display, so a panel test can tell that noun, with two
    // meanings, is moved ahead of verb. In each meaning the first entry is the definition and the
    // later ones are examples; only the first noun meaning has one.
    DictionaryValue::value["CAT"] = {
        meanP{"verb", {meaning({"to hoist an anchor"})}},
        meanP{"noun", {meaning({"a small furry animal", "the cat sat on the mat"}), meaning({"a spiteful person?"})}}};
    // Nine letters, so the price test can hide anything from none to all nine of them.
    DictionaryValue::value["ALLIGATOR"] = {meanP{"noun", {meaning({"a large reptile"})}}};
}

/// The first `n` letter indexes.
std::vector<int> firstLetters(int n) {
    // Zero gives an empty list, which the purchase and the panel take as a fully found word.
    std::vector<int> hidden;
    for (int i = 0; i < n; ++i) hidden.push_back(i);
    return hidden;
}

// Sets up a canvas with the dim panel, a coin counter with a shop template, and a configuration
// the tests can alter. Tests drive the static entry points and then look at the popup on top, the
// wallet and the stored preferences.
class DefinitionsTest : public BoardTest {
protected:
    DefinitionsTest() {
        rewards::registerRewardTypes();
        rewards::installRewardHooks();
        defineWords();
        GameObject* canvas = world.makeObject("Canvas");
        // Both the name and the parent matter: shopOpen() looks for the shop by the path
        // Canvas/zhepanl/Shop.
        GameObject* dim = world.makeObject("zhepanl", canvas);
        dim->addComponent<platform::Image>();
        dim->setActive(false);
        GameObject* bar = world.makeObject("CoinBar", canvas);
        counter = bar->addComponent<core::scjinbi>();
        counter->jinbitext = world.makeObject("Count", bar)->addComponent<platform::Text>();
        // The template's name becomes the last step of the path that shopOpen() searches, so the
        // two must change together.
        counter->shoppingPanel = platform::Template::parse(R"({"name": "Shop"})", "test shop");
        celue.config = core::ConfigClass{};
        // The global points at a member of this fixture, so a test changes prices just by writing
        // to celue.Usertype.
        core::NewCelue::single = &celue;
        // One frame runs before the log is cleared, so a test's world.logged() checks see only
        // lines written after this setup.
        world.step();
        world.clearLog();
    }

    // The destructor body runs before celue is destroyed, so the global never points at a dead
    // member while the members and the base fixture are torn down.
    ~DefinitionsTest() override { core::NewCelue::single = nullptr; }

    // The wallet is moved by the difference: with 5 coins held, setCoins(25) changes it by 20. The
    // result does not depend on what an earlier case left behind.
    static void setCoins(int coins) { core::Wallet::change(coins - core::Wallet::balance(), "the test"); }

    /// Starts a purchase and lets its popups settle.
    void open(const std::string& word, const std::optional<std::vector<int>>& hidden) {
        DictionaryBuy::Open(word, hidden);
        world.stepSeconds(0.8);
    }

    /// The open purchase popup, or null.
    static DictionaryBuy* offer() { return dynamic_cast<DictionaryBuy*>(core::tanchuang::nowPopup()); }
    /// The open definition panel, or null.
    static DictionaryPanl* panel() { return dynamic_cast<DictionaryPanl*>(core::tanchuang::nowPopup()); }
    static bool shopOpen() { return GameObject::find("Canvas/zhepanl/Shop") != nullptr; }

    /// Closes whatever is open, as hiding the dim panel does.
    void closeAll() {
        ShareClass::zhepanlset(false);
        // The wait lets the closing finish, so the next case's offer() or panel() cannot pick up
        // the popup of the case before.
        world.stepSeconds(1.5);
    }

    /// The lines of the panel's rows: per row its label, then each line as number + text.
    static std::vector<std::string> shownLines(const DictionaryPanl& shown) {
        // Rows come in the order they hang under the panel's content, so the result checks the
        // order of the parts as well as their text. A line without a number adds only its text,
        // and an example is recognised by having the row's colour c.
        std::vector<std::string> lines;
        for (const wordtype* row : shown.content->getComponentsInChildren<wordtype>()) {
            lines.push_back("[" + row->type->text() + "]");
            for (const Wtext* line : row->Meaning->getComponentsInChildren<Wtext>())
                lines.push_back(line->num->text() + line->selftext->text() +
                                (line->selftext->color() == row->c ? " (example)" : ""));
        }
        return lines;
    }

    core::NewCelue celue;
    core::scjinbi* counter = nullptr;
};

TEST(DefinitionLineTest, ALineIsCleanedForDisplay) {
    struct Case {
        const char* line;
        const char* shown;
    };
    // The first letter is raised, the accented one too, and the spaces around a dash or slash go,
    // at each place in the line. A full stop is added after a letter, but not after a question
    // mark, a digit or a quote. An empty line stays empty and gains no full stop.
    const Case cases[] = {
        {"a small animal", "A small animal."},
        {"well - known", "Well-known."},
        {"either and / or", "Either and/or."},
        {"is it?", "Is it?"},
        {"a number 7", "A number 7"},
        {"ends in a quote\"", "Ends in a quote\""},
        {"évidemment", "Évidemment."},
        {"x", "X."},
        {"", ""},
        {"one - two - three", "One-two-three."},
    };
    for (const Case& c : cases) EXPECT_EQ(wordtype::cleanLine(c.line), c.shown) << c.line;
}

TEST(DefinitionPartsTest, PartsWithMoreMeaningsComeFirstByTheExchangePass) {
    // The meanings are left empty because only their number counts for the order.
    const auto part = [](const char* type, int meanings) { return meanP{type, std::vector<meanA>(std::size_t(meanings))}; };
    const std::vector<meanP> parts = {part("a", 1), part("b", 3), part("c", 2), part("d", 3)};
    std::vector<std::string> order;
    for (const meanP* p : DictionaryPanl::orderParts(parts)) order.push_back(p->type);
    // The counts are a 1, b 3, c 2, d 3. The two parts with three meanings lead and keep their
    // given order here, then c, then a.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "c", "a"}));
    EXPECT_EQ(DictionaryPanl::shownWord("CAT", {1}), "C★T");
    EXPECT_EQ(DictionaryPanl::shownWord("CAT", {0, 2, 7, -1}), "★A★") << "indexes past the word are passed over";
}

TEST_F(DefinitionsTest, ThePriceFollowsTheLettersStillHidden) {
    struct Case {
        const char* what;
        std::vector<int> prices;
        std::vector<int> shown; // by 0 to 9 hidden letters
    };
    // The price is the entry at the number of hidden letters, held at the last entry. With {5, 10,
    // 15}, two hidden letters cost 15, and so do nine. In the negative list the last entry, -1,
    // counts as 20, so everything from two hidden letters on costs 20.
    const Case cases[] = {
        {"three entries: the last one past them", {5, 10, 15}, {5, 10, 15, 15, 15, 15, 15, 15, 15, 15}},
        {"eight entries", {5, 10, 15, 20, 25, 30, 35, 40}, {5, 10, 15, 20, 25, 30, 35, 40, 40, 40}},
        {"negative prices count as the built-in 20", {-5, 10, -1}, {20, 10, 20, 20, 20, 20, 20, 20, 20, 20}},
        {"no list: the built-in 20", {}, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20}},
    };
    // With a free use left, the fully found word would show luck instead of a coin price, and the
    // round with no hidden letters would fail.
    Prefs::setInt(DictionaryBuy::kFreeUsesKey, 0);
    for (const Case& c : cases) {
        celue.Usertype.Definition0_7 = c.prices;
        for (int hidden = 0; hidden <= 9; ++hidden) {
            // Nothing is bought in this test, so each opening leads to the purchase popup again
            // and not straight to the definition panel.
            open("ALLIGATOR", firstLetters(hidden));
            DictionaryBuy* popup = offer();
            ASSERT_NE(popup, nullptr) << c.what;
            EXPECT_EQ(popup->coin->text(), std::to_string(c.shown[std::size_t(hidden)])) << c.what << ", " << hidden << " hidden";
            EXPECT_TRUE(popup->coin->gameObject().activeSelf());
            EXPECT_FALSE(popup->luck->gameObject().activeSelf());
            closeAll();
        }
    }
    // The log names the index and the value of the bad price. It is not cleared between cases, so
    // it can be checked once after the loop.
    EXPECT_TRUE(world.logged("Definition0_7[0] is -5"));
}

TEST_F(DefinitionsTest, ABuyPaysOnceAndRecordsTheWordOnce) {
    celue.Usertype.Definition0_7 = {5, 10, 15, 20};
    struct Case {
        const char* what;
        int hidden, freeUses, coins;
        int coinsAfter, freeAfter;
        bool recorded, panel, shop;
    };
    // With three letters hidden the price is entry 3, 20 coins: 25 leaves 5, while 19 is one too
    // few and leads to the shop. With none hidden the price is entry 0, 5 coins, so 25 leaves 20
    // unless a free use pays. In the second case both free uses survive, because one is spent only
    // on a fully found word.
    const Case cases[] = {
        {"three letters hidden: the fourth price", 3, 0, 25, 5, 0, true, true, false},
        {"a free use never serves a word with letters to find", 3, 2, 25, 5, 2, true, true, false},
        {"fully found with free uses: one is spent, no coins", 0, 2, 25, 25, 1, true, true, false},
        {"fully found without: the first price", 0, 0, 25, 20, 0, true, true, false},
        {"too few coins: the shop and nothing recorded", 3, 0, 19, 19, 0, false, false, true},
    };
    for (const Case& c : cases) {
        // The stored list and buystr are reset together, so that CAT counts as not bought in each
        // case. A word bought before would open its panel at once and offer() would be null.
        Prefs::deleteKey(DictionaryBuy::kBoughtKey);
        DictionaryBuy::buystr.reset();
        Prefs::setInt(DictionaryBuy::kFreeUsesKey, c.freeUses);
        setCoins(c.coins);
        open("CAT", firstLetters(c.hidden));
        ASSERT_NE(offer(), nullptr) << c.what;
        // luck marks the free use and needs both conditions: no hidden letter and at least one use
        // left.
        EXPECT_EQ(offer()->luck->gameObject().activeSelf(), c.hidden == 0 && c.freeUses > 0) << c.what;
        offer()->buy();
        world.stepSeconds(0.8);
        EXPECT_EQ(core::Wallet::balance(), c.coinsAfter) << c.what;
        EXPECT_EQ(Prefs::getInt(DictionaryBuy::kFreeUsesKey), c.freeAfter) << c.what;
        // Each recorded word is preceded by a comma, so a first purchase gives ",CAT" and not
        // "CAT".
        EXPECT_EQ(Prefs::getString(DictionaryBuy::kBoughtKey), c.recorded ? ",CAT" : "") << c.what;
        EXPECT_EQ(panel() != nullptr, c.panel) << c.what;
        EXPECT_EQ(shopOpen(), c.shop) << c.what;
        closeAll();
    }
    // The loop never resets this key, and its five cases, the one short of coins included, bring
    // it to 5.
    EXPECT_EQ(Prefs::getInt(DictionaryBuy::kOpenedKey), 5);
    // Four of the cases end in the definition panel, yet the value stays at 1.
    EXPECT_EQ(Prefs::getInt(DictionaryBuy::kSeenKey), 1);
}

TEST_F(DefinitionsTest, ABoughtWordOpensItsPanelAndAWordWithoutADefinitionIsNeverOffered) {
    setCoins(100);
    // CAT stands second, so the look-up has to find a word anywhere in the list and not just at
    // its start.
    Prefs::setString(DictionaryBuy::kBoughtKey, ",DOG,CAT");
    open("CAT", std::vector<int>{1});
    ASSERT_NE(panel(), nullptr) << "bought before: the panel at once";
    EXPECT_EQ(panel()->word->text(), "C★T");
    closeAll();
    open("ZEBRA", std::vector<int>{});
    EXPECT_EQ(core::tanchuang::nowPopup(), nullptr);
    // Neither call put up the purchase popup: CAT went straight to its panel, and ZEBRA was turned
    // away before a popup was made.
    EXPECT_EQ(popupsOpened(DictionaryBuy::kTemplate), 0);
    EXPECT_TRUE(world.logged("\"ZEBRA\" has no definition"));
    DictionaryBuy::Save(std::string("CAT"));
    // FreeBuy() records whatever word holds. Setting it directly goes round Open(), which refuses
    // ZEBRA, and so tests FreeBuy()'s own check for a definition.
    DictionaryBuy::word = "ZEBRA";
    DictionaryBuy::FreeBuy();
    EXPECT_EQ(Prefs::getString(DictionaryBuy::kBoughtKey), ",DOG,CAT") << "once each, and only words with a definition";
    // Opening a bought word again, saving it twice and the refused word all cost nothing.
    EXPECT_EQ(core::Wallet::balance(), 100);
}

TEST_F(DefinitionsTest, ThePanelShowsExamplesOnlyForAFullyFoundWordOrAfterTheLevel) {
    struct Case {
        const char* what;
        std::vector<int> hidden;
        bool levelSolved;
        const char* label;
        std::vector<std::string> lines;
    };
    // The noun lines are numbered because there are two of them; the single verb line has no
    // number. The question mark in the second meaning stays and gets no full stop.
    const std::vector<std::string> plain = {"[noun]", "1. A small furry animal.", "2. A spiteful person?", "[verb]", "To hoist an anchor."};
    const std::vector<std::string> examples = {"[noun]", "1. A small furry animal.", "The cat sat on the mat. (example)",
                                               "2. A spiteful person?", "[verb]", "To hoist an anchor."};
    // The last case still has a hidden letter, so its label keeps the star, yet the examples show:
    // the level flag alone is enough. The first case has neither the flag nor a fully found word.
    const Case cases[] = {
        {"letters to find: no examples", {0, 2}, false, "★A★", plain},
        {"fully found: examples", {}, false, "CAT", examples},
        {"in the after-level pager: examples", {0}, true, "★AT", examples},
    };
    for (const Case& c : cases) {
        // The flag has to be set before Open(), since the panel's rows are built from it by the
        // time they are checked.
        DictionaryPanl::IsLevelFinish = c.levelSolved;
        DictionaryPanl::Open("CAT", c.hidden);
        world.stepSeconds(0.8);
        ASSERT_NE(panel(), nullptr) << c.what;
        EXPECT_EQ(panel()->word->text(), c.label) << c.what;
        EXPECT_EQ(shownLines(*panel()), c.lines) << c.what;
        const auto rows = panel()->content->getComponentsInChildren<wordtype>();
        ASSERT_EQ(rows.size(), 2u);
        // Noun comes first and has two or three lines against the verb's one, so its row must be
        // the taller one in each case.
        EXPECT_GT(rows[0]->gameObject().transform().sizeDelta().y, rows[1]->gameObject().transform().sizeDelta().y)
            << "a row is as tall as its lines";
        closeAll();
    }
    // The flag is static and outlives this test; left true, it would let later tests show examples
    // for words with letters still hidden.
    DictionaryPanl::IsLevelFinish = false;
}

// ---- the after-level pager ----

TEST(PagerSwipeTest, OnlyAMostlySidewaysDragTurnsAPage) {
    struct Case {
        const char* what;
        platform::Vec2 from, to;
        int turn;
    };
    // Going left by 400 and down or up by only 20 gives 1, the same distance to the right gives
    // -1. The sideways part must be strictly larger: 100 across and 100 up gives 0, as does no
    // movement.
    const Case cases[] = {
        {"leftwards: the next page", {600, 500}, {200, 520}, 1},
        {"rightwards: the page before", {200, 500}, {600, 480}, -1},
        {"mostly vertical", {300, 200}, {340, 700}, 0},
        {"as far up as across", {300, 300}, {400, 400}, 0},
        {"a tap", {300, 300}, {300, 300}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelDictionaryPanel::swipeTurn(c.from, c.to), c.turn) << c.what;
}

/// The pager over a board whose level found these words, most recent first.
class PagerTest : public DefinitionsTest {
protected:
    PagerTest() {
        // The base fixture's constructor has already cleared and filled the table, so these words
        // are added to CAT and ALLIGATOR. ZEBRA stays without a definition.
        DictionaryValue::value["DOG"] = {meanP{"noun", {meaning({"a loyal animal", "the dog barked"})}}};
        DictionaryValue::value["ACT"] = {meanP{"verb", {meaning({"to do something"})}}};
        GameObject* holder = world.makeObject("Board");
        holder->setActive(false); // only its word list is read
        board = holder->addComponent<GameScene>();
        GameScene::single = board;
    }

    // Cleared here, before the base fixtures take down the world that owns the board.
    ~PagerTest() override { GameScene::single = nullptr; }

    /// Opens the pager on the words and lets it scale in.
    LevelDictionaryPanel* openPager(std::vector<std::string> words) {
        // The list must be in place before Open(), which builds the pages from it.
        board->vstrFLevelDic = std::move(words);
        LevelDictionaryPanel::Open();
        world.stepSeconds(1);
        return LevelDictionaryPanel::Instence.get();
    }

    static DictionaryItem* page(const LevelDictionaryPanel& pager, int n) {
        // Pages are the direct children of DicContent in display order, so n counts from 0 while
        // the label on screen counts from 1.
        return pager.DicContent->child(n)->getComponent<DictionaryItem>();
    }

    static bool offered(const DictionaryItem& item) { return item.purchaseBtn->activeSelf(); }

    GameScene* board = nullptr;
};

TEST_F(PagerTest, PagesTurnByOneAndStopAtBothEnds) {
    LevelDictionaryPanel* pager = openPager({"CAT", "DOG", "ACT", "ALLIGATOR", "ZEBRA"});
    ASSERT_NE(pager, nullptr);
    struct Turn {
        int by;
        int page;
        const char* label;
        bool left, right;
    };
    // The rows are one walk, each starting on the page where the last one ended. The first only
    // checks the opening state. A step back from page 0 and a step on from page 4 leave page,
    // label and buttons as they were, and the arrow is hidden at the end it would lead past.
    const Turn turns[] = {
        {0, 0, "1/5", false, true},  {1, 1, "2/5", true, true},   {1, 2, "3/5", true, true}, {-1, 1, "2/5", true, true},
        {-1, 0, "1/5", false, true}, {-1, 0, "1/5", false, true}, {1, 1, "2/5", true, true}, {1, 2, "3/5", true, true},
        {1, 3, "4/5", true, true},   {1, 4, "5/5", true, false},  {1, 4, "5/5", true, false},
    };
    for (const Turn& t : turns) {
        if (t.by) pager->indexchange(t.by);
        world.stepSeconds(0.4);
        const std::string step = std::string(t.label) + " after " + std::to_string(t.by);
        EXPECT_EQ(pager->type, t.page) << step;
        EXPECT_EQ(pager->indexPage->text(), t.label) << step;
        EXPECT_EQ(pager->leftbtn->activeSelf(), t.left) << step;
        EXPECT_EQ(pager->rightbtn->activeSelf(), t.right) << step;
        // The strip of pages is shifted left by whole page widths: page 3 rests at -3 *
        // kPageWidth. The 0.4 seconds before this let the slide come to rest.
        EXPECT_FLOAT_EQ(pager->context->transform().anchoredPosition().x, -LevelDictionaryPanel::kPageWidth * float(t.page)) << step;
    }
    EXPECT_EQ(page(*pager, 4)->word->text(), "ZEBRA");
    EXPECT_FALSE(offered(*page(*pager, 4))) << "a word without a definition is not offered";
    EXPECT_TRUE(offered(*page(*pager, 0)));
    EXPECT_EQ(page(*pager, 0)->purchaseText->text(), "See the definition for 20 coins?");
}

TEST_F(PagerTest, APurchaseCostsTwentyAndShowsTheExamples) {
    // Exactly the price, so this also shows that a purchase may empty the wallet.
    setCoins(20);
    Prefs::setString(DictionaryBuy::kBoughtKey, ",DOG");
    LevelDictionaryPanel* pager = openPager({"CAT", "DOG"});
    ASSERT_NE(pager, nullptr);
    EXPECT_FALSE(offered(*page(*pager, 1))) << "bought before";
    page(*pager, 0)->Purchase();
    world.stepSeconds(0.5);
    EXPECT_EQ(core::Wallet::balance(), 0);
    EXPECT_EQ(Prefs::getString(DictionaryBuy::kBoughtKey), ",DOG,CAT");
    EXPECT_FALSE(offered(*page(*pager, 0)));
    // The example line exists only because the pager counts as after the level; the page finds it
    // under the row named for its part of speech.
    EXPECT_NE(page(*pager, 0)->content->findChild("noun/Meaning/Example"), nullptr) << "the level is solved: examples show";
    EXPECT_FALSE(page(*pager, 1)->loadingRing->activeSelf()) << "the word bought before is past its ring";
    EXPECT_EQ(page(*pager, 1)->content->childCount(), 0) << "a page builds its rows as it comes into view";
    pager->indexchange(1);
    world.stepSeconds(0.4);
    EXPECT_NE(page(*pager, 1)->content->findChild("noun/Meaning/Example"), nullptr) << "turned to, it shows its definition";
    pager->guanbtn();
    world.stepSeconds(0.5);
    EXPECT_FALSE(pager->gameObject().activeSelf());
    // Closing the pager drops the flag, so a definition opened afterwards from the board again
    // depends on its own hidden letters.
    EXPECT_FALSE(DictionaryPanl::IsLevelFinish);
}

TEST_F(PagerTest, ShortOfCoinsThePagerGivesWayToTheShopAndReopensOnThatWord) {
    // One coin below the price of 20, the closest amount that must fail.
    setCoins(19);
    LevelDictionaryPanel* pager = openPager({"CAT", "DOG", "ACT"});
    ASSERT_NE(pager, nullptr);
    pager->indexchange(1);
    world.stepSeconds(0.4);
    page(*pager, 1)->Purchase();
    world.stepSeconds(0.5);
    EXPECT_FALSE(pager->gameObject().activeInHierarchy()) << "closed at once";
    EXPECT_TRUE(shopOpen());
    EXPECT_FALSE(rewards::shangcParent::closeZhenpanel()) << "the shop's close brings the level-complete popup back";
    EXPECT_EQ(core::Wallet::balance(), 19);
    EXPECT_EQ(Prefs::getString(DictionaryBuy::kBoughtKey), "");
    // The failed purchase leaves its word here, and the next opening uses it to choose the first
    // page.
    EXPECT_EQ(LevelDictionaryPanel::currentBuyword, "DOG");
    closeAll();
    // The same list as before, so DOG moving ahead of CAT can only come from the remembered word.
    pager = openPager({"CAT", "DOG", "ACT"});
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(page(*pager, 0)->word->text(), "DOG") << "the word tried comes first";
    EXPECT_EQ(page(*pager, 1)->word->text(), "CAT");
}

} // namespace
} // namespace wordwheel::test
