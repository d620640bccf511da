#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace host::sys {

// A file open for reading by position, from any thread at once. Every read
// goes to the file itself, so a file cut short meanwhile fails the reads
// past its new end (where a mapping would fault); a file removed meanwhile
// is still read.
class ReadOnlyFile {
  public:
    // The open file; null when it cannot be opened or is not a regular file.
    static std::unique_ptr<ReadOnlyFile> open(const std::filesystem::path& path);

    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    // The size when opened.
    std::size_t size() const { return size_; }
    // Fills `into` with the bytes from offset on; false when they cannot all be read.
    bool read(std::size_t offset, std::span<std::uint8_t> into) const;
    // Asks the system to read count bytes from offset from the disk now, so
    // later reads of them wait for nothing.
    void readAhead(std::size_t offset, std::size_t count) const;

  private:
    ReadOnlyFile(int descriptor, std::size_t size) : descriptor_(descriptor), size_(size) {}
    int descriptor_;
    std::size_t size_;
};

} // namespace host::sys
