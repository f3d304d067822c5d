/*
 * Writes the four hint prices into their button labels on waking, and switches the two meaning
 * texts on and off. Waking also publishes this object through the static instance that other code
 * reads. ShowLeft and ShowRight fill and activate a text, and ResetText empties and deactivates
 * both; an unset label is skipped throughout.
 */
#include "picturegame/HintShower.hpp"

namespace picturegame {
namespace {

void write(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

void showText(const platform::Ref<platform::Text>& label, const std::string& text, bool shown) {
    if (!label) return;
    label->setText(text);
    label->gameObject().setActive(shown);
}

} // namespace

void HintShower::bind(platform::TypeBuilder<HintShower>& t) {
    t.field("t1", &HintShower::t1)
        .field("t2", &HintShower::t2)
        .field("t3", &HintShower::t3)
        .field("t4", &HintShower::t4)
        .field("left", &HintShower::left)
        .field("right", &HintShower::right);
}

void HintShower::awake() {
    statics()._instance = this;
    SetPrice();
}

void HintShower::onDestroy() {
    // Releases the shared reference only while it still names this object, so a shower that woke
    // later stays registered.
    if (statics()._instance.get() == this) statics()._instance.reset();
}

void HintShower::SetPrice() {
    price1 = kMagnifierPrice;
    price2 = kTrashPrice;
    price3 = kLeftPrice;
    price4 = kRightPrice;
    write(t1, std::to_string(price1));
    write(t2, std::to_string(price2));
    write(t3, std::to_string(price3));
    write(t4, std::to_string(price4));
}

void HintShower::ShowLeft(const std::string& text) { showText(left, text, true); }

void HintShower::ShowRight(const std::string& text) { showText(right, text, true); }

void HintShower::ResetText() {
    showText(left, "", false);
    showText(right, "", false);
}

} // namespace picturegame
