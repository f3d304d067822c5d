// Sound files of any shape on the silent device: reading a clip's length from its WAV or Ogg
// header must never crash and never give a negative or endless length.

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioDevice.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        platform::AudioDevice::forceSilent(true);
        return true;
    }();
    (void)ready;
    const platform::AudioClipRef clip = platform::AudioClip::fromBytes("fuzz", std::span(data, size));
    if (clip && (!std::isfinite(clip->length()) || clip->length() < 0)) std::abort();
    return 0;
}
