#include "platform/assets/cls_load_data.h"

#include "platform/assets/ordered_work.h"
#include "platform/assets/prepared_image.h"
#include "platform/drawing/byte_range.h"
#include "platform/files/gfile.h"
#include "platform/graphics/images.h"
#include "platform/sound/archive_record_source.h"
#include "platform/sound/mng_sound.h"

#include "host/runtime/runtime_error.h"
#include "host/sys/read_only_file.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sched.h>
#include <string_view>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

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

std::unique_ptr<host::sys::MappedFile> mapArchive(const char* path) {
    auto mapped = File().MapFileBinary(path, kChunk, true);
    if (!mapped) throw RuntimeError(ErrorNumber::SubscriptOutOfRange, std::string(path) + " cannot be read");
    return mapped;
}

// The archive open for reads by position: the music streams from the file
// itself while it plays, so a file cut short meanwhile stops the music
// instead of faulting as a mapping would.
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

// Gives back the memory of the whole pages of the mapped archive that lie
// inside a record already decoded: nothing reads them again, and were they
// read, they would hold the file's bytes.
void releasePages(std::span<const std::uint8_t> record) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(record.data());
    const std::uintptr_t begin = (first + page - 1) / page * page;
    const std::uintptr_t end = (first + record.size()) / page * page;
    if (begin < end)
        ::madvise(const_cast<std::uint8_t*>(record.data()) + (begin - first), end - begin, MADV_DONTNEED);
}

// A record left undecoded at load: restored and decoded once, by whichever
// of its picture and its mask is asked for first; its memory in the archive
// is given back once it is decoded.
class DeferredRecord {
  public:
    DeferredRecord(std::shared_ptr<const host::sys::MappedFile> archive,
                   std::shared_ptr<const host::gdi::DeviceContext> like, std::size_t index)
        : archive_(std::move(archive)), like_(std::move(like)), index_(index) {}

    // Called once.
    std::unique_ptr<host::gdi::DeviceContext> TakePicture() {
        decodeOnce();
        return std::move(image_.picture);
    }
    std::unique_ptr<host::gdi::DeviceContext> Mask() {
        decodeOnce();
        return image_.keyed->Mask();
    }

  private:
    void decodeOnce() {
        // Apart, so a decode that failed and is tried again restores nothing twice.
        std::call_once(restored_, [this] { bytes_ = RestoreImageRecord(archive_->bytes(), index_); });
        std::call_once(decoded_, [this] {
            image_ = DecodeImageRecord(bytes_, index_, *like_);
            releasePages(bytes_);
            // The archive goes with the last record not yet made.
            archive_ = nullptr;
            like_ = nullptr;
        });
    }

    std::shared_ptr<const host::sys::MappedFile> archive_;
    std::shared_ptr<const host::gdi::DeviceContext> like_;
    std::size_t index_;
    std::once_flag restored_;
    std::span<const std::uint8_t> bytes_;
    std::once_flag decoded_;
    PreparedImage image_;
};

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
    // Kept by the pictures not yet made; a record's memory is given back
    // once it is decoded.
    const std::shared_ptr<const host::sys::MappedFile> archive = mapArchive(AssetTable::kImageArchivePath);
    const auto records = AssetTable::ImageRecords();
    // The window's context may be drawn on by event handlers meanwhile; the
    // pictures are made like a context of their own of the same kind.
    const auto like = std::make_shared<const host::gdi::DeviceContext>(
        1, 1,
        pfrmHDC_->bitmap().monochrome() ? host::gdi::Bitmap::Format::Monochrome
                                        : host::gdi::Bitmap::Format::Colour);
    // The records made later are only checked to lie inside the archive here.
    OrderedWork<std::optional<PreparedImage>> prepared(
        records.size(), decodeThreads_, [&](std::size_t i) -> std::optional<PreparedImage> {
            if (!drawnBeforeTheTitle(records[i].name)) {
                CheckImageRecord(archive->bytes(), i);
                return std::nullopt;
            }
            const std::span<std::uint8_t> restored = RestoreImageRecord(archive->bytes(), i);
            PreparedImage image = DecodeImageRecord(restored, i, *like);
            releasePages(restored);
            return image;
        });
    loadWithProgress(*this, "画像データを展開中", records, [&](std::size_t i, const auto& record) {
        const std::string name(record.name);
        std::optional<PreparedImage> image = prepared.take(i);
        if (image) {
            Images().AddImage(name, image->picture, image->width, image->height);
            if (image->keyed)
                Images().AddDeferredImage(
                    name + "mask", [keyed = image->keyed] { return keyed->Mask(); }, image->width,
                    image->height, clsImages::Ahead::No);
            return;
        }
        const auto deferred = std::make_shared<DeferredRecord>(archive, like, i);
        if (record.stretched) {
            Images().AddDeferredImage(
                name, [deferred] { return deferred->TakePicture(); }, AssetTable::kStretchWidth,
                AssetTable::kStretchHeight);
            return;
        }
        Images().AddDeferredImage(
            name, [deferred] { return deferred->TakePicture(); }, record.width, record.height,
            clsImages::Ahead::No);
        Images().AddDeferredImage(
            name + "mask", [deferred] { return deferred->Mask(); }, record.width, record.height,
            clsImages::Ahead::No);
    });
    Images().MakeDeferredImagesAhead();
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
