/*
 * Fills a bonus-word row: the word is shown, the second label hidden, and total rises even if a
 * label is missing.
 */
#include "wordwheel/Etextps.hpp"

namespace wordwheel {

void Etextps::bind(platform::TypeBuilder<Etextps>& t) { t.field("text", &Etextps::text).field("jibText", &Etextps::jibText); }

void Etextps::setValue(const std::string& word) {
    if (platform::Text* label = text.get()) label->setText(word);
    if (platform::Text* second = jibText.get()) second->gameObject().setActive(false);
    ++total;
}

} // namespace wordwheel
