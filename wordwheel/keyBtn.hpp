#pragma once
// The plain wheel key: a key face and a text letter, with the straight-segment trail.

#include "platform/ui/Sprite.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/lines.hpp"

#include <vector>

namespace wordwheel {

/// A plain key: face sprite by look (0 normal, 1 selected), text letter, glow flash when selected.
class keyBtn : public KeyParent {
public:
    /// Key face by look: 0 normal, 1 selected.
    std::vector<platform::SpriteRef> sp;
    /// Count badge background by look.
    std::vector<platform::SpriteRef> buysp;
    /// The key face.
    platform::Ref<platform::Image> keyimage;
    /// The letter.
    platform::Ref<platform::Text> text;
    /// The board's segmented trail.
    static inline platform::Ref<lines>& line = lines::running();
    /// The count badge's background image.
    platform::Ref<platform::Image> buyim;
    /// Face colour of a used-up key.
    platform::Color c0{100.0f / 255, 100.0f / 255, 100.0f / 255, 1};
    /// Letter colour of a used-up key.
    platform::Color c1{7.0f / 255, 58.0f / 255, 101.0f / 255, 1};

    /// The key's bare letter, as the word check reads it.
    using KeyParent::tvalue;
    /// Keeps the letter and shows it in the text (a lone mark on a dotted circle).
    void tvalue(const std::string& letter) override;
    /// Grey face and blue letter when used up, else both white.
    void keySetForbuy(bool flag) override;
    /// Selected (1) or normal (0) look; updates the trail and the preview.
    void gaibianzt(int type) override;
    /// Every selected key back to normal, the selection emptied, the trail hidden.
    void clear() override;

    /// Lists the fields.
    static void bind(platform::TypeBuilder<keyBtn>& t);

private:
    void showLook_(int type);
    void flashGlow_(bool on);
};

} // namespace wordwheel
