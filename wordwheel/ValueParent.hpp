#pragma once
// One answer cell of a letter-wheel board: the square that shows one letter of one answer word,
// with its state, its laid-out place and size, its star marker and its pop. How a letter and a
// state are drawn belongs to the themed cell, which overrides kuanforyd and setValue.

#include "core/buttonevent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleEffect.hpp"

#include <string>

namespace wordwheel {

/// An answer cell. Vtype: 0 Empty, 1 Revealed, 2 Filled, 3 Filling.
class ValueParent : public core::buttonevent {
public:
    ~ValueParent() override = default;

    /// Side of the themed cell art (172) against its frame art (190), with the art's border.
    static constexpr float kThemeSide = 190.0f / 172.0f * 1.0166667f;
    /// Side of the plain cell's frame art.
    static constexpr float kFrameSide = 120.0f;

    /// The cell's layout rectangle (its own object when unset).
    platform::Ref<platform::GameObject> rect;
    /// The star marker of a special-word cell.
    platform::Ref<platform::GameObject> xingpanl;
    /// The glow that pulses while the cell has no letter.
    platform::Ref<platform::Image> xingying;
    /// The cell's state: 0 Empty, 1 Revealed, 2 Filled, 3 Filling.
    int Vtype = 0;
    /// The letter shown; empty when none.
    std::string value;
    /// The burst of the pop.
    platform::Ref<platform::ParticleEffect> liziobj;
    /// The glow's bright opacity.
    float fade = 0.8f;
    /// The design side of the cell art, against which markers are scaled.
    float vsize = 190.0f;
    /// Themed cell: its rectangle grows instead of its frame being scaled.
    bool istheme = false;
    /// Opacity of the whole cell.
    platform::Ref<platform::CanvasGroup> cang;
    /// The cell's frame.
    platform::Ref<platform::Image> kuang;
    /// The letter image (the cell's second child), taken when the cell is enabled.
    platform::Ref<platform::GameObject> imgTrans;
    /// Laid-out anchored x.
    float PosX = 0;
    /// Laid-out anchored y.
    float PosY = 0;
    /// This cell pays star coins when filled.
    bool hasStar = false;

    /// Shows (n != 0) or hides the frame; the plain cell does nothing.
    virtual void kuanforyd(int n);
    /// Shows a letter in the look of a state; the plain cell does nothing.
    virtual void setValue(const std::string& str, int type);

    /// Sizes the cell, its star marker, frame and burst for a side length.
    void setSize(float size);
    /// Places the cell and remembers the place.
    void setPosition(platform::Vec2 vec);
    /// Puts the cell back at its remembered place.
    void resetPosition();
    /// Shows the star marker.
    void setxing();
    /// Plays the particle burst.
    void lizi();
    /// The pop of a landing letter.
    void ZoomPlay();

    /// Lists the fields and the argument-free and one-argument operations.
    static void bind(platform::TypeBuilder<ValueParent>& t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    platform::Routine glow_();
    platform::GameObject& rectObject_();

    platform::RoutineHandle glowRoutine_;
};

} // namespace wordwheel
