#pragma once

#include "host/sound/byte_source.h"
#include "host/sys/read_only_file.h"

#include <cstdint>
#include <memory>

// One record of an archive file as a sound's source: read from the file by
// position as it is asked for, and restored as it is read (see byte_range.h).
class ArchiveRecordSource final : public host::sound::ByteSource {
  public:
    // Bytes first..last of the file; raises the subscript error (9) when
    // they do not lie inside it or last comes before first.
    ArchiveRecordSource(std::shared_ptr<const host::sys::ReadOnlyFile> file, std::int32_t first,
                        std::int32_t last);

    std::size_t size() const override { return size_; }
    bool read(std::size_t offset, std::span<std::uint8_t> into) const override;

  private:
    std::shared_ptr<const host::sys::ReadOnlyFile> file_;
    std::size_t first_;
    std::size_t size_;
};
