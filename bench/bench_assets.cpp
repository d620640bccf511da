// The whole asset load of start-up: both archives opened for reads by
// position, every record checked, the pictures the title draws read, decoded
// and keyed (the backgrounds are left to the picture store's own thread once
// the title is shown, which this load does not start; the other pictures and
// every mask to first use). Pictures
// decoded on 1 thread (the serial load), 2, and as many as the machine has
// cores (the default); wall-clock time, since the calling thread mostly waits.
// Beside it, the decoders' own share: every picture record decoded on one
// thread and dropped, nothing read, copied, masked or stored. And the sound
// archive's load alone, with a backend that decodes nothing.
#include "platform/assets/asset_table.h"
#include "platform/assets/cls_load_data.h"
#include "platform/assets/deferred_record.h"
#include "platform/drawing/byte_range.h"
#include "platform/files/gfile.h"
#include "platform/graphics/images.h"
#include "platform/services/silent_services.h"
#include "platform/sound/mng_sound.h"

#include "host/sound/null_backend.h"
#include "host/sound/sound_library.h"
#include "host/sys/paths.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace {

void BM_LoadImageAndSoundArchives(benchmark::State& state) {
    using host::runtime::ScopedInstall;
    // The benchmarks live in bench/ of the build folder; Data/ is beside the game.
    ScopedInstall folder(host::sys::installedProgramFolder,
                         std::make_unique<std::filesystem::path>(host::sys::programFolder().parent_path()));
    ScopedSilentServices services;
    ScopedInstall file(gFile, std::make_unique<clsFile>());
    ScopedInstall sound(host::sound::installedBackend, std::make_unique<host::sound::NullBackend>());
    host::gdi::DeviceContext frame(1, 1);
    for (auto _ : state) {
        ScopedInstall images(gImages, std::make_unique<clsImages>());
        ScopedInstall mngSound(gMngSound, std::make_unique<clsMngSound>());
        host::ui::PictureBox box;
        clsLoadData load(static_cast<unsigned>(state.range(0)));
        load.SetData(box, frame);
        load.LoadImage();
        load.LoadSound();
    }
    state.counters["cores"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_LoadImageAndSoundArchives)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(clsLoadData::DefaultDecodeThreads())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_DecodeImageRecords(benchmark::State& state) {
    using host::runtime::ScopedInstall;
    ScopedInstall folder(host::sys::installedProgramFolder,
                         std::make_unique<std::filesystem::path>(host::sys::programFolder().parent_path()));
    ScopedSilentServices services;
    ScopedInstall file(gFile, std::make_unique<clsFile>());
    auto archive = File().APIReadFileBinary(AssetTable::kImageArchivePath, 1 << 20, 0, false);
    if (!archive) {
        state.SkipWithError("the image archive cannot be read");
        return;
    }
    const auto records = AssetTable::ImageRecords();
    std::vector<std::span<std::uint8_t>> restored;
    for (std::size_t i = 0; i < records.size(); ++i)
        restored.push_back(GetByteRange(*archive, records[i].first,
                                        AssetTable::LastByte(records, i, AssetTable::kImageArchiveSize),
                                        true));
    for (auto _ : state) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            auto picture = host::gdi::DecodePicture(restored[i], {records[i].width, records[i].height});
            if (!picture) state.SkipWithError("a picture record does not decode");
            benchmark::DoNotOptimize(picture);
        }
    }
}
BENCHMARK(BM_DecodeImageRecords)->UseRealTime()->Unit(benchmark::kMillisecond);

// Runs body over the image archive's records that are stretched (or the
// others), the archive open for reads by position as the game opens it.
template <class Body> void overRecords(benchmark::State& state, bool stretched, Body body) {
    using host::runtime::ScopedInstall;
    ScopedInstall folder(host::sys::installedProgramFolder,
                         std::make_unique<std::filesystem::path>(host::sys::programFolder().parent_path()));
    ScopedSilentServices services;
    ScopedInstall file(gFile, std::make_unique<clsFile>());
    const ImageSource source{File().OpenFileBinary(AssetTable::kImageArchivePath, 1 << 20, false),
                             std::make_shared<const host::gdi::DeviceContext>(1, 1), nullptr};
    if (!source.archive) {
        state.SkipWithError("the image archive cannot be read");
        return;
    }
    const auto records = AssetTable::ImageRecords();
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].stretched == stretched) chosen.push_back(i);
    body(source, chosen);
}

// What a screen waits for when it shows a background not made yet: each
// background read from the archive by position, restored, decoded and
// stretched into a context of its own, as on first use.
void BM_FirstUseOfABackground(benchmark::State& state) {
    overRecords(state, true,
                [&state](const ImageSource& source, const std::vector<std::size_t>& backgrounds) {
                    std::size_t next = 0;
                    for (auto _ : state) {
                        DeferredRecord record(source, backgrounds[next++ % backgrounds.size()]);
                        const auto picture = record.TakePicture();
                        benchmark::DoNotOptimize(picture->bitmap().row(0));
                    }
                });
}
BENCHMARK(BM_FirstUseOfABackground)->UseRealTime()->Unit(benchmark::kMillisecond);

// What a battle waits for when it first draws an effect or a monster: each
// masked record read and decoded with its white keyed, and its mask made of
// that.
void BM_FirstUseOfAMaskedPictureAndItsMask(benchmark::State& state) {
    overRecords(state, false, [&state](const ImageSource& source, const std::vector<std::size_t>& masked) {
        std::size_t next = 0;
        for (auto _ : state) {
            DeferredRecord record(source, masked[next++ % masked.size()]);
            const auto picture = record.TakePicture();
            const auto mask = record.Mask();
            benchmark::DoNotOptimize(mask->bitmap().row(0));
        }
    });
}
BENCHMARK(BM_FirstUseOfAMaskedPictureAndItsMask)->UseRealTime()->Unit(benchmark::kMillisecond);

// A backend that keeps what it is given as the mixer does (the music's
// source, a copy of each effect) and decodes nothing.
class KeepingBackend final : public host::sound::Backend {
  public:
    bool loadMusic(std::int32_t id, std::shared_ptr<const host::sound::ByteSource> ogg) override {
        music_[id] = std::move(ogg);
        return true;
    }
    bool loadEffect(std::int32_t id, std::span<const std::uint8_t> wav) override {
        effects_[id].assign(wav.begin(), wav.end());
        return true;
    }
    bool loop(std::int32_t) override { return true; }
    bool playOnce(std::int32_t, std::int32_t) override { return true; }
    bool stop(std::int32_t) override { return true; }
    std::int32_t numPlaying(std::int32_t) override { return 0; }
    bool setVolume(std::int32_t, std::int32_t) override { return true; }

  private:
    std::map<std::int32_t, std::shared_ptr<const host::sound::ByteSource>> music_;
    std::map<std::int32_t, std::vector<std::uint8_t>> effects_;
};

// The sound archive's load alone, the loader's own share of it: the archive
// opened with its chunk events, each record handed over as the game does,
// nothing decoded.
void BM_LoadSounds(benchmark::State& state) {
    using host::runtime::ScopedInstall;
    ScopedInstall folder(host::sys::installedProgramFolder,
                         std::make_unique<std::filesystem::path>(host::sys::programFolder().parent_path()));
    ScopedSilentServices services;
    ScopedInstall file(gFile, std::make_unique<clsFile>());
    for (auto _ : state) {
        ScopedInstall sound(host::sound::installedBackend, std::make_unique<KeepingBackend>());
        ScopedInstall mngSound(gMngSound, std::make_unique<clsMngSound>());
        clsLoadData load;
        load.LoadSound();
    }
}
BENCHMARK(BM_LoadSounds)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
