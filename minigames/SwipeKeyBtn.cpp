/*
 * Connects a key's input and looks to its row. A press goes to SwipeControl, while
 * LineationDispose and Undo ask the WordLine, which updates its selection and calls back
 * ChangeState for sound and leaf. The row's verdict arrives as Vanish or as DOColorRed. Vanish
 * sets isUsed and shrinks the key, and Init reverses both when a new letter is dealt.
 */
#include "minigames/SwipeKeyBtn.hpp"

#include "core/MySprite.hpp"
#include "minigames/Seams.hpp"
#include "minigames/SwipeControl.hpp"
#include "minigames/WordLine.hpp"
#include "platform/tween/Tweens.hpp"

namespace minigames {
namespace {

/// The sound of a selected letter.
constexpr int kSelectSound = 1;

} // namespace

// Gives -1 for a key without a row; real rows count from 0.
int SwipeKeyBtn::Row() const { return wordLine ? wordLine->index : -1; }

void SwipeKeyBtn::Init(const std::string& key, int index) {
    Key = key;
    Index = index;
    isUsed = false;
    // Any shrink still running from Vanish is stopped first, or it would go on overriding the full
    // scale set next.
    platform::Tweens::kill(&gameObject());
    gameObject().transform().setLocalScale({1, 1, 1});
    if (platform::Image* letter = image.get()) {
        // Finishing the letter's tweens before setting the colour keeps their end value from
        // replacing the opaque white.
        platform::Tweens::complete(letter);
        letter->setColor(platform::Color{1, 1, 1, 1});
        letter->setSprite(core::MySprite::GetScenSprite(key));
    }
    if (platform::Image* back = imageb.get()) {
        platform::Tweens::kill(back);
        back->setSprite(normal);
    }
    showParticles(false);
    gameObject().setActive(true);
    // Hidden directly and not through ChangeState, so dealing a new letter plays no shrink
    // animation.
    if (platform::GameObject* leaf = Leaf.get()) leaf->setActive(false);
}

void SwipeKeyBtn::showParticles(bool shown) {
    for (const auto& effect : Particles)
        if (platform::GameObject* object = effect.get()) object->setActive(shown);
}

// The row ignores a key it already holds, so repeated calls during a drag add the letter once.
void SwipeKeyBtn::LineationDispose() {
    if (WordLine* row = wordLine.get()) row->PitchOne(*this);
}

void SwipeKeyBtn::Undo() {
    if (WordLine* row = wordLine.get()) row->Undo(*this);
}

// The leaf is activated before it grows and stays active when deselected, so the shrink can be
// seen. Without a leaf there is no sound either.
void SwipeKeyBtn::ChangeState(bool isPitch) {
    platform::GameObject* leaf = Leaf.get();
    if (!leaf) return;
    if (isPitch) {
        seam::PlaySound_playsound(kSelectSound);
        leaf->setActive(true);
    }
    seam::Theme_LeafAnim_play(leaf, isPitch);
}

// The key counts as used at once, not after the 0.1 second shrink. The effects wait for the
// shrink, and the Ref skips them if the key has gone by then.
void SwipeKeyBtn::Vanish() {
    isUsed = true;
    const platform::Ref<SwipeKeyBtn> self(this);
    platform::Tweens::scale(gameObject(), 0.0f, kVanishSeconds)->onComplete([self] {
        if (SwipeKeyBtn* key = self.get()) key->showParticles(true);
    });
}

// Two rounds of 0.15 seconds red and 0.15 normal take 0.6 seconds and end on the normal sprite.
// The callbacks hold a Ref, so a background destroyed midway is skipped.
void SwipeKeyBtn::DOColorRed() {
    platform::Image* back = imageb.get();
    if (!back) return;
    const platform::Ref<platform::Image> held(back);
    const auto showSprite = [held](const platform::SpriteRef& sprite) {
        return [held, sprite] {
            if (platform::Image* b = held.get()) b->setSprite(sprite);
        };
    };
    auto flash = platform::Tweens::sequence();
    for (int i = 0; i < 2; ++i)
        flash->appendCallback(showSprite(red)).appendInterval(kFlashSeconds).appendCallback(showSprite(normal)).appendInterval(kFlashSeconds);
}

void SwipeKeyBtn::onPointerDown(platform::PointerEventData&) {
    if (SwipeControl* game = SwipeControl::Instance()) game->KeyPressed(*this);
}

void SwipeKeyBtn::bind(platform::TypeBuilder<SwipeKeyBtn>& b) {
    b.field("wordLine", &SwipeKeyBtn::wordLine)
        .field("image", &SwipeKeyBtn::image)
        .field("Leaf", &SwipeKeyBtn::Leaf)
        .field("Particles", &SwipeKeyBtn::Particles)
        .field("imageb", &SwipeKeyBtn::imageb)
        .field("red", &SwipeKeyBtn::red)
        .field("normal", &SwipeKeyBtn::normal);
}

} // namespace minigames
