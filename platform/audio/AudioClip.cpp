/*
 * Turns WAV and OGG bytes into shared clips whose length is known at once and whose samples can
 * wait. Loading normalizes the path, looks in a cache and otherwise passes the resource's bytes to
 * fromBytes, which takes the length from the file header and keeps the encoded bytes without
 * touching the sound device. Bytes with no usable header length are decoded on the spot, which
 * needs an open device. For the others the first chunk() call on an open device decodes the kept
 * bytes and frees them.
 */
#include "platform/audio/AudioClip.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace platform {
namespace {

struct ClipCache {
    std::map<std::string, AudioClipRef, std::less<>> byPath; // null records a path already reported
};

using Bytes = std::span<const std::uint8_t>;

// Builds a little-endian number of up to four bytes, so 44 AC 00 00 gives 0xAC44, or 44100.
// Nothing is bounds-checked here; callers make sure first that the bytes exist.
std::uint32_t readLe(Bytes bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < width; ++k) value |= std::uint32_t(bytes[at + k]) << (8 * k);
    return value;
}

bool hasTag(Bytes bytes, std::size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() && std::equal(tag.begin(), tag.end(), bytes.begin() + std::ptrdiff_t(at));
}

// The length of a RIFF WAVE file from its "fmt " and "data" chunks.
std::optional<double> wavLength(Bytes bytes) {
    if (!hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE")) return std::nullopt;
    std::uint32_t rate = 0, blockAlign = 0;
    std::optional<std::size_t> dataBytes;
    for (std::size_t pos = 12; pos + 8 <= bytes.size();) {
        const std::size_t length = readLe(bytes, pos + 4, 4);
        const std::size_t body = pos + 8;
        if (hasTag(bytes, pos, "fmt ") && length >= 16 && body + 16 <= bytes.size()) {
            rate = readLe(bytes, body + 4, 4);
            blockAlign = readLe(bytes, body + 12, 2);
        } else if (hasTag(bytes, pos, "data")) {
            dataBytes = std::min(length, bytes.size() - body);
        }
        if (length > bytes.size() - body) break;
        // RIFF pads a chunk of odd length with one byte: a 5-byte body at 20 puts the next header
        // at 26.
        pos = body + length + (length & 1);
    }
    if (rate == 0 || blockAlign == 0 || !dataBytes) return std::nullopt;
    // Whole frames only: 176400 bytes at 4 per frame and 44100 Hz make 44100 frames, or 1 second.
    return double(*dataBytes / blockAlign) / double(rate);
}

// The length of an Ogg Vorbis file: the last page's granule position over the sample rate.
std::optional<double> oggLength(Bytes bytes) {
    constexpr std::size_t kPageHeader = 27;
    if (!hasTag(bytes, 0, "OggS") || bytes.size() < kPageHeader) return std::nullopt;
    // Byte 26 counts the entries of the segment table, which sits between the page header and the
    // first packet.
    const std::size_t packet = kPageHeader + bytes[26];
    if (packet + 16 > bytes.size() || bytes[packet] != 1 || !hasTag(bytes, packet + 1, "vorbis")) return std::nullopt;
    const std::uint32_t rate = readLe(bytes, packet + 12, 4);
    // Scans backwards from the last offset where a whole page header fits, so the first match is
    // the last page. The decrement inside the test lets offset 0 be visited and then ends the
    // loop.
    for (std::size_t pos = bytes.size() - kPageHeader + 1; pos-- > 0;) {
        if (!hasTag(bytes, pos, "OggS") || bytes[pos + 4] != 0) continue;
        const std::uint64_t granule = readLe(bytes, pos + 6, 4) | (std::uint64_t(readLe(bytes, pos + 10, 4)) << 32);
        // An all-ones granule marks a page on which no packet ends, so a value with either of its
        // top two bits set gives no length.
        if (rate == 0 || granule == 0 || granule >> 62) return std::nullopt;
        return double(granule) / double(rate);
    }
    return std::nullopt;
}

std::optional<double> headerLength(Bytes bytes) {
    if (auto wav = wavLength(bytes)) return wav;
    return oggLength(bytes);
}

std::string lastSegment(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The mixer's samples, in the device's format; null (logged) when it cannot read the bytes.
Mix_Chunk* decodeSamples(const std::string& name, Bytes bytes) {
    // Reads the caller's bytes in place; the cast to int holds because fromBytes turns away
    // anything above INT32_MAX.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        Log::warning("audio: \"" + name + "\" is not a sound the mixer can read: " + Mix_GetError());
        return nullptr;
    }
    // The mixer converts in a buffer sized for the worst case of every conversion step (three to
    // four times the converted samples for the game's 11 kHz mono sounds) and keeps all of it.
    if (chunk->allocated && chunk->alen > 0)
        if (auto* trimmed = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = trimmed;
    return chunk;
}

double chunkLength(const Mix_Chunk& chunk) {
    return double(chunk.alen) / double(AudioDevice::frameBytes()) / double(AudioDevice::frequency());
}

} // namespace

AudioClip::AudioClip(std::string name, double length, Mix_Chunk* chunk)
    : name_(std::move(name)), length_(length), chunk_(chunk), decoded_(true) {}

AudioClip::AudioClip(std::string name, double length, std::vector<std::uint8_t> encoded)
    : name_(std::move(name)), length_(length), encoded_(std::move(encoded)) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

AudioClipRef AudioClip::fromBytes(std::string name, std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > std::size_t(INT32_MAX)) {
        Log::warning("audio: \"" + name + "\" has no sound data");
        return nullptr;
    }
    // A header that tells the length lets the samples wait for the first play.
    if (const std::optional<double> length = headerLength(bytes))
        return std::make_shared<AudioClip>(std::move(name), *length, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (AudioDevice::silent()) {
        Log::warning("audio: \"" + name + "\" is not a WAV or OGG sound");
        return nullptr;
    }
    Mix_Chunk* chunk = decodeSamples(name, bytes);
    if (!chunk) return nullptr;
    const double length = chunkLength(*chunk);
    return std::make_shared<AudioClip>(std::move(name), length, chunk);
}

Mix_Chunk* AudioClip::chunk() const {
    // Asking silent() opens the device if need be, so the samples are converted to its real
    // format. On the silent device the bytes are kept and decoded_ stays false, so a device opened
    // later can still decode them.
    if (decoded_ || AudioDevice::silent()) return chunk_;
    // Set before the attempt: a failed decode leaves null and is not tried, or logged, again at
    // each play.
    decoded_ = true;
    chunk_ = decodeSamples(name_, encoded_);
    std::vector<std::uint8_t>().swap(encoded_);
    return chunk_;
}

AudioClipRef AudioClip::load(std::string_view path) {
    const std::optional<std::string> normalized = Resources::normalize(path);
    if (!normalized) return nullptr;
    ClipCache& cache = staticState<ClipCache>();
    if (auto it = cache.byPath.find(*normalized); it != cache.byPath.end()) return it->second;
    const std::vector<std::uint8_t> bytes = Resources::loadBytes(*normalized);
    AudioClipRef clip;
    if (bytes.empty()) Log::warning("audio: no sound resource \"" + *normalized + "\"");
    else clip = fromBytes(lastSegment(*normalized), bytes);
    // Failures are cached too, so a missing sound costs one read of the resources and one log
    // line.
    cache.byPath.emplace(*normalized, clip);
    return clip;
}

bool FieldCodec<AudioClipRef>::read(const Json& j, AudioClipRef& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) return false;
    out = AudioClip::load(j.get<std::string>());
    // A missing sound is no read error: the field ends up null, and each reference warns even when
    // the cached path no longer logs.
    if (!out) ctx.warn("no sound \"" + j.get<std::string>() + "\"");
    return true;
}

} // namespace platform
