/*
 * Keeps a pointer to the most recently constructed recorder, without owning it, and appends each
 * reported sound to that recorder's list; with none installed, events are dropped.
 */
#include "platform/audio/AudioRecorder.hpp"

#include "platform/engine/Statics.hpp"

namespace platform {
namespace {

struct RecorderSlot {
    AudioRecorder* installed = nullptr;
};

RecorderSlot& slot() { return staticState<RecorderSlot>(); }

} // namespace

AudioRecorder::AudioRecorder() { slot().installed = this; }

AudioRecorder::~AudioRecorder() {
    // A recorder already replaced by a newer one must leave that one installed.
    if (slot().installed == this) slot().installed = nullptr;
}

std::vector<std::string> AudioRecorder::clips(AudioEventKind kind) const {
    std::vector<std::string> names;
    for (const AudioEvent& event : events_)
        if (event.kind == kind) names.push_back(event.clip);
    return names;
}

void AudioRecorder::record(AudioEvent event) {
    if (AudioRecorder* recorder = slot().installed) recorder->events_.push_back(std::move(event));
}

std::string_view audioEventKindName(AudioEventKind kind) {
    switch (kind) {
    case AudioEventKind::Play: return "play";
    case AudioEventKind::Stop: return "stop";
    case AudioEventKind::OneShot: return "oneShot";
    }
    // Reached only by a value outside the enumeration.
    return "play";
}

} // namespace platform
