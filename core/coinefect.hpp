#pragma once
// The burst shown where a flying coin lands: its image grows and fades to faint white.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"

namespace core {

/// The landing burst. Main thread only.
class coinefect : public platform::Component {
public:
    /// Seconds of the grow and fade.
    static constexpr float kSeconds = 0.35f;
    /// Scale reached at the end.
    static constexpr float kEndScale = 1.7f;
    /// Alpha reached at the end (the colour goes to white).
    static constexpr float kEndAlpha = 0.2f;

    /// Its own image.
    platform::Ref<platform::Image> image;

    /// Registers the fields files reach.
    static void bind(platform::TypeBuilder<coinefect>& b);

protected:
    void onEnable() override;
};

} // namespace core
