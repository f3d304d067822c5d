#include "platform/store/Prefs.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Time.hpp"
#include "platform/store/PrefsFile.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

using detail::PrefsEntries;
using detail::PrefsFile;
using detail::PrefsValue;

// After a failed write the flush waits this long before it tries again, twice as long after
// each further failure, up to the longest wait: a folder that cannot be written costs a few
// attempts a minute, not one a frame.
constexpr double kFirstRetrySeconds = 1;
constexpr double kLongestRetrySeconds = 30;

/// A streak of failed writes: when the flush may try again, and how long it waited last.
struct RetryPlan {
    double wait = 0; // 0 while writes work
    double nextTry = 0;
};

struct PrefsState {
    std::filesystem::path folder; // empty while closed
    PrefsEntries entries;
    bool dirty = false;
    bool mainIsGood = false; // prefs.json holds good values (so the backup need not be kept while writing)
    bool hooksInstalled = false;
    RetryPlan retry;
};

PrefsState& state() { return staticState<PrefsState>(); }

// Owner key of the store's event handlers.
const char kHookOwner = 0;

template <class T>
const T* find(std::string_view key) {
    const auto& entries = state().entries;
    const auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

/// Equal type and value; floats by bits, since 0 and -0 differ in the file.
bool sameValue(const PrefsValue& stored, const PrefsValue& value) {
    if (stored.index() != value.index()) return false;
    if (const float* old = std::get_if<float>(&stored))
        return std::bit_cast<std::uint32_t>(*old) == std::bit_cast<std::uint32_t>(std::get<float>(value));
    return stored == value;
}

/// Stores a value under the key, replacing one of any type; an unchanged value leaves the store clean.
void store(std::string_view key, PrefsValue value) {
    auto& entries = state().entries;
    const auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::string(key), std::move(value));
    } else if (sameValue(it->second, value)) {
        return;
    } else {
        it->second = std::move(value);
    }
    state().dirty = true;
}

/// Logs the first failure of a streak only, and schedules the next try of the flush.
void failedWrite(RetryPlan& retry, const std::string& problem) {
    if (retry.wait == 0)
        Log::error("prefs: nothing can be saved to " + state().folder.string() + ": " + problem + "; retrying after " +
                   std::to_string(int(kFirstRetrySeconds)) + " s, then less often up to every " +
                   std::to_string(int(kLongestRetrySeconds)) + " s, until it works");
    retry.wait = retry.wait == 0 ? kFirstRetrySeconds : std::min(retry.wait * 2, kLongestRetrySeconds);
    retry.nextTry = Time::realtimeSinceStartup() + retry.wait;
}

/// Ends a streak of failures, saying so.
void workingWrite(RetryPlan& retry) {
    if (retry.wait != 0) Log::info("prefs: saving to " + state().folder.string() + " works again");
    retry = {};
}

} // namespace

void Prefs::open(const std::filesystem::path& folder) {
    if (isOpen()) close();
    if (folder.empty()) {
        Log::error("prefs: cannot open an empty folder path; the store stays closed");
        return;
    }
    auto& s = state();
    if (s.dirty && !s.entries.empty())
        Log::warning("prefs: values set before the store was opened are replaced by those of " + folder.string());
    detail::PrefsLoad loaded = PrefsFile::load(folder);
    s.folder = folder;
    s.entries = std::move(loaded.entries);
    // Values recovered from the backup are written back as the main file at the next flush.
    s.dirty = loaded.fromBackup;
    s.mainIsGood = loaded.mainIsGood;
}

void Prefs::close() {
    auto& s = state();
    if (isOpen()) {
        save();
        if (s.dirty) Log::error("prefs: closing " + s.folder.string() + " with changes that could not be saved");
    }
    s.folder.clear();
    s.entries.clear();
    s.dirty = false;
    s.mainIsGood = false;
    s.retry = {};
}

bool Prefs::isOpen() { return !state().folder.empty(); }
const std::filesystem::path& Prefs::folder() { return state().folder; }

int Prefs::getInt(std::string_view key, int fallback) {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::setInt(std::string_view key, int value) { store(key, value); }

void Prefs::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::warning("prefs: refusing a non-finite float for \"" + std::string(key) + "\": the file cannot hold it");
        return;
    }
    store(key, value);
}

void Prefs::setString(std::string_view key, std::string_view value) { store(key, std::string(value)); }

bool Prefs::hasKey(std::string_view key) { return state().entries.contains(key); }

void Prefs::deleteKey(std::string_view key) {
    auto& entries = state().entries;
    const auto it = entries.find(key);
    if (it == entries.end()) return;
    entries.erase(it);
    state().dirty = true;
}

std::vector<std::string> Prefs::keys() {
    std::vector<std::string> out;
    for (const auto& entry : state().entries) out.push_back(entry.first);
    return out;
}

void Prefs::deleteAll() {
    auto& s = state();
    if (s.entries.empty()) return;
    s.entries.clear();
    s.dirty = true;
}

void Prefs::save() {
    auto& s = state();
    if (!s.dirty) return;
    if (!isOpen()) {
        Log::warning("prefs: no folder is open; the changes are kept in memory only");
        return;
    }
    std::string problem;
    const bool written = PrefsFile::write(s.folder, s.entries, s.mainIsGood, problem);
    s.dirty = !written;
    // After a failure the main file may be missing (between the two renames): keep the backup.
    s.mainIsGood = written;
    if (written) workingWrite(s.retry);
    else failedWrite(s.retry, problem);
}

bool Prefs::dirty() { return state().dirty; }

void Prefs::flushIfDirty() {
    const auto& s = state();
    if (s.dirty && isOpen() && Time::realtimeSinceStartup() >= s.retry.nextTry) save();
}

void Prefs::installHooks() {
    auto& s = state();
    if (s.hooksInstalled) return;
    s.hooksInstalled = true;
    Engine::addHook(FramePhase::Flush, &Prefs::flushIfDirty);
    Engine::applicationPaused().add(&kHookOwner, [](bool paused) {
        if (paused) save();
    });
    Engine::applicationQuitting().add(&kHookOwner, [] { save(); });
}

} // namespace platform
