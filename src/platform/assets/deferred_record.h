#pragma once

#include "platform/assets/kept_image_records.h"
#include "platform/assets/prepared_image.h"

#include "host/gdi/device_context.h"
#include "host/sys/read_only_file.h"

#include <cstddef>
#include <memory>
#include <mutex>

// Where the records left undecoded at load are read from, and what their
// contexts are made like; with kept, each record is made once for every
// load that shares kept.
struct ImageSource {
    std::shared_ptr<const host::sys::ReadOnlyFile> archive;
    std::shared_ptr<const host::gdi::DeviceContext> like;
    std::shared_ptr<KeptImageRecords> kept;
};

// Record index read from the source's archive and decoded, or a copy of it
// as kept.
PreparedImage MakeImageRecord(const ImageSource& source, std::size_t index);

// A record of the image archive stored undecoded at load: read from the
// archive file by position, restored and decoded once, by whichever of its
// picture and its mask is asked for first. A record the file no longer holds
// whole (cut short or overwritten since the load) becomes the placeholder.
class DeferredRecord {
  public:
    DeferredRecord(ImageSource source, std::size_t index) : source_(std::move(source)), index_(index) {}

    // Called once.
    std::unique_ptr<host::gdi::DeviceContext> TakePicture();
    // Called once, for a record that is not stretched.
    std::unique_ptr<host::gdi::DeviceContext> Mask();

  private:
    void decodeOnce();

    ImageSource source_;
    std::size_t index_;
    std::once_flag decoded_;
    PreparedImage image_;
};
