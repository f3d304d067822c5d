#pragma once
// One word button of the word list "Vocabulary": a pooled button that scrolling moves from one
// end of the pool to the other and gives a new word. The last word of each finished level shows
// in the red style, every other word in the green style.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>
#include <vector>

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
} // namespace platform

namespace wordwheel_front {

/// A word button of the word list.
class WordBtn : public platform::Component {
public:
    platform::Ref<platform::GameObject> rt;   ///< the button's rectangle
    platform::Ref<platform::Text> text;       ///< the word
    platform::Ref<platform::Button> button;   ///< the button
    platform::Ref<platform::Image> image;     ///< the button's picture
    std::vector<platform::SpriteRef> red;     ///< 0 red, 1 red pressed, 2 green, 3 green pressed
    bool isRed = false;                       ///< whether the red style shows

    /// Shows the red style (a level's last word).
    void TurnRed();
    /// Shows the green style.
    void TurnGreen();
    /// Shows the style asked for, changing the picture only when the style differs.
    void setStyle(bool redStyle);
    /// Shows a word.
    void setWord(const std::string& word);
    /// A tap only writes a debug line: what a word should show is not decided.
    void OnWordBtnClick();

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<WordBtn>& b);

private:
    void show_(std::size_t sprite);
};

} // namespace wordwheel_front
