#pragma once
// A sound loaded from the resources: WAV or OGG bytes decoded by SDL2_mixer.

#include "platform/engine/FieldCodec.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace platform {

class AudioClip;

/// A shared, immutable clip; null stands for "no clip".
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Sound data with its name and length. A WAV or OGG file's length comes from its header and its
/// samples are decoded at the first play (the file's bytes are kept until then), so loading a
/// scene full of sounds decodes none of them. On the silent device there are never samples, but
/// the length still holds, so playback times stay plausible.
class AudioClip {
public:
    /// The clip at a resource path ("Audio/click" finds Audio/click.wav or .ogg), loaded once and
    /// shared; null with a log line when the resource is missing or not a sound the mixer reads.
    static AudioClipRef load(std::string_view path);
    /// A clip from WAV or OGG bytes already in memory; null with a log line when they are unreadable.
    static AudioClipRef fromBytes(std::string name, std::span<const std::uint8_t> bytes);

    /// A clip of samples already decoded (owned from now on; null for none).
    AudioClip(std::string name, double length, Mix_Chunk* chunk);
    /// A clip whose file bytes are decoded when its samples are first asked for.
    AudioClip(std::string name, double length, std::vector<std::uint8_t> encoded);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The clip's name: the last segment of its resource path ("click").
    const std::string& name() const { return name_; }
    /// The length in seconds.
    double length() const { return length_; }
    /// The samples, decoded on the first call; null on the silent device and for bytes the mixer
    /// cannot read (logged at that first call).
    Mix_Chunk* chunk() const;
    /// Whether the samples were decoded (or tried to be) already.
    bool decoded() const { return decoded_; }

private:
    std::string name_;
    double length_;
    // Decoding fills these in on first use; the clip is otherwise immutable and main thread only.
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable std::vector<std::uint8_t> encoded_;
    mutable bool decoded_ = false;
};

/// A clip field, written as its resource path ("Audio/click"); null for no clip.
template <>
struct FieldCodec<AudioClipRef> {
    static bool read(const Json& j, AudioClipRef& out, LoadContext& ctx);
};

} // namespace platform
