// The swiped-word strip (layout from the selection, flights of accepted and bonus words, the
// wrong-word shake) and the themed answer cell (state colours, the burst under the dim panel).

#include "BoardTest.hpp"

#include "core/PlaySound.hpp"
#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Template.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/SpriteSource.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/Vthemes.hpp"
#include "wordwheel/xtthems.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Ref;
using platform::Vec3;
using platform::test::TestWorld;

/// A wheel key whose letter is set directly by the test.
class LetterKey : public KeyParent {
public:
    using KeyParent::tvalue;
    // Declaring one tvalue() here would hide the base's other overloads by name lookup, which is
    // why the using line stands above. Reading the field directly lets a test change the letter
    // without going through the base's setter.
    std::string tvalue() const override { return letter; }
    std::string letter;
};

/// A letter object: a holder whose first child carries the letter picture.
constexpr const char* kLetterTemplate =
    R"({"name": "Letter", "children": [{"name": "Face", "components": [{"type": "Image"}]}]})";
/// A sparkle: one image.
constexpr const char* kSparkleTemplate = R"({"name": "Spark", "components": [{"type": "Image"}]})";

// Allowance for positions and scales reached through tweens and parent transforms, where rounding
// adds up. Colours are held to the tighter 1e-5 in expectColour().
constexpr float kEps = 0.01f;

class PreviewTest : public BoardTest {
protected:
    PreviewTest() {
        platform::registerType<LetterKey, KeyParent>("LetterKey");
        // Sprites from this source carry the name they were requested by, so a test can check for
        // "Keys/H" instead of comparing pictures. It has to be in place before makePreview(),
        // which already asks for a sprite.
        platform::SpriteSource::install(sprites);
    }
    // The installation is global, so it is undone here; otherwise later tests would still draw
    // from this fixture's source.
    ~PreviewTest() override { platform::SpriteSource::install(nullptr); }

    /// A themed strip under its preview object, the strip starting at local x stripX, with templates
    /// and a bonus button at (300, 500); started.
    xtthems* makePreview(float stripX = 0) {
        GameObject* root = world.makeObject("Preview");
        // The strip is a child of the object that carries the component, so a letter's parent
        // tells which of the two holds it.
        strip = world.makeObject("Strip", root);
        strip->transform().setLocalPosition({stripX, 0, 0});
        bonus = world.makeObject("Bonus");
        bonus->transform().setLocalPosition({300, 500, 0});
        auto* picture = world.makeObject("SparklePicture")->addComponent<platform::Image>();
        picture->setSprite(platform::SpriteSource::get("Sprites/xing"));
        auto* preview = root->addComponent<xtthems>();
        preview->rect = strip;
        preview->Ewposition = bonus;
        preview->lettermodel = platform::Template::parse(kLetterTemplate, "Prefabs/Letter");
        preview->xingmodel = platform::Template::parse(kSparkleTemplate, "Prefabs/Spark");
        preview->xingspr = picture;
        preview->istheme = true;
        // This step starts the component, so the references above must be set before it.
        // Afterwards lp holds the strip's starting place, for example x = 40 after
        // makePreview(40).
        world.step();
        return preview;
    }

    /// Makes the selection chain spell the word, one key per letter (keys made and started first).
    void select(const std::string& word) {
        std::vector<LetterKey*> made;
        // A repeated letter gets another key of its own: HELLO makes two L keys and a chain of
        // five entries.
        for (char letter : word) {
            auto* key = world.makeObject(std::string("Key") + letter)->addComponent<LetterKey>();
            key->letter = std::string(1, letter);
            made.push_back(key);
        }
        world.step();
        // The chain is static and may still hold the keys of an earlier select(), which would be
        // spelt in front of the new word.
        KeyParent::keys.clear();
        for (LetterKey* key : made) KeyParent::keys.emplace_back(key);
    }

    /// The selection spelt into the strip.
    xtthems* previewOf(const std::string& word) {
        xtthems* preview = makePreview();
        select(word);
        preview->gengxingtext();
        return preview;
    }

    // Plain pointers are copied out because the preview moves its references between now and beiy,
    // while the tests go on following the same objects.
    static std::vector<GameObject*> objectsOf(const std::vector<Ref<GameObject>>& refs) {
        std::vector<GameObject*> out;
        for (const Ref<GameObject>& r : refs) out.push_back(r.get());
        return out;
    }
    // Letters change parents during a flight, so their local positions before and after cannot be
    // compared; world positions can.
    static Vec3 worldOf(const GameObject& o) { return o.transform().position(); }
    // Only x and y are compared; a difference in z passes unnoticed.
    static void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, kEps) << what;
        EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    }
    static void expectColour(Color actual, Color expected, const std::string& what) {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
        EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
    }
    /// The sparkle images under the bonus button.
    std::vector<platform::Image*> sparkles() const {
        // The letters of a bonus word hang under the same button, so sparkles are picked by name.
        // They come in child order, which the tests rely on when they treat entry i as sparkle i.
        // Whether a sparkle is active plays no part.
        std::vector<platform::Image*> out;
        for (int i = 0; i < bonus->childCount(); ++i)
            if (bonus->child(i)->name() == "Spark") out.push_back(bonus->child(i)->getComponent<platform::Image>());
        return out;
    }

    // Member initialisers run before the constructor's body, so the source already exists when the
    // constructor installs it.
    std::shared_ptr<NamingSource> sprites = std::make_shared<NamingSource>();
    // Both pointers refer to the objects of the latest makePreview(); a test that calls it in a
    // loop sees the newest strip and button.
    GameObject* strip = nullptr;
    GameObject* bonus = nullptr;
    /// Bonus words counted for the bonus stages.
    static int bonusCounted() { return platform::Prefs::getInt(core::ShareClass::COLLECTEDBONUS()); }
};

// ---- Layout from the selection ----

TEST_F(PreviewTest, TheSelectionIsSpeltCentredOnTheStripsStart) {
    struct Case {
        std::string word;
        std::vector<float> offsets;
    };
    // Letters stand 90 apart around the middle, so letter i of n is at (i - (n - 1) / 2) * 90. For
    // HELLO the first is at -2 * 90 = -180, and for ON it is at -0.5 * 90 = -45.
    const std::vector<Case> cases = {
        {"", {}},
        {"ON", {-45, 45}},
        {"HELLO", {-180, -90, 0, 90, 180}},
    };
    for (const Case& c : cases) {
        // A start other than 0 shows that the letters are placed from the strip's start: the H of
        // HELLO belongs at 40 - 180 = -140.
        xtthems* preview = makePreview(40);
        EXPECT_FLOAT_EQ(preview->lp.x, 40) << c.word;
        // Switched off first, to show that gengxingtext() brings the strip back, even for an empty
        // selection.
        strip->setActive(false);
        select(c.word);
        preview->gengxingtext();

        EXPECT_TRUE(strip->activeSelf()) << c.word;
        // An empty selection stores an empty string, which is not the same as holding no word; the
        // latter is the state after a wrong word has been shaken off.
        ASSERT_TRUE(preview->str.has_value()) << c.word;
        EXPECT_EQ(*preview->str, c.word);
        // Each letter takes 90 and the strip adds 30: HELLO gives 5 * 90 + 30 = 480, and the empty
        // word still gives 30.
        const float width = float(c.word.size()) * 90 + 30;
        expectAt(strip->transform().size(), {width, 100}, "strip size of \"" + c.word + "\"");
        ASSERT_EQ(preview->now.size(), c.word.size()) << c.word;
        for (std::size_t i = 0; i < c.word.size(); ++i) {
            GameObject* letter = preview->now[i].get();
            ASSERT_NE(letter, nullptr);
            EXPECT_EQ(letter->parent(), strip) << "a themed strip holds its letters";
            expectAt(letter->transform().anchoredPosition(), {40 + c.offsets[i], -3}, c.word + " letter " + std::to_string(i));
            // Child 0 is the Face of the letter template, the object that carries the picture; the
            // letter object itself has no image.
            const platform::SpriteRef& face = letter->child(0)->getComponent<platform::Image>()->sprite();
            ASSERT_TRUE(face);
            EXPECT_EQ(face->name, std::string("Keys/") + c.word[i]);
        }
    }
}

TEST_F(PreviewTest, LettersAreReusedFromThePoolAsTheSelectionChanges) {
    xtthems* preview = previewOf("HELLO");
    const std::vector<GameObject*> first = objectsOf(preview->now);

    // Backtracking to three letters: two go back to the pool, hidden.
    KeyParent::keys.resize(3);
    preview->gengxingtext();
    EXPECT_EQ(*preview->str, "HEL");
    EXPECT_EQ(preview->now.size(), 3u);
    EXPECT_EQ(preview->beiy.size(), 2u);
    for (const Ref<GameObject>& pooled : preview->beiy) EXPECT_FALSE(pooled->activeSelf());
    for (GameObject* letter : objectsOf(preview->now)) {
        EXPECT_TRUE(letter->activeSelf());
        EXPECT_NE(std::find(first.begin(), first.end(), letter), first.end()) << "a pooled letter is reused";
    }

    // A shown word of the same length as the first needs no new letter object.
    preview->Texttest("WORLD");
    EXPECT_EQ(*preview->str, "WORLD");
    // The three letters in use and the two in the pool add up to the five that WORLD needs, so the
    // strip gains no child and the pool runs empty.
    EXPECT_EQ(strip->childCount(), 5);
    EXPECT_TRUE(preview->beiy.empty());
    expectAt(strip->transform().size(), {480, 100}, "shown word");
    // A reused letter has to take a new picture: none of the five objects showed a D before.
    EXPECT_EQ(preview->now[4]->child(0)->getComponent<platform::Image>()->sprite()->name, "Keys/D");
}

TEST_F(PreviewTest, APlainStripHoldsItsLettersItselfAndAMissingTemplateIsLogged) {
    xtthems* preview = makePreview();
    // Without the theme flag the letters hang on the component's own object rather than on the
    // strip.
    preview->istheme = false;
    preview->Texttest("AB");
    ASSERT_EQ(preview->now.size(), 2u);
    EXPECT_EQ(preview->now[0]->parent(), &preview->gameObject());

    // Removed only after AB has been laid out, so two letter objects exist. ABCD needs four: the
    // first two are reused, the others cannot be made, and now stays at two entries.
    preview->lettermodel = nullptr;
    preview->Texttest("ABCD");
    EXPECT_EQ(preview->now.size(), 2u) << "only the two pooled letters could be laid out";
    EXPECT_TRUE(world.logged("no letter template"));
}

// ---- Flights ----

/// Steps frame by frame and records, per letter, the seconds until it first left its place.
std::vector<double> departures(TestWorld& world, const std::vector<GameObject*>& letters, int frames) {
    std::vector<Vec3> start;
    for (GameObject* l : letters) start.push_back(l->transform().position());
    // The value -1 marks a letter that has not moved yet, and it remains if the letter never moves
    // within the given frames.
    std::vector<double> left(letters.size(), -1);
    for (int f = 1; f <= frames; ++f) {
        world.step();
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const Vec3 p = letters[i]->transform().position();
            // The comparison is exact so that the smallest first movement counts, and a time once
            // written is not overwritten. Times are taken at the end of a frame: a letter first
            // seen away from its place after frame 4 is recorded as four frames.
            if (left[i] < 0 && (p.x != start[i].x || p.y != start[i].y)) left[i] = f * TestWorld::kFrame;
        }
    }
    return left;
}

TEST_F(PreviewTest, AcceptedLettersFlyStaggeredIntoTheirCellsAndReturnToThePool) {
    xtthems* preview = previewOf("HELLO");
    const std::vector<GameObject*> letters = objectsOf(preview->now);
    // Recorded before zhenque() moves the letters to another parent, so the check afterwards can
    // show that the change of parent does not shift them on screen.
    const std::vector<Vec3> before = [&] {
        std::vector<Vec3> out;
        for (GameObject* l : letters) out.push_back(worldOf(*l));
        return out;
    }();
    const std::vector<Vec3> cells = {{-200, 300, 0}, {-100, 300, 0}, {0, 300, 0}, {100, 300, 0}, {200, 300, 0}};
    // Cells are world positions matched to letters by index, so the H flies to the first and the O
    // to the last.
    preview->zhenque(cells, 150);

    // The letters leave now within the call and not on landing, so the list is free for the next
    // word while the old one is still in the air.
    EXPECT_TRUE(preview->now.empty());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(letters[i]->parent(), &preview->gameObject()) << "letters leave the strip before flying";
        expectNear(worldOf(*letters[i]), before[i], "letter " + std::to_string(i) + " keeps its place");
    }
    // The first letter leaves one frame later, the others 0.05 s apart.
    const std::vector<double> left = departures(world, letters, 20);
    const double frame = TestWorld::kFrame;
    // Rules out the -1 of a letter that never moved, which the upper bound below would let
    // through.
    EXPECT_GT(left[0], 0);
    EXPECT_LE(left[0], 2 * frame + 1e-6) << "the first letter waits only one frame";
    // The first letter's own wait of one frame is not added to the others, so that frame is taken
    // off: letter 4 is due at 0.2 s plus left[0] minus one frame. Half a frame of tolerance allows
    // for departures being seen only at frame ends.
    for (std::size_t n = 1; n < letters.size(); ++n)
        EXPECT_NEAR(left[n], n * 0.05 + left[0] - frame, frame / 2) << "letter " << n;

    // The last letter starts at 0.2 s and lands 0.3 s later.
    world.stepSeconds(0.2 + 0.3 - 20 * frame - 0.05);
    EXPECT_TRUE(letters[4]->activeSelf()) << "the last letter still flies";
    // The step before stopped 0.05 s short of the last landing at 0.5 s, counting the 20 frames
    // already spent in departures(). This one goes 0.05 s past it.
    world.stepSeconds(0.1);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        expectNear(worldOf(*letters[i]), cells[i], "letter " + std::to_string(i) + " landed");
        EXPECT_NEAR(letters[i]->transform().localScale().x, 1.2f, kEps) << "150 / 100 × 0.8";
        EXPECT_FALSE(letters[i]->activeSelf());
    }
    // The order is compared too: letters enter the pool as they land, so the staggered start puts
    // H first and O last.
    EXPECT_EQ(objectsOf(preview->beiy), letters);

    // The next swipe takes them back into the strip, upright at scale 1.
    preview->gengxingtext();
    EXPECT_EQ(preview->now[0]->parent(), strip);
    EXPECT_FLOAT_EQ(preview->now[0]->transform().localScale().x, 1);
}

TEST_F(PreviewTest, LettersWithoutACellLeaveAtOnce) {
    xtthems* preview = previewOf("CAT");
    // Three letters get two cells. The T at index 2 has none and goes straight to the pool, so
    // beiy holds one entry while C and A are still flying and three once they have landed.
    preview->zhenque({{0, 0, 0}, {10, 0, 0}}, 100);
    EXPECT_TRUE(world.logged("no cell for letter 2"));
    EXPECT_EQ(preview->beiy.size(), 1u);
    world.stepSeconds(1.0);
    EXPECT_EQ(preview->beiy.size(), 3u);
}

TEST_F(PreviewTest, ABonusWordFliesAndSparklesAndCountsOnlyOutsideTheDailyChallenge) {
    for (bool daily : {false, true}) {
        // The count is stored in the preferences and outlives a round. Without this the daily
        // round would find the 1 left by the first round and not the expected 0.
        platform::Prefs::deleteKey(core::ShareClass::COLLECTEDBONUS());
        core::ShareClass::isDayGame = daily;
        // A new preview per round brings a new button and an empty sparkle pool, so the counts
        // below start from nothing.
        xtthems* preview = previewOf("TEA");
        const std::vector<GameObject*> letters = objectsOf(preview->now);
        preview->Eword();
        EXPECT_EQ(bonusCounted(), daily ? 0 : 1) << "daily " << daily;
        EXPECT_TRUE(preview->now.empty());
        // The letters become children of the button, as the sparkles do, which is why sparkles()
        // has to go by name.
        for (GameObject* letter : letters) EXPECT_EQ(letter->parent(), bonus);

        const std::vector<platform::Image*> made = sparkles();
        ASSERT_EQ(made.size(), 3u) << "daily " << daily;
        for (platform::Image* s : made) {
            expectAt(s->transform().anchoredPosition(), {-1.5f, 19.7f}, "sparkle spot");
            EXPECT_EQ(s->sprite()->name, "Sprites/xing");
        }
        // Sparkle i waits 0.3 + 0.2 i s, then grows and fades for 0.6 s, then rests in the pool.
        world.stepSeconds(0.65);
        // At 0.65 s sparkle 0 has been growing for 0.35 s of its 0.6 s, whereas sparkle 2 starts
        // at 0.3 + 2 * 0.2 = 0.7 s and must still look untouched.
        EXPECT_GT(made[0]->transform().localScale().x, 1.1f);
        EXPECT_FLOAT_EQ(made[2]->transform().localScale().x, 1) << "sparkle 2 waits 0.7 s";
        EXPECT_FLOAT_EQ(made[2]->color().a, 1);
        world.stepSeconds(0.23);
        // At 0.88 s sparkle 0 is 0.02 s from its end, near twice its size and at an alpha near
        // 0.2. It does not fade out completely, so it has to be switched off to disappear.
        EXPECT_NEAR(made[0]->transform().localScale().x, 2.0f, 0.02f);
        EXPECT_NEAR(made[0]->color().a, 0.2f, 0.02f);
        world.stepSeconds(0.07);
        EXPECT_FALSE(made[0]->gameObject().activeSelf()) << "sparkle 0 ends at 0.9 s";
        // The clock stands at 0.95 s, and sparkle 2 runs from 0.7 s to 1.3 s.
        EXPECT_TRUE(made[2]->gameObject().activeSelf());
        EXPECT_EQ(preview->xingby.size(), 1u);
        // Reaches 1.35 s, just past the end of the last sparkle.
        world.stepSeconds(0.4);
        for (platform::Image* s : made) {
            EXPECT_FALSE(s->gameObject().activeSelf());
            // Scale and colour are restored on the way into the pool; a sparkle reused as it ended
            // would start out at double size and nearly transparent.
            EXPECT_FLOAT_EQ(s->transform().localScale().x, 1);
            EXPECT_EQ(s->color(), (Color{1, 1, 1, 1}));
        }
        EXPECT_EQ(preview->xingby.size(), 3u);
        for (GameObject* letter : letters) {
            expectNear(worldOf(*letter), worldOf(*bonus), "bonus letter landed");
            EXPECT_NEAR(letter->transform().localScale().x, 0.5f, kEps);
            EXPECT_FALSE(letter->activeSelf());
        }
        EXPECT_EQ(preview->beiy.size(), letters.size());
    }
}

TEST_F(PreviewTest, ASecondBonusWordReusesTheSparklesOfTheFirst) {
    xtthems* preview = previewOf("TEA");
    preview->Eword();
    const std::vector<platform::Image*> first = sparkles();
    // The last sparkle ends at 1.3 s, so by now all three rest in the pool and the second word can
    // take them.
    world.stepSeconds(1.5);
    // Eword() has emptied now, so the word is laid out again from the unchanged chain before it
    // can fly a second time.
    preview->gengxingtext();
    preview->Eword();
    // Equal pointers in equal order, with none added, show that the second word created no sparkle
    // of its own.
    EXPECT_EQ(sparkles(), first);
    EXPECT_TRUE(preview->xingby.empty()) << "all three are out again";
    for (platform::Image* s : first) EXPECT_TRUE(s->gameObject().activeSelf());
    world.stepSeconds(1.5);
    EXPECT_EQ(preview->xingby.size(), 3u);
    EXPECT_EQ(bonusCounted(), 2);
}

TEST_F(PreviewTest, ABonusWordWithoutItsButtonStillCountsAndPoolsTheLetters) {
    xtthems* preview = previewOf("TEA");
    // With no target there is no flight to wait for, so the letters must reach the pool within the
    // call; they are counted below without a step.
    preview->Ewposition = nullptr;
    preview->Eword();
    EXPECT_EQ(bonusCounted(), 1);
    EXPECT_TRUE(world.logged("no bonus button"));
    EXPECT_EQ(preview->beiy.size(), 3u);
    // The button object still exists and only the preview's reference to it is gone, so an empty
    // list here means that no sparkles were made under it.
    EXPECT_TRUE(sparkles().empty());
}

// ---- Wrong word ----

TEST_F(PreviewTest, AWrongWordShakesThenHidesTheStripAtHomeWithoutAWord) {
    xtthems* preview = previewOf("XYZ");
    // A sound player without clips names the sound it was asked for.
    world.makeObject("Sound")->addComponent<core::PlaySound>();
    platform::Prefs::setInt("Sound", 1);
    // Starts the sound player with its preference already set, before the wrong word asks for a
    // sound.
    world.step();
    // Both values differ from what cuowu() must leave behind, so the two checks after it show a
    // real reset, made within the call itself.
    core::ShareClass::PlayCombo = 4;
    core::ShareClass::isComboing = true;
    preview->cuowu();
    EXPECT_EQ(core::ShareClass::PlayCombo, 0);
    EXPECT_FALSE(core::ShareClass::isComboing);
    EXPECT_TRUE(world.logged("no clip for sound 7"));

    // Out to -10, over to +10, and the same swing back, 0.1 s each.
    for (float expected : {-10.0f, 10.0f, -10.0f}) {
        // The samples fall at the ends of the swings, at 0.1, 0.2 and 0.3 s, and the word must
        // still be there at each. Half a unit of tolerance allows for the end of a swing not
        // falling exactly on a frame.
        world.stepSeconds(0.1);
        EXPECT_NEAR(strip->transform().localPosition().x, expected, 0.5f);
        EXPECT_TRUE(strip->activeSelf());
        EXPECT_TRUE(preview->str.has_value());
    }
    // At 0.42 s the fourth swing, from -10 back to 0, is over, and the hiding that follows it has
    // taken place.
    world.stepSeconds(0.12);
    EXPECT_FALSE(strip->activeSelf());
    EXPECT_EQ(strip->transform().anchoredPosition(), (platform::Vec2{0, 0}));
    EXPECT_FALSE(preview->str.has_value());
}

TEST_F(PreviewTest, ANewSwipeDuringTheShakeKeepsItsWord) {
    xtthems* preview = previewOf("XYZ");
    preview->cuowu();
    // Stops in the middle of the second swing, with the strip on the move and its hiding still to
    // come.
    world.stepSeconds(0.15);
    select("AB");
    preview->gengxingtext();
    // The old shake would have ended 0.25 s into this wait, so a hide step left over from it would
    // have run by now.
    world.stepSeconds(0.5);
    EXPECT_TRUE(strip->activeSelf()) << "the old shake does not hide the new word";
    // An optional compared with a string is equal only when it holds a value, so this also shows
    // that the old shake did not clear the new word.
    EXPECT_EQ(preview->str, "AB");
    EXPECT_EQ(strip->transform().anchoredPosition(), (platform::Vec2{0, 0}));
}

// ---- Themed answer cell ----

class ThemedCellTest : public PreviewTest {
protected:
    /// A themed cell with a backing image holding the letter picture, a star marker and a burst.
    Vthemes* makeCell() {
        GameObject* object = world.makeObject("Cell");
        GameObject* backing = world.makeObject("Backing", object);
        // The letter picture lies inside the backing because backingOf() finds the backing as the
        // parent of valueim.
        GameObject* letter = world.makeObject("Letter", backing);
        GameObject* star = world.makeObject("Star", object);
        GameObject* burst = world.makeObject("Burst", object);
        auto* cell = object->addComponent<Vthemes>();
        cell->valueim = letter->addComponent<platform::Image>();
        backing->addComponent<platform::Image>();
        cell->xingpanl = star;
        cell->liziobj = burst->addComponent<platform::ParticleEffect>();
        return cell;
    }
    static Color backingOf(const Vthemes& cell) {
        return cell.valueim->gameObject().parent()->getComponent<platform::Image>()->color();
    }
};

TEST_F(ThemedCellTest, TheThemeSetsItsGlowArtSizeAndRectangle) {
    Vthemes* cell = makeCell();
    EXPECT_FLOAT_EQ(cell->fade, 0.5f);
    EXPECT_FLOAT_EQ(cell->vsize, 190);
    // makeCell() neither assigns rect nor steps the world, so rect, like fade and vsize, must be
    // filled in as soon as the component is added.
    EXPECT_EQ(cell->rect.get(), &cell->gameObject());
}

TEST_F(ThemedCellTest, EachStateHasItsLookAndFillingKeepsThePreviousOne) {
    struct Step {
        std::string letter;
        int type;
        Color colour;
        std::string value;
    };
    // The alpha of the faint look is the 0.5 that the theme test finds in fade. The empty look is
    // zero in all four channels, so the comparison covers its colour as well as its transparency.
    const Color faint{1, 1, 1, 0.5f}, solid{1, 1, 1, 1}, none{0, 0, 0, 0};
    // The steps run in sequence on one cell, and their order matters: type 3 keeps whatever stood
    // before, so it gives the faint look after a hint but nothing after an emptied cell. Moving a
    // step changes what the next type 3 must show.
    const std::vector<Step> steps = {
        {"", 0, none, ""},         // empty
        {"A", 1, faint, "A"},      // revealed by a hint: half transparent
        {"A", 3, faint, "A"},      // filling keeps the revealed look
        {"A", 2, solid, "A"},      // filled: opaque
        {"", 0, none, ""},         // back to the pool
        {"B", 3, none, ""},        // filling an empty cell keeps it empty
        {"B", 2, solid, "B"},
        {"C", 7, none, "C"},       // an unknown state draws nothing
    };
    Vthemes* cell = makeCell();
    for (const Step& s : steps) {
        const std::string what = "\"" + s.letter + "\" type " + std::to_string(s.type);
        cell->setValue(s.letter, s.type);
        // The type is stored even where the look stays as it was. After B with type 3 the cell
        // reports 3 while its value is still empty.
        EXPECT_EQ(cell->Vtype, s.type) << what;
        EXPECT_EQ(cell->value, s.value) << what;
        expectColour(cell->valueim->color(), s.colour, what);
        expectColour(backingOf(*cell), s.colour, what + " backing");
    }
    // The unknown state still set the picture for C; its colour alone keeps the letter from
    // showing.
    EXPECT_EQ(cell->valueim->sprite()->name, "Keys/C");
}

TEST_F(ThemedCellTest, ALetterHidesTheStarMarkerAndTheFrameFollowsKuanforyd) {
    Vthemes* cell = makeCell();
    cell->kuang = world.makeObject("Frame", &cell->gameObject())->addComponent<platform::Image>();
    cell->setxing();
    cell->setValue("", 0);
    EXPECT_TRUE(cell->xingpanl->activeSelf()) << "no letter, the star stays";
    cell->setValue("Q", 1);
    EXPECT_FALSE(cell->xingpanl->activeSelf());

    // Zero alone hides the frame, and a negative number shows it just as a positive one does.
    // Starting at 1 and ending at -2 checks both the hiding and the return.
    for (int n : {1, 0, -2}) {
        cell->kuanforyd(n);
        EXPECT_EQ(cell->kuang->gameObject().activeSelf(), n != 0) << n;
    }
}

TEST_F(ThemedCellTest, TheShippedCellDrawsNothingOverAFilledLetter) {
    // The empty cell's glow stops at its bright phase once a letter lands; drawn over the filled
    // backing it would wash the letter out.
    const platform::TemplateRef shipped = platform::Resources::loadTemplate("Prefabs/board/Cell");
    ASSERT_TRUE(shipped);
    GameObject* object = platform::instantiate(*shipped);
    auto* cell = object->getComponent<Vthemes>();
    ASSERT_NE(cell, nullptr);
    world.stepSeconds(0.5); // the glow pulses while the cell waits for its letter
    cell->setValue("A", 2);
    // Leaves time for any glow or reveal still running to come to rest, since the check is about
    // the lasting state.
    world.stepSeconds(5);
    const GameObject* backing = cell->valueim->gameObject().parent();
    // Later siblings are drawn over earlier ones, so only the children after the backing can cover
    // it. Inactive ones draw nothing and are passed over, and an active image must have an alpha
    // of 0.
    for (int i = backing->siblingIndex() + 1; i < object->childCount(); ++i) {
        const GameObject* above = object->child(i);
        const platform::Image* image = above->getComponent<platform::Image>();
        if (above->activeInHierarchy() && image) {
            EXPECT_EQ(image->color().a, 0) << above->name() << " covers the letter";
        }
    }
}

TEST_F(ThemedCellTest, AMissingLetterPictureIsLoggedButTheStateIsKept) {
    Vthemes* cell = makeCell();
    // Removed after the cell is built, to show that a missing picture stops the drawing but not
    // the bookkeeping of letter and type.
    cell->valueim = nullptr;
    cell->setValue("A", 2);
    EXPECT_TRUE(world.logged("no letter picture"));
    EXPECT_EQ(cell->value, "A");
    EXPECT_EQ(cell->Vtype, 2);
}

TEST_F(ThemedCellTest, TheBurstFollowsTheDimPanelUntilTheLevelIsSolved) {
    Vthemes* cell = makeCell();
    GameObject& burst = cell->liziobj->gameObject();
    bool solved = false;
    // The function reads the local variable by reference, so setting solved further down changes
    // the answer without installing a new function.
    seams().GameScene_sucflag = [&solved] { return solved; };

    core::ShareClass::zhepanlEvent.raise(true);
    EXPECT_FALSE(burst.activeSelf()) << "a popup dims the board";
    core::ShareClass::zhepanlEvent.raise(false);
    EXPECT_TRUE(burst.activeSelf());

    // Set while the burst is showing, so a cell that still followed the panel would switch it off
    // at the next event.
    solved = true;
    core::ShareClass::zhepanlEvent.raise(true);
    EXPECT_TRUE(burst.activeSelf()) << "after the level is solved the dim panel leaves it alone";

    // Destroyed at once rather than at the end of a frame, so the event can be checked without a
    // step. The event is static and outlives the cell; a listener left in it would point to an
    // object that is gone.
    platform::destroyImmediate(&cell->gameObject());
    EXPECT_TRUE(core::ShareClass::zhepanlEvent.empty()) << "a destroyed cell no longer listens";
}

} // namespace
} // namespace wordwheel::test
