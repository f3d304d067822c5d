/*
 * Switches a word button between its red and green picture and puts a word on it. isRed remembers
 * the style last asked for, so that setStyle can skip a change that is already in place.
 */
#include "wordwheel_front/WordBtn.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace wordwheel_front {

namespace {

/// The `red` entries of the two styles.
constexpr std::size_t kRedSprite = 0, kGreenSprite = 2;

} // namespace

void WordBtn::bind(platform::TypeBuilder<WordBtn>& b) {
    b.field("rt", &WordBtn::rt)
        .field("text", &WordBtn::text)
        .field("button", &WordBtn::button)
        .field("image", &WordBtn::image)
        .field("red", &WordBtn::red)
        .method("OnWordBtnClick", &WordBtn::OnWordBtnClick);
}

void WordBtn::TurnRed() {
    isRed = true;
    show_(kRedSprite);
}

void WordBtn::TurnGreen() {
    isRed = false;
    show_(kGreenSprite);
}

void WordBtn::setStyle(bool redStyle) {
    // isRed starts false, so setStyle(false) on a new button returns here and keeps the picture it
    // was made with.
    if (redStyle == isRed) return;
    if (redStyle) TurnRed();
    else TurnGreen();
}

void WordBtn::setWord(const std::string& word) {
    if (text) text->setText(word);
}

void WordBtn::show_(std::size_t sprite) {
    // A sprite list too short for the index leaves the picture as it is.
    if (image && sprite < red.size()) image->setSprite(red[sprite]);
}

void WordBtn::OnWordBtnClick() {
    platform::Log::debug("word list: \"" + (text ? text->text() : std::string()) + "\" tapped");
}

} // namespace wordwheel_front
