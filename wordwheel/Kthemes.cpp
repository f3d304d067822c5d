/*
 * Gives the shared key logic its picture look. KeyParent changes the chain and then calls
 * gaibianzt, which keeps the trail and leaf in step and rebuilds the preview. Clearing goes
 * through dropSelection, which calls gaibianzt(0) for each live key.
 */
#include "wordwheel/Kthemes.hpp"

#include "core/MySprite.hpp"

namespace wordwheel {
namespace {

constexpr int kSmallWheel = 7;

} // namespace

void Kthemes::bind(platform::TypeBuilder<Kthemes>& t) {
    t.field("v", &Kthemes::v)
        .field("btn", &Kthemes::btn)
        .field("box2d", &Kthemes::box2d)
        .field("lizi", &Kthemes::lizi)
        .field("rattan", &Kthemes::rattan)
        .method("lizibof", &Kthemes::lizibof);
}

void Kthemes::onEnable() {
    // Seven keys crowd the wheel: smaller keys with smaller touch areas.
    const bool small = keynum == kSmallWheel;
    const float s = small ? 0.9f : 0.95f;
    const float c = small ? 130.0f : 190.0f;
    transform().setLocalScale({s, s, 1});
    if (platform::BoxCollider2D* area = box2d.get()) area->setSize({c, c});
}

void Kthemes::tvalue(const std::string& letter) {
    v = letter;
    if (platform::Image* picture = btn.get()) picture->setSprite(core::MySprite::GetScenSprite(letter));
    // The flag comes first because tiaoz returns at once without it.
    tz = true;
    tiaoz();
}

std::string Kthemes::tvalue() const { return v; }

void Kthemes::keySetForbuy(bool flag) {
    // One factor, about 0.78 when used up, drives red, green, blue and alpha alike, on the picture
    // and on its parent's image.
    const float x = flag ? kUsedUp : 1.0f;
    const platform::Color look{x, x, x, x};
    platform::Image* picture = btn.get();
    if (!picture) return;
    picture->setColor(look);
    if (platform::GameObject* holder = picture->gameObject().parent())
        if (platform::Image* back = holder->getComponent<platform::Image>()) back->setColor(look);
}

void Kthemes::gaibianzt(int type) {
    GUIBezierPath* trail = guixian.get();
    Theme_LeafAnim* leaf = rattan.get();
    if (type == 1) {
        const platform::Vec3 at = transform().localPosition();
        if (trail) trail->addAnchorPoint({at.x, at.y, -10});
        if (leaf) {
            leaf->gameObject().setActive(true);
            leaf->Grow();
        }
    } else if (type == 0) {
        // The call names no key, so each deselected key must make it exactly once to keep anchors
        // and chain equal in number.
        if (trail) trail->removeAnchorPoint();
        if (leaf) leaf->Degenerate();
    }
    rebuildPreview();
}

void Kthemes::clear() { dropSelection(); }

void Kthemes::lizibof() {
    for (const platform::Ref<platform::ParticleEffect>& burst : lizi)
        if (platform::ParticleEffect* effect = burst.get()) effect->play();
}

} // namespace wordwheel
