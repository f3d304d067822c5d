/*
 * Sizes the backdrop each time it is enabled, then weighs where a press began against where it
 * ended. The first half of that test waits in flag until the release, and closing goes through the
 * panel's dianji with 0.
 */
#include "wordwheel/Evaluepanl.hpp"

#include "core/ShareClass.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/EventSystem.hpp"
#include "wordwheel/Epanl.hpp"
#include "wordwheel/GameMatch.hpp"
#include "wordwheel/Seams.hpp"

#include <algorithm>

namespace wordwheel {
namespace {

constexpr float kReferenceWidth = 1080;
constexpr int kClickSound = 0;

/// The board canvas's width, the design width until the canvas has been measured.
float canvasWidth() { return GameMatch::canvasSize.x > 0 ? GameMatch::canvasSize.x : kReferenceWidth; }

} // namespace

void Evaluepanl::bind(platform::TypeBuilder<Evaluepanl>& t) {
    t.field("epBG", &Evaluepanl::epBG).field("bgImage", &Evaluepanl::bgImage).field("e", &Evaluepanl::e).field("flag", &Evaluepanl::flag);
}

void Evaluepanl::onEnable() {
    // The tap that opened the panel ends in this frame: its release is no tap outside.
    flag = true;
    platform::Image* backdrop = bgImage.get();
    if (!backdrop) return;
    // The daily challenge sets only the size and keeps the current picture; elsewhere both change,
    // and only when epBG is set.
    if (core::ShareClass::isDayGame) {
        backdrop->transform().setSize({canvasWidth(), kDailyHeight});
    } else if (epBG) {
        backdrop->transform().setSize({canvasWidth(), kNormalHeight});
        backdrop->setSprite(epBG);
    }
}

void Evaluepanl::update() {
    using platform::Input;
    // The press is read before the release, so flag is current even when both fall in one frame.
    if (Input::getMouseButtonDown(0)) flag = IsPointerOverObject(Input::mousePosition());
    if (!Input::getMouseButtonUp(0) || flag || IsPointerOverObject(Input::mousePosition())) return;
    if (Epanl* panel = e.get()) {
        seam::playsound(kClickSound);
        panel->dianji(0);
    }
}

bool Evaluepanl::IsPointerOverObject(platform::Vec2 screen) const {
    const std::vector<platform::RaycastResult> hits = platform::EventSystem::raycastAll(screen);
    // Searches the whole hit list, so the backdrop still counts when something else lies over it.
    return std::any_of(hits.begin(), hits.end(), [this](const platform::RaycastResult& hit) { return hit.gameObject == &gameObject(); });
}

} // namespace wordwheel
