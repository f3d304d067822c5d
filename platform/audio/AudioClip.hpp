#pragma once
// A sound loaded from the resources: WAV or OGG bytes decoded by SDL2_mixer.

#include "platform/engine/FieldCodec.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace platform {

class AudioClip;

/// A shared, immutable clip; null stands for "no clip".
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Decoded sound data with its name and length. On the silent device there are no samples, but
/// the length is still read from the file's header, so playback times stay plausible.
class AudioClip {
public:
    /// The clip at a resource path ("Audio/click" finds Audio/click.wav or .ogg), loaded once and
    /// shared; null with a log line when the resource is missing or not a sound the mixer reads.
    static AudioClipRef load(std::string_view path);
    /// A clip from WAV or OGG bytes already in memory; null with a log line when they are unreadable.
    static AudioClipRef fromBytes(std::string name, std::span<const std::uint8_t> bytes);

    AudioClip(std::string name, double length, Mix_Chunk* chunk);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The clip's name: the last segment of its resource path ("click").
    const std::string& name() const { return name_; }
    /// The length in seconds.
    double length() const { return length_; }
    /// The decoded samples, or null on the silent device.
    Mix_Chunk* chunk() const { return chunk_; }

private:
    std::string name_;
    double length_;
    Mix_Chunk* chunk_;
};

/// A clip field, written as its resource path ("Audio/click"); null for no clip.
template <>
struct FieldCodec<AudioClipRef> {
    static bool read(const Json& j, AudioClipRef& out, LoadContext& ctx);
};

} // namespace platform
