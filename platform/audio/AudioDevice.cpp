#include "platform/audio/AudioDevice.hpp"

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunkFrames = 1024;

struct DeviceState {
    DeviceState() = default;
    DeviceState(const DeviceState&) = delete;
    DeviceState& operator=(const DeviceState&) = delete;
    ~DeviceState() {
        if (opening.valid()) opening.wait(); // a process that quits early still lets SDL finish
    }

    std::future<bool> opening; // the mixer being opened on a worker thread
    bool tried = false;
    bool open = false;
    int frequency = kSampleRate;
    int frameBytes = 4;
    std::vector<std::uint64_t> owners; // the voice that last started on each channel
    std::uint64_t nextToken = 1;
    bool resetRegistered = false;
};

// The device outlives the per-test reset of statics: opening it again for every test would
// cost more than the tests themselves. The reset only silences what is playing.
DeviceState& device() {
    static DeviceState state;
    return state;
}

int mixVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * float(MIX_MAX_VOLUME) + 0.5f); }

bool openMixer() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("audio: no sound device (") + SDL_GetError() + "); sounds are silent");
        return false;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::warning(std::string("audio: no OGG decoder: ") + Mix_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        Log::warning(std::string("audio: cannot open the sound device (") + Mix_GetError() + "); sounds are silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void describeDevice(DeviceState& state) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        state.frequency = frequency;
        state.frameBytes = std::max(1, channels * int(SDL_AUDIO_BITSIZE(format)) / 8);
    }
    Mix_AllocateChannels(AudioDevice::kInitialChannels);
    state.owners.assign(std::size_t(AudioDevice::kInitialChannels), 0);
}

// A free channel, adding channels when every one is busy; -1 when the limit is reached.
int freeChannel(DeviceState& state) {
    int channel = Mix_GroupAvailable(-1);
    if (channel >= 0 || int(state.owners.size()) >= AudioDevice::kMaxChannels) return channel;
    const int grown = std::min(AudioDevice::kMaxChannels, int(state.owners.size()) * 2);
    Mix_AllocateChannels(grown);
    state.owners.resize(std::size_t(grown), 0);
    return Mix_GroupAvailable(-1);
}

bool holdsChannel(const Voice& voice) {
    const DeviceState& state = device();
    return state.open && voice.channel >= 0 && std::size_t(voice.channel) < state.owners.size() &&
           state.owners[std::size_t(voice.channel)] == voice.token;
}

// Records whether the mixer opened; an open one gets its channels, the per-test reset and a log line.
bool settle(DeviceState& state, bool opened) {
    state.tried = true;
    state.open = opened;
    if (!opened) return false;
    describeDevice(state);
    if (!std::exchange(state.resetRegistered, true)) registerReset([] { AudioDevice::stopAll(); });
    Log::info("audio: device open at " + std::to_string(state.frequency) + " Hz");
    return true;
}

// Waits for an open started on the worker thread, if one is under way.
void finishOpening(DeviceState& state) {
    if (state.opening.valid()) settle(state, state.opening.get());
}

} // namespace

void AudioDevice::openInBackground() {
    DeviceState& state = device();
    if (state.tried || state.opening.valid()) return;
    state.opening = std::async(std::launch::async, openMixer);
}

bool AudioDevice::open() {
    DeviceState& state = device();
    finishOpening(state);
    if (state.tried) return state.open;
    return settle(state, openMixer());
}

void AudioDevice::forceSilent(bool on) {
    DeviceState& state = device();
    finishOpening(state);
    if (!on) {
        if (!state.open) state.tried = false; // the next use tries to open a device again
        return;
    }
    state.tried = true;
    if (!state.open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.open = false;
    state.owners.clear();
    state.frequency = kSampleRate;
    state.frameBytes = 4;
}

bool AudioDevice::silent() { return !open(); }

Voice AudioDevice::start(const AudioClip& clip, bool loop, float volume) {
    DeviceState& state = device();
    const Voice silentVoice{-1, state.nextToken++};
    if (silent() || !clip.chunk()) return silentVoice;
    const int channel = freeChannel(state);
    if (channel < 0) {
        Log::warning("audio: every channel is busy; \"" + clip.name() + "\" is not heard");
        return silentVoice;
    }
    Mix_Volume(channel, mixVolume(volume)); // before the first sample, so a quiet sound never clicks in loud
    if (Mix_PlayChannel(channel, clip.chunk(), loop ? -1 : 0) < 0) {
        Log::warning("audio: cannot play \"" + clip.name() + "\": " + Mix_GetError());
        return silentVoice;
    }
    state.owners[std::size_t(channel)] = silentVoice.token;
    return {channel, silentVoice.token};
}

void AudioDevice::stop(const Voice& voice) {
    if (!holdsChannel(voice)) return;
    Mix_HaltChannel(voice.channel);
    device().owners[std::size_t(voice.channel)] = 0;
}

void AudioDevice::setVolume(const Voice& voice, float volume) {
    if (holdsChannel(voice)) Mix_Volume(voice.channel, mixVolume(volume));
}

void AudioDevice::stopAll() {
    DeviceState& state = device();
    if (!state.open) return;
    Mix_HaltChannel(-1);
    std::fill(state.owners.begin(), state.owners.end(), 0);
}

int AudioDevice::frequency() {
    open();
    return device().frequency;
}

int AudioDevice::frameBytes() {
    open();
    return device().frameBytes;
}

} // namespace platform
