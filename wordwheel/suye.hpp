#pragma once
// The word tree. Every finished letter-wheel level earns leaves, and the leaves grow a tree
// through 19 pictured stages. The leaf total is never stored: it follows from the stored
// finished-level count of the current language, so it cannot drift from progress. The total,
// the stage and the stage pictures are static, shared by every screen; a tree component shows
// the total in a label where a screen places it and keeps the pictures loaded.

#include "core/SpriteListAsset.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"

#include <array>
#include <string>

namespace wordwheel {

class suye;

/// The tree's statics, in one resettable block: nothing computed at process start.
struct suyeState {
    platform::Ref<suye> single;
    int num = -1;
    int Grownum = 0;
    core::SpriteDir ssoDic;
};

/// The word tree's leaf total and stage, and a label that shows the total. Main thread only.
class suye : public platform::Component {
    static suyeState& state() { return platform::staticState<suyeState>(); }

public:
    /// Number of tree stages.
    static constexpr int kStages = 19;
    /// Leaf total at which each stage begins (stage g begins at entry g - 1).
    static constexpr std::array<int, kStages> levelnum{0,    2,    8,    18,   41,    80,    139,   235,   355,  595,
                                                       1005, 1605, 2695, 4295, 6295, 9285, 12785, 16785, 51785};
    /// What the stage sizes read at the last stage.
    static constexpr int kLastStageSize = 35000;
    /// The sprite list of the stage pictures.
    static inline const std::string kPictureList = "shu";

    /// The tree component that woke last.
    static inline platform::Ref<suye>& single = state().single;
    /// The leaf total; -1 until the first refresh.
    static inline int& num = state().num;
    /// The tree stage 1..19; 0 until the first refresh.
    static inline int& Grownum = state().Grownum;
    /// The stage pictures by sprite name, kept after loading.
    static inline core::SpriteDir& ssoDic = state().ssoDic;

    /// The label that shows the leaf total (optional).
    platform::Ref<platform::Text> suyenum;

    /// The leaf total of a finished-level count (a damaged negative count reads 0).
    static int leavesFor(int finished);
    /// The leaves level index g (0-based) earns: the step of the total from g to g + 1 finished levels.
    static int leavesOf(int level);
    /// The stage of a leaf total: the largest g with levelnum[g - 1] <= leaves (1 below 2 leaves).
    static int stageOf(int leaves);
    /// The sprite name of a stage's picture: "shu01" to "shu19".
    static std::string pictureName(int stage);
    /// The picture of a stage, or null when it is not loaded.
    static platform::SpriteRef stageSprite(int stage);

    /// The leaf total for the stored finished-level count of the current language.
    static int getTreeNum();
    /// The stage of the current `num`.
    static int Grow();
    /// `num` from the store and `Grownum` from it; the last tree shows the total.
    static void Refresh();
    /// Whether the stage of `num` differs from `Grownum`, which then takes it.
    static bool Growchange();
    /// A level was finished for the first time: whether the stored count moved the tree to a new
    /// stage (the stage of one level fewer against the stage now), then `num` and `Grownum` from the store.
    static bool levelFinished();
    /// The picture of stage `Grownum`.
    static platform::SpriteRef Growsprite();
    /// `Grownum`.
    static int GetGrownum() { return Grownum; }
    /// Leaves the current stage holds (35000 at the last stage).
    static int lznum();
    /// Leaves gathered within the current stage (35000 at the last stage).
    static int lnum();
    /// Size of the next stage (0 from stage 18 on).
    static int nextlznum();

    /// Shows `num` in the label.
    void showNum();

    /// Lists the fields.
    static void bind(platform::TypeBuilder<suye>& t);

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    static void loadPictures_();
};

} // namespace wordwheel
