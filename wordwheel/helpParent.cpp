/*
 * Pages the help strip: pointer releases and page buttons both end in indexchange, which updates
 * the page and slides the strip, and arrive then lights the page's dot and sets the buttons.
 * update watches the raw pointer each frame, so f tells it to ignore the release that belongs to a
 * button press. Closing starts in skip, and callback hides the dim panel.
 */
#include "wordwheel/helpParent.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/input/Input.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/Seams.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wordwheel {
namespace {

using platform::GameObject;

constexpr int kClickSound = 0;
constexpr float kScrollDelay = 0.3f;
constexpr float kPageSeconds = 0.3f;
constexpr int kForward = 0, kBack = 1;
// The swipe line shows while the first page is mostly in view.
constexpr float kLineShownFrom = -300;

float pageX(int page) { return -helpParent::kPageWidth * float(page); }

} // namespace

void helpParent::bind(platform::TypeBuilder<helpParent>& t) {
    t.field("shou", &helpParent::shou)
        .field("btn", &helpParent::btn)
        .field("dian", &helpParent::dian)
        .field("im", &helpParent::im)
        .field("rect", &helpParent::rect)
        .field("Bezierxian", &helpParent::Bezierxian)
        .field("Srect", &helpParent::Srect)
        .method("Buttonadd", &helpParent::Buttonadd)
        .method("skip", &helpParent::skip)
        .method("enableScroll", &helpParent::enableScroll);
}

void helpParent::Helpbtn() { core::tanchuang::CreatPopupForName(kTemplate, 0, true); }

// Keeps the speed constant at 0.3 s per 800 units: from x = -500 to page 1 at -800 it takes 0.3 *
// 300 / 800 = 0.1125 s.
float helpParent::moveSeconds(float x, int page) { return kPageSeconds * std::abs(x - pageX(page)) / kPageWidth; }

void helpParent::onEnable() {
    nowPopup(this);
    resetClose();
    if (Srect) Srect->setEnabled(false);
    invoke("enableScroll", kScrollDelay);
}

void helpParent::enableScroll() {
    if (Srect) Srect->setEnabled(true);
}

void helpParent::update() {
    GameObject* strip = rect.get();
    if (platform::Input::getMouseButtonDown(0)) {
        // Stops a running slide so it does not fight the drag; a release without movement starts
        // it again through indexchange(0).
        if (strip) platform::Tweens::kill(strip);
        sposx = platform::Input::mousePosition().x;
    }
    if (platform::Input::getMouseButtonUp(0)) {
        if (f) {
            f = false;
        } else {
            jposx = platform::Input::mousePosition().x;
            // Dragging right goes back a page and dragging left goes forward, whatever the
            // distance.
            indexchange(jposx == sposx ? 0 : jposx > sposx ? -1 : 1);
        }
    }
    if (GameObject* line = Bezierxian.get(); line && strip) line->setActive(strip->transform().localPosition().x > kLineShownFrom);
}

void helpParent::Buttonadd(int n) {
    if (isClosing()) return;
    indexchange(n);
    f = true;
    seam::playsound(kClickSound);
}

void helpParent::indexchange(int n) {
    type += n;
    // type has already moved, so it is clamped back: from page 2 a step of +1 gives 3 and returns
    // to 2, with no slide and the dots untouched.
    if (type < 0 || type >= kPages) {
        type = std::clamp(type, 0, kPages - 1);
        return;
    }
    if (n != 0) {
        for (const auto& dot : dian) {
            if (dot && !im.empty()) dot->setSprite(im[0]);
        }
    }
    GameObject* strip = rect.get();
    if (!strip) return;
    if (type == 1 && Bezierxian) Bezierxian->setActive(false);
    // The button that would lead past an end is hidden as the slide starts; arrive sets both
    // again.
    if (type == 2) showButton(kForward, false);
    if (type == 0) showButton(kBack, false);
    platform::Tweens::kill(strip);
    // The page is copied because type can change before the slide ends.
    const int page = type;
    const float seconds = moveSeconds(strip->transform().localPosition().x, page);
    platform::Tweens::localMoveX(*strip, pageX(page), seconds)->onComplete([this, page] { arrive(page); });
}

void helpParent::arrive(int page) {
    showButton(kForward, page != 2);
    showButton(kBack, page != 0);
    if (page >= 0 && page < int(dian.size()) && dian[std::size_t(page)] && im.size() > 1) dian[std::size_t(page)]->setSprite(im[1]);
    if (page == 0 && Bezierxian) Bezierxian->setActive(true);
}

void helpParent::showButton(int index, bool shown) {
    if (index < int(btn.size()) && btn[std::size_t(index)]) btn[std::size_t(index)]->setActive(shown);
}

void helpParent::skip() {
    if (!beginClose()) return;
    seam::playsound(kClickSound);
    backAction(gameObject(), 0);
}

void helpParent::callback() { core::ShareClass::zhepanlset(false); }

} // namespace wordwheel
