// The answer cell (sizing, placing, the glow of an empty cell, the pop) and the cell pool.

#include "BoardTest.hpp"

#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleEffect.hpp"

#include <vector>

namespace wordwheel::test {
namespace {

using platform::GameObject;
using platform::Vec3;

/// A cell that records what the themed cell would draw.
class RecordingCell : public ValueParent {
public:
    // Calls are only noted, in order, so a test can check both which frame was asked for and how
    // often.
    void kuanforyd(int n) override { frames.push_back(n); }
    void setValue(const std::string& str, int type) override {
        value = str;
        Vtype = type;
    }
    std::vector<int> frames;
};

class AnswerCellTest : public BoardTest {
protected:
    // The type is registered as a kind of ValueParent before a test body creates its first cell.
    AnswerCellTest() { platform::registerType<RecordingCell, ValueParent>("RecordingCell"); }

    /// An inactive cell with a frame, a letter image, a star marker and a burst; activate to wake it.
    RecordingCell* makeCell() {
        GameObject* object = world.makeObject("Cell");
        // The cell stays asleep while its parts are attached, so that waking finds the letter
        // image already set.
        object->setActive(false);
        GameObject* frame = world.makeObject("Frame", object);
        // The letter must remain the second child, because the glow test compares imgTrans with
        // child(1).
        GameObject* letter = world.makeObject("Letter", object);
        GameObject* star = world.makeObject("Star", object);
        GameObject* burst = world.makeObject("Burst", object);
        auto* cell = object->addComponent<RecordingCell>();
        cell->kuang = frame->addComponent<platform::Image>();
        cell->xingying = letter->addComponent<platform::Image>();
        cell->xingpanl = star;
        cell->liziobj = burst->addComponent<platform::ParticleEffect>();
        return cell;
    }
    static float glowOf(const ValueParent& cell) { return cell.xingying->color().a; }
    static Vec3 scaleOf(const GameObject& object) { return object.transform().localScale(); }
};

TEST_F(AnswerCellTest, SizingScalesTheMarkersAndGrowsAThemedRectangle) {
    struct Case {
        bool themed;
        float side, frameScale;
    };
    // For a side of 100, the themed cell's rectangle grows to 112.3065 and its frame keeps scale
    // 1. The plain cell keeps 100 and its frame shrinks to 100/120, about 0.833. The star and the
    // burst get 100/190, about 0.526, in both cases.
    for (const Case& c : {Case{true, 112.3065f, 1.0f}, Case{false, 100.0f, 100.0f / 120}}) {
        RecordingCell* cell = makeCell();
        cell->istheme = c.themed;
        cell->setSize(100);
        EXPECT_NEAR(cell->transform().size().x, c.side, 1e-3f) << c.themed;
        EXPECT_NEAR(cell->transform().size().y, c.side, 1e-3f) << c.themed;
        EXPECT_NEAR(scaleOf(cell->kuang->gameObject()).x, c.frameScale, 1e-5f) << c.themed;
        EXPECT_NEAR(scaleOf(*cell->xingpanl).x, 100.0f / 190, 1e-5f) << c.themed;
        EXPECT_FLOAT_EQ(scaleOf(*cell->xingpanl).z, 1);
        EXPECT_NEAR(scaleOf(cell->liziobj->gameObject()).z, 100.0f / 190, 1e-5f) << c.themed;
        // A fresh cell is made for each case, so the record must hold exactly one call, with 0.
        EXPECT_EQ(cell->frames, std::vector<int>{0}) << "the frame is hidden after sizing";
    }
}

TEST_F(AnswerCellTest, ACellWithoutArtSizeOrPartsStillSizes) {
    GameObject* object = world.makeObject("Bare");
    auto* cell = object->addComponent<ValueParent>();
    // With no art size and no parts attached, the rectangle must still take the plain side.
    cell->vsize = 0;
    cell->setSize(80);
    EXPECT_FLOAT_EQ(cell->transform().size().x, 80);
    cell->ZoomPlay();
    EXPECT_TRUE(world.logged("no letter image to pop"));
}

TEST_F(AnswerCellTest, ResetBringsAShakenCellBackToItsPlace) {
    RecordingCell* cell = makeCell();
    cell->setPosition({123.25f, -456.5f});
    EXPECT_FLOAT_EQ(cell->PosX, 123.25f);
    EXPECT_FLOAT_EQ(cell->PosY, -456.5f);
    // This moves the cell 7.75 across and 7.5 up from its stored place, as a shake in progress
    // would.
    cell->transform().setAnchoredPosition({131, -449});
    cell->resetPosition();
    EXPECT_EQ(cell->transform().anchoredPosition(), (platform::Vec2{123.25f, -456.5f}));
}

TEST_F(AnswerCellTest, AnEmptyCellGlowsEveryTwoSecondsUntilItHasALetter) {
    RecordingCell* cell = makeCell();
    cell->gameObject().setActive(true);
    EXPECT_EQ(cell->imgTrans.get(), cell->gameObject().child(1));
    // Dim at 1 s, bright (at fade) at 2 s, a cycle every 2 s.
    for (float expected : {0.0f, 0.8f, 0.0f, 0.8f}) {
        world.stepSeconds(1.0);
        EXPECT_NEAR(glowOf(*cell), expected, 0.02f);
    }
    // A letter lands mid-cycle: the cycle ends bright and no new one starts.
    world.stepSeconds(0.5);
    // The letter arrives at 4.5 s, inside the cycle that runs from 4 s to 6 s.
    cell->value = "A";
    world.stepSeconds(1.5);
    EXPECT_NEAR(glowOf(*cell), 0.8f, 0.02f);
    // This reaches 9 s, where a cycle still running would be dim, so a bright cell proves that the
    // glow has stopped.
    world.stepSeconds(3.0);
    EXPECT_NEAR(glowOf(*cell), 0.8f, 0.02f);

    // Back in the pool and out again while empty: it pulses again.
    cell->value.clear();
    cell->gameObject().setActive(false);
    // Waking starts the glow afresh, so the dim point comes one second from here, whatever the
    // earlier timing was.
    cell->gameObject().setActive(true);
    world.stepSeconds(1.0);
    EXPECT_NEAR(glowOf(*cell), 0.0f, 0.02f);
}

TEST_F(AnswerCellTest, APopOvershootsThenSettlesWithABurst) {
    RecordingCell* cell = makeCell();
    cell->gameObject().setActive(true);
    GameObject& letter = *cell->imgTrans;
    // The pop is measured from this scale: it rises to 1.1 after 0.3 s, dips to 0.74 at 0.45 s and
    // ends at 0.92, not back at 0.8.
    letter.transform().setLocalScale({0.8f, 0.8f, 0.8f});
    cell->ZoomPlay();
    // Frames of 1/60 s: 18 frames are 0.3 s, 9 frames 0.15 s.
    world.step(18);
    EXPECT_NEAR(scaleOf(letter).x, 1.1f, 0.02f);
    // The burst belongs to the turning point, so one more frame is given for it to start.
    world.step(1);
    EXPECT_TRUE(cell->liziobj->isEmitting());
    world.step(8);
    EXPECT_NEAR(scaleOf(letter).x, 0.74f, 0.02f);
    world.step(12);
    // The motion is over by now, 39 frames in, so the tolerance is much tighter than for the
    // moving stages.
    EXPECT_NEAR(scaleOf(letter).y, 0.92f, 0.001f);
}

TEST_F(AnswerCellTest, ThePoolMakesCellsAndHandsReturnedOnesBack) {
    valueKeyarry* pool = makePool();
    EXPECT_EQ(valueKeyarry::single.get(), pool);
    ValueParent* made = pool->Getvbtn();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().parent(), cellPanel);
    // A cell is handed out at scale zero, so it stays invisible until its user scales it up.
    EXPECT_EQ(scaleOf(made->gameObject()), (Vec3{0, 0, 0}));
    EXPECT_EQ(made->transform().localPosition(), (Vec3{0, 0, 0}));

    GameObject* star = made->gameObject().findChild("Star");
    made->xingpanl = star;
    made->setxing();
    made->value = "Q";
    made->Vtype = 2;
    // Full scale is set so that the zero scale checked after the next Getvbtn() must come from the
    // pool.
    made->transform().setLocalScale({1, 1, 1});
    // Returned twice: stored once, so it is not handed out to two words.
    pool->clearV(made);
    pool->clearV(made);
    pool->clearV(nullptr);
    EXPECT_EQ(pool->Valuelist.size(), 1u);
    EXPECT_FALSE(made->gameObject().activeSelf());
    EXPECT_FALSE(star->activeSelf());

    EXPECT_EQ(pool->Getvbtn(), made);
    EXPECT_TRUE(made->gameObject().activeSelf());
    EXPECT_EQ(scaleOf(made->gameObject()), (Vec3{0, 0, 0}));
    EXPECT_TRUE(pool->Valuelist.empty());
    // The only stored cell has just been handed out, so the pool has to make a second one.
    EXPECT_NE(pool->Getvbtn(), made);
    EXPECT_EQ(cellsMade(), 2);
}

TEST_F(AnswerCellTest, ThePoolEmptiesTheCellsItTakesBack) {
    valueKeyarry* pool = makePool();
    GameObject* object = world.makeObject("Recorded", cellPanel);
    auto* cell = object->addComponent<RecordingCell>();
    // The recording cell merely stores what it is given, so the checks below see exactly what the
    // pool left in it.
    cell->setValue("K", 2);
    pool->clearV(cell);
    EXPECT_EQ(cell->value, "");
    EXPECT_EQ(cell->Vtype, 0);
}

TEST_F(AnswerCellTest, ThePoolSkipsDestroyedCellsAndNeedsACellTemplate) {
    valueKeyarry* pool = makePool();
    ValueParent* first = pool->Getvbtn();
    pool->clearV(first);
    // The pool still lists this cell after its object is gone, so Getvbtn() must pass over the
    // dead entry and make a new cell.
    platform::destroyImmediate(&first->gameObject());
    ValueParent* next = pool->Getvbtn();
    ASSERT_NE(next, nullptr);

    // No cell is waiting in the pool at this point, so the next call has to use the template,
    // which describes an object without a cell component.
    pool->Valuebtn = platform::Template::parse(R"({"name": "Plain"})", "Prefabs/Plain");
    EXPECT_EQ(pool->Getvbtn(), nullptr);
    EXPECT_TRUE(world.logged("the cell template has no cell"));
    // The first cell was destroyed and the second is still in use. The count of 1 shows that the
    // failed attempt added no cell.
    EXPECT_EQ(cellsMade(), 1);
    pool->Valuebtn = nullptr;
    EXPECT_EQ(pool->Getvbtn(), nullptr);
    EXPECT_TRUE(world.logged("no cell template"));
}

} // namespace
} // namespace wordwheel::test
