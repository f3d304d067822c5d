/*
 * Drives the button's pulse-and-shine loop and its colours from two inputs: the ready flag set
 * through enable, and the dim panel's shown event. One tween sequence is built on first need and
 * afterwards rewound or paused, not rebuilt. While enable_ is false, setType and the panel event
 * do nothing, so a button that is not ready stays grey and still.
 */
#include "rewards/Diamondbtn.hpp"

#include "core/ShareClass.hpp"
#include "platform/tween/Tweens.hpp"

namespace rewards {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Tweens;

/// The picture's scale at the top of the pulse.
constexpr float kPulseScale = 1.2f;

void paint(platform::Image* image, Color colour) {
    if (image) image->setColor(colour);
}

/// The scene's own dim panel, "zhepanl" under "Canvas", or null.
GameObject* scenePanel() {
    GameObject* canvas = GameObject::find("Canvas");
    return canvas ? canvas->findChild("zhepanl") : nullptr;
}

} // namespace

void Diamondbtn::bind(platform::TypeBuilder<Diamondbtn>& t) {
    t.field("AdIconimg", &Diamondbtn::AdIconimg)
        .field("Diamondbtnim", &Diamondbtn::Diamondbtnim)
        .field("beijingguangImg", &Diamondbtn::beijingguangImg)
        .field("lizi", &Diamondbtn::lizi)
        .field("Startposition", &Diamondbtn::Startposition)
        .field("endposition", &Diamondbtn::endposition)
        .field("guan", &Diamondbtn::guan)
        .field("delay", &Diamondbtn::delay)
        .field("finishtime", &Diamondbtn::finishtime)
        .field("scaletime", &Diamondbtn::scaletime)
        .method("Down", &Diamondbtn::Down)
        .method("Up", &Diamondbtn::Up);
}

void Diamondbtn::awake() {
    core::ShareClass::zhepanlEvent.add(this, [this](bool shown) { onDimPanel(shown); });
    restartLoop();
    // A panel kept from an earlier scene is gone with it: this scene's own one takes its place.
    if (GameObject* panel = scenePanel()) core::ShareClass::zhepanl(panel);
    onDimPanel(core::ShareClass::zhepanlShown());
}

// Enabling the object does not resume the loop by itself; enable(true), setType(0) or the dim
// panel hiding does.
void Diamondbtn::onDisable() { pauseLoop(); }

void Diamondbtn::onDestroy() { core::ShareClass::zhepanlEvent.remove(this); }

void Diamondbtn::enable(bool value) {
    if (value) {
        // The flag goes up before setType, which returns at once while it is false.
        enable_ = true;
        setType(0);
        restartLoop();
    } else {
        // Here the order is reversed: the grey look must be painted while the flag is still true.
        setType(2);
        enable_ = false;
        pauseLoop();
    }
    showParticles(value && !core::ShareClass::zhepanlShown());
}

void Diamondbtn::setType(int n) {
    if (!enable_) return;
    if (n == 0) {
        restartLoop();
        paint(beijingguangImg.get(), c[0]);
        paint(AdIconimg.get(), c[0]);
        paint(Diamondbtnim.get(), c[0]);
        return;
    }
    pauseLoop();
    paint(AdIconimg.get(), c[1]);
    if (platform::Image* glow = beijingguangImg.get()) {
        Color clear = glow->color();
        // Just the alpha is cleared, which hides the glow; setType(0) brings it back by painting
        // opaque white.
        clear.a = 0;
        glow->setColor(clear);
    }
    // n is 1 or 2 here: pressed takes c[0], so the picture stays white while the icon greys, and
    // not ready takes c[1], grey for both.
    paint(Diamondbtnim.get(), c[std::size_t(n - 1)]);
}

void Diamondbtn::onDimPanel(bool shown) {
    if (!enable_) return;
    showParticles(!shown);
    if (shown) pauseLoop();
    else restartLoop();
}

void Diamondbtn::restartLoop() {
    // If the shine or picture was missing, myse is still null and the next call tries to build
    // again.
    if (!myse) {
        buildLoop();
        return;
    }
    myse->goTo(0);
    myse->play();
}

void Diamondbtn::buildLoop() {
    GameObject* shine = guan.get();
    platform::Image* picture = Diamondbtnim.get();
    if (!shine || !picture) return;
    shine->transform().setLocalPosition(Startposition);
    picture->gameObject().transform().setLocalScale({1, 1, 1});
    myse = Tweens::sequence();
    myse->appendInterval(delay)
        .append(Tweens::scale(picture->gameObject(), kPulseScale, scaletime))
        .append(Tweens::scale(picture->gameObject(), 1, scaletime))
        .append(Tweens::localMove(*shine, endposition, finishtime))
        .appendCallback([this] {
            // The sweep ends at endposition, so the shine is put back for the next round. The
            // reference is looked up again because the object may be gone by then.
            if (GameObject* sweep = guan.get()) sweep->transform().setLocalPosition(Startposition);
        });
    myse->setLoops(-1);
    // awake builds the loop even if enable(false) came earlier, so it must be stopped here.
    if (!enable_) pauseLoop();
}

void Diamondbtn::pauseLoop() {
    if (!myse) return;
    myse->pause();
    // A pause can fall mid-pulse, with the scale anywhere from 1 to 1.2, or mid-sweep; both are
    // put back to rest.
    if (platform::Image* picture = Diamondbtnim.get()) picture->gameObject().transform().setLocalScale({1, 1, 1});
    if (GameObject* shine = guan.get()) shine->transform().setLocalPosition(Startposition);
}

void Diamondbtn::showParticles(bool show) {
    if (GameObject* particles = lizi.get()) particles->setActive(show);
}

} // namespace rewards
