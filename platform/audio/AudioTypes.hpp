#pragma once
// Registration of the audio components.

namespace platform {

/// Registers every audio component type ("AudioSource") with the type registry; safe to call again.
void registerAudioTypes();

} // namespace platform
