/*
 * Ties the AudioSource component to its type name in the registry.
 */
#include "platform/audio/AudioTypes.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {

void registerAudioTypes() { registerType<AudioSource>("AudioSource"); }

} // namespace platform
