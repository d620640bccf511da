#include "platform/assets/deferred_record.h"

std::unique_ptr<host::gdi::DeviceContext> DeferredRecord::TakePicture() {
    decodeOnce();
    return std::move(image_.picture);
}

std::unique_ptr<host::gdi::DeviceContext> DeferredRecord::Mask() {
    decodeOnce();
    return image_.keyed->Mask();
}

void DeferredRecord::decodeOnce() {
    std::call_once(decoded_, [this] {
        image_ = DecodeImageRecord(ReadImageRecord(*source_.archive, index_), index_, *source_.like);
        // The archive goes with the last record not yet made.
        source_ = {};
    });
}
