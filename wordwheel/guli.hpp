#pragma once
// The board's praise: a praise picture with sparkles after correct words, a rising combo praise
// with a spoken voice for consecutive correct words in English, and a pop-up of its own when a new
// bonus word is found. Pop-ups are made on demand and pooled for the life of the board.

#include "platform/engine/Component.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <array>
#include <vector>

namespace wordwheel {

class guliimage;

/// The praise pop-ups of a board.
class guli : public platform::Component {
public:
    /// Pop-up kind: the praise of a correct word.
    static constexpr int kPraise = 0;
    /// Pop-up kind: a new bonus word.
    static constexpr int kBonus = 1;
    /// Correct words outside a combo that earn the first praise picture.
    static constexpr int kWordsForPraise = 3;
    /// The first praise voice; a combo of k words plays this plus k.
    static constexpr int kPraiseSound = 11;

    /// The praise picture numbers.
    std::vector<int> Lnum{1, 2, 3, 4, 5, 6};
    /// The pop-up template (`guliimage`).
    platform::TemplateRef gpro;
    /// Parent of the pop-ups.
    platform::Ref<platform::GameObject> praert;
    /// Hidden pop-ups kept for reuse, by kind.
    std::array<std::vector<platform::Ref<guliimage>>, 2> beiyArr;
    /// The frame of the bonus pop-up.
    platform::SpriteRef bonspr;

    /// The praise after a correct answer word the player swiped.
    void guliAction();
    /// The pop-up of a new bonus word, held longer than a praise.
    void bonusguli();
    /// A shown pop-up of a kind, pooled or new, drawn on top; null (logged) without a template.
    guliimage* get(int kind);
    /// Pops a pop-up in, holds it (0.5 s, bonus 0.8 s), fades it out and pools it again.
    void startmove(guliimage* popup, int kind);

    /// Lists the fields and the operations reached by name.
    static void bind(platform::TypeBuilder<guli>& t);

private:
    int praiseNumber_();
    guliimage* make_(int kind);
};

} // namespace wordwheel
