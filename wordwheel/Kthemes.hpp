#pragma once
// The picture-letter wheel key: the letter is a key picture, a vine leaf grows on the key while
// it is selected, and the smooth trail runs through the selected keys.

#include "platform/ui/BoxCollider2D.hpp"
#include "platform/ui/ParticleEffect.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Theme_LeafAnim.hpp"

#include <array>

namespace wordwheel {

/// A picture-letter key.
class Kthemes : public KeyParent {
public:
    /// Opacity and grey of a used-up key's picture.
    static constexpr float kUsedUp = 200.0f / 255;

    /// The letter.
    std::string v;
    /// The letter picture.
    platform::Ref<platform::Image> btn;
    /// The board's smooth trail (set by the trail when it starts).
    static inline platform::Ref<GUIBezierPath>& guixian = GUIBezierPath::guixianSlot();
    /// The key's touch area.
    platform::Ref<platform::BoxCollider2D> box2d;
    /// The bursts played when the level is solved.
    std::array<platform::Ref<platform::ParticleEffect>, 2> lizi;
    /// The vine leaf on the key.
    platform::Ref<Theme_LeafAnim> rattan;

    /// Stores the letter, shows its key picture and tilts the key.
    void tvalue(const std::string& letter) override;
    /// The letter.
    std::string tvalue() const override;
    /// The picture turns grey and slightly transparent when used up.
    void keySetForbuy(bool flag) override;
    /// Selected (1): trail anchor and growing leaf; normal (0): anchor dropped, leaf shrinking.
    void gaibianzt(int type) override;
    /// Every selected key back to normal and the selection emptied.
    void clear() override;
    /// Plays both bursts (the keys shrinking away at the end of a level).
    void lizibof();

    /// Lists the fields and lizibof.
    static void bind(platform::TypeBuilder<Kthemes>& t);

protected:
    void onEnable() override;
};

} // namespace wordwheel
