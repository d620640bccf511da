/*
 * Runs the ST sound calls against the SDL_mixer device on SDL's dummy audio driver and checks what
 * SDL_mixer itself reports: music volume, channel volumes, live play counts and SDL allocation
 * counts. Each fixture test installs an SdlMixerDevice, which STInit opens and TearDown's STEnd
 * closes. Sounds are built in memory by the sound_test helpers. Some are padded with zeros as
 * archive records are, and some are read through a FailingSource whose readable limit can shrink
 * while music streams. The last test opens a device directly under a driver name SDL does not
 * know.
 */
#include "host/sdl/sdl_mixer_device.h"
#include "host/sound/sample_audio.h"
#include "host/sound/sound_library.h"
#include "host/sound/volume.h"

#include "support/eventually.h"
#include "support/sdl/music_position.h"
#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace host::sound;

namespace {

using testsupport::eventually;
using testsupport::musicStartsOver;

// Volume of the channels now playing, or -1 when none plays.
int playingChannelVolume() {
    // Mix_AllocateChannels(-1) only queries the channel count and Mix_Volume with -1 only reads a
    // volume, so this changes no mixer state. The first busy channel decides the result, which is
    // enough while every live play shares one volume.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel) != 0) return Mix_Volume(channel, -1);
    }
    return -1;
}

class SdlMixerLibrary : public ::testing::Test {
  protected:
    // The dummy driver plays in real time without a sound card.
    void SetUp() override {
        // Set before STInit so SDL picks the dummy driver when the device opens; the 1 overwrites
        // any driver already named in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(STInit(nullptr, 0)) << "the dummy audio driver should open";
    }
    void TearDown() override { STEnd(); }

    // As a member this is built before SetUp runs STInit and destroyed after TearDown's STEnd, so
    // the device stays installed for the whole test.
    host::runtime::ScopedInstall<AudioDevice> device{installedAudioDevice,
                                                     std::make_unique<host::sdl::SdlMixerDevice>()};
};

} // namespace

TEST_F(SdlMixerLibrary, PaddedRecordsLoadFromMemoryPlayCountAndStop) {
    constexpr std::int32_t music = 1, effect = 2;
    ASSERT_TRUE(STReadOggBytes(music, sound_test::padded(sound_test::makeOgg(0.2), 4096), 0));
    ASSERT_TRUE(STReadBytes(effect, sound_test::padded(sound_test::makeWav(2.0), 4096), 2));

    ASSERT_TRUE(STSetVolume(music, 50));
    ASSERT_TRUE(STLoop(music));
    EXPECT_EQ(STNumPlaying(music), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), mixerVolume(50));
    STSetVolume(music, 25);
    EXPECT_EQ(Mix_VolumeMusic(-1), mixerVolume(25)) << "volume changes while playing";

    // The third argument is the volume checked below; a second play of the same effect takes
    // another channel, so the count reaches 2.
    ASSERT_TRUE(STPlayEx(effect, 0, 30, 2));
    EXPECT_EQ(playingChannelVolume(), mixerVolume(30));
    ASSERT_TRUE(STPlayEx(effect, 0, 30, 2));
    EXPECT_EQ(STNumPlaying(effect), 2);

    // The stream lasts 0.2 s: still playing once it started over means it loops.
    EXPECT_TRUE(musicStartsOver());
    EXPECT_EQ(STNumPlaying(music), 1);

    // One stop ends both plays of the effect, taking the count from 2 to 0.
    STStop(effect, 0);
    EXPECT_EQ(STNumPlaying(effect), 0);
    STStop(music, 0);
    EXPECT_EQ(STNumPlaying(music), 0);
}

TEST_F(SdlMixerLibrary, AnEffectStopsCountingWhenItEnds) {
    ASSERT_TRUE(STReadBytes(7, sound_test::makeWav(0.05), 2));
    ASSERT_TRUE(STPlayEx(7, 0, 50, 2));
    // 0.05 s of sound ends by itself on the real-time dummy driver, so the count drops without any
    // STStop.
    EXPECT_TRUE(eventually([] { return STNumPlaying(7) == 0; }));
}

TEST_F(SdlMixerLibrary, BytesThatAreNotSoundAreRefused) {
    const std::vector<std::uint8_t> junk(512, 0x5a);
    // 512 bytes of one repeated value are neither Ogg nor WAV; since nothing loaded under id 1,
    // the loop below fails too.
    EXPECT_FALSE(STReadOggBytes(1, junk, 0));
    EXPECT_FALSE(STReadBytes(2, junk, 2));
    EXPECT_FALSE(STLoop(1));
    EXPECT_EQ(STNumPlaying(2), 0);
}

TEST_F(SdlMixerLibrary, MusicStreamedFromASourcePlaysLoopsAndStops) {
    const auto ogg = sound_test::padded(sound_test::makeOgg(0.2), 100000);
    // The readable limit is the whole padded stream, so every read succeeds; 100000 zero bytes
    // follow the 0.2 s stream.
    ASSERT_TRUE(STReadOggSource(1, std::make_shared<sound_test::FailingSource>(ogg, ogg.size())));
    ASSERT_TRUE(STSetVolume(1, 40));
    ASSERT_TRUE(STLoop(1));
    EXPECT_EQ(Mix_VolumeMusic(-1), mixerVolume(40));
    EXPECT_TRUE(musicStartsOver());
    EXPECT_EQ(STNumPlaying(1), 1) << "still playing after its end: it loops";
    STStop(1, 0);
    EXPECT_EQ(STNumPlaying(1), 0);
}

TEST_F(SdlMixerLibrary, MusicWhoseSourceCannotBeReadIsRefusedOrStops) {
    const auto ogg = sound_test::makeOgg(2.0);
    const struct {
        const char* name;
        std::size_t readableAtLoad;
        bool loads;
    } cases[] = {
        {.name = "no read succeeds", .readableAtLoad = 0, .loads = false},
        {.name = "only the first page can be read", .readableAtLoad = 64, .loads = false},
        {.name = "reads fail once it plays", .readableAtLoad = ogg.size(), .loads = true},
    };
    std::int32_t id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = std::make_shared<sound_test::FailingSource>(ogg, c.readableAtLoad);
        ASSERT_EQ(STReadOggSource(++id, source), c.loads);
        if (!c.loads) {
            EXPECT_FALSE(STLoop(id));
            continue;
        }
        ASSERT_TRUE(STLoop(id));
        // Every read now fails while the music streams, and the test expects playback to end on
        // its own.
        source->failPast(0);
        EXPECT_TRUE(eventually([id] { return STNumPlaying(id) == 0; }));
    }
}

// The converted chunk is the mixer's own allocation; the check at load
// allocates nothing that stays.
TEST_F(SdlMixerLibrary, AnEffectIsConvertedOnItsFirstPlayAtTheVolumeSetBefore) {
    const int beforeLoad = SDL_GetNumAllocations();
    ASSERT_TRUE(STReadBytes(3, sound_test::padded(sound_test::makeWav(2.0), 100), 2));
    ASSERT_TRUE(STSetVolume(3, 30));
    // SDL_GetNumAllocations counts SDL allocations still held, so an equal count means neither the
    // load nor the volume change kept anything.
    EXPECT_EQ(SDL_GetNumAllocations(), beforeLoad) << "not converted at load";

    // The first play, here a loop, is where the chunk gets converted, and it plays at the volume
    // set before it.
    ASSERT_TRUE(STLoop(3));
    EXPECT_EQ(playingChannelVolume(), mixerVolume(30));
    const int afterFirstPlay = SDL_GetNumAllocations();
    EXPECT_GT(afterFirstPlay, beforeLoad) << "converted at the first play";

    ASSERT_TRUE(STPlayEx(3, 0, 60, 2));
    EXPECT_EQ(STNumPlaying(3), 2);
    EXPECT_EQ(SDL_GetNumAllocations(), afterFirstPlay) << "later plays use the same chunk";
    STStop(3, 0);
    EXPECT_EQ(STNumPlaying(3), 0);
}

TEST_F(SdlMixerLibrary, AWavFileSdlCannotReadIsRefusedAtLoad) {
    const auto wav = sound_test::makeWav(0.1);
    auto unknownFormat = wav;
    unknownFormat[20] = 0x34; // the sample format tag
    unknownFormat[21] = 0x12;
    auto notWave = wav;
    // Overwrites the WAVE tag that makeWav writes at offset 8, leaving a RIFF file of another
    // kind.
    std::copy_n("AVI ", 4, notWave.begin() + 8);
    // The first 36 bytes run through the end of the format chunk, so the file keeps its header but
    // loses the data chunk.
    auto noData = std::vector<std::uint8_t>(wav.begin(), wav.begin() + 36);
    noData[4] = 28; // the RIFF length, now up to the end of the format chunk
    noData[5] = noData[6] = noData[7] = 0;
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"an unknown sample format", unknownFormat},
        {"a RIFF file that is not WAVE", notWave},
        {"no data chunk", noData},
    };
    std::int32_t id = 10;
    for (const auto& c : cases) {
        EXPECT_FALSE(STReadBytes(++id, c.bytes, 2)) << c.name;
        EXPECT_FALSE(STPlayEx(id, 0, 50, 2)) << c.name;
    }
}

TEST(SdlMixerDevice, AnAudioDriverThatDoesNotExistFailsWithSdlsReason) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, since the string getenv returned may not survive the change; previous
    // being null tells the unset case apart from an empty value.
    const std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    const auto backend = host::sdl::SdlMixerDevice().open(error);
    // Restored before any check, so later tests in the process see the driver setting as it was.
    if (previous != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(backend, nullptr);
    EXPECT_FALSE(error.empty());
}
