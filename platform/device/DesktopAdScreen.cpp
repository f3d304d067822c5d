/*
 * Builds two independent overlays out of UI objects, a full-screen ad placeholder and a banner
 * strip, and turns pointer presses on the placeholder into answers. open() builds the placeholder
 * and grabs the input; onPointer() then sorts each press and release with zoneAt() and passes a
 * matching pair to the answer handler. An answer doesn't take the placeholder down: it stays until
 * close() is called. update() follows the caller's view and builds, moves or removes the banner by
 * itself.
 */
#include "platform/device/DesktopAdScreen.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace platform {
namespace {

// The close button's corner of the placeholder, in fractions of the screen (y up).
constexpr Vec2 kCloseMin{0.80f, 0.90f};
// open() draws the button between these corners and zoneAt() tests against the same pair, so the
// picture and the touch area move together.
constexpr Vec2 kCloseMax{0.96f, 0.97f};
// The banner strip's share of the screen's height.
constexpr float kBannerHeight = 0.08f;

constexpr Color kBodyColour{0.10f, 0.12f, 0.20f, 1};
constexpr Color kCardColour{0.20f, 0.45f, 0.85f, 1};
constexpr Color kCloseColour{0.85f, 0.85f, 0.88f, 1};
constexpr Color kBannerColour{0.95f, 0.78f, 0.20f, 1};
constexpr Color kLightText{1, 1, 1, 1};
constexpr Color kDarkText{0.10f, 0.10f, 0.12f, 1};

// A root canvas above every scene, kept across scene loads.
GameObject* makeRoot(const char* name, int sortingOrder) {
    GameObject* root = GameObject::create(name);
    root->addComponent<Canvas>()->setSortingOrder(sortingOrder);
    dontDestroyOnLoad(root);
    return root;
}

// The anchors are fractions of the parent. With size delta and position at zero they alone set the
// rectangle, so a part from {0, 0} to {1, 1} covers its parent.
GameObject* makePart(const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax) {
    GameObject* part = GameObject::create(name, parent);
    RectTransform& t = part->transform();
    t.setAnchorMin(anchorMin);
    t.setAnchorMax(anchorMax);
    t.setSizeDelta({0, 0});
    t.setAnchoredPosition({0, 0});
    return part;
}

void fill(GameObject* part, Color colour) { part->addComponent<Image>()->setColor(colour); }

Text* label(GameObject* part, std::string text, int size, Color colour) {
    Text* t = part->addComponent<Text>();
    t->setText(std::move(text));
    t->setFontSize(size);
    t->setAlignment(TextAnchor::MiddleCenter);
    t->setColor(colour);
    return t;
}

// Font sizes follow the screen, which the placeholder's canvas measures in pixels.
int fontSize(float shareOfHeight) { return std::max(8, int(float(Screen::height()) * shareOfHeight)); }

bool inside(Vec2 p, Vec2 min, Vec2 max) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

} // namespace

DesktopAdScreen::~DesktopAdScreen() {
    close();
    hideBanner();
}

// Turns pixels into fractions of the screen, counting a zero size as 1 to avoid dividing by zero.
// On a 1000 by 2000 screen, (900, 1900) becomes (0.90, 0.95) and is Close; (900, 1700) becomes
// (0.90, 0.85) and is Click, like every other point outside the button.
DesktopAdScreen::Answer DesktopAdScreen::zoneAt(Vec2 position) {
    const Vec2 share{position.x / float(std::max(1, Screen::width())), position.y / float(std::max(1, Screen::height()))};
    return inside(share, kCloseMin, kCloseMax) ? Answer::Close : Answer::Click;
}

void DesktopAdScreen::open(bool video) {
    close();
    GameObject* root = makeRoot("AdPlaceholder", kSortingOrder);
    fill(makePart("Body", root, {0, 0}, {1, 1}), kBodyColour);
    fill(makePart("Card", root, {0.08f, 0.30f}, {0.92f, 0.70f}), kCardColour);
    label(makePart("Title", root, {0.08f, 0.55f}, {0.92f, 0.68f}), video ? "Rewarded video" : "Interstitial ad", fontSize(0.045f),
          kLightText);
    label(makePart("Hint", root, {0.08f, 0.32f}, {0.92f, 0.45f}), "Tap the ad to visit the advertiser", fontSize(0.025f),
          kLightText);
    GameObject* closeButton = makePart("Close", root, kCloseMin, kCloseMax);
    fill(closeButton, kCloseColour);
    label(makePart("Label", closeButton, {0, 0}, {1, 1}), "Close", fontSize(0.028f), kDarkText);
    if (video) countdown_ = label(makePart("Countdown", root, {0.04f, 0.90f}, {0.64f, 0.97f}), "", fontSize(0.032f), kLightText);
    placeholder_ = root;
    // A countdown of 0 or more always differs from -1, so the first update() fills in the text
    // left empty above.
    shownSeconds_ = -1;
    pressed_ = false;
    // The grab captures this, so it must be released before the object goes; the destructor does
    // that through close().
    Input::setGrab([this](Vec2 position, bool down) { onPointer(position, down); });
}

void DesktopAdScreen::close() {
    // With no placeholder open this object holds no grab, and returning here avoids clearing one
    // it didn't set.
    if (!placeholder_) return;
    Input::setGrab({});
    destroy(placeholder_.get());
    placeholder_.reset();
    // The text went with the root. An empty countdown_ makes update() skip the countdown, which is
    // also how an interstitial runs without one.
    countdown_.reset();
}

void DesktopAdScreen::update(const View& view) {
    if (countdown_ && view.secondsLeft != shownSeconds_) {
        shownSeconds_ = view.secondsLeft;
        countdown_->setText(view.secondsLeft > 0 ? "Reward in " + std::to_string(view.secondsLeft) + " s" : "Reward earned");
    }
    if (!view.banner) hideBanner();
    else if (!banner_ || bannerPosition_ != view.bannerPosition) showBanner(view.bannerPosition);
}

// A release always clears pressed_, even when it gives no answer, because the exchange is tested
// first. open() clears it too, so a release whose press came before the placeholder does nothing.
void DesktopAdScreen::onPointer(Vec2 position, bool down) {
    const Answer zone = zoneAt(position);
    if (down) {
        pressed_ = true;
        pressedZone_ = zone;
        return;
    }
    // A press and its release on the same part answer; one dragged off it does nothing.
    if (!std::exchange(pressed_, false) || zone != pressedZone_ || !answerHandler_) return;
    answerHandler_(zone);
}

void DesktopAdScreen::showBanner(int position) {
    hideBanner();
    GameObject* root = makeRoot("AdBanner", kSortingOrder - 1);
    // Any position other than 1 means the bottom. The strip spans y 0.92 to 1 at the top and 0 to
    // 0.08 at the bottom.
    const bool top = position == 1;
    GameObject* strip = makePart("Strip", root, {0, top ? 1 - kBannerHeight : 0}, {1, top ? 1 : kBannerHeight});
    fill(strip, kBannerColour);
    label(makePart("Label", strip, {0, 0}, {1, 1}), "Banner ad", fontSize(0.03f), kDarkText);
    banner_ = root;
    // Keeps the value as requested, so update() rebuilds the strip only when the request changes.
    bannerPosition_ = position;
}

void DesktopAdScreen::hideBanner() {
    if (!banner_) return;
    destroy(banner_.get());
    banner_.reset();
}

} // namespace platform
