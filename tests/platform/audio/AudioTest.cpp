/*
 * Checks clips, sources and the recorder on WAV and Ogg bytes that are built in memory, so no
 * audio files are needed. AudioWorld writes these sounds into a temporary resource root and
 * chooses between SDL's dummy driver and the silent device before a clip is loaded. A test then
 * loads a clip by path, gives it to a source on a game object, plays it and moves the time on with
 * stepSeconds instead of waiting. The silent switch is shared by the whole process, so AudioWorld
 * turns it off again at the end. What was played is read from an AudioRecorder, as events with
 * clip, volume and source.
 */
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/engine/Template.hpp"
#include "tests/support/TestWorld.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace platform::test {
namespace {

// Appends the lowest byte first: 22050 is 0x5622, so four bytes give 22 56 00 00. At most 4 bytes
// may be asked for, as a 32-bit value cannot be shifted further; wider values are written in two
// calls.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(std::uint8_t(value >> (8 * k)));
}

// Reads exactly four characters and writes no terminator, so shorter tags need padding, as in "fmt
// " with its space.
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int k = 0; k < 4; ++k) out.push_back(std::uint8_t(tag[k]));
}

// A mono 16-bit WAV file holding a quiet tone of the given length; another format tag than PCM's
// makes a file whose header reads but whose samples no decoder takes.
std::vector<std::uint8_t> toneWav(double seconds, std::uint32_t rate = 22050, std::uint32_t formatTag = 1) {
    // A fraction of a frame is cut off. Half a second at 22050 Hz gives 11025 frames, which are
    // 22050 bytes of samples.
    const auto frames = std::uint32_t(seconds * rate);
    std::vector<std::uint8_t> out;
    putTag(out, "RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk with
    // its head and 8 for the head of the data chunk, so 36 plus the samples.
    putLe(out, 36 + frames * 2, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);
    putLe(out, formatTag, 2);
    putLe(out, 1, 2); // mono
    putLe(out, rate, 4);
    // Bytes per second, then bytes per frame, then bits per sample. With one channel of 16 bits a
    // frame is 2 bytes, and the three fields have to agree with each other.
    putLe(out, rate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    putTag(out, "data");
    putLe(out, frames * 2, 4);
    // The step through int16_t keeps the sign: a negative sample is extended to 32 bits, and the
    // two low bytes that putLe writes are its two's complement form.
    for (std::uint32_t i = 0; i < frames; ++i) putLe(out, std::uint32_t(std::int16_t(2000 * std::sin(i * 0.05))), 2);
    return out;
}

// The two Ogg pages the length is read from: the Vorbis identification header and a last page
// whose granule position counts the samples. Not decodable audio.
std::vector<std::uint8_t> vorbisSkeleton(std::uint32_t rate, std::uint64_t samples) {
    // Writes a page whose body is a single segment. Its length is stored in one byte, and 255
    // would mean that the packet goes on, so a body has to stay below 255 bytes; those used here
    // have 30 and 10.
    auto page = [](std::vector<std::uint8_t>& out, std::uint8_t flags, std::uint64_t granule,
                   const std::vector<std::uint8_t>& body) {
        putTag(out, "OggS");
        out.push_back(0);
        out.push_back(flags);
        // The granule position has 64 bits and is written as two halves, the low one first.
        putLe(out, std::uint32_t(granule), 4);
        putLe(out, std::uint32_t(granule >> 32), 4);
        putLe(out, 7, 4);  // stream serial
        putLe(out, 0, 4);  // page number
        putLe(out, 0, 4);  // checksum (not checked by the length reader)
        out.push_back(1);
        out.push_back(std::uint8_t(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    };
    std::vector<std::uint8_t> id{1, 'v', 'o', 'r', 'b', 'i', 's'};
    putLe(id, 0, 4);
    id.push_back(2);
    putLe(id, rate, 4);
    // The fields above take 16 bytes; zeros fill the header up to the 30 bytes it has in a real
    // stream.
    id.resize(30, 0);
    std::vector<std::uint8_t> out;
    // Flag 2 marks the first page of a stream and flag 4 the last. The length follows from the
    // last page's position divided by the rate, so 88200 samples at 44100 Hz are 2 seconds.
    page(out, 2, 0, id);
    page(out, 4, samples, std::vector<std::uint8_t>(10, 0));
    return out;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

/// The headless world with a resource folder of sounds, on SDL's dummy driver or the silent device.
class AudioWorld {
public:
    explicit AudioWorld(TestWorld& world, bool silent) {
        // The final 0 keeps a driver that the environment already names. The variable must be set
        // before SDL opens its audio, or it has no effect.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Has to come before the first clip is loaded, because a clip on the silent device has a
        // length but no samples.
        AudioDevice::forceSilent(silent);
        registerAudioTypes();
        const auto root = world.dataDir() / "resources";
        writeFile(root / "Audio/click.wav", toneWav(0.5));
        writeFile(root / "Audio/theme.wav", toneWav(1.0));
        // Begins like a WAV but ends after 7 bytes, so not even the header can be read.
        writeFile(root / "Audio/broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
        // Differs from click.wav only in its format tag: the length can still be read, while
        // decoding fails later.
        writeFile(root / "Audio/undecodable.wav", toneWav(0.5, 22050, 0x99));
        Resources::setRoot(root);
    }
    // Without this, the silence would carry over into the next test of the same process.
    ~AudioWorld() { AudioDevice::forceSilent(false); }
    // The destructor of a copy would end the forced silence while the first object still relies on
    // it.
    AudioWorld(const AudioWorld&) = delete;
    AudioWorld& operator=(const AudioWorld&) = delete;
};

class AudioTest : public WorldTest {
protected:
    // Members are built in the order of declaration and after the base class, so world is ready
    // here and the device is chosen before the recorder starts.
    AudioWorld audio{world, false};
    AudioRecorder recorder;

    // Play on awake is turned off before the clip is set, so nothing sounds until the test calls
    // play, and the recorder holds only what the test started.
    AudioSource* makeSource(const char* clipPath, bool loop = false) {
        auto* source = world.makeObject("Speaker")->addComponent<AudioSource>();
        source->setPlayOnAwake(false);
        source->setClip(AudioClip::load(clipPath));
        source->setLoop(loop);
        return source;
    }
};

class SilentAudioTest : public WorldTest {
protected:
    AudioWorld audio{world, true};
};

/// The same playback rules on SDL's dummy driver and on the silent device.
class AudioDeviceModeTest : public WorldTest, public ::testing::WithParamInterface<bool> {
protected:
    AudioWorld audio{world, GetParam()};
};

TEST_F(AudioTest, DummyDriverOpensARealMixer) {
    EXPECT_FALSE(AudioDevice::silent());
    EXPECT_GT(AudioDevice::frequency(), 0);
}

TEST_F(AudioTest, ClipsLoadOnceByPathWithTheirLength) {
    const AudioClipRef click = AudioClip::load("Audio/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "click");
    EXPECT_NEAR(click->length(), 0.5, 0.01);
    EXPECT_NE(click->chunk(), nullptr);
    // The same object is returned for the other spelling of the path, so a clip is shared and not
    // loaded twice.
    EXPECT_EQ(AudioClip::load("Audio\\click"), click);
}

TEST_F(AudioTest, MissingAndDamagedClipsAreNullAndLogged) {
    EXPECT_EQ(AudioClip::load("Audio/nothing"), nullptr);
    EXPECT_TRUE(world.logged("no sound resource \"Audio/nothing\""));
    EXPECT_EQ(AudioClip::load("Audio/broken"), nullptr);
    // The log names a damaged clip by its last path part, whereas a missing one is named by its
    // full path.
    EXPECT_TRUE(world.logged("\"broken\""));
    EXPECT_EQ(AudioClip::fromBytes("empty", {}), nullptr);
}

TEST_F(AudioTest, SamplesAreDecodedAtTheFirstPlayIntoABufferOfTheirSize) {
    AudioSource* source = makeSource("Audio/click");
    EXPECT_FALSE(source->clip()->decoded()) << "loading reads the header alone";
    source->play();
    // decoded is asked before chunk, because chunk can deliver samples without a play, as the test
    // of loading shows, and might hide a play that decoded nothing.
    ASSERT_TRUE(source->clip()->decoded());
    const Mix_Chunk* chunk = source->clip()->chunk();
    ASSERT_NE(chunk, nullptr);
    // Bytes divided by bytes per frame and frames per second give seconds. At 44100 Hz and 4 bytes
    // per frame, for example, half a second takes 88200 bytes.
    EXPECT_NEAR(double(chunk->alen) / AudioDevice::frameBytes() / AudioDevice::frequency(), 0.5, 0.01);
    // The mixer's conversion buffer is many times the samples; the clip keeps only the samples.
    EXPECT_LT(malloc_usable_size(chunk->abuf), std::size_t(chunk->alen) + 4096) << "within a page";
}

TEST_F(AudioTest, SamplesNoDecoderTakesPlaySilentlyAndAreLoggedOnce) {
    AudioSource* source = makeSource("Audio/undecodable");
    ASSERT_TRUE(source->clip()) << "the header is sound";
    EXPECT_NEAR(source->clip()->length(), 0.5, 0.01);
    // Played twice on purpose: the second attempt must not log the failure again.
    source->play();
    source->play();
    EXPECT_EQ(source->clip()->chunk(), nullptr);
    EXPECT_TRUE(source->isPlaying()) << "the clock still runs the clip";
    int lines = 0;
    // A comparison adds 1 for a line that matches and 0 otherwise.
    for (const LogLine& line : world.logLines()) lines += line.text.find("\"undecodable\" is not a sound the mixer") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_P(AudioDeviceModeTest, PlayLastsTheClipsLengthUnlessLooping) {
    GameObject* onceObject = world.makeObject("Once");
    // The object is inactive while the clip is set. On an active object the source would be
    // enabled as soon as it is added, before it has a clip to start with.
    onceObject->setActive(false);
    auto* once = onceObject->addComponent<AudioSource>();
    once->setClip(AudioClip::load("Audio/click"));
    onceObject->setActive(true);
    auto* looping = world.makeObject("Looping")->addComponent<AudioSource>();
    looping->setPlayOnAwake(false);
    looping->setClip(AudioClip::load("Audio/click"));
    looping->setLoop(true);
    ASSERT_TRUE(once->clip());
    EXPECT_TRUE(once->isPlaying()) << "playOnAwake starts it when enabled";
    EXPECT_FALSE(looping->isPlaying());
    looping->play();

    world.stepSeconds(0.3);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.3, 0.02);
    // Now 0.6 seconds have passed on clips of 0.5. The single play is over and its time is back at
    // 0, while the loop has wrapped to 0.6 - 0.5 = 0.1.
    world.stepSeconds(0.3);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.1, 0.02) << "a loop's time wraps at the clip's end";

    world.stepSeconds(2);
    EXPECT_TRUE(looping->isPlaying());
    looping->stop();
    EXPECT_FALSE(looping->isPlaying());
}

TEST_P(AudioDeviceModeTest, OneShotsLayerAndStopWithTheSource) {
    auto* source = world.makeObject("Speaker")->addComponent<AudioSource>();
    source->setPlayOnAwake(false);
    const AudioClipRef click = AudioClip::load("Audio/click");
    const AudioClipRef theme = AudioClip::load("Audio/theme");
    source->playOneShot(click);
    source->playOneShot(theme, 0.45f);
    EXPECT_EQ(source->oneShotCount(), 2);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the main clip";
    // After 0.6 seconds click (0.5) has ended by itself and theme (1.0) goes on, so the two were
    // counted separately.
    world.stepSeconds(0.6);
    EXPECT_EQ(source->oneShotCount(), 1);
    // stop also ends one-shots, even though the main clip was never started.
    source->stop();
    EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_P(AudioDeviceModeTest, DisablingTheObjectStopsItsSounds) {
    auto* source = world.makeObject("Speaker")->addComponent<AudioSource>();
    source->setClip(AudioClip::load("Audio/theme"));
    source->play();
    source->playOneShot(AudioClip::load("Audio/click"));
    ASSERT_TRUE(source->isPlaying());
    // Deactivating the object has to silence the looping or single main clip and the layered
    // one-shots alike.
    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0);
}

// The parameter is passed to AudioWorld as its silent flag; the lambda gives each run a readable
// name.
INSTANTIATE_TEST_SUITE_P(Devices, AudioDeviceModeTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Silent" : "DummyDriver"; });

TEST_F(SilentAudioTest, ReadsLengthsFromHeaders) {
    EXPECT_TRUE(AudioDevice::silent());
    const AudioClipRef wav = AudioClip::fromBytes("tone", toneWav(0.75));
    ASSERT_TRUE(wav);
    // With no samples at hand, the length can only come from the header bytes.
    EXPECT_EQ(wav->chunk(), nullptr);
    EXPECT_NEAR(wav->length(), 0.75, 0.001);
    const AudioClipRef ogg = AudioClip::fromBytes("music", vorbisSkeleton(44100, 88200));
    ASSERT_TRUE(ogg);
    // The tolerance can be this small because the length is a plain division of two numbers in the
    // file, with no decoding or resampling.
    EXPECT_NEAR(ogg->length(), 2.0, 1e-9);
    EXPECT_EQ(AudioClip::fromBytes("noise", std::vector<std::uint8_t>(13, 7)), nullptr);
    EXPECT_TRUE(world.logged("\"noise\" is not a WAV or OGG sound"));
}

TEST_F(AudioTest, RecorderSeesPlayStopAndOneShotsWithVolumes) {
    AudioSource* source = makeSource("Audio/theme", true);
    source->setVolume(0.8f);
    source->play();
    source->playOneShot(AudioClip::load("Audio/click"), 0.45f);
    // Set after both plays, so only the Stop event may report it: an event keeps the state of its
    // own moment. Muting adds no event, hence the count of three.
    source->setMute(true);
    source->stop();

    const auto& events = recorder.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, AudioEventKind::Play);
    EXPECT_EQ(events[0].clip, "theme");
    EXPECT_FLOAT_EQ(events[0].volume, 0.8f);
    EXPECT_EQ(events[0].source, "Speaker");
    EXPECT_EQ(events[1].kind, AudioEventKind::OneShot);
    EXPECT_EQ(events[1].clip, "click");
    // A one-shot's scale is multiplied by the source's volume: 0.8 * 0.45 = 0.36.
    EXPECT_FLOAT_EQ(events[1].volume, 0.8f * 0.45f);
    EXPECT_FALSE(events[1].muted);
    EXPECT_EQ(events[2].kind, AudioEventKind::Stop);
    EXPECT_TRUE(events[2].muted);
    EXPECT_EQ(recorder.clips(AudioEventKind::OneShot), std::vector<std::string>{"click"});
}

TEST_F(AudioTest, NothingIsRecordedWithoutAClipOrAfterTheRecorderIsGone) {
    auto* source = world.makeObject("Mute")->addComponent<AudioSource>();
    source->play();
    source->playOneShot(nullptr);
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_TRUE(world.logged("has no clip to play"));

    // Installing a second recorder takes the events away from the fixture's own one.
    auto later = std::make_unique<AudioRecorder>();
    makeSource("Audio/click")->play();
    EXPECT_EQ(later->events().size(), 1u) << "the newest recorder takes the events";
    EXPECT_TRUE(recorder.events().empty());
    // Removing the newest recorder does not bring the earlier one back; from here on nobody
    // records.
    later.reset();
    makeSource("Audio/click")->play();
    EXPECT_TRUE(recorder.events().empty()) << "an uninstalled slot records nothing";
}

TEST_F(AudioTest, VolumeIsClampedAndNonFiniteScalesAreSilenced) {
    AudioSource* source = makeSource("Audio/click");
    source->setVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->setVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    source->setVolume(0.5f);
    // NaN compares false with both limits, so an ordinary clamp could let it through. The one-shot
    // is still recorded, but with volume 0.
    source->playOneShot(source->clip(), std::nanf(""));
    ASSERT_EQ(recorder.events().size(), 1u);
    EXPECT_FLOAT_EQ(recorder.events()[0].volume, 0.0f);
}

TEST_F(AudioTest, TemplateFilesSetClipsByPath) {
    const TemplateRef speaker = Template::parse(R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "Audio/theme", "volume": 0.25, "loop": true}]})",
                                                "speaker");
    ASSERT_TRUE(speaker);
    GameObject* object = instantiate(*speaker);
    auto* source = object->getComponent<AudioSource>();
    ASSERT_TRUE(source);
    ASSERT_TRUE(source->clip());
    EXPECT_EQ(source->clip()->name(), "theme");
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_TRUE(source->isPlaying());
    // Three times the length of theme, so it can only still be playing if "loop" was taken from
    // the file.
    world.stepSeconds(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->callMethod("stop"));
    EXPECT_FALSE(source->isPlaying());
    // The loop has started over several times, yet only the one start is recorded.
    EXPECT_EQ(recorder.clips(AudioEventKind::Play), std::vector<std::string>{"theme"});

    const TemplateRef broken = Template::parse(R"({"name": "Broken", "components": [
        {"type": "AudioSource", "clip": "Audio/missing"}]})",
                                               "broken");
    ASSERT_TRUE(broken);
    // A clip that cannot be found does not stop the object from being made: the source is there,
    // without a clip, and the log names the path.
    EXPECT_FALSE(instantiate(*broken)->getComponent<AudioSource>()->clip());
    EXPECT_TRUE(world.logged("no sound \"Audio/missing\""));
}

} // namespace
} // namespace platform::test
