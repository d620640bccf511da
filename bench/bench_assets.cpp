// The whole asset load of start-up: the image archive mapped and the sound
// archive opened, every record restored or checked, the pictures the title
// draws decoded and keyed (the backgrounds are left to the picture store's
// own thread, the other pictures and every mask to first use). Pictures
// decoded on 1 thread (the serial load), 2, and as many as the machine has
// cores (the default); wall-clock time, since the calling thread mostly waits.
// Beside it, the decoders' own share: every picture record decoded on one
// thread and dropped, nothing read, copied, masked or stored. And the sound
// archive's load alone, with a backend that decodes nothing.
#include "platform/assets/asset_table.h"
#include "platform/assets/cls_load_data.h"
#include "platform/assets/prepared_image.h"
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

using RestoredRecords = std::vector<std::pair<std::size_t, std::span<std::uint8_t>>>;

// Runs body over the image archive's records that are stretched (or the
// others), the archive mapped as the game maps it and each record restored.
template <class Body> void overRestoredRecords(benchmark::State& state, bool stretched, Body body) {
    using host::runtime::ScopedInstall;
    ScopedInstall folder(host::sys::installedProgramFolder,
                         std::make_unique<std::filesystem::path>(host::sys::programFolder().parent_path()));
    ScopedSilentServices services;
    ScopedInstall file(gFile, std::make_unique<clsFile>());
    const auto archive = File().MapFileBinary(AssetTable::kImageArchivePath, 1 << 20, false);
    if (!archive) {
        state.SkipWithError("the image archive cannot be read");
        return;
    }
    const auto records = AssetTable::ImageRecords();
    RestoredRecords chosen;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::span<std::uint8_t> restored = RestoreImageRecord(archive->bytes(), i);
        if (records[i].stretched == stretched) chosen.emplace_back(i, restored);
    }
    body(chosen);
}

// What a screen waits for when it shows a background not made yet: each
// background decoded and stretched into a context of its own, as on first use.
void BM_FirstUseOfABackground(benchmark::State& state) {
    overRestoredRecords(state, true, [&state](const RestoredRecords& backgrounds) {
        const host::gdi::DeviceContext like(1, 1);
        std::size_t next = 0;
        for (auto _ : state) {
            const auto& [index, bytes] = backgrounds[next++ % backgrounds.size()];
            PreparedImage image = DecodeImageRecord(bytes, index, like);
            benchmark::DoNotOptimize(image.picture->bitmap().row(0));
        }
    });
}
BENCHMARK(BM_FirstUseOfABackground)->UseRealTime()->Unit(benchmark::kMillisecond);

// What a battle waits for when it first draws an effect or a monster: each
// masked record decoded with its white keyed, and its mask made of that.
void BM_FirstUseOfAMaskedPictureAndItsMask(benchmark::State& state) {
    overRestoredRecords(state, false, [&state](const RestoredRecords& masked) {
        const host::gdi::DeviceContext like(1, 1);
        std::size_t next = 0;
        for (auto _ : state) {
            const auto& [index, bytes] = masked[next++ % masked.size()];
            PreparedImage image = DecodeImageRecord(bytes, index, like);
            const auto mask = image.keyed->Mask();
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
