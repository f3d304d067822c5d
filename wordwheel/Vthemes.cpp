/*
 * Draws an answer cell from a letter picture and a state, and hides its burst while the dim panel
 * is up. awake puts the theme's opacity and art size into the inherited fields and adds a listener
 * that leads to ClosePs. That listener captures this, so onDestroy must take it off again.
 */
#include "wordwheel/Vthemes.hpp"

#include "core/MySprite.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "wordwheel/Seams.hpp"

namespace wordwheel {

namespace {
/// The colour of the letter and its backing for a cell state: faint when revealed, solid when filled.
platform::Color stateColour(int type) {
    switch (type) {
    case 1: return {1, 1, 1, 0.5f};
    case 2: return {1, 1, 1, 1};
    default: return {0, 0, 0, 0};
    }
}
/// The state of a cell whose word is being placed.
constexpr int kFilling = 3;
} // namespace

void Vthemes::bind(platform::TypeBuilder<Vthemes>& t) {
    t.field("valueim", &Vthemes::valueim).method("ClosePs", &Vthemes::ClosePs);
}

void Vthemes::awake() {
    fade = kThemeFade;
    vsize = kThemeArtSide;
    rect = &gameObject();
    core::ShareClass::zhepanlEvent.add(this, [this](bool shown) { ClosePs(shown); });
}

void Vthemes::onDestroy() { core::ShareClass::zhepanlEvent.remove(this); }

void Vthemes::kuanforyd(int n) {
    if (platform::Image* frame = kuang.get()) frame->gameObject().setActive(n != 0);
}

void Vthemes::setValue(const std::string& str, int type) {
    platform::Image* letter = valueim.get();
    if (!letter) platform::Log::warning("Vthemes on " + gameObject().name() + ": no letter picture to draw");
    // A missing picture stops only the drawing: value and Vtype are still kept below.
    if (!str.empty()) {
        if (platform::GameObject* star = xingpanl.get()) star->setActive(false);
        if (letter) letter->setSprite(core::MySprite::GetScenSprite(str));
    }
    // Type 3 has already swapped the sprite above and still sets Vtype, but colour and value stay
    // as they were until a call with another type.
    if (type != kFilling) {
        const platform::Color colour = stateColour(type);
        if (letter) {
            letter->setColor(colour);
            // The backing is the Image on the letter's parent; type 1 turns both to half opacity.
            platform::GameObject* holder = letter->gameObject().parent();
            if (platform::Image* backing = holder ? holder->getComponent<platform::Image>() : nullptr)
                backing->setColor(colour);
        }
        value = str;
    }
    Vtype = type;
}

void Vthemes::ClosePs(bool flag) {
    if (seam::GameScene_sucflag()) return;
    if (platform::ParticleEffect* burst = liziobj.get()) burst->gameObject().setActive(!flag);
}

} // namespace wordwheel
