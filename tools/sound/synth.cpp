// Writes the game's sound effects and music loop as small mono 16-bit WAV files, the same bytes
// on every run: soft sine and triangle tones with short envelopes, and a slow chord arpeggio.
// Usage: soundsynth <resources folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace tools {
namespace {

constexpr int kRate = 11025;
constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Triangle };

/// One tone of a clip: start and length in seconds, pitch in Hz, loudness 0..1.
struct Note {
    double at;
    double length;
    double hz;
    double gain;
    Wave wave = Wave::Sine;
    double glide = 1; ///< pitch factor reached at the end of the note
};

/// A clip to write: its resource path without extension and its notes.
struct Clip {
    std::string path;
    std::vector<Note> notes;
    double loopSeconds = 0; ///< length of a seamless loop, 0 for a one-shot
};

double oscillator(Wave wave, double phase) {
    const double unit = phase - std::floor(phase);
    if (wave == Wave::Sine) return std::sin(2 * kPi * unit);
    return 4 * std::abs(unit - 0.5) - 1;
}

// A quick attack and an exponential decay, so nothing clicks at either end.
double envelope(double t, double length) {
    const double attack = std::min(0.005, length / 4);
    if (t < attack) return t / attack;
    const double release = std::max(0.0, 1 - (t - attack) / (length - attack));
    return std::exp(-3 * (t - attack) / length) * release;
}

void addNote(std::vector<double>& mix, const Note& note) {
    const auto first = std::size_t(note.at * kRate);
    const auto count = std::size_t(note.length * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        const double hz = note.hz * std::pow(note.glide, t / note.length);
        phase += hz / kRate;
        if (first + i >= mix.size()) mix.resize(first + i + 1, 0);
        mix[first + i] += note.gain * envelope(t, note.length) * oscillator(note.wave, phase);
    }
}

// Folds what rings on past the loop's end back onto its start, so the loop joins without a gap.
void wrapTail(std::vector<double>& mix, std::size_t loopLength) {
    for (std::size_t i = loopLength; i < mix.size(); ++i) mix[i - loopLength] += mix[i];
    mix.resize(std::min(mix.size(), loopLength));
}

/// Mixes the notes into samples; a loop (length in seconds, 0 for none) is cut and wrapped.
std::vector<std::int16_t> render(const std::vector<Note>& notes, double loopSeconds) {
    std::vector<double> mix;
    for (const Note& note : notes) addNote(mix, note);
    if (loopSeconds > 0) wrapTail(mix, std::size_t(loopSeconds * kRate));
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (double v : mix) samples.push_back(std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32000)));
    return samples;
}

void putLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.put(char((value >> (8 * k)) & 0xff));
}

bool writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    out << "RIFF";
    putLe(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, kRate, 4);
    putLe(out, kRate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out << "data";
    putLe(out, dataBytes, 4);
    for (std::int16_t s : samples) putLe(out, std::uint16_t(s), 2);
    return bool(out);
}

// Equal-tempered pitch of a MIDI note number.
double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Note tone(double at, double length, int note, double gain, Wave wave = Wave::Sine, double glide = 1) {
    return {at, length, midi(note), gain, wave, glide};
}

// Notes one after another, each `step` seconds apart.
std::vector<Note> run(std::initializer_list<int> notes, double step, double length, double gain,
                      Wave wave = Wave::Sine) {
    std::vector<Note> out;
    double at = 0;
    for (int n : notes) {
        out.push_back(tone(at, length, n, gain, wave));
        at += step;
    }
    return out;
}

// A praise voice: a bright rising chime, one step higher for every praise level.
std::vector<Note> praise(int level) {
    const int root = 72 + 2 * level;
    return run({root, root + 4, root + 7, root + 12}, 0.05, 0.16, 0.35, Wave::Triangle);
}

/// Seconds of one bar of the music loop.
constexpr double kBar = 1.0;
/// Bars of the music loop.
constexpr int kBars = 4;

// The music loop: four bars of a I-vi-IV-V arpeggio over soft bass notes.
std::vector<Note> music() {
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    std::vector<Note> out;
    for (int bar = 0; bar < 4; ++bar) {
        const double start = bar * kBar;
        out.push_back(tone(start, kBar - 0.05, chords[bar][0] - 12, 0.25));
        for (int k = 0; k < 8; ++k) {
            const int note = chords[bar][k % 3] + (k >= 3 && k < 6 ? 12 : 0);
            out.push_back(tone(start + k * kBar / 8, 0.35, note, 0.18, Wave::Triangle));
        }
    }
    return out;
}

std::vector<Clip> clips() {
    using W = Wave;
    std::vector<Clip> all = {
        // The letter-wheel effects, by sound index 0 to 10.
        {"Audio/click", {tone(0, 0.06, 84, 0.5)}},
        {"Audio/letter", {tone(0, 0.12, 79, 0.45, W::Triangle)}},
        {"Audio/coin", run({88, 95}, 0.06, 0.14, 0.35)},
        {"Audio/levelcomplete", run({72, 76, 79, 84, 88}, 0.1, 0.45, 0.4, W::Triangle)},
        {"Audio/letterland", {tone(0, 0.08, 67, 0.5)}},
        {"Audio/correct", run({76, 79, 84}, 0.07, 0.3, 0.4)},
        {"Audio/shuffle", {tone(0, 0.25, 60, 0.35, W::Triangle, 2.0)}},
        {"Audio/wrong", run({55, 52}, 0.11, 0.2, 0.4, W::Triangle)},
        {"Audio/already", {tone(0, 0.15, 69, 0.35)}},
        {"Audio/bonus", run({81, 86, 93}, 0.05, 0.25, 0.35)},
        {"Audio/hint", {tone(0, 0.3, 76, 0.35, W::Sine, 1.5)}},
        // The picture family's named effects.
        {"Audio/Picture/playbtnclick", run({72, 79}, 0.05, 0.12, 0.45)},
        {"Audio/Picture/click", {tone(0, 0.05, 86, 0.45)}},
        {"Audio/Picture/fail", run({57, 53, 50}, 0.12, 0.22, 0.4, W::Triangle)},
        {"Audio/Picture/hint", {tone(0, 0.3, 79, 0.35, W::Sine, 1.5)}},
        {"Audio/Picture/speciallevel", run({67, 71, 74, 79}, 0.08, 0.35, 0.35, W::Triangle)},
        {"Audio/Picture/getcoin", run({88, 93, 100}, 0.05, 0.14, 0.3)},
        {"Audio/Picture/ins", {tone(0, 0.18, 60, 0.35, W::Sine, 1.6)}},
        {"Audio/Picture/outs", {tone(0, 0.18, 72, 0.35, W::Sine, 0.6)}},
        {"Audio/Picture/levelclear", run({72, 76, 79, 84}, 0.1, 0.5, 0.4, W::Triangle)},
        {"Audio/Picture/boxopen", run({64, 71, 76, 83}, 0.04, 0.3, 0.3)},
        {"Audio/Picture/good", praise(0)},
        {"Audio/Picture/great", praise(2)},
        {"Audio/Picture/excellent", praise(4)},
        // Both families' music loop.
        {"Audio/bgm", music(), kBars * kBar},
    };
    // The praise voices of the letter-wheel game, sound indexes 11 and up.
    for (int k = 0; k < 6; ++k) all.push_back({"Audio/praise" + std::to_string(k), praise(k)});
    return all;
}

} // namespace
} // namespace tools

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundsynth <resources folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const tools::Clip& clip : tools::clips()) {
        const std::filesystem::path file = root / (clip.path + ".wav");
        if (!tools::writeWav(file, tools::render(clip.notes, clip.loopSeconds))) {
            std::cerr << "soundsynth: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
