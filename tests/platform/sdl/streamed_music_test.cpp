// Music streamed from a record of an archive file through the SDL2_mixer
// device, the file changing while it plays.
#include "host/sdl/sdl_mixer_device.h"
#include "host/sound/sample_audio.h"
#include "host/sound/sound_library.h"
#include "platform/sound/archive_record_source.h"

#include "support/eventually.h"
#include "support/sdl/music_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace host::sound;

namespace {

using testsupport::eventually;
using testsupport::musicHasBegun;
using testsupport::musicStartsOver;

// Byte offset of the music record in the archive; the bytes before it are filler.
constexpr std::int32_t kFirst = 1000;

class StreamedMusic : public ::testing::Test {
  protected:
    void SetUp() override {
        // The dummy driver plays without sound hardware and has to be chosen before STInit opens
        // audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(STInit(nullptr, 0)) << "the dummy audio driver should open";
    }
    void TearDown() override {
        STEnd();
        fs::remove(path_);
    }

    // An archive holding a stored music record (bytes 4..7 raised, zero
    // padding after it) from byte kFirst; answers the record's last byte.
    std::int32_t writeArchive(std::vector<std::uint8_t> ogg) {
        // Adds each index to its byte, e.g. byte 5 grows by 5, wrapping modulo 256 through the
        // cast.
        for (std::size_t i = 4; i < 8; ++i)
            ogg[i] = static_cast<std::uint8_t>(ogg[i] + i);
        // For an Ogg of n bytes the file holds 1000 bytes of 0x77, the record and 50000 zero
        // bytes, and the record's range runs from 1000 to the file's final byte, padding included.
        std::vector<std::uint8_t> archive(kFirst + ogg.size() + 50000, 0);
        std::fill_n(archive.begin(), kFirst, 0x77);
        std::copy(ogg.begin(), ogg.end(), archive.begin() + kFirst);
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(archive.data()),
                   static_cast<std::streamsize>(archive.size()));
        return static_cast<std::int32_t>(archive.size()) - 1;
    }

    fs::path path_ = fs::temp_directory_path() / ("quorvel-music-" + std::to_string(::getpid()));
    host::runtime::ScopedInstall<AudioDevice> device_{installedAudioDevice,
                                                      std::make_unique<host::sdl::SdlMixerDevice>()};
};

} // namespace

TEST_F(StreamedMusic, AFileCutShortStopsTheMusicAndARemovedOneStillPlays) {
    const auto ogg = sound_test::makeOgg(3.0);
    const struct {
        const char* name;
        std::function<void(const fs::path&)> change;
        bool playing;
    } cases[] = {
        {"cut short", [](const fs::path& path) { fs::resize_file(path, kFirst + 100); }, false},
        {"removed", [](const fs::path& path) { fs::remove(path); }, true},
    };
    std::int32_t id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes a fresh archive, so the change made in the previous case does not carry
        // over.
        const std::int32_t last = writeArchive(ogg);
        // The file is opened before the change, and the source reads through this handle.
        std::shared_ptr<const host::sys::ReadOnlyFile> file = host::sys::ReadOnlyFile::open(path_);
        ASSERT_NE(file, nullptr);
        // Ids rise with each case, so each case registers a new sound instead of reusing the last
        // one.
        ASSERT_TRUE(STReadOggSource(++id, std::make_shared<ArchiveRecordSource>(file, kFirst, last)));
        ASSERT_TRUE(STLoop(id));
        // The change is made only after playback has begun, so it hits a stream already being
        // read.
        ASSERT_TRUE(musicHasBegun());
        c.change(path_);
        if (c.playing) {
            // The record lasts 3 s.
            EXPECT_TRUE(musicStartsOver(std::chrono::seconds(10)));
            // Playing past the 3 s end into the next loop shows the removed file was still read
            // through the open handle.
            EXPECT_EQ(STNumPlaying(id), 1) << "played on past its end into the next loop";
        } else {
            // Cut to kFirst + 100 bytes, the stream can no longer be read and the music stops.
            EXPECT_TRUE(eventually([id] { return STNumPlaying(id) == 0; }));
        }
        // Stops this case's sound before the next case starts its own.
        STStop(id, 0);
    }
}
