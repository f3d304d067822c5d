/*
 * Runs the swipe game from row building to game over. Each row loops on its own climb tween and
 * takes a new word whenever a climb ends. A key press marks its row and starts the drag, update
 * moves the drag along the keys, and the mouse release has the marked row judged and scored. The
 * time bar's end takes a heart and either refills the bar or ends the game. Climbs, bar and
 * presses share isPause, which popups and the guide also set.
 */
#include "minigames/SwipeControl.hpp"

#include "core/TransitionCtrl.hpp"
#include "minigames/DataManager.hpp"
#include "minigames/Seams.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Canvas.hpp"

#include <cmath>
#include <string>

namespace minigames {
namespace {

/// Rows this close to the top of their climb are left alone by scripted answers: the row would
/// jump back to the bottom before the drag ends.
constexpr float kScriptTopMargin = 150;
/// The selection bar's height.
constexpr float kLineHeight = 40;
/// A step back this far past the first key turns the drag round.
constexpr float kTurnRound = 30;

platform::Vec2 anchored(const platform::GameObject& object) { return object.transform().anchoredPosition(); }

} // namespace

void SwipeControl::start() {
    if (core::TransitionCtrl* curtain = core::TransitionCtrl::instance()) curtain->Separat();
    state().instance = this;
    BeginScores(MiniGameType::Swipe);
    WordLine::indexBase = 0;
    TimeTurn();
    TimeStart();
    MiniGameCtrl::start();
    // The word data is set up before BuildRows, which draws a word for each row.
    DataManager::InitSwipe();
    if (!BuildRows()) {
        // Rows made before the failure are already climbing, so they are stopped before leaving.
        Pause();
        LeaveWithoutWords();
        return;
    }
    if (platform::CanvasGroup* tip = Tip.get()) {
        const platform::Ref<platform::CanvasGroup> held(tip);
        platform::Tweens::to<float>(
            tip, [held] { return held ? held->alpha() : 0.0f; },
            [held](float alpha) {
                if (held) held->setAlpha(alpha);
            },
            0.0f, kTipSeconds)
            ->setEase(platform::Ease::Linear);
    }
    // The guide works on the first row, so it can start only once the rows exist.
    if (!platform::Prefs::hasKey(GuideKey(Type))) StartGuide();
}

void SwipeControl::onDestroy() {
    MiniGameCtrl::onDestroy();
    // Cleared only while it still points here, so a game that started in the meantime stays
    // registered.
    if (state().instance.get() == this) state().instance = nullptr;
}

bool SwipeControl::BuildRows() {
    platform::GameObject* root = WordLineRoot.get();
    if (!WordLineTemplate || !root) {
        platform::Log::error("SwipeControl: the scene has no row template or row parent");
        return false;
    }
    for (int i = 0; i < kRowCount; ++i) {
        const std::optional<std::string> word = DataManager::RandWordLimit();
        // With no word to draw the build stops, and the rows made so far stay in WordLineList.
        if (!word) return false;
        platform::GameObject* object = platform::instantiate(*WordLineTemplate, root);
        auto* row = object ? object->getComponent<WordLine>() : nullptr;
        if (!row) {
            platform::Log::error("SwipeControl: the row template has no WordLine");
            return false;
        }
        object->setName(std::to_string(i));
        row->Init(*word, false);
        WordLineList.emplace_back(row);
        Climb(*row, i);
    }
    return true;
}

void SwipeControl::Climb(WordLine& row, int order) {
    platform::GameObject& object = row.gameObject();
    object.transform().setAnchoredPosition(StartPos);
    const platform::Ref<WordLine> held(&row);
    const platform::Ref<SwipeControl> self(this);
    platform::TweenRef climb = platform::Tweens::anchorMove(object, EndPos, kClimbSeconds);
    // Row 0 starts at once and row 8 after 8 seconds. With a climb of 9 seconds, nine rows spread
    // evenly over the 1400 units, about 156 apart.
    climb->setEase(platform::Ease::Linear).setLoops(-1).setDelay(float(order)).onStepComplete([self, held] {
        if (self && held) self->RowLoopEnd(*held);
    });
    climbs_.push_back(climb);
}

void SwipeControl::RowLoopEnd(WordLine& row) {
    if (row.Press) {
        // The row left the top during the drag: the drag ends with no verdict.
        EndDrag();
        // With Press cleared, the coming mouse release skips this row in Release.
        row.Press = false;
        row.ClearPitch();
    }
    // When no word can be drawn, the row climbs again with its old one.
    if (const std::optional<std::string> word = DataManager::RandWordLimit()) row.Init(*word, false);
}

void SwipeControl::KeyPressed(SwipeKeyBtn& key) {
    WordLine* row = key.wordLine.get();
    if (!row || seam::AD_isADcovering() || isPause || row->isLock) return;
    if (anchored(row->gameObject()).y < kLowestPress) return;
    // Press marks the row that Release will judge, and it is set only after all refusals are past.
    row->Press = true;
    key.LineationDispose();
    SetLineParent(key);
}

void SwipeControl::SetLineParent(SwipeKeyBtn& key) {
    if (platform::GameObject* line = Line.get()) {
        line->setActive(true);
        // The bar changes parent before it is placed, because an anchored position is relative to
        // the parent.
        line->setParent(key.wordLine ? &key.wordLine->gameObject() : nullptr, false);
        line->transform().setAnchoredPosition(anchored(key.gameObject()));
        line->transform().setSizeDelta({0, kLineHeight});
    }
    firstX = lastX = KeyX(key);
    lastKey = &key;
    oriKey = &key;
}

float SwipeControl::KeyX(const SwipeKeyBtn& key) const {
    const platform::GameObject* root = WordLineRoot.get();
    const platform::Vec3 world = key.gameObject().transform().position();
    // Converts the key's x into the local space in which update measures the finger, so that the
    // two can be subtracted.
    return root ? root->transform().inverseTransformPoint({world.x, world.y}).x : world.x;
}

void SwipeControl::update() {
    MiniGameCtrl::update();
    if (platform::Input::getMouseButtonUp(0)) {
        Release();
        // The release frame takes no further drag step: the keys selected up to the frame before
        // are what is judged.
        return;
    }
    if (!platform::Input::getMouseButton(0) || !WordLineRoot) return;
    const float x = platform::Canvas::screenToLocal(WordLineRoot->transform(), platform::Input::mousePosition()).x;
    if (lastKey) DragStep(x);
    FollowFinger(x);
}

void SwipeControl::EndDrag() {
    if (platform::GameObject* line = Line.get()) line->setActive(false);
    // A null lastKey is what tells update that no drag runs.
    lastKey = nullptr;
    ZonedDir = 0;
}

void SwipeControl::Release() {
    EndDrag();
    for (const auto& held : WordLineList) {
        WordLine* row = held.get();
        if (!row || !row->Press) continue;
        // Cleared before the verdict, so a row is judged once per press whether or not it scores.
        row->Press = false;
        if (!row->Judge()) continue;
        FloatScore();
        AddScore();
    }
}

void SwipeControl::FollowFinger(float x) {
    platform::GameObject* line = Line.get();
    if (!line || !line->activeSelf()) return;
    const float d = x - firstX;
    // A width cannot be negative, so a drag to the left turns the bar round: d = -200 gives 180
    // degrees and a width of 200.
    line->transform().setLocalEulerAngles({0, 0, d < 0 ? 180.0f : 0.0f});
    line->transform().setSizeDelta({std::fabs(d), kLineHeight});
}

// Going on takes 120 units and going back 60, both from lastX, which moves 140 per key. From lastX
// 0, a finger at 120 selects the next key and lastX becomes 140; that key is released only at 80,
// and the one after it is selected at 260. The gap between 80 and 120 keeps a trembling finger
// from switching a key on and off.
void SwipeControl::DragStep(float x) {
    const float d = x - lastX;
    if (ZonedDir == -1) {
        if (d >= kBackKey) StepBack(1);
        else if (d <= -kNextKey) NextKey(-1);
    } else if (ZonedDir == 1) {
        if (d >= kNextKey) NextKey(1);
        else if (d <= -kBackKey) StepBack(-1);
    } else if (d >= kNextKey) {
        NextKey(1);
    } else if (d <= -kNextKey) {
        NextKey(-1);
    }
}

SwipeKeyBtn* SwipeControl::KeyAt(const WordLine& row, int column) const {
    // Columns past either end of the row give null, which is how the callers notice the row's
    // edge.
    if (column < 0 || column >= int(row.WordKeyList.size())) return nullptr;
    return row.WordKeyList[std::size_t(column)].get();
}

void SwipeControl::NextKey(int direction) {
    if (ZonedDir == 0) ZonedDir = direction;
    SwipeKeyBtn* last = lastKey.get();
    SwipeKeyBtn* next = last && last->wordLine ? KeyAt(*last->wordLine, last->Index + direction) : nullptr;
    // At the row's edge or at a used key the drag stays where it is, and lastX does not move
    // either.
    if (!next || next->isUsed) return;
    lastKey = next;
    next->LineationDispose();
    lastX += kKeyStep * float(direction);
}

void SwipeControl::StepBack(int direction) {
    // direction is where the finger went back to: -1 while dragging right, 1 while dragging left.
    lastX += kKeyStep * float(direction);
    SwipeKeyBtn* last = lastKey.get();
    if (!last) return;
    // The first key stays selected for as long as the drag lasts; other keys are undone as the
    // drag leaves them.
    if (last != oriKey.get()) last->Undo();
    SwipeKeyBtn* back = last->wordLine ? KeyAt(*last->wordLine, last->Index + direction) : nullptr;
    if (!back) return;
    lastKey = back;
    // Back on the first key the direction is open again, so the drag may go on to either side.
    if (back == oriKey.get()) ZonedDir = 0;
    else if ((firstX - lastX) * float(-direction) > kTurnRound) ZonedDir = direction;
}

void SwipeControl::TimeTurn() {
    platform::Image* bar = TimeBar.get();
    if (!bar) return;
    // The old tween is killed so that its completion cannot take a second heart through TimeEnd.
    if (bar_) bar_->kill();
    bar->setFillAmount(1);
    const platform::Ref<SwipeControl> self(this);
    bar_ = platform::Tweens::fillAmount(*bar, 0, kBarSeconds);
    bar_->setEase(platform::Ease::Linear).onComplete([self] {
        if (self) self->TimeEnd();
    });
}

void SwipeControl::TimeEnd() {
    // While TakeHeart returns false the game goes on with a full bar; true ends it.
    if (!TakeHeart()) {
        TimeTurn();
        return;
    }
    Pause();
    // The result shows a minute per round played, whatever the clock counted.
    Time = RewardNum * 60 + 60;
    GameOver();
}

// Only the climbs and the bar are held; the tip's fade and floating scores run on. KeyPressed and
// the scripted answer paths check isPause for themselves.
void SwipeControl::Pause() {
    for (const auto& climb : climbs_) climb->pause();
    if (bar_) bar_->pause();
    isPause = true;
}

void SwipeControl::Play() {
    for (const auto& climb : climbs_) climb->play();
    if (bar_) bar_->play();
    isPause = false;
}

void SwipeControl::PopupShown(bool shown) {
    if (shown) Pause();
    else Play();
}

void SwipeControl::ReStart() {
    MiniGameCtrl::ReStart();
    TimeTurn();
    Play();
}

void SwipeControl::StartGuide() {
    // Without a row or a guide nothing gets locked, and play simply goes on.
    if (WordLineList.empty() || !Guide) return;
    isGuide = true;
    Guide->Guide(*WordLineList.front());
    if (bar_) bar_->pause();
    isPause = true;
    WordLineList.front()->Init(kGuideWord, true);
    for (const auto& row : WordLineList) row->Lock();
}

void SwipeControl::GuideOver() {
    // A second call does nothing, so play is not resumed twice.
    if (!isGuide) return;
    for (const auto& row : WordLineList) row->Unlock();
    isGuide = false;
    Play();
    if (SwipeGuide* guide = Guide.get()) guide->Over();
}

platform::GameObject* SwipeControl::GetGuideWordLine() const {
    return WordLineList.empty() || !WordLineList.front() ? nullptr : &WordLineList.front()->gameObject();
}

void SwipeControl::OnSettingBtnClick() {
    // A popup that closed during the guide would resume play through PopupShown.
    if (!isGuide) MiniGameCtrl::OnSettingBtnClick();
}

platform::Text* SwipeControl::TakeScoreText() {
    // Texts destroyed while they waited in the pool are dropped until a living one turns up.
    while (!AddScorePoor.empty()) {
        platform::Text* text = AddScorePoor.back().get();
        AddScorePoor.pop_back();
        if (text) return text;
    }
    platform::GameObject* parent = Tip ? Tip->gameObject().parent() : nullptr;
    if (!AddScoreTemplate || !parent) return nullptr;
    platform::GameObject* object = platform::instantiate(*AddScoreTemplate, parent);
    platform::Text* text = object ? object->getComponent<platform::Text>() : nullptr;
    // The template's own height is where the rise ends; it is read before FloatScore moves the
    // text to its start.
    if (text) scoreRestY_ = anchored(*object).y;
    return text;
}

void SwipeControl::FloatScore() {
    platform::Text* text = TakeScoreText();
    if (!text) return;
    platform::GameObject& object = text->gameObject();
    object.setActive(true);
    // Also restores the alpha that the previous fade left at 0 on a reused text.
    text->setColor(addColor);
    platform::Tweens::fade(*text, 0, kScoreSeconds)->setEase(platform::Ease::Linear);
    object.transform().setAnchoredPosition({anchored(object).x, kScoreStartY});
    const platform::Ref<SwipeControl> self(this);
    const platform::Ref<platform::Text> held(text);
    platform::Tweens::anchorMoveY(object, scoreRestY_, kScoreSeconds)->onComplete([self, held] {
        if (!self || !held) return;
        held->gameObject().setActive(false);
        // A text returns to the pool only after its rise, so a second score within 1.5 seconds
        // gets another text.
        self->AddScorePoor.push_back(held);
    });
}

bool SwipeControl::InReach(const WordLine& row) const {
    const float y = anchored(row.gameObject()).y;
    // With these limits y lies between -1300 and -80, which leaves a scripted drag almost a second
    // before the row jumps back.
    return !row.isLock && !row.Press && y >= kLowestPress && y <= EndPos.y - kScriptTopMargin;
}

std::vector<platform::GameObject*> SwipeControl::RightAnswerPath() const {
    if (isPause || seam::AD_isADcovering()) return {};
    for (const auto& held : WordLineList) {
        const WordLine* row = held.get();
        if (!row || !InReach(*row)) continue;
        std::vector<platform::GameObject*> path;
        for (int column = row->WordStart(); column < row->WordStart() + int(row->Word().size()); ++column) {
            SwipeKeyBtn* key = KeyAt(*row, column);
            // A used key cuts the path short, so the length test below rejects this row and the
            // search goes on to the next.
            if (!key || key->isUsed) break;
            path.push_back(&key->gameObject());
        }
        if (path.size() == row->Word().size()) return path;
    }
    return {};
}

std::vector<platform::GameObject*> SwipeControl::WrongAnswerPath() const {
    if (isPause || seam::AD_isADcovering()) return {};
    for (const auto& held : WordLineList) {
        const WordLine* row = held.get();
        if (!row || !InReach(*row)) continue;
        for (int column = 0; column + 1 < WordLine::LetterCount; ++column) {
            SwipeKeyBtn* first = KeyAt(*row, column);
            SwipeKeyBtn* second = KeyAt(*row, column + 1);
            if (!first || !second || first->isUsed || second->isUsed) continue;
            // Both orders are tested because a run also scores when its reverse is a word.
            if (DataManager::IsWord(first->Key + second->Key) || DataManager::IsWord(second->Key + first->Key)) continue;
            return {&first->gameObject(), &second->gameObject()};
        }
    }
    return {};
}

void SwipeControl::bind(platform::TypeBuilder<SwipeControl>& b) {
    b.field("WordLineTemplate", &SwipeControl::WordLineTemplate)
        .field("WordLineRoot", &SwipeControl::WordLineRoot)
        .field("TimeBar", &SwipeControl::TimeBar)
        .field("Tip", &SwipeControl::Tip)
        .field("Line", &SwipeControl::Line)
        .field("AddScoreTemplate", &SwipeControl::AddScoreTemplate)
        .field("Guide", &SwipeControl::Guide)
        .method("OnSettingBtnClick", &SwipeControl::OnSettingBtnClick);
}

} // namespace minigames
