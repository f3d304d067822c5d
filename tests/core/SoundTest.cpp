/*
 * Plays short tones, generated in memory, through three sound components in a simulated world, and
 * compares the recorded audio events, source states and log lines with the expected ones. The
 * components read the stored switches "Sound" and "Music", so a test sets these before the call or
 * frame that should react. Each fixture builds its objects, assigns the component fields and then
 * steps the world, because the components take up their work during that step. The letter-wheel
 * player and the scene's music player are tied together by the static `PlaySound::bgm`, which
 * supplies the music clip.
 */
#include "core/AudioManager.hpp"
#include "core/BgmController.hpp"
#include "core/PlaySound.hpp"
#include "core/ShareClass.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/store/Prefs.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core::test {
namespace {

using platform::AudioClip;
using platform::AudioClipRef;
using platform::AudioEvent;
using platform::AudioEventKind;
using platform::AudioRecorder;
using platform::AudioSource;
using platform::Prefs;

// Writes the lowest byte first, as WAV headers and samples require. The rate 11025 is 0x2B11, so
// four bytes come out as 11 2B 00 00. `bytes` must not exceed 4, since shifting a 32-bit value by
// 32 is undefined.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(std::uint8_t(value >> (8 * k)));
}

// A clip named `name`: a mono 16-bit WAV tone of a tenth of a second (or longer for music).
AudioClipRef toneClip(const std::string& name, double seconds = 0.1) {
    constexpr std::uint32_t rate = 11025;
    // The cast drops the fraction: 0.1 seconds give 1102.5, hence 1102 frames and 2204 bytes of
    // samples. A four-second music clip has 44100 frames.
    const auto frames = std::uint32_t(seconds * rate);
    std::vector<std::uint8_t> wav;
    for (char c : std::string("RIFF")) wav.push_back(std::uint8_t(c));
    // The RIFF size counts everything after this field: 4 bytes for "WAVE", 24 for the format
    // chunk, 8 for the data header and 2 per frame. For the default tone that is 36 + 2204 = 2240.
    putLe(wav, 36 + frames * 2, 4);
    for (char c : std::string("WAVEfmt ")) wav.push_back(std::uint8_t(c));
    // The format chunk has a fixed order: its size of 16, format 1 for PCM, one channel, frames
    // per second, bytes per second, bytes per frame and bits per sample. Two bytes per frame
    // follow from mono 16-bit, so changing the channels or the sample width means changing the
    // derived fields and both size fields too.
    putLe(wav, 16, 4);
    putLe(wav, 1, 2);
    putLe(wav, 1, 2);
    putLe(wav, rate, 4);
    putLe(wav, rate * 2, 4);
    putLe(wav, 2, 2);
    putLe(wav, 16, 2);
    for (char c : std::string("data")) wav.push_back(std::uint8_t(c));
    putLe(wav, frames * 2, 4);
    // Negative samples pass through int16 so that their low two bytes hold the two's complement
    // form: -3000 becomes 0xF448 and is written as 48 F4.
    for (std::uint32_t i = 0; i < frames; ++i) putLe(wav, std::uint32_t(std::int16_t(3000 * std::sin(i * 0.1))), 2);
    return AudioClip::fromBytes(name, wav);
}

// Sets a stored switch, or removes it for "missing".
void storeSwitch(const std::string& key, std::optional<int> value) {
    // Missing and 0 have to be kept apart, because readers differ in their default: `SwitchSound`
    // turns a missing switch into 0 but a stored 0 into 1.
    if (value) Prefs::setInt(key, *value);
    else Prefs::deleteKey(key);
}

// Returns copies in recorded order, so the result stays usable after `recorder.clear()`.
std::vector<AudioEvent> ofKind(const AudioRecorder& recorder, AudioEventKind kind) {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : recorder.events())
        if (e.kind == kind) out.push_back(e);
    return out;
}

/// A started letter-wheel player with twelve effect clips "s0".."s11" and a looping music clip.
class PlaySoundTest : public platform::test::WorldTest {
protected:
    // The player's fields are filled after `addComponent` but before the first step, which is when
    // it publishes its music clip. Play-on-awake is off so that only sounds requested by a test
    // are recorded, and "Sound" is set to exactly 1 because this player accepts no other value.
    void SetUp() override {
        object = world.makeObject("PlaySound");
        source = object->addComponent<AudioSource>();
        source->setPlayOnAwake(false);
        source->setLoop(true);
        source->setClip(toneClip("bgm", 4));
        player = object->addComponent<PlaySound>();
        player->AS = source;
        player->bgmClip = source->clip();
        player->soundtype.clear();
        for (int k = 0; k < 12; ++k) player->soundtype.push_back(toneClip("s" + std::to_string(k)));
        Prefs::setInt("Sound", 1);
        world.step();
    }

    platform::GameObject* object = nullptr;
    AudioSource* source = nullptr;
    PlaySound* player = nullptr;
    AudioRecorder recorder;
};

TEST_F(PlaySoundTest, BecomesThePlayerAndServesTheSharedHook) {
    ASSERT_EQ(PlaySound::Psound.get(), player);
    EXPECT_EQ(PlaySound::bgm, player->bgmClip);
    // Asserted before the loop because the calls below go through this hook and not through the
    // player itself. It is the player that must have filled it.
    ASSERT_TRUE(ShareClass::hooks.playSound);
    for (int index = 0; index < 12; ++index) ShareClass::hooks.playSound(index);
    const std::vector<AudioEvent> shots = ofKind(recorder, AudioEventKind::OneShot);
    ASSERT_EQ(shots.size(), 12u);
    for (int index = 0; index < 12; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(shots[std::size_t(index)].clip, "s" + std::to_string(index));
        // Effects 3 and 5 are played at 0.45 of the source's volume, the others at full volume.
        EXPECT_FLOAT_EQ(shots[std::size_t(index)].volume, index == 3 || index == 5 ? 0.45f : 1.0f);
        EXPECT_EQ(shots[std::size_t(index)].source, "PlaySound");
    }
}

TEST_F(PlaySoundTest, ALaterCopyIsDestroyedAndOnlyHandsOverItsMusicClip) {
    platform::GameObject* copy = world.makeObject("PlaySoundCopy");
    PlaySound* second = copy->addComponent<PlaySound>();
    second->bgmClip = toneClip("otherbgm", 1);
    // The reference turns false once the object is destroyed, whereas the raw `copy` and `second`
    // pointers must not be used after the step.
    platform::Ref<platform::GameObject> copyRef(copy);
    world.step(2);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(PlaySound::Psound.get(), player);
    ASSERT_TRUE(PlaySound::bgm);
    // The clip was assigned after the component was added, yet it replaces the shared one. So the
    // duplicate hands it over before it goes, while `Psound` and the sound hook's owner stay the
    // first player.
    EXPECT_EQ(PlaySound::bgm->name(), "otherbgm");
}

TEST_F(PlaySoundTest, MissingOrUnknownClipsAreLoggedAndSilent) {
    // Three ways to have no clip: an empty entry inside the list, index 12 just past the twelve
    // entries, and a negative index. The bounds have to be checked on both sides before the list
    // is read.
    player->soundtype[4].reset();
    player->playsound(4);
    player->playsound(12);
    player->playsound(-1);
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_TRUE(world.logged("no clip for sound 4"));
    EXPECT_TRUE(world.logged("no clip for sound 12"));
    EXPECT_TRUE(world.logged("no clip for sound -1"));

    // A clip named in a file but absent from the resources loads as null, with its own line.
    EXPECT_FALSE(AudioClip::load("Audio/nosuchclip"));
    EXPECT_TRUE(world.logged("Audio/nosuchclip"));
}

TEST_F(PlaySoundTest, StopBgmFadesTheSharedSourceAndPlayBgmRestartsAtFullVolume) {
    player->PlayBgm();
    player->StopBgm();
    // The fade is still under way after 0.4 seconds and finished after 0.9. It lowers only the
    // volume and never stops the source, which is why `PlayBgm` has to restore the volume as well
    // as restart the clip.
    world.stepSeconds(0.4);
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->volume(), 1.0f);
    world.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_TRUE(source->isPlaying()); // keeps playing, unheard

    // Effects share the faded source, so they are silent too.
    player->playsound(0);
    ASSERT_EQ(ofKind(recorder, AudioEventKind::OneShot).size(), 1u);
    // The recorded volume includes the source's own, so a full-volume effect on a source faded to
    // 0 is recorded as 0.
    EXPECT_FLOAT_EQ(ofKind(recorder, AudioEventKind::OneShot).back().volume, 0.0f);

    // Cleared so that the comparison below sees only the second `PlayBgm` and not the Play event
    // from the start of the test.
    recorder.clear();
    player->PlayBgm();
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    ASSERT_EQ(recorder.clips(AudioEventKind::Play), std::vector<std::string>{"bgm"});
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
    player->playsound(0);
    EXPECT_FLOAT_EQ(ofKind(recorder, AudioEventKind::OneShot).back().volume, 1.0f);
}

TEST_F(PlaySoundTest, PlayBgmDuringFadesEndsThemForGood) {
    player->PlayBgm();
    player->StopBgm();
    world.stepSeconds(0.2);
    player->StopBgm(); // a second fade must not leave the first one running
    world.stepSeconds(0.2);
    player->PlayBgm();
    // One second is longer than a whole fade, so a fade that survived `PlayBgm` would have pulled
    // the volume down by now.
    world.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(PlaySoundTest, VolumeAndTestToggle) {
    // The argument is a percentage, so 40 becomes a volume of 0.4.
    player->setValue(40);
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);

    // The stored value names the next action: 1 starts the source and stores 0, and 0 stops it and
    // stores 1. The default of -1 in the reads keeps a missing key from passing as 0.
    Prefs::setInt("testSount", 1);
    player->testSound();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Prefs::getInt("testSount", -1), 0);
    player->testSound();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Prefs::getInt("testSount", -1), 1);
}

TEST_F(PlaySoundTest, PlayersWithoutSourceLogInsteadOfCrashing) {
    // Each of the four calls has to check for the source by itself, as any of them may be the
    // first one made.
    player->AS.reset();
    player->PlayBgm();
    player->StopBgmImmediate();
    player->StopBgm();
    player->playsound(0);
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_TRUE(world.logged("StopBgm without an audio source"));
    EXPECT_TRUE(world.logged("playsound without an audio source"));
}

/// A started picture-family player with an effects source, a music source and a click clip.
class AudioManagerTest : public platform::test::WorldTest {
protected:
    void SetUp() override {
        platform::GameObject* object = world.makeObject("AudioManager");
        // The effects source sits on the manager's own object and the music source on a child, so
        // switching the music off leaves the effects alone.
        object->addComponent<AudioSource>()->setPlayOnAwake(false);
        music = world.makeObject("Music", object)->addComponent<AudioSource>();
        music->setPlayOnAwake(false);
        music->setClip(toneClip("picturebgm", 4));
        // Added after the sources so that waking finds its music source set.
        object->setActive(false);
        manager = object->addComponent<AudioManager>();
        manager->bgm = music;
        manager->click = toneClip("click");
        object->setActive(true);
        world.step();
    }

    AudioSource* music = nullptr;
    AudioManager* manager = nullptr;
    AudioRecorder recorder;
};

TEST_F(AudioManagerTest, SoundSwitchIsReadTwoWays) {
    // Missing counts as 0; the letter-wheel player needs exactly 1, the picture family anything but 0.
    struct Case {
        std::optional<int> sound;
        bool letterWheelPlays;
        bool pictureFamilyPlays;
    };
    const Case cases[] = {{std::nullopt, false, false}, {0, false, false}, {1, true, true}, {2, false, true}, {-1, false, true}};
    platform::GameObject* wheel = world.makeObject("Wheel");
    AudioSource* wheelSource = wheel->addComponent<AudioSource>();
    wheelSource->setPlayOnAwake(false);
    PlaySound* player = wheel->addComponent<PlaySound>();
    player->AS = wheelSource;
    // One clip is enough because only index 0 is played. Its name differs from the manager's
    // "click", which lets a single recorder tell the two players apart by exact comparison.
    player->soundtype = {toneClip("wheelclick")};
    world.step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound ? std::to_string(*c.sound) : "missing");
        recorder.clear();
        storeSwitch("Sound", c.sound);
        player->playsound(0);
        manager->PlayClick();
        const std::vector<std::string> shots = recorder.clips(AudioEventKind::OneShot);
        const bool wheelPlayed = std::find(shots.begin(), shots.end(), "wheelclick") != shots.end();
        const bool picturePlayed = std::find(shots.begin(), shots.end(), "click") != shots.end();
        EXPECT_EQ(wheelPlayed, c.letterWheelPlays);
        EXPECT_EQ(picturePlayed, c.pictureFamilyPlays);
    }
}

TEST_F(AudioManagerTest, EffectsPlayOnTheOwnSourceAtFullVolume) {
    // With the switch on, the silence in the second half can only come from the null clip.
    Prefs::setInt("Sound", 1);
    manager->PlaySound(manager->click);
    const std::vector<AudioEvent> shots = ofKind(recorder, AudioEventKind::OneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].source, "AudioManager");
    EXPECT_FLOAT_EQ(shots[0].volume, 1.0f);

    recorder.clear();
    manager->PlaySound(nullptr);
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_TRUE(world.logged("without a clip"));
}

TEST_F(AudioManagerTest, SwitchMusicFlipsTheStoredSwitchAndTheMusic) {
    EXPECT_EQ(manager->nowbgm.get(), music);
    // Here a missing switch counts as off, so the first call stores 1 and starts the music.
    // `SwitchSound` takes the opposite view of a missing "Sound".
    Prefs::deleteKey("Music");
    manager->SwitchMusic();
    EXPECT_EQ(Prefs::getInt("Music", -1), 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(world.logged("play bgm"));

    manager->SwitchMusic();
    EXPECT_EQ(Prefs::getInt("Music", -1), 0);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(world.logged("stop bgm"));
}

TEST_F(AudioManagerTest, SwitchSoundTreatsMissingAsOn) {
    struct Case {
        std::optional<int> before;
        int after;
    };
    const Case cases[] = {{std::nullopt, 0}, {0, 1}, {1, 0}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before ? std::to_string(*c.before) : "missing");
        // Both results occur twice among the cases, so a log line left from an earlier pass could
        // satisfy the check below.
        world.clearLog();
        storeSwitch("Sound", c.before);
        manager->SwitchSound();
        EXPECT_EQ(Prefs::getInt("Sound", -1), c.after);
        EXPECT_TRUE(world.logged("sound : " + std::to_string(c.after)));
    }
}

TEST_F(AudioManagerTest, ALaterCopyIsDestroyed) {
    platform::Ref<platform::GameObject> copy(world.makeObject("AudioManagerCopy"));
    copy->addComponent<AudioManager>();
    world.step(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(AudioManager::instance(), manager);
}

/// A scene's music player on its own source, with the letter-wheel music clip set.
class BgmControllerTest : public platform::test::WorldTest {
protected:
    // The shared clip and the switch are set before the step, because the controller reads both
    // when it starts. `source` is overwritten on each call and refers to the newest controller
    // only.
    BgmController* makeController(std::optional<int> musicSwitch) {
        PlaySound::bgm = toneClip("bgm", 4);
        storeSwitch("Music", musicSwitch);
        platform::GameObject* object = world.makeObject("Bgm");
        source = object->addComponent<AudioSource>();
        source->setPlayOnAwake(false);
        source->setLoop(true);
        BgmController* controller = object->addComponent<BgmController>();
        controller->AS = source;
        world.step();
        return controller;
    }

    AudioSource* source = nullptr;
    AudioRecorder recorder;
};

TEST_F(BgmControllerTest, StartsWithThePlayersClipOnlyWhenMusicIsOne) {
    struct Case {
        std::optional<int> music;
        bool plays;
    };
    const Case cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music ? std::to_string(*c.music) : "missing");
        BgmController* controller = makeController(c.music);
        EXPECT_EQ(source->isPlaying(), c.plays);
        // The clip is assigned even when the music stays off, so a later change of the switch can
        // start it at once. `type` takes over the stored value as it is, including 2.
        ASSERT_TRUE(source->clip());
        EXPECT_EQ(source->clip()->name(), "bgm");
        EXPECT_EQ(controller->type, c.music.value_or(0));
        // Destroyed at once, so that the controller of this case doesn't react to the switch of
        // the next one. `source` is invalid from here until `makeController` sets it again.
        platform::destroyImmediate(&controller->gameObject());
    }
}

// Nothing notifies the controller of the change: it compares the stored switch with `type` on each
// frame, so one step is enough in both directions.
TEST_F(BgmControllerTest, FollowsMusicWithinOneFrame) {
    BgmController* controller = makeController(0);
    Prefs::setInt("Music", 1);
    world.step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(controller->type, 1);

    Prefs::setInt("Music", 0);
    world.step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(controller->type, 0);
}

TEST_F(BgmControllerTest, ADamagedSwitchStopsTheMusicOnce) {
    makeController(1);
    recorder.clear();
    Prefs::setInt("Music", 2);
    world.step(5);
    EXPECT_FALSE(source->isPlaying());
    // Five frames pass but only one Stop is recorded, because the controller acts when the value
    // changes and not on each frame in which it differs from 1.
    EXPECT_EQ(ofKind(recorder, AudioEventKind::Stop).size(), 1u);
}

TEST_F(BgmControllerTest, WithoutSourceItLogsAndStaysSilent) {
    platform::GameObject* object = world.makeObject("Bgm");
    object->addComponent<BgmController>();
    // The switch is on, so the music would have started if there were a source. The object is
    // built by hand because `makeController` always assigns one.
    Prefs::setInt("Music", 1);
    world.step(2);
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_TRUE(world.logged("no audio source on \"Bgm\""));
}

TEST_F(BgmControllerTest, TheGamesClipsLoadFromTheResources) {
    // The effects by sound index, the picture family's named clips and the music loop.
    const char* effects[] = {"Audio/click", "Audio/letter", "Audio/coin", "Audio/levelcomplete",
                             "Audio/letterland", "Audio/correct", "Audio/shuffle", "Audio/wrong",
                             "Audio/already", "Audio/bonus", "Audio/hint", "Audio/praise0",
                             "Audio/praise1", "Audio/praise2", "Audio/praise3", "Audio/praise4", "Audio/praise5",
                             "Audio/Picture/playbtnclick", "Audio/Picture/click", "Audio/Picture/fail",
                             "Audio/Picture/hint", "Audio/Picture/speciallevel", "Audio/Picture/getcoin",
                             "Audio/Picture/ins", "Audio/Picture/outs", "Audio/Picture/levelclear",
                             "Audio/Picture/boxopen", "Audio/Picture/good", "Audio/Picture/great",
                             "Audio/Picture/excellent"};
    for (const char* path : effects) {
        SCOPED_TRACE(path);
        const AudioClipRef clip = AudioClip::load(path);
        // Asserted because the next lines dereference the clip, and a path that fails to load
        // yields null.
        ASSERT_TRUE(clip);
        // The limits catch an empty or cut-off file as well as a long recording put in place of a
        // short effect.
        EXPECT_GT(clip->length(), 0.03);
        EXPECT_LT(clip->length(), 1.0);
    }
    const AudioClipRef music = AudioClip::load("Audio/bgm");
    ASSERT_TRUE(music);
    EXPECT_NEAR(music->length(), 4.0, 0.01);
}

} // namespace
} // namespace core::test
