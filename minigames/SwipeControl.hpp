#pragma once
// The swipe game of scene "Swipe": nine rows of seven letter keys climb the screen one second
// apart, each hiding a word. A drag along one row across neighbouring keys selects a run of
// letters on one side of the first key; released, the run scores 10 points when it or its reverse
// is a word. A 20-second time bar runs for each heart; the shared rules of `MiniGameCtrl` take it
// from the last heart on.

#include "minigames/MiniGameCtrl.hpp"
#include "minigames/SwipeGuide.hpp"
#include "minigames/SwipeKeyBtn.hpp"
#include "minigames/WordLine.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <vector>

namespace minigames {

class SwipeControl;

/// The running swipe game, in one resettable block.
struct SwipeControlState {
    /// Behind `SwipeControl::Instance`.
    platform::Ref<SwipeControl> instance;
};

/// The swipe game's controller.
class SwipeControl : public MiniGameCtrl {
    static SwipeControlState& state() { return platform::staticState<SwipeControlState>(); }

public:
    /// Where a row starts its climb (anchored).
    static constexpr platform::Vec2 StartPos{0, -1330};
    /// Where a row ends its climb (anchored).
    static constexpr platform::Vec2 EndPos{0, 70};
    /// Rows on the screen.
    static constexpr int kRowCount = 9;
    /// Seconds of one climb.
    static constexpr float kClimbSeconds = 9;
    /// Rows below this anchored y take no press (the first 30 units of a climb).
    static constexpr float kLowestPress = -1300;
    /// Seconds of one heart's time bar.
    static constexpr float kBarSeconds = 20;
    /// Units between neighbouring keys: how far a drag moves per key.
    static constexpr float kKeyStep = 140;
    /// A drag this far past the step selects the next key.
    static constexpr float kNextKey = 120;
    /// A drag this far back from the step releases the last key.
    static constexpr float kBackKey = 60;
    /// Seconds of the floating score's fade and rise.
    static constexpr float kScoreSeconds = 1.5f;
    /// Where the floating score starts its rise (anchored y).
    static constexpr float kScoreStartY = 150;
    /// Seconds of the tip's fade.
    static constexpr float kTipSeconds = 6;
    /// The guide's word.
    static inline const char* const kGuideWord = "HELLO";

    /// The running swipe game, or null.
    static SwipeControl* Instance() { return state().instance.get(); }

    /// Template of one row.
    platform::TemplateRef WordLineTemplate;
    /// Parent of the rows; finger positions are taken in its local space.
    platform::Ref<platform::GameObject> WordLineRoot;
    /// The time bar.
    platform::Ref<platform::Image> TimeBar;
    /// The instruction tip, faded out at the start.
    platform::Ref<platform::CanvasGroup> Tip;
    /// The selection bar from the first key to the finger.
    platform::Ref<platform::GameObject> Line;
    /// The floating score text's template.
    platform::TemplateRef AddScoreTemplate;
    /// The first-play guide.
    platform::Ref<SwipeGuide> Guide;
    /// x of the key where the drag began.
    float firstX = 0;
    /// x the next drag step is measured from.
    float lastX = 0;
    /// The key reached last; null when no drag runs.
    platform::Ref<SwipeKeyBtn> lastKey;
    /// The key where the drag began.
    platform::Ref<SwipeKeyBtn> oriKey;
    /// The drag's direction: 0 none yet, 1 right, -1 left.
    int ZonedDir = 0;
    /// The floating score's colour.
    platform::Color addColor{0.7372549f, 1, 0.2f, 1};
    /// Floating score texts ready for reuse.
    std::vector<platform::Ref<platform::Text>> AddScorePoor;
    /// The rows in creation order.
    std::vector<platform::Ref<WordLine>> WordLineList;

    /// A key was pressed: starts a drag on it unless the game or its row refuses presses now.
    void KeyPressed(SwipeKeyBtn& key);
    /// One drag step with the finger at x (the row's local space): at most one key more or less.
    void DragStep(float x);
    /// Shows the selection bar on a key's row at the key and starts the drag there.
    void SetLineParent(SwipeKeyBtn& key);
    /// The guide found its word: every row takes presses and play goes on.
    void GuideOver();
    /// Stops the rows, the bar and the keys.
    void Pause();
    /// Starts the rows, the bar and the keys again.
    void Play();
    /// The first row's object, which the guide lifts.
    platform::GameObject* GetGuideWordLine() const;
    /// The pause button; nothing while the guide runs.
    void OnSettingBtnClick() override;
    /// The continue: full hearts, a new bar, play; the rows keep their words and places.
    void ReStart() override;
    /// Pauses under a popup and plays again after it.
    void PopupShown(bool shown) override;
    /// The keys of a hidden word of a row in reach, left to right.
    std::vector<platform::GameObject*> RightAnswerPath() const override;
    /// Two neighbouring keys of a row in reach that make no word either way.
    std::vector<platform::GameObject*> WrongAnswerPath() const override;

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<SwipeControl>& b);

protected:
    /// Sets the game up: scores, bar, clock, rows, tip and the guide on a first play.
    void start() override;
    /// The back key, then the drag.
    void update() override;
    /// Forgets the running game.
    void onDestroy() override;

private:
    bool BuildRows();
    void Climb(WordLine& row, int order);
    void RowLoopEnd(WordLine& row);
    void EndDrag();
    void Release();
    void FollowFinger(float x);
    void TimeTurn();
    void TimeEnd();
    void StartGuide();
    void FloatScore();
    platform::Text* TakeScoreText();
    float KeyX(const SwipeKeyBtn& key) const;
    SwipeKeyBtn* KeyAt(const WordLine& row, int column) const;
    void NextKey(int direction);
    void StepBack(int direction);
    bool InReach(const WordLine& row) const;

    std::vector<platform::TweenRef> climbs_;
    platform::TweenRef bar_;
    float scoreRestY_ = 0;
};

} // namespace minigames
