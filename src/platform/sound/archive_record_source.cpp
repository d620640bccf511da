/*
 * Exposes bytes first..last of a shared read-only file as a sound byte source. The range is
 * checked once at construction, and each part is restored as it is read.
 */
#include "platform/sound/archive_record_source.h"

#include "host/runtime/runtime_error.h"
#include "platform/drawing/byte_range.h"

#include <string>

ArchiveRecordSource::ArchiveRecordSource(std::shared_ptr<const host::sys::ReadOnlyFile> file,
                                         std::int32_t first, std::int32_t last)
    : file_(std::move(file)) {
    if (first < 0 || last < first || static_cast<std::size_t>(last) >= file_->size())
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::SubscriptOutOfRange,
                                          "bytes " + std::to_string(first) + " to " + std::to_string(last) +
                                              " of " + std::to_string(file_->size()));
    first_ = static_cast<std::size_t>(first);
    // The range is inclusive: first 100 and last 199 give 100 bytes.
    size_ = static_cast<std::size_t>(last - first) + 1;
}

bool ArchiveRecordSource::read(std::size_t offset, std::span<std::uint8_t> into) const {
    // offset is tested first so that size_ - offset cannot wrap. The restore takes the offset
    // within the record, not within the file.
    if (offset > size_ || into.size() > size_ - offset || !file_->read(first_ + offset, into)) return false;
    RestoreRecordPart(into, offset);
    return true;
}
