// The board's word toast and praise pop-ups: the toast's text, hold and fade, and a new swipe
// ending it alone; the praise pictures and voices of combos in English and the silent random
// praise of other languages; the bonus pop-up and the pooling of both kinds.

#include "BoardTest.hpp"

#include "core/LanguageService.hpp"
#include "core/MySprite.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/guli.hpp"
#include "wordwheel/guliimage.hpp"

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Tweens;

/// A pop-up: lettering, frame and two sparkle effects.
constexpr const char* kPopup = R"({"name": "Praise", "components": [{"type": "guliimage", "im": "Praise/Lettering",
    "self": "Praise/Frame", "p": "Praise/Sparkles", "p1": "Praise/Sparkles"}],
    "children": [{"name": "Frame", "components": [{"type": "Image"}]}, {"name": "Lettering", "components": [{"type": "Image"}]},
                 {"name": "Sparkles", "components": [{"type": "ParticleEffect", "playOnAwake": false, "looping": false}]}]})";

// Gives the tests one guli whose pop-ups become children of praert, so a test reads what is on
// show from that object's children. No toast is set up here; a test that needs one calls
// makeToast.
class WordToastsPraiseTest : public BoardTest {
protected:
    WordToastsPraiseTest() {
        // The source goes in before the ribbon is fetched through it below. Its sprites carry
        // their path as their name, which the tests compare.
        platform::SpriteSource::install(sprites);
        core::MySprite::initLangue();
        praise = world.makeObject("Board")->addComponent<guli>();
        praise->gpro = platform::Template::parse(kPopup, "Prefabs/Praise");
        // popups() takes each child of this object for a pop-up, so nothing else belongs under it.
        praise->praert = world.makeObject("Praise");
        praise->bonspr = platform::SpriteSource::get("Sprites/panels/ribbon");
    }
    ~WordToastsPraiseTest() override { platform::SpriteSource::install(nullptr); }

    /// The pop-ups made so far.
    std::vector<guliimage*> popups() const {
        std::vector<guliimage*> made;
        for (int i = 0; i < praise->praert->childCount(); ++i) made.push_back(praise->praert->child(i)->getComponent<guliimage>());
        return made;
    }
    /// The pictures of the pop-ups on show, in drawing order.
    std::vector<std::string> shownPictures() const {
        // Finished pop-ups remain as inactive children and are skipped here. The last entry is the
        // topmost picture, which callers read with back().
        std::vector<std::string> shown;
        for (const guliimage* popup : popups())
            if (popup->gameObject().activeSelf()) shown.push_back(popup->im->sprite()->name);
        return shown;
    }
    // For example, picture(2) gives "Sprites/lang0/jiangli2-0" and picture(2, 1) gives
    // "Sprites/lang1/jiangli2-1".
    static std::string picture(int number, int language = 0) {
        const std::string id = std::to_string(language);
        return "Sprites/lang" + id + "/jiangli" + std::to_string(number) + "-" + id;
    }

    // Member initialisers run before the constructor's body, so the source exists by the time the
    // body installs it.
    std::shared_ptr<NamingSource> sprites = std::make_shared<NamingSource>();
    guli* praise = nullptr;
};

// ---- the toast ----

TEST_F(WordToastsPraiseTest, AToastHoldsForASecondFadesForHalfOneAndComesBackOpaque) {
    tishi* toast = makeToast();
    ASSERT_EQ(tishi::single.get(), toast);
    EXPECT_FALSE(toast->gameObject().activeSelf()) << "hidden once it woke";
    toast->setText(tishi::kDuplicateBonus);
    EXPECT_EQ(shownToast(), "Bonus word already found!");
    // This check falls where the hold meets the fade, hence the tolerance. The next one, at 1.3 s,
    // is inside the fade, and the last, at 1.6 s, is past its end at 1.5 s.
    world.stepSeconds(1.0);
    EXPECT_NEAR(toast->Cangroup->alpha(), 1, 0.05) << "held";
    world.stepSeconds(0.3);
    EXPECT_LT(toast->Cangroup->alpha(), 0.7f) << "fading";
    world.stepSeconds(0.3);
    EXPECT_EQ(shownToast(), "");
    EXPECT_FLOAT_EQ(toast->Cangroup->alpha(), 1);
}

TEST_F(WordToastsPraiseTest, ANewToastWhileOneFadesHoldsAFullSecondAgain) {
    tishi* toast = makeToast();
    toast->setText(tishi::kWrongLength);
    // The first toast is 0.3 s into its fade and would end 0.2 s from now. The check 0.9 s after
    // the second setText is past that moment but still within the second toast's own hold.
    world.stepSeconds(1.3);
    toast->setText(tishi::kDuplicateBonus);
    EXPECT_FLOAT_EQ(toast->Cangroup->alpha(), 1);
    world.stepSeconds(0.9);
    EXPECT_EQ(shownToast(), "Bonus word already found!") << "the first fade does not end the second toast";
}

TEST_F(WordToastsPraiseTest, ATypeWithoutAKeyIsLoggedAndShowsNothing) {
    tishi* toast = makeToast();
    toast->setText(3);
    EXPECT_EQ(shownToast(), "");
    EXPECT_TRUE(world.logged("no toast of type 3"));
}

TEST_F(WordToastsPraiseTest, EndingTheToastLeavesTheBoardsOtherAnimationsRunning) {
    tishi* toast = makeToast();
    GameObject* coin = world.makeObject("FlyingCoin");
    Tweens::scale(*coin, 2.0f, 1.0f);
    toast->setText(tishi::kWrongLength);
    // One step sets the coin's scale moving from 1 towards 2. The two coin checks belong together:
    // the tween must still exist, and the scale must not have jumped to its end value.
    world.step();
    toast->oncomplete();
    EXPECT_EQ(shownToast(), "");
    EXPECT_FLOAT_EQ(toast->Cangroup->alpha(), 1);
    EXPECT_TRUE(Tweens::isTweening(coin)) << "a coin in flight flies on";
    EXPECT_LT(coin->transform().localScale().x, 1.5f);
}

// ---- the praise ----

/// Steps of a run of swipes: c a correct word swiped, w a wrong word.
struct ComboCase {
    // Becomes part of the generated test's name, so it may hold only letters and digits.
    const char* name;
    const char* swipes;
    std::vector<int> pictures; // the praise picture after each correct word, 0 for none
    // Holds entries just for the words that showed a picture, so it can be shorter than pictures.
    // In the cases below the sound is the picture's number plus 10: picture 2 goes with sound 12.
    std::vector<int> sounds;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring that base in twice.
class ComboPraiseTest : public WordToastsPraiseTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboPraiseTest, EnglishPraiseFollowsTheCombo) {
    const ComboCase& c = GetParam();
    makeSoundPlayer();
    std::vector<int> pictures;
    for (const char* s = c.swipes; *s; ++s) {
        if (*s == 'w') {
            // The swiped-word preview ends the combo on a wrong word.
            ShareClass::PlayCombo = 0;
            ShareClass::isComboing = false;
            continue;
        }
        // Runs before the combo flag is raised for this word, so the word is judged by the swipes
        // before it. That is why the first word of a run counts as outside a combo.
        praise->guliAction();
        // The pop-ups of earlier words have played out: one on show is this word's.
        const std::vector<std::string> shown = shownPictures();
        int number = 0;
        // Turns the topmost picture's name back into its number. With nothing on show the result
        // stays 0.
        for (int n = 1; n <= 6; ++n)
            if (!shown.empty() && shown.back() == picture(n)) number = n;
        pictures.push_back(number);
        // The board marks the combo once the word's letters are placed; the pop-up has played out.
        ShareClass::isComboing = true;
        // Longer than the 1 s a praise lasts, so the next word starts with no pop-up on show.
        world.stepSeconds(1.5);
    }
    EXPECT_EQ(pictures, c.pictures);
    EXPECT_EQ(soundsPlayed(), c.sounds);
}

// In "cccwcc" the first word is outside a combo and shows nothing, and the next two give 2 and 3.
// The wrong word clears the combo, so the fourth word is again outside one, but only the second
// such word, short of the third that earns picture 1. The fifth starts over at 2.
INSTANTIATE_TEST_SUITE_P(
    Swipes, ComboPraiseTest,
    ::testing::Values(ComboCase{"FirstWordAfterAWrongOneShowsNothing", "wc", {0}, {}},
                      ComboCase{"ARunRisesToTheLastPicture", "ccccccc", {0, 2, 3, 4, 5, 6, 6}, {12, 13, 14, 15, 16, 16}},
                      ComboCase{"EveryThirdWordOutsideACombo", "cwcwcwcwcwc", {0, 0, 1, 0, 0, 1}, {11, 11}},
                      ComboCase{"AWrongWordStartsTheComboOver", "cccwcc", {0, 2, 3, 0, 2}, {12, 13, 12}}),
    [](const ::testing::TestParamInfo<ComboCase>& param) { return std::string(param.param.name); });

TEST_F(WordToastsPraiseTest, OtherLanguagesPraiseEveryWordWithARandomPictureSilently) {
    makeSoundPlayer();
    ShareClass::languenow = 1;
    core::MySprite::initLangue();
    // A fixed seed makes the draws repeatable, so whether 40 words reach all six pictures does not
    // vary between runs.
    platform::Random::setSeed(3);
    std::set<std::string> seen;
    for (int word = 0; word < 40; ++word) {
        // Alternates words inside and outside a combo, to show that the flag neither suppresses
        // the praise nor moves the counters checked at the end.
        ShareClass::isComboing = word % 2 == 0;
        praise->guliAction();
        ASSERT_FALSE(shownPictures().empty()) << word;
        seen.insert(shownPictures().back());
        world.stepSeconds(1.5);
    }
    std::set<std::string> all;
    for (int n = 1; n <= 6; ++n) all.insert(picture(n, 1));
    // Comparing whole sets catches a picture that never came up as well as one from outside this
    // language's six.
    EXPECT_EQ(seen, all);
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(ShareClass::PlayCombo, 0) << "the combo counters are English only";
    EXPECT_EQ(ShareClass::wordsWhenNoCombo, 0);
}

TEST_F(WordToastsPraiseTest, TheBonusPopupHoldsLongerAndBothKindsArePooledApart) {
    // Without the flag this would be the first word outside a combo, which shows no praise, and
    // the list below would hold the bonus pop-up alone.
    ShareClass::isComboing = true;
    praise->guliAction();
    praise->bonusguli();
    ASSERT_EQ(popups().size(), 2u);
    guliimage* word = popups()[0];
    guliimage* bonus = popups()[1];
    EXPECT_EQ(bonus->im->sprite()->name, "Sprites/lang0/Game-bonus-0");
    EXPECT_EQ(bonus->self->sprite()->name, "Sprites/panels/ribbon");
    EXPECT_EQ(bonus->transform().anchoredPosition().y, 60);
    // The clock runs from the moment both were shown: full size at 0.2 s, settled at 0.45 s,
    // praise gone by 1.05 s, bonus gone by 1.35 s.
    world.stepSeconds(0.2);
    EXPECT_NEAR(bonus->transform().localScale().x, 1.2f, 0.02f) << "popped";
    world.stepSeconds(0.25);
    EXPECT_NEAR(bonus->transform().localScale().x, 1.0f, 0.02f) << "settled";
    // The template turns playOnAwake off, so the effect plays only if the pop-up's code has
    // started it.
    EXPECT_TRUE(bonus->p->isPlaying()) << "sparkles once settled";
    world.stepSeconds(0.6);
    EXPECT_FALSE(word->gameObject().activeSelf()) << "a praise is gone after 1 s";
    EXPECT_TRUE(bonus->gameObject().activeSelf()) << "the bonus pop-up holds 0.3 s longer";
    world.stepSeconds(0.3);
    EXPECT_FALSE(bonus->gameObject().activeSelf());
    EXPECT_EQ(praise->beiyArr[guli::kPraise].size(), 1u);
    EXPECT_EQ(praise->beiyArr[guli::kBonus].size(), 1u);
    // Called in the reverse order of the first time. The praise was child 0 and must now be child
    // 1, so a reused pop-up has to be moved to the end of its parent's children.
    praise->bonusguli();
    praise->guliAction();
    EXPECT_EQ(popups().size(), 2u) << "reused, none made";
    EXPECT_TRUE(word->gameObject().activeSelf());
    EXPECT_TRUE(bonus->gameObject().activeSelf());
    EXPECT_EQ(praise->praert->child(1), &word->gameObject()) << "the latest pop-up is drawn on top";
}

} // namespace
} // namespace wordwheel::test
