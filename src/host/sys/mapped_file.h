#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace host::sys {

// A whole file mapped into memory privately: its bytes may be changed in
// memory, the file never is. The pages are read from the file when first
// touched. The mapping ends with the object.
class MappedFile {
  public:
    // The mapped file; null when it cannot be opened or mapped, or is empty.
    static std::unique_ptr<MappedFile> open(const std::filesystem::path& path);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<std::uint8_t> bytes() const { return {data_, size_}; }

  private:
    MappedFile(std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t* data_;
    std::size_t size_;
};

} // namespace host::sys
