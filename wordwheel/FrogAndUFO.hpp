#pragma once
// The coin creature: on some levels it sits on one empty answer cell. When that cell gets its
// letter (the word found, or a hint) it is caught: one coin flies to the counter, the quest count
// of caught creatures goes up and the creature moves on to an empty cell of another word still
// to be found. Any other word placed makes it hop on to the next empty cell of its own word.
// The skins (the frog, Frogjump) draw it; this class holds the logic.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Sprite.hpp"
#include "wordwheel/point.hpp"

#include <string>
#include <vector>

namespace wordwheel {

class FrogAndUFO;
class ValueParent;

/// The creature's statics, in one resettable block.
struct FrogAndUFOState {
    platform::Ref<FrogAndUFO> single;
    int catchnum = 0;
};

/// The coin creature of the running level. Main thread only.
class FrogAndUFO : public platform::Component {
    static FrogAndUFOState& state() { return platform::staticState<FrogAndUFOState>(); }

public:
    /// Seconds between two frames of the catch effect.
    static constexpr float kCatchFrameSeconds = 0.05f;
    /// Seconds the skin waits after the effect's start before it moves.
    static constexpr float kMoveAfterCatch = 0.4f;

    /// Rest point of the creature in its cell; the skin sets y.
    platform::Vec2 endPosition{};
    /// The cell the creature sits on (x word index, y letter index).
    point wordP{0, 0};
    /// The skin's arc or hover height.
    float hight = 0;
    /// During a placement: the creature did not change cell.
    bool NotM = false;
    /// The catch effect's image.
    platform::Ref<platform::Image> disappearIm;
    /// The catch effect's eight frames.
    std::vector<platform::SpriteRef> disArr;
    /// Seconds the skin waits before moving after a catch.
    float delay = 0;
    /// The creature of the running level.
    static inline platform::Ref<FrogAndUFO>& single = state().single;
    /// Creatures caught on this level.
    static inline int& catchnum = state().catchnum;

    /// The skin's set-up for a cell size; places the creature for the first time.
    virtual void init(float size);
    /// The skin's size for a cell size.
    virtual void setSize(float size);
    /// The skin's move after a placement (first: the placement at set-up).
    virtual void afterGain(bool first);

    /// Creates the creature from its template on a cell and sets it up for the cell size.
    static void place(const platform::TemplateRef& prefab, ValueParent* cell, float size);
    /// Removes the creature and its catch image, when there is one.
    static void DontPlay();
    /// A word placement started: the creature reacts.
    static void WordFinish();
    /// A hint revealed letters: the creature reacts.
    static void hint();
    /// The level was won: the catch count starts again.
    static void report();
    /// A revealed cell grew in: a creature sitting on it takes scale 1 and the cell size.
    static void cellShown(ValueParent* cell, float size);
    /// The words the creature may move to: the unfound words of the longest run of equal length
    /// (walking from the last word; a tie keeps the run met first); empty when every word is found.
    static std::vector<int> candidates(const std::vector<std::string>& words, const std::vector<std::string>& found);
    /// Seconds a catch waits before its effect, by the caught cell's letter index.
    static float catchDelay(int letterIndex);

    /// Lists the fields files set.
    static void bind(platform::TypeBuilder<FrogAndUFO>& t);

protected:
    void onDestroy() override;
    /// The placement after a word (first: at set-up).
    void gainreFerP(bool first);

private:
    void hintaction_();
    void letterPosion_(int n, int num);
    void Wordposition_(int n);
    // Moves to a random candidate word, its own word left out when another is there.
    void moveToCandidate_(std::vector<int> words);
    void catch_();
    ValueParent* cell_(point p) const;
    platform::Routine catchEffect_(platform::Ref<ValueParent> caught, float wait);
};

} // namespace wordwheel
