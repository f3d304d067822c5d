/*
 * Runs the hint lamp's glow and its rocking. At start the base's timeMove is called, then shan
 * builds the endless fade loop and keeps it in ying. When shake is called it whitens the glow,
 * rocks the lamp and finishes with clear.
 */
#include "wordwheel/theme_hintshake.hpp"

#include "core/ShareClass.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/GameScene.hpp"

namespace wordwheel {

using platform::Tweens;

void theme_hintshake::bind(platform::TypeBuilder<theme_hintshake>& t) {
    t.field("deng", &theme_hintshake::deng).method("shan", &theme_hintshake::shan).method("shake", &theme_hintshake::shake);
}

void theme_hintshake::start() {
    timeMove();
    shan();
    // The daily board has no price label of its own: the lamp shows the hint's price.
    if (platform::Text* price = hinttext.get(); price && core::ShareClass::isDayGame)
        price->setText(std::to_string(GameScene::hintPrice()));
}

void theme_hintshake::shan() {
    platform::Image* glow = yim.get();
    if (!glow) return;
    ying = Tweens::sequence();
    ying->append(Tweens::fade(*glow, kGlowBright, kGlowHalf)).append(Tweens::fade(*glow, kGlowDim, kGlowHalf));
    ying->setLoops(-1);
}

void theme_hintshake::zhenpset(bool flag) {
    HintshakeP::zhenpset(flag);
    // The base acts first, so the dim alpha is written last. Only alpha changes; the glow keeps
    // its tint.
    if (platform::Image* glow = yim.get(); glow && flag && ying) {
        platform::Color dim = glow->color();
        dim.a = kGlowDim;
        glow->setColor(dim);
    }
}

void theme_hintshake::shake() {
    if (platform::Image* glow = yim.get()) glow->setColor({1, 1, 1, 1});
    if (platform::GameObject* lamp = deng.get()) {
        // The lamp may be destroyed during the rocking, so the completion callback checks a Ref,
        // not the raw pointer.
        const platform::Ref<platform::GameObject> held(lamp);
        platform::SequenceRef rock = Tweens::sequence();
        rock->append(Tweens::rotate(*lamp, {0, 0, -kRockDegrees}, kRockLeg))
            .append(Tweens::rotate(*lamp, {0, 0, kRockDegrees}, kRockLeg));
        // Two loops of two 0.15 second legs last 0.6 seconds; the second loop plays the first one
        // backwards.
        rock->setLoops(2, platform::LoopType::Yoyo).onComplete([held] {
            if (held) held->transform().setLocalEulerAngles({0, 0, 0});
        });
    }
    clear();
}

} // namespace wordwheel
