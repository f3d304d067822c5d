#pragma once
// One letter key of a swipe row: it takes the press that starts a drag, grows its leaf while it
// is selected, flashes red on a refused word and bursts on an accepted one, staying burst until
// its row gets a new word.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>
#include <vector>

namespace minigames {

class WordLine;

/// A key of the swipe game.
class SwipeKeyBtn : public platform::Component, public platform::PointerDownHandler {
public:
    /// Seconds of the burst's shrink.
    static constexpr float kVanishSeconds = 0.1f;
    /// Seconds of each half of the red flash.
    static constexpr float kFlashSeconds = 0.15f;

    /// The key's row.
    platform::Ref<WordLine> wordLine;
    /// The letter image.
    platform::Ref<platform::Image> image;
    /// The leaf object (its `Theme_LeafAnim` grows and shrinks).
    platform::Ref<platform::GameObject> Leaf;
    /// The two burst effects.
    std::vector<platform::Ref<platform::GameObject>> Particles;
    /// The key's letter, one upper-case letter.
    std::string Key;
    /// The column, 0 to 6.
    int Index = 0;
    /// Burst until the row gets a new word.
    bool isUsed = false;
    /// The background image.
    platform::Ref<platform::Image> imageb;
    /// The background of the red flash.
    platform::SpriteRef red;
    /// The normal background.
    platform::SpriteRef normal;

    /// The row number.
    int Row() const;
    /// The column.
    int col() const { return Index; }

    /// Shows a letter in a column, whole and unburst, with its leaf hidden.
    void Init(const std::string& key, int index);
    /// Selects the key on its row: sound and growing leaf.
    void LineationDispose();
    /// Drops the key from its row's selection: the leaf shrinks.
    void Undo();
    /// Grows (selected) or shrinks the leaf.
    void ChangeState(bool isPitch);
    /// Bursts: shrinks away, then shows the effects.
    void Vanish();
    /// Flashes the background red twice.
    void DOColorRed();
    /// A press starts a drag on this key (the game decides whether it counts).
    void onPointerDown(platform::PointerEventData& data) override;

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<SwipeKeyBtn>& b);

private:
    void showParticles(bool shown);
};

} // namespace minigames
