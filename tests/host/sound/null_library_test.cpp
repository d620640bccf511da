/*
 * Drives the ST sound calls against a NullBackend, which keeps loaded sounds and a log of loop,
 * play and stop calls instead of making sound. The NullLibrary fixture installs one as the backend
 * for each test and reaches it through `null`. FakeDevice stands in for a device when STInit is
 * tested. The tests cover how records are cut and refused, one music at a time while effects add
 * up, calls made with no backend, and how startup falls back when a device is missing or fails.
 */
#include "host/sound/null_backend.h"
#include "host/sound/sample_audio.h"
#include "host/sound/sound_library.h"

#include <gtest/gtest.h>

#include <string>

using namespace host::sound;
using Action = NullBackend::Action;
using Call = NullBackend::Call;

namespace {

class NullLibrary : public ::testing::Test {
  protected:
    host::runtime::ScopedInstall<Backend, NullBackend> null{installedBackend,
                                                            std::make_unique<NullBackend>()};
};

// A device that opens the backend it was given, or fails with a reason.
struct FakeDevice : AudioDevice {
    // Moves its backend out, so only the first open can succeed; a device holding none sets the
    // reason and returns null.
    std::unique_ptr<Backend> open(std::string& error) override {
        if (!backend) error = "no sound card";
        return std::move(backend);
    }
    std::unique_ptr<Backend> backend;
};

} // namespace

TEST_F(NullLibrary, EffectIsCutToItsOwnLengthAndABrokenOneIsRefused) {
    const auto wav = sound_test::makeWav(0.01);
    // 300 zero bytes follow the WAV, yet the kept bytes equal the WAV alone, so the length comes
    // from the file and not the record.
    ASSERT_TRUE(STReadBytes(1, sound_test::padded(wav, 300), 2));
    ASSERT_NE(null->sound(1), nullptr);
    EXPECT_EQ(null->sound(1)->bytes(), wav);
    EXPECT_EQ(null->sound(1)->kind, NullBackend::Kind::Effect);

    auto truncated = wav;
    truncated.pop_back();
    // One byte short of what the header claims, the file is refused and nothing is kept under id
    // 2.
    EXPECT_FALSE(STReadBytes(2, truncated, 2));
    EXPECT_EQ(null->sound(2), nullptr);
}

TEST_F(NullLibrary, OneMusicAtATimeWhileEffectsAddUp) {
    // Just the four-byte Ogg tag, which is enough for this library to accept as music.
    const std::vector<std::uint8_t> ogg{'O', 'g', 'g', 'S'};
    ASSERT_TRUE(STReadOggBytes(1, ogg, 0));
    ASSERT_TRUE(STReadOggBytes(2, ogg, 0));
    ASSERT_TRUE(STReadBytes(3, sound_test::makeWav(0.01), 2));

    STLoop(1);
    STLoop(1);
    EXPECT_EQ(STNumPlaying(1), 1);
    // Looping a second music ends the first without a Stop entry in the log, as the expected calls
    // below show.
    STLoop(2);
    EXPECT_EQ(STNumPlaying(1), 0);
    EXPECT_EQ(STNumPlaying(2), 1);

    STPlayEx(3, 0, 40, 2);
    STPlayEx(3, 0, 60, 2);
    EXPECT_EQ(STNumPlaying(3), 2);
    // finish makes the effect's plays end as if they ran out, so the count falls from 2 to 0.
    null->finish(3);
    EXPECT_EQ(STNumPlaying(3), 0);

    STStop(2, 0);
    EXPECT_EQ(STNumPlaying(2), 0);
    EXPECT_EQ(STNumPlaying(99), 0);

    const std::vector<Call> expected{{Action::Loop, 1},         {Action::Loop, 1},         {Action::Loop, 2},
                                     {Action::PlayOnce, 3, 40}, {Action::PlayOnce, 3, 60}, {Action::Stop, 2}};
    EXPECT_EQ(null->calls(), expected);
}

TEST(SoundLibrary, CallsWithoutALibraryDoNothing) {
    // STEnd removes any backend a previous test left, so every call below finds none.
    STEnd();
    const std::vector<std::uint8_t> ogg{'O', 'g', 'g', 'S'};
    EXPECT_FALSE(STReadOggBytes(1, ogg, 0));
    EXPECT_FALSE(STLoop(1));
    EXPECT_FALSE(STSetVolume(1, 50));
    EXPECT_EQ(STNumPlaying(1), 0);
}

TEST(SoundLibrary, StartsOnTheInstalledDeviceOrElseSilentlyWithOneLine) {
    const struct {
        const char* name;
        bool installed;
        bool opens;
        const char* reason;
    } cases[] = {
        {.name = "no device installed", .installed = false, .opens = false, .reason = "none installed"},
        {.name = "the device fails", .installed = true, .opens = false, .reason = "no sound card"},
        {.name = "the device opens", .installed = true, .opens = true, .reason = ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = std::make_unique<FakeDevice>();
        NullBackend* opened = nullptr;
        if (c.opens) {
            auto backend = std::make_unique<NullBackend>();
            opened = backend.get();
            device->backend = std::move(backend);
        }
        host::runtime::ScopedInstall installed(installedAudioDevice,
                                               c.installed ? std::move(device) : nullptr);

        ::testing::internal::CaptureStderr();
        const bool heard = STInit(nullptr, 0);
        const std::string err = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(heard, c.opens);
        if (c.opens) {
            EXPECT_EQ(err, "");
            EXPECT_EQ(installedBackend.find(), opened);
        } else {
            // Exactly one newline, and it is the last character, so the failure is reported in a
            // single line.
            EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
            EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        }
        // Whether or not the device opened, loading and playing still succeed, so in all three
        // cases the library has a backend after STInit.
        ASSERT_TRUE(STReadBytes(1, sound_test::makeWav(0.01), 2));
        EXPECT_TRUE(STPlayEx(1, 0, 50, 2));
        EXPECT_EQ(STNumPlaying(1), 1);
        STEnd();
        EXPECT_EQ(installedBackend.find(), nullptr);
    }
}

// Music is kept as its source, unread (no read of it could succeed here),
// as a device keeps it to stream from.
TEST_F(NullLibrary, MusicFromASourceIsKeptUnreadAndAnEmptyOneIsRefused) {
    const auto ogg = sound_test::makeOgg(0.2);
    // With a readable limit of 0 any read fails, so an accepted load shows the source was kept
    // unread.
    const auto source = std::make_shared<sound_test::FailingSource>(ogg, 0);
    ASSERT_TRUE(STReadOggSource(1, source));
    ASSERT_NE(null->sound(1), nullptr);
    EXPECT_EQ(null->sound(1)->source, source) << "the same source, not a copy";
    EXPECT_EQ(null->sound(1)->kind, NullBackend::Kind::Music);
    // The source is opened up only now, so bytes() can read the kept source for the comparison.
    source->failPast(ogg.size());
    EXPECT_EQ(null->sound(1)->bytes(), ogg);

    EXPECT_FALSE(
        STReadOggSource(2, std::make_shared<sound_test::FailingSource>(std::vector<std::uint8_t>{}, 0)));
    EXPECT_FALSE(STReadOggSource(3, nullptr));
    EXPECT_FALSE(STReadOggBytes(4, {}, 0));
    for (std::int32_t id : {2, 3, 4})
        EXPECT_EQ(null->sound(id), nullptr) << id;

    STLoop(1);
    STStop(1, 0);
    EXPECT_EQ(null->calls(), (std::vector<Call>{{Action::Loop, 1}, {Action::Stop, 1}}));
}
