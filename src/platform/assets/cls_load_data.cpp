#include "platform/assets/cls_load_data.h"

#include "platform/assets/deferred_record.h"
#include "platform/assets/ordered_work.h"
#include "platform/assets/prepared_image.h"
#include "platform/files/gfile.h"
#include "platform/graphics/images.h"
#include "platform/sound/archive_record_source.h"
#include "platform/sound/mng_sound.h"

#include "host/runtime/runtime_error.h"
#include "host/sys/read_only_file.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <sched.h>
#include <string_view>
#include <thread>

using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;

namespace {

constexpr std::int32_t kChunk = 10000;

// The pictures the title's screens draw while they are laid out, made at
// load. The stretched backgrounds are made on first use or ahead on the
// picture store's thread; every other picture and every mask on first use.
constexpr std::array<std::string_view, 6> kDrawnBeforeTheTitle{"チェック", "企業",       "不満",
                                                               "調子",     "スクロール", "スライダー左右"};

bool drawnBeforeTheTitle(std::string_view name) {
    return std::find(kDrawnBeforeTheTitle.begin(), kDrawnBeforeTheTitle.end(), name) !=
           kDrawnBeforeTheTitle.end();
}

// The archive open for reads by position: the music streams from the file
// itself while it plays, and pictures not yet made are read from it when
// first asked for, so a file cut short meanwhile stops the music or gives
// the placeholder instead of faulting as a mapping would.
std::shared_ptr<const host::sys::ReadOnlyFile> openArchive(const char* path) {
    std::shared_ptr<const host::sys::ReadOnlyFile> file = File().OpenFileBinary(path, kChunk, true);
    if (!file) throw RuntimeError(ErrorNumber::SubscriptOutOfRange, std::string(path) + " cannot be read");
    return file;
}

// Raises StartProcess once, then LoadProcess before each record is loaded.
template <class Records, class Load>
void loadWithProgress(clsLoadData& loader, std::string caption, const Records& records, Load load) {
    std::int16_t max = static_cast<std::int16_t>(records.size());
    loader.StartProcess.raise(caption, max);
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::int16_t now = static_cast<std::int16_t>(i + 1);
        std::int16_t maxNow = max;
        loader.LoadProcess.raise(now, maxNow);
        load(i, records[i]);
    }
}

} // namespace

unsigned clsLoadData::DefaultDecodeThreads() {
    // The cores this process may run on, which may be fewer than the machine has.
    cpu_set_t allowed;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    return std::max(1u, std::thread::hardware_concurrency());
}

void clsLoadData::SetData(host::ui::PictureBox& pPB, const host::gdi::DeviceContext& pfrmHDC) {
    pPB.setAutoSize(true);
    pPB.setVisible(false);
    pfrmHDC_ = &pfrmHDC;
}

void clsLoadData::requireData() const {
    if (!pfrmHDC_) throw RuntimeError(ErrorNumber::ObjectNotSet, "clsLoadData.SetData");
}

void clsLoadData::LoadImage() {
    requireData();
    // Kept open by the pictures not yet made.
    const std::shared_ptr<const host::sys::ReadOnlyFile> archive = openArchive(AssetTable::kImageArchivePath);
    const auto records = AssetTable::ImageRecords();
    // The window's context may be drawn on by event handlers meanwhile; the
    // pictures are made like a context of their own of the same kind.
    const auto like = std::make_shared<const host::gdi::DeviceContext>(
        1, 1,
        pfrmHDC_->bitmap().monochrome() ? host::gdi::Bitmap::Format::Monochrome
                                        : host::gdi::Bitmap::Format::Colour);
    const ImageSource source{archive, like, kept_};
    // The records made later are only checked to lie inside the archive here.
    const auto prepare = [&](std::size_t i) -> std::optional<PreparedImage> {
        if (!drawnBeforeTheTitle(records[i].name)) {
            CheckImageRecord(archive->size(), i);
            return std::nullopt;
        }
        return MakeImageRecord(source, i);
    };
    OrderedWork<std::optional<PreparedImage>> prepared(records.size(), decodeThreads_, prepare);
    loadWithProgress(*this, "画像データを展開中", records, [&](std::size_t i, const auto& record) {
        const std::string name(record.name);
        clsImages::Maker mask = AddImageFromBytes(name, source, i, prepared.take(i));
        if (mask) AddMaskImage(name, std::move(mask));
    });
}

clsImages::Maker clsLoadData::AddImageFromBytes(const std::string& ImageName, const ImageSource& source,
                                                std::size_t index, std::optional<PreparedImage> made) {
    if (made) {
        Images().AddImage(ImageName, made->picture, made->width, made->height);
        if (!made->keyed) return nullptr;
        return [keyed = made->keyed] { return keyed->Mask(); };
    }
    const AssetTable::ImageRecord& record = AssetTable::ImageRecords()[index];
    const auto deferred = std::make_shared<DeferredRecord>(source, index);
    // The backgrounds are made ahead once the store is asked to, unless a
    // copy of a kept record is at hand anyway; the rest on first use.
    const bool ahead = record.stretched && !source.kept;
    Images().AddDeferredImage(
        ImageName, [deferred] { return deferred->TakePicture(); }, record.width, record.height,
        ahead ? clsImages::Ahead::Yes : clsImages::Ahead::No);
    if (record.stretched) return nullptr;
    return [deferred] { return deferred->Mask(); };
}

void clsLoadData::AddMaskImage(const std::string& ImageName, clsImages::Maker mask) {
    Images().AddDeferredImage(ImageName + "mask", std::move(mask), Images().GetImageWidth(ImageName),
                              Images().GetImageHeight(ImageName), clsImages::Ahead::No);
}

void clsLoadData::LoadSound() {
    const auto archive = openArchive(AssetTable::kSoundArchivePath);
    const auto records = AssetTable::SoundRecords();
    std::vector<std::uint8_t> effect;
    loadWithProgress(*this, "音楽データを展開中", records, [&](std::size_t i, const auto& record) {
        const std::int32_t last = AssetTable::LastByte(records, i, AssetTable::kSoundArchiveSize);
        const std::string name(record.name);
        auto source = std::make_shared<ArchiveRecordSource>(archive, record.first, last);
        if (record.type == AssetTable::kMusicType) {
            MngSound().AddSound(name, std::move(source));
            return;
        }
        effect.resize(source->size());
        if (!source->read(0, effect))
            throw RuntimeError(ErrorNumber::SubscriptOutOfRange, "sound \"" + name + "\" cannot be read");
        MngSound().AddSound(name, effect, record.type, 0, 0);
    });
}
