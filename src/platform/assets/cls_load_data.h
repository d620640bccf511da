#pragma once

#include "platform/assets/asset_table.h"
#include "platform/assets/deferred_record.h"
#include "platform/assets/kept_image_records.h"
#include "platform/assets/prepared_image.h"
#include "platform/graphics/cls_images.h"

#include "host/gdi/device_context.h"
#include "host/runtime/event.h"
#include "host/ui/picture_box.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Loads the image archive into the picture store (Images()) and the sound
// archive into the sound manager (MngSound()), restoring each record's
// scrambled bytes once. Each load raises StartProcess once and LoadProcess
// before each record, and a record is stored just after its LoadProcess.
// The image records are checked to lie inside the archive, and the few
// pictures the title needs restored and decoded, on a pool of decodeThreads
// threads, ahead of their turn; the events and the store stay on the calling
// thread. With one thread, each record is done on the calling thread when
// its turn comes. The other pictures are stored undecoded: the picture store
// reads, restores and makes each when first asked for, and the stretched
// backgrounds also ahead on a thread of its own once it is asked to make
// them (Images().MakeDeferredImagesAhead()). Masks are made when first asked
// for. Both archives are read from the file by position, never mapped or
// copied whole: the pictures not yet made when first asked for, the music as
// it plays (each read restored as it is made). SetData comes first.
class clsLoadData {
  public:
    // As many threads as the process has cores to run on.
    static unsigned DefaultDecodeThreads();
    // With kept, the pictures are copies of the records as kept made them
    // (made by the first load that asks for each), not decoded again, and
    // none is made ahead.
    explicit clsLoadData(unsigned decodeThreads = DefaultDecodeThreads(),
                         std::shared_ptr<KeptImageRecords> kept = nullptr)
        : decodeThreads_(decodeThreads), kept_(std::move(kept)) {}

    // The stage's caption and its number of steps.
    host::runtime::Event<std::string, std::int16_t> StartProcess;
    // The record about to be loaded, counting 1 to Maxprocess.
    host::runtime::Event<std::int16_t, std::int16_t> LoadProcess;

    // Both raise the subscript error (9), naming the archive, when the
    // archive cannot be read, and pass on an error of any record (one lying
    // past the end of a short archive); what was loaded before stays.
    void LoadSound();
    void LoadImage();
    // Makes the scratch box invisible and sized to its picture; every
    // picture is stored in a context made like pfrmHDC.
    void SetData(host::ui::PictureBox& pPB, const host::gdi::DeviceContext& pfrmHDC);

  private:
    void requireData() const;
    // Record index of the image archive into the store under ImageName: made
    // as given, or to be made from source when first asked for. Answers
    // what makes the record's white-keyed mask; null for a stretched record.
    clsImages::Maker AddImageFromBytes(const std::string& ImageName, const ImageSource& source,
                                       std::size_t index, std::optional<PreparedImage> made);
    // The mask of the stored picture ImageName into the store as
    // ImageName + "mask", at the picture's size, made when first asked for.
    void AddMaskImage(const std::string& ImageName, clsImages::Maker mask);

    unsigned decodeThreads_;
    std::shared_ptr<KeptImageRecords> kept_;
    const host::gdi::DeviceContext* pfrmHDC_ = nullptr;
};
