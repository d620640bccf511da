/*
 * Makes image records, decoded from the archive or copied from the kept records, and lets a
 * DeferredRecord decode its record once. The first of TakePicture or Mask to run does the decode,
 * and later calls use that result.
 */
#include "platform/assets/deferred_record.h"

PreparedImage MakeImageRecord(const ImageSource& source, std::size_t index) {
    const auto decode = [&] {
        return DecodeImageRecord(ReadImageRecord(*source.archive, index), index, *source.like);
    };
    // With kept, decode runs only for the first ask for this index across every load that shares
    // kept.
    if (source.kept) return source.kept->Copy(index, decode);
    return decode();
}

std::unique_ptr<host::gdi::DeviceContext> DeferredRecord::TakePicture() {
    decodeOnce();
    // The picture is moved out, so a second call would get null.
    return std::move(image_.picture);
}

std::unique_ptr<host::gdi::DeviceContext> DeferredRecord::Mask() {
    decodeOnce();
    return image_.keyed->Mask();
}

void DeferredRecord::decodeOnce() {
    std::call_once(decoded_, [this] {
        image_ = MakeImageRecord(source_, index_);
        // The archive goes with the last record not yet made.
        source_ = {};
    });
}
