/*
 * Runs the guide as one sequence: Guide stores the row and starts show, which waits a second,
 * unlocks the row, reveals the overlay parts, lifts a row object under BG and starts an endless
 * hand animation. Over hands the row back and destroys the overlay, and onDestroy then stops the
 * animation. The tween time scale is shared with everything else that animates, so both show and
 * onDestroy set it back to 1.
 */
#include "minigames/SwipeGuide.hpp"

#include "minigames/SwipeControl.hpp"
#include "minigames/WordLine.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"

namespace minigames {

void SwipeGuide::Guide(WordLine& row) {
    GuideWord = &row;
    gameObject().setActive(true);
    startRoutine(show());
}

platform::Routine SwipeGuide::show() {
    // Stays raised for the whole wait below; if the guide is destroyed during that second,
    // onDestroy is what resets it.
    platform::Tweens::setTimeScale(kFastTweens);
    co_await platform::waitSeconds(1);
    if (WordLine* row = GuideWord.get()) row->Unlock();
    for (const auto& part : {Finger, Line, BG})
        if (platform::GameObject* object = part.get()) object->setActive(true);
    // Has to run before handLoop, which records the hand's local position as the start of each
    // pass; aligned afterwards, the hand would jump back to its old height.
    liftRow();
    platform::Tweens::setTimeScale(1);
    if (SwipeControl* game = SwipeControl::Instance()) {
        game->Pause();
        game->isPause = false; // rows and bar stand still while the keys take presses
    }
    handLoop();
}

// Changes nothing when the game, its guide row or BG is missing. The old parent is recorded before
// the move, because afterwards parent() would give BG.
void SwipeGuide::liftRow() {
    SwipeControl* game = SwipeControl::Instance();
    platform::GameObject* row = game ? game->GetGuideWordLine() : nullptr;
    if (!row || !BG) return;
    WrorOriParent = row->parent();
    GuideWordLine = row;
    row->setParent(BG.get(), true);
    // The hand and trail take the row's height but keep their own x and z.
    const float y = row->transform().position().y;
    for (const auto& part : {Finger, Line})
        if (platform::GameObject* object = part.get()) {
            platform::Vec3 at = object->transform().position();
            object->transform().setPosition({at.x, y, at.z});
        }
}

// One pass lasts 2.5 seconds: two for the move with the growing trail, then half a second of
// fading.
void SwipeGuide::handLoop() {
    platform::GameObject* hand = Finger.get();
    platform::GameObject* trail = Line.get();
    if (!hand || !trail) return;
    const platform::Vec3 handStart = hand->transform().localPosition();
    const platform::Vec3 trailScale = trail->transform().localScale();
    auto* handImage = hand->getComponent<platform::Image>();
    auto* trailImage = trail->getComponent<platform::Image>();
    const platform::Ref<SwipeGuide> self(this);
    auto loop = platform::Tweens::sequence();
    // Every pass begins by undoing the last one, which left the hand at its end x, the trail at
    // full width and both images transparent.
    loop->appendCallback([self, handStart, trailScale, handImage, trailImage] {
        if (!self) return;
        self->Finger->transform().setLocalPosition(handStart);
        self->Line->transform().setLocalScale({0, trailScale.y, trailScale.z});
        for (platform::Image* image : {handImage, trailImage})
            if (image) image->setColor({image->color().r, image->color().g, image->color().b, 1});
    });
    // Move and trail share one duration and a linear ease, so the trail widens in step with the
    // hand.
    platform::TweenRef move = platform::Tweens::localMoveX(*hand, kHandEndX, kHandSeconds);
    platform::TweenRef draw = platform::Tweens::scaleX(*trail, 1, kHandSeconds);
    move->setEase(platform::Ease::Linear);
    draw->setEase(platform::Ease::Linear);
    loop->append(move).join(draw);
    for (platform::Image* image : {handImage, trailImage}) {
        if (!image) continue;
        platform::TweenRef fade = platform::Tweens::fade(*image, 0, kFadeSeconds);
        fade->setEase(platform::Ease::InQuart);
        // The hand comes first in the list, so its fade follows the move and the trail's fade
        // joins it.
        if (image == handImage) loop->append(fade);
        else loop->join(fade);
    }
    loop->setLoops(-1);
    loop_ = loop;
}

// The row leaves BG before the overlay is destroyed. If liftRow moved nothing, GuideWordLine is
// empty and only the destruction happens.
void SwipeGuide::Over() {
    if (platform::GameObject* row = GuideWordLine.get()) row->setParent(WrorOriParent.get(), true);
    GuideWordLine = nullptr;
    platform::destroy(&gameObject());
}

void SwipeGuide::onDestroy() {
    if (loop_) loop_->kill();
    platform::Tweens::setTimeScale(1);
}

void SwipeGuide::bind(platform::TypeBuilder<SwipeGuide>& b) {
    b.field("Finger", &SwipeGuide::Finger).field("Line", &SwipeGuide::Line).field("BG", &SwipeGuide::BG);
}

} // namespace minigames
