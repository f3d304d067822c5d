/*
 * Lays out a word as a centred row of letter pictures. gengxingtext() joins the values of the
 * selected keys into str and Texttest() takes a given word; both go through spell_(), which has
 * startReady() place the letters and then sizes the strip to them.
 */
#include "wordwheel/xtthems.hpp"

#include "core/MySprite.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/Unicode.hpp"
#include "wordwheel/KeyParent.hpp"

namespace wordwheel {

using platform::GameObject;

void xtthems::bind(platform::TypeBuilder<xtthems>& t) { t.method("startReady", &xtthems::startReady); }

void xtthems::moveRedy() {
    for (const platform::Ref<GameObject>& held : now)
        if (GameObject* letter = held.get()) letter->setParent(&gameObject(), true);
}

void xtthems::gengxingtext() {
    // Comes before the strip is shown, because a shake that ran to its end would hide it again and
    // drop the new word.
    stopShake_();
    rectObject_().setActive(true);
    str = std::string();
    for (const platform::Ref<KeyParent>& key : KeyParent::keys)
        if (const KeyParent* selected = key.get()) *str += selected->tvalue();
    spell_(*str);
}

void xtthems::Texttest(const std::string& Tstr) {
    str = Tstr;
    spell_(Tstr);
}

void xtthems::spell_(const std::string& word) {
    startReady(word);
    const float letters = float(platform::Unicode::length(word));
    // Three letters give a width of 3 * 90 + 30 = 300.
    rectObject_().transform().setSize({letters * kLetterStep + kStripMargin, kStripHeight});
}

void xtthems::startReady(const std::string& word) {
    // The old letters go back to the pool first, so get() can reuse them for the new word.
    for (const platform::Ref<GameObject>& held : now) {
        if (GameObject* letter = held.get()) {
            letter->setActive(false);
            beiy.push_back(held);
        }
    }
    now.clear();
    // One letter is one code point, so words of every language lay out one picture per letter.
    const std::vector<std::string> letters = platform::Unicode::letters(word);
    // With three letters and lp.x at 0, the row starts at -90 and continues at 0 and 90; a single
    // letter sits on lp.x itself.
    float x = lp.x + (1.0f - float(letters.size())) * 0.5f * kLetterStep;
    for (const std::string& name : letters) {
        GameObject* letter = get();
        if (letter) {
            GameObject* face = letter->child(0);
            platform::Image* picture = face ? face->getComponent<platform::Image>() : nullptr;
            if (picture) picture->setSprite(core::MySprite::GetScenSprite(name));
            else platform::Log::warning("xtthems on " + gameObject().name() + ": a letter has no picture child");
            letter->transform().setAnchoredPosition({x, kLetterY});
            now.emplace_back(letter);
        }
        // Advances even when no letter could be made, so the others keep their places.
        x += kLetterStep;
    }
}

} // namespace wordwheel
