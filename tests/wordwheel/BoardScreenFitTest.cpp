// Scene "Game2" laid out on every phone shape and after a window resize mid-level: no board
// button covers an answer cell or a wheel key, and every button, cell and key stays on the screen.

#include "BoardTest.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Screen.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/Game2Control.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/xsTextP.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace wordwheel::test {
namespace {

using core::ShareClass;
using platform::GameObject;
using platform::Rect;
using platform::Vec2;

/// Levels of every wheel size from three to eight keys (each size has its own slots), with cells
/// that reach the corners of the answer area: long words in one column, and enough words for
/// several columns whose last one ends at the right edge.
const std::vector<std::pair<std::string, std::string>> kLevels{
    {"CAT", "CAT;ACT;TA"},
    {"ABCD", "CAB;BAD;DAB;CAD"},
    {"ABCDE", "BEAD;BADE;CAB;BED;ACE"},
    {"ABCDEF", "FACED;DECAF;BEAD;FADE;CAB;FAB"},
    {"ABCDEFG", "GAB;CAGE;FACED;BADGE;DECAF"},
    {"ABCDEFG", "AB;BA;CAB;DAB;FAB;GAB;BAD;CAD;FAD;BEG;BED;FED;ACE;AGE;CAGE;FACE;FADE;DEAF;BADGE;FACED"},
    {"ABCDEFGH", "ABCDEFGH;BCDEFGHA;CDEFGHAB;DEFGHABC"},
};

/// The buttons of the board, by name (wherever the scene holds them).
const char* const kButtons[] = {"CoinBar", "Pause", "Shuffle", "Hint", "Bonus", "LetterCount"};

struct Shape {
    const char* name;
    int width, height;
};

/// Tablet 4:3 held upright, the 9:16 design, today's 20:9 phones and the tallest 21:9 ones, the
/// small windows a player opens on the desktop, and landscape. Just wider than 1:2 the canvas
/// matches the height and is at its narrowest (960 units).
const Shape kShapes[] = {{"3:4", 1536, 2048},   {"9:16", 1080, 1920},      {"9:17", 1080, 2040}, {"1:2 wide", 1000, 1998},
                         {"1:2", 1080, 2160},   {"9:19.5", 1080, 2340},    {"9:20", 432, 960},   {"9:20 small", 360, 800},
                         {"9:21", 1080, 2520},  {"16:9", 960, 540}};

/// The screen rectangle of an object's own rectangle, or, with its parts, of every active
/// descendant's too (a button's price label belongs to the button).
Rect screenRect(const GameObject& object, bool withParts = false) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const auto add = [&](const GameObject& o, auto& self) -> void {
        if (!o.activeSelf()) return;
        Vec2 corners[4];
        o.transform().worldCorners(corners);
        const platform::Affine2D toScreen = platform::Canvas::worldToScreenFor(o);
        for (const Vec2& corner : corners) {
            const Vec2 p = toScreen.apply(corner);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        if (withParts)
            for (int i = 0; i < o.childCount(); ++i) self(*o.child(i), self);
    };
    add(object, add);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool meet(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string show(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ") " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height));
}

class BoardScreenFitTest : public BoardTest {
protected:
    BoardScreenFitTest() {
        platform::Prefs::setInt(ShareClass::kMaxEnglishLevelsKey, int(kLevels.size()));
        platform::Prefs::setString(gameCtroP::kSwipeTutorialKey, "1");
        for (const auto& [letters, words] : kLevels) {
            ReadPuzzle::levelletter.push_back(letters);
            ReadPuzzle::levelword.push_back(words);
        }
    }

    /// Scene "Game2" on a screen, playing a level, with its cells grown in and its keys landed.
    void open(const Shape& shape, int level) {
        platform::Screen::setSize(shape.width, shape.height);
        ShareClass::guan = level;
        // The newest level, which shows the bonus button.
        platform::Prefs::setInt(ShareClass::FINISHNUM(), level);
        platform::SceneManager::load("Game2");
        world.stepSeconds(2.5);
        board = dynamic_cast<Game2Control*>(GameScene::single.get());
        ASSERT_NE(board, nullptr);
    }

    /// Every button, cell and key on the screen, and no button over a cell or a key.
    void expectClearLayout(const std::string& what) const {
        const Rect screen{0, 0, float(platform::Screen::width()), float(platform::Screen::height())};
        std::vector<std::pair<std::string, Rect>> pieces;
        for (std::size_t w = 0; w < board->valuearr.size(); ++w)
            for (std::size_t j = 0; j < board->valuearr[w].size(); ++j)
                pieces.emplace_back("cell " + std::to_string(w) + "." + std::to_string(j), screenRect(board->valuearr[w][j]->gameObject()));
        for (const platform::Ref<KeyParent>& key : board->keylist) pieces.emplace_back("key " + key->tvalue(), screenRect(key->gameObject()));
        for (const auto& [piece, at] : pieces) EXPECT_TRUE(inside(at, screen)) << what << ": " << piece << " at " << show(at) << " leaves the screen";
        for (const char* name : kButtons) {
            const GameObject* button = GameObject::find(name);
            ASSERT_NE(button, nullptr) << name;
            const Rect r = screenRect(*button, true);
            EXPECT_TRUE(inside(r, screen)) << what << ": " << name << " at " << show(r) << " leaves the screen " << show(screen);
            for (const auto& [piece, at] : pieces)
                EXPECT_FALSE(meet(r, at)) << what << ": " << name << " at " << show(r) << " covers " << piece << " at " << show(at);
        }
    }

    Game2Control* board = nullptr;
};

TEST_F(BoardScreenFitTest, NoButtonCoversACellOrKeyOnAnyPhoneShape) {
    for (const Shape& shape : kShapes)
        for (int level = 0; level < int(kLevels.size()); ++level) {
            open(shape, level);
            expectClearLayout(std::string(shape.name) + " level " + std::to_string(level));
        }
}

TEST_F(BoardScreenFitTest, AResizeMidLevelRefitsTheBoardInPlace) {
    open({"9:19.5", 1080, 2340}, 5);
    xsTextP* preview = board->xText.get();
    ASSERT_NE(preview, nullptr);
    preview->str = "CAGE";
    board->panduan();
    world.stepSeconds(2);
    const std::vector<std::string> found = board->vstrF;
    ASSERT_EQ(found, (std::vector<std::string>{"CAGE"}));
    const std::string progress = platform::Prefs::getString(ShareClass::FINISHWORD());
    const WordCells cells = board->valuearr;
    const std::vector<platform::Ref<KeyParent>> keys = board->keylist;
    const GameObject* answers = GameObject::find("Canvas/Answers");
    const GameObject* wheel = GameObject::find("Canvas/Keys/Wheel");
    const int cellsMade = answers->childCount();
    const int keysMade = wheel->childCount();
    const auto states = [this] {
        std::string s;
        for (const std::vector<ValueParent*>& word : board->valuearr)
            for (const ValueParent* cell : word) s += char('0' + cell->Vtype);
        return s;
    };
    const std::string before = states();

    for (const Shape& shape : {Shape{"16:9 after a resize", 960, 540}, Shape{"9:20 after a resize", 360, 800}}) {
        world.clearLog();
        platform::Screen::setSize(shape.width, shape.height);
        world.step();
        expectClearLayout(shape.name);
        EXPECT_TRUE(world.logged("panx")) << shape.name << ": the answer area was measured again";
        // The same level in place: nothing built anew, nothing found or stored differently.
        EXPECT_EQ(board->vstrF, found) << shape.name;
        EXPECT_EQ(states(), before) << shape.name;
        EXPECT_EQ(platform::Prefs::getString(ShareClass::FINISHWORD()), progress) << shape.name;
        EXPECT_EQ(board->valuearr, cells) << shape.name;
        EXPECT_EQ(board->keylist, keys) << shape.name;
        EXPECT_EQ(answers->childCount(), cellsMade) << shape.name;
        EXPECT_EQ(wheel->childCount(), keysMade) << shape.name;
        ASSERT_NE(GUIBezierPath::single.get(), nullptr);
        const Vec2 trail = GUIBezierPath::single->transform().position().xy();
        EXPECT_NEAR(trail.x, wheel->transform().position().x, 0.01f) << shape.name << ": the swipe trail stays on the wheel";
        EXPECT_NEAR(trail.y, wheel->transform().position().y, 0.01f) << shape.name << ": the swipe trail stays on the wheel";
    }
    world.clearLog();
    world.step(10);
    EXPECT_FALSE(world.logged("panx")) << "frames without a resize measure nothing";
}

TEST_F(BoardScreenFitTest, ABoardOpenedAfterAResizeElsewhereFitsTheNewScreen) {
    open({"16:9", 960, 540}, 6);
    ASSERT_TRUE(platform::SceneManager::loadFromText("Elsewhere", R"({"objects": [{"name": "EventSystem"}]})"));
    world.step();
    platform::Screen::setSize(1080, 1920);
    world.step();
    open({"9:16", 1080, 1920}, 6);
    expectClearLayout("9:16 after a resize on another screen");
}

} // namespace
} // namespace wordwheel::test
