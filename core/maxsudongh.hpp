#pragma once
// A cross-fade of three images: the first with the second, then the first with the third.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/ui/Image.hpp"

#include <vector>

namespace core {

/// Loops the cross-fade while enabled; enabling starts it from the first step.
class maxsudongh : public platform::Component {
public:
    /// Seconds of each fade.
    static constexpr float kFadeSeconds = 1;
    /// Seconds of each wait between fades.
    static constexpr float kWaitSeconds = 0.5f;

    /// The three images.
    std::vector<platform::Ref<platform::Image>> imarr;

    /// Lists the fields.
    static void bind(platform::TypeBuilder<maxsudongh>& t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void stop_();
    void fadePair_(platform::Sequence& loop, std::size_t first, float firstAlpha, std::size_t second,
                   float secondAlpha);

    platform::SequenceRef loop_;
};

} // namespace core
