#pragma once

#include "host/sound/byte_source.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace sound_test {

// A mono sine tone as an Ogg Vorbis stream.
std::vector<std::uint8_t> makeOgg(double seconds);
// A mono 8-bit sine tone as a WAV file.
std::vector<std::uint8_t> makeWav(double seconds);
// The bytes followed by `count` zero bytes, as in a padded archive record.
std::vector<std::uint8_t> padded(std::vector<std::uint8_t> bytes, std::size_t count);

// Bytes in memory whose reads fail where they reach past the first
// `readable` bytes; that may change while the sound plays.
class FailingSource final : public host::sound::ByteSource {
  public:
    FailingSource(std::vector<std::uint8_t> bytes, std::size_t readable)
        : bytes_(std::move(bytes)), readable_(readable) {}

    std::size_t size() const override { return bytes_.size(); }
    bool read(std::size_t offset, std::span<std::uint8_t> into) const override;
    void failPast(std::size_t readable) { readable_ = readable; }

  private:
    std::vector<std::uint8_t> bytes_;
    std::atomic<std::size_t> readable_;
};

} // namespace sound_test
