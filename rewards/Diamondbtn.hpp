#pragma once
// The free-coins button's look: while the button is ready its picture pulses and a shine sweeps
// across it, with particles and a glow; pressed or not ready it turns grey and still. While a
// popup's dim panel is shown the loop stops and the particles hide, so nothing moves under it.

#include "core/buttonevent.hpp"
#include "platform/engine/Math.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/ui/Image.hpp"

#include <array>

namespace rewards {

/// The animated look of the free-coins button (pointer down and up bound in the layout).
class Diamondbtn : public core::buttonevent {
public:
    /// The video icon on the button.
    platform::Ref<platform::Image> AdIconimg;
    /// The button's main picture; it pulses.
    platform::Ref<platform::Image> Diamondbtnim;
    /// White, grey 200/255 (not ready) and grey 150/255 (not used).
    std::array<platform::Color, 3> c{platform::Color{1, 1, 1, 1}, platform::Color{0.78431374f, 0.78431374f, 0.78431374f, 1},
                                     platform::Color{0.5882353f, 0.5882353f, 0.5882353f, 1}};
    /// The glow behind the button.
    platform::Ref<platform::Image> beijingguangImg;
    /// The particles.
    platform::Ref<platform::GameObject> lizi;
    /// Local start of the shine sweep.
    platform::Vec3 Startposition{};
    /// Local end of the shine sweep.
    platform::Vec3 endposition{};
    /// The shine.
    platform::Ref<platform::GameObject> guan;
    /// Seconds of pause at the start of each loop.
    float delay = 0;
    /// Seconds of the shine's sweep.
    float finishtime = 0;
    /// The loop: pulse, then sweep.
    platform::SequenceRef myse;
    /// Seconds of each half of the pulse.
    float scaletime = 0.1f;

    /// Whether the ready look is on.
    bool enable() const { return enable_; }
    /// Ready look on (loop, particles) or off (grey and still).
    void enable(bool value);
    /// Look n while ready: 0 normal, 1 pressed, 2 not ready.
    void setType(int n);
    /// Pointer down: the pressed look.
    void Down() { setType(1); }
    /// Pointer up: the normal look.
    void Up() { setType(0); }

    /// Lists the layout's fields and the pointer handlers.
    static void bind(platform::TypeBuilder<Diamondbtn>& t);

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void onDimPanel(bool shown);
    void restartLoop();
    void pauseLoop();
    void buildLoop();
    void showParticles(bool show);

    bool enable_ = true;
};

} // namespace rewards
