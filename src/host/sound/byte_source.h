#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace host::sound {

// Bytes read by position, from which music streams while it plays: reads
// may come from the audio device's own thread.
class ByteSource {
  public:
    virtual ~ByteSource() = default;

    virtual std::size_t size() const = 0;
    // Fills `into` with the bytes from offset on, the range lying inside
    // size(); false when they cannot all be read.
    virtual bool read(std::size_t offset, std::span<std::uint8_t> into) const = 0;
};

// A copy of the bytes, kept in memory.
class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

    std::size_t size() const override { return bytes_.size(); }
    bool read(std::size_t offset, std::span<std::uint8_t> into) const override;

  private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace host::sound
