/*
 * Turns a key's state into pictures, colours and a glow, and passes each selection change on to
 * the shared trail and the preview. The selection itself lives in KeyParent's shared chain, which
 * the trail reads when told of a change.
 */
#include "wordwheel/keyBtn.hpp"

#include "platform/formats/Unicode.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/sline.hpp"

namespace wordwheel {
namespace {

void showSprite(const platform::Ref<platform::Image>& image, const std::vector<platform::SpriteRef>& looks, int type) {
    platform::Image* target = image.get();
    // A look outside the list leaves the current sprite in place, so short or empty lists are
    // allowed.
    if (target && type >= 0 && std::size_t(type) < looks.size()) target->setSprite(looks[std::size_t(type)]);
}

} // namespace

void keyBtn::bind(platform::TypeBuilder<keyBtn>& t) {
    t.field("sp", &keyBtn::sp)
        .field("buysp", &keyBtn::buysp)
        .field("keyimage", &keyBtn::keyimage)
        .field("text", &keyBtn::text)
        .field("buyim", &keyBtn::buyim)
        .field("c0", &keyBtn::c0)
        .field("c1", &keyBtn::c1);
}

void keyBtn::tvalue(const std::string& letter) {
    // The key keeps the bare letter for the word check; only the label shows a lone mark on its circle.
    KeyParent::tvalue(letter);
    if (platform::Text* label = text.get()) label->setText(platform::Unicode::standalone(letter));
}

void keyBtn::keySetForbuy(bool flag) {
    const platform::Color white{1, 1, 1, 1};
    if (platform::Image* face = keyimage.get()) face->setColor(flag ? c0 : white);
    if (platform::Text* label = text.get()) label->setColor(flag ? c1 : white);
}

// The chain must already hold the change when this runs: the trail compares its length with the
// segments in use to add or take back one.
void keyBtn::gaibianzt(int type) {
    showLook_(type);
    flashGlow_(type == 1);
    if (lines* trail = line.get()) trail->change();
    rebuildPreview();
}

void keyBtn::showLook_(int type) {
    showSprite(keyimage, sp, type);
    if (buykey) showSprite(buyim, buysp, type);
}

void keyBtn::flashGlow_(bool on) {
    platform::Image* glow = yinimage.get();
    if (!glow) return;
    glow->gameObject().setActive(on);
    // The glow's object is activated before its flash starts; switching off kills the tween so it
    // does not run on while hidden.
    if (on) sline::flash(*glow);
    else platform::Tweens::kill(glow);
}

void keyBtn::clear() {
    dropSelection();
    if (lines* trail = line.get()) trail->clear();
}

} // namespace wordwheel
