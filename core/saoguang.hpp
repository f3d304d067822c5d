#pragma once
// A shine that sweeps across its button again and again, with a pause between sweeps.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Sequence.hpp"

namespace core {

/// Sweeps guan from Startposition to endposition while enabled, fading it in and out when Alpha.
class saoguang : public platform::Component {
public:
    /// Local position a sweep starts from.
    platform::Vec3 Startposition{};
    /// Local position a sweep ends at.
    platform::Vec3 endposition{};
    /// The moving shine.
    platform::Ref<platform::GameObject> guan;
    /// Seconds between sweeps.
    float delay = 0;
    /// Seconds of one sweep.
    float finishtime = 0;
    /// The running sequence.
    platform::SequenceRef myse;
    /// Whether the shine fades in and out during a sweep.
    bool Alpha = false;

    /// Starts the sweeps over from Startposition.
    void dongh();

    /// Lists the fields and dongh.
    static void bind(platform::TypeBuilder<saoguang>& t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void stop_();
};

} // namespace core
