// Sequences: where placed tweens and callbacks land on the timeline, loops, and control.

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/tween/Tweens.hpp"
#include "tests/support/TestWorld.hpp"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace platform::test {
namespace {

using Journal = std::vector<std::string>;

/// Two plain values for placed tweens to move, and a journal of what was called when.
struct Probe {
    // Tweens keep pointers to these and the notes keep a pointer to the Probe, so a Probe must not
    // be moved and must outlive every frame played with it.
    float x = 0, y = 0;
    Journal journal;

    /// A linear tween of x (or y) that notes its name when it completes.
    TweenRef tween(float& value, float end, float seconds, std::string name) {
        // Both closures copy this pointer, so they still reach the Probe's member after tween()
        // has returned.
        float* v = &value;
        TweenRef t = Tweens::to<float>(nullptr, [v] { return *v; }, [v](float n) { *v = n; }, end, seconds);
        // Linear makes the expected values simple: 10 over 1 s is 2.5 per quarter second.
        t->setEase(Ease::Linear).onComplete(note(std::move(name)));
        return t;
    }
    // Only the end is given. The start is read when the tween's turn comes, so x_(10) followed by
    // x_(20) runs from 0 to 10 and then from 10 to 20.
    TweenRef x_(float end, float seconds, std::string name) { return tween(x, end, seconds, std::move(name)); }
    TweenRef y_(float end, float seconds, std::string name) { return tween(y, end, seconds, std::move(name)); }
    // The text is copied into the closure, which may fire more than once, as loops do, and adds an
    // entry each time.
    std::function<void()> note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }
};

class SequenceTest : public WorldTest {
protected:
    static constexpr float kStep = 0.25f;
    // Rounds to whole frames, so a quotient such as 1.9999 still gives 2. The time asked for
    // should be a multiple of the frame.
    void play(double seconds, float frame = kStep) { world.step(int(std::lround(seconds / frame)), frame); }
};

struct Sample {
    // Seconds since the start of the sequence, not since the previous sample, so samples must be
    // in rising order.
    double at;
    float x, y;
    Journal journal; // everything noted so far
};

struct SequenceCase {
    const char* name;
    // Called with "done" already registered as the completion callback, so a case only adds its
    // contents and loops.
    std::function<void(Sequence&, Probe&)> build;
    std::vector<Sample> samples;
    // Length of each played frame. Samples must fall on multiples of it.
    float frame = 0.25f;
    friend void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }
};

class SequenceTiming : public SequenceTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceTiming, ValuesAndCallbacksLandOnTime) {
    const SequenceCase& c = GetParam();
    // Raises the cap on a frame's time, so that the case with a single 3 s frame gets all of it.
    Time::setMaximumDeltaTime(10);
    Probe p;
    SequenceRef s = Tweens::sequence();
    s->onComplete(p.note("done"));
    c.build(*s, p);
    double now = 0;
    for (const Sample& sample : c.samples) {
        // Plays only the stretch since the last sample: 0.5 followed by 1 is two frames and then
        // two more.
        play(sample.at - now, c.frame);
        now = sample.at;
        EXPECT_NEAR(p.x, sample.x, 1e-4) << "at " << sample.at;
        EXPECT_NEAR(p.y, sample.y, 1e-4) << "at " << sample.at;
        // The journal is cumulative, so a callback that comes early, late or twice fails at the
        // next sample.
        EXPECT_EQ(p.journal, sample.journal) << "at " << sample.at;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SequenceTiming, ::testing::Values(
    SequenceCase{"AppendPlaysInTurnFromWhereTheLastEnded",
        [](Sequence& s, Probe& p) { s.append(p.x_(10, 1, "a")).append(p.x_(20, 1, "b")); },
        {{0.5, 5, 0, {}}, {1, 10, 0, {"a"}}, {1.5, 15, 0, {"a"}}, {2, 20, 0, {"a", "b", "done"}}}},
    SequenceCase{"JoinStartsWithTheLastAppended",
        [](Sequence& s, Probe& p) { s.append(p.x_(10, 1, "a")).append(p.x_(20, 1, "b")).join(p.y_(10, 2, "c")); },
        {{1, 10, 0, {"a"}}, {2, 20, 5, {"a", "b"}}, {3, 20, 10, {"a", "b", "c", "done"}}}},
    SequenceCase{"InsertPlacesAtAPoint",
        [](Sequence& s, Probe& p) { s.append(p.x_(10, 1, "a")).insert(0.5f, p.y_(10, 1, "c")); },
        {{0.5, 5, 0, {}}, {1, 10, 5, {"a"}}, {1.5, 10, 10, {"a", "c", "done"}}}},
    SequenceCase{"IntervalsAddPauses",
        [](Sequence& s, Probe& p) {
            // The prepended pause moves everything back by 0.5 s: "a" runs from 0.5 to 1.5, the
            // pause lasts until 2, and "b" runs until 2.5. Halfway through "b", at 2.25, x is 15.
            s.append(p.x_(10, 1, "a")).appendInterval(0.5f).append(p.x_(20, 0.5f, "b")).prependInterval(0.5f);
        },
        {{0.5, 0, 0, {}}, {1, 5, 0, {}}, {1.5, 10, 0, {"a"}}, {2, 10, 0, {"a"}}, {2.25, 15, 0, {"a"}},
         {2.5, 20, 0, {"a", "b", "done"}}}},
    SequenceCase{"CallbacksFireWhenTimeReachesThem",
        [](Sequence& s, Probe& p) {
            // An inserted callback does not move the end, so "end" still lands at 1 s, after the
            // completion of "a". The interval then puts "late" at 2 s.
            s.append(p.x_(10, 1, "a")).insertCallback(0.5f, p.note("half")).appendCallback(p.note("end"));
            s.appendInterval(1).appendCallback(p.note("late"));
        },
        {{0.25, 2.5f, 0, {}}, {0.5, 5, 0, {"half"}}, {1, 10, 0, {"half", "a", "end"}},
         {1.75, 10, 0, {"half", "a", "end"}}, {2, 10, 0, {"half", "a", "end", "late", "done"}}}},
    SequenceCase{"OneLongFrameKeepsTimeOrder",
        [](Sequence& s, Probe& p) {
            // Built in the order a, half, b, later, but a single frame that runs past the 2 s end
            // must report them by their time on the timeline.
            s.append(p.x_(10, 1, "a")).insertCallback(0.5f, p.note("half")).append(p.y_(10, 1, "b"));
            s.insertCallback(1.5f, p.note("later"));
        },
        {{3, 10, 10, {"half", "a", "later", "b", "done"}}}, 3.0f},
    SequenceCase{"RestartedLoopsFireEachCallbackOncePerLoop",
        [](Sequence& s, Probe& p) {
            // At exactly 1 s the next loop has already begun, so x is back at 0 and "start" is
            // noted again. At 2 s no loop is left, so x stays at 10.
            s.insertCallback(0, p.note("start")).append(p.x_(10, 1, "a")).insertCallback(0.5f, p.note("half"));
            s.setLoops(2);
        },
        {{0.25, 2.5f, 0, {"start"}}, {1, 0, 0, {"start", "half", "a", "start"}},
         {1.25, 2.5f, 0, {"start", "half", "a", "start"}},
         {2, 10, 0, {"start", "half", "a", "start", "half", "a", "done"}}}},
    SequenceCase{"YoyoPlaysBackAndPassesCallbacksAgain",
        [](Sequence& s, Probe& p) {
            // The callback at 0.25 is passed again on the way back at 2 - 0.25 = 1.75 s. The
            // completion of "a" is not reported a second time.
            s.append(p.x_(10, 1, "a")).insertCallback(0.25f, p.note("q"));
            s.setLoops(2, LoopType::Yoyo);
        },
        {{0.5, 5, 0, {"q"}}, {1, 10, 0, {"q", "a"}}, {1.5, 5, 0, {"q", "a"}}, {1.75, 2.5f, 0, {"q", "a", "q"}},
         {2, 0, 0, {"q", "a", "q", "done"}}}},
    SequenceCase{"NestedSequencePlaysInItsPlace",
        [](Sequence& s, Probe& p) {
            // The inner sequence keeps its own timeline: its callback at 1 s falls at 2 s of the
            // outer one, just before "done".
            SequenceRef inner = Tweens::sequence();
            inner->append(p.y_(10, 1, "in")).appendCallback(p.note("inner end"));
            s.append(p.x_(10, 1, "a")).append(inner);
        },
        {{1.5, 10, 5, {"a"}}, {2, 10, 10, {"a", "in", "inner end", "done"}}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SequenceTest, PlacedTweensAreAdvancedOnlyByTheirSequence) {
    Probe p;
    SequenceRef s = Tweens::sequence();
    s->append(p.x_(10, 1, "a"));
    // The sequence and the tween inside it count as one.
    EXPECT_EQ(Tweens::activeCount(), 1);
    s->pause();
    play(1);
    // A full second passed while the sequence was paused, so a tween still running by itself would
    // have reached 10.
    EXPECT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(s->duration(), 1);
}

TEST_F(SequenceTest, ChangesOnceStartedAreRefusedWithALogLine) {
    Probe p;
    SequenceRef s = Tweens::sequence();
    s->append(p.x_(10, 1, "a"));
    // One frame is enough to start the sequence and close it to changes.
    play(kStep);
    s->append(p.y_(10, 1, "late")).appendInterval(3);
    EXPECT_TRUE(world.logged("once the sequence has started"));
    // Still 1 and not 1 + 1 + 3 = 5, so neither the tween nor the interval was added.
    EXPECT_FLOAT_EQ(s->duration(), 1);
    play(1);
    EXPECT_FALSE(s->isActive());
    EXPECT_EQ(p.journal, (Journal{"a", "late"})); // the refused tween was left to play on its own
}

TEST_F(SequenceTest, ATweenCannotBePlacedTwiceNorASequenceInItself) {
    Probe p;
    SequenceRef outer = Tweens::sequence();
    SequenceRef inner = Tweens::sequence();
    TweenRef t = p.x_(10, 1, "a");
    inner->append(t);
    // The tween already belongs to inner, so the first append is refused and the second goes
    // through. Refused calls still return the sequence, which keeps the chain going.
    outer->append(t).append(inner);
    // By now outer holds inner, so placing outer in inner would close a circle.
    inner->append(outer).append(inner).append(nullptr);
    EXPECT_TRUE(world.logged("already placed"));
    EXPECT_TRUE(world.logged("inside itself"));
    EXPECT_TRUE(world.logged("empty tween"));
    play(1);
    EXPECT_FLOAT_EQ(p.x, 10);
    // Ending after 1 s shows that outer holds inner alone. A second placement of the tween would
    // have made it longer.
    EXPECT_FALSE(outer->isActive());
}

TEST_F(SequenceTest, KillingItFromACallbackStopsTheRest) {
    Probe p;
    SequenceRef s = Tweens::sequence();
    // The kill comes from inside the sequence's own advance, at 0.5 s. x therefore stays at 5, and
    // neither "a" nor "late" is noted.
    s->append(p.x_(10, 1, "a")).insertCallback(0.5f, [&] { s->kill(); }).insertCallback(0.75f, p.note("late"));
    s->onKill(p.note("killed"));
    play(2);
    EXPECT_EQ(p.journal, Journal{"killed"});
    EXPECT_FLOAT_EQ(p.x, 5);
}

TEST_F(SequenceTest, EndlessSequenceNeverCompletes) {
    Probe p;
    SequenceRef s = Tweens::sequence();
    s->append(p.x_(10, 1, "a")).setLoops(-1);
    int steps = 0;
    s->onStepComplete([&] { ++steps; }).onComplete(p.note("done"));
    play(10);
    // One step per finished 1 s loop, although the sequence as a whole never completes.
    EXPECT_EQ(steps, 10);
    EXPECT_TRUE(s->isActive());
    EXPECT_EQ(std::count(p.journal.begin(), p.journal.end(), "done"), 0);
    EXPECT_EQ(std::count(p.journal.begin(), p.journal.end(), "a"), 10);
}

TEST_F(SequenceTest, CompleteJumpsToTheEndWithStartValuesChained) {
    Probe p;
    SequenceRef s = Tweens::sequence();
    s->append(p.x_(10, 1, "a")).append(p.x_(5, 1, "b")).appendCallback(p.note("between"));
    s->onComplete(p.note("done"));
    // Called before any frame has played, so the sequence goes straight from its untouched state
    // to its final values.
    s->complete();
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.journal, Journal{"done"}); // the jump skips what lies in between
    EXPECT_FALSE(s->isActive());
}

TEST_F(SequenceTest, GoToShowsAnyPointOfTheTimeline) {
    Probe p;
    SequenceRef s = Tweens::sequence();
    s->append(p.x_(10, 1, "a")).append(p.x_(20, 1, "b")).join(p.y_(4, 1, "c"));
    // 0.5 s into the second pair: x is halfway from 10 to 20, and y halfway from 0 to 4.
    s->goTo(1.5f);
    EXPECT_FLOAT_EQ(p.x, 15);
    EXPECT_FLOAT_EQ(p.y, 2);
    s->goTo(0.5f);
    EXPECT_FLOAT_EQ(p.x, 5);
    // Going back to before the start of "c" must also return y to the value it started from.
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_TRUE(p.journal.empty());
}

TEST_F(SequenceTest, TweensInsideFollowTheirTargets) {
    Probe p;
    GameObject* box = world.makeObject("box");
    SequenceRef s = Tweens::sequence();
    s->append(Tweens::localMoveX(*box, 100, 1)).join(p.x_(10, 1, "a"));
    GameObject* other = world.makeObject("other");
    s->append(Tweens::localMoveX(*other, 100, 1));
    // Lookup by object has to search inside sequences, because placed tweens are not active by
    // themselves.
    EXPECT_TRUE(Tweens::isTweening(box));
    EXPECT_EQ(Tweens::kill(other), 1); // found inside the sequence
    play(0.5);
    // Destroyed halfway through its move: only that tween drops out, while "a", joined to it, goes
    // on to 10.
    destroyImmediate(box);
    play(1.5);
    EXPECT_FLOAT_EQ(p.x, 10); // the sequence carried on without them
    EXPECT_EQ(other->transform().localPosition().x, 0);
    EXPECT_EQ(p.journal, Journal{"a"});
    EXPECT_FALSE(s->isActive());
    // Complete as well as inactive: the sequence reached its end and was not killed along with its
    // tweens.
    EXPECT_TRUE(s->isComplete());
}

} // namespace
} // namespace platform::test
