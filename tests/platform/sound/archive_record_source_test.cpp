/*
 * Tests ArchiveRecordSource, which reads slices of the record running from byte first to byte last
 * of an open file. Each read must equal the same slice of the record restored whole by
 * GetByteRange with its last argument true, wherever the slice starts and ends. Reads past the
 * record or past the file's current end fail. A range that does not fit the file when the source
 * is built raises SubscriptOutOfRange.
 */
#include "platform/drawing/byte_range.h"
#include "platform/sound/archive_record_source.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <unistd.h>
#include <vector>

using host::runtime::ErrorNumber;
using testsupport::errorOf;
namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kFirst = 100;
// The bounds are inclusive, so the record holds 139 - 100 + 1 = 40 bytes.
constexpr std::int32_t kLast = 139;

// An archive of 200 counting bytes whose record 100..139 is read.
class ArchiveRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        archive_.resize(200);
        // Byte i holds i, so every byte of the file differs from the others.
        std::iota(archive_.begin(), archive_.end(), std::uint8_t{0});
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(archive_.data()),
                   static_cast<std::streamsize>(archive_.size()));
        file_ = host::sys::ReadOnlyFile::open(path_);
        ASSERT_NE(file_, nullptr);
    }
    void TearDown() override { fs::remove(path_); }

    // The record restored as a whole, the way the image loader does it.
    std::vector<std::uint8_t> restoredRecord() const {
        // GetByteRange works on a copy, leaving archive_ equal to the bytes on disk.
        auto copy = archive_;
        const auto record = GetByteRange(copy, kFirst, kLast, true);
        return {record.begin(), record.end()};
    }

    fs::path path_ = fs::temp_directory_path() / ("quorvel-record-" + std::to_string(::getpid()));
    std::vector<std::uint8_t> archive_;
    std::shared_ptr<const host::sys::ReadOnlyFile> file_;
};

} // namespace

TEST_F(ArchiveRecord, EveryReadIsRestoredWhereverItStartsAndEnds) {
    const ArchiveRecordSource source(file_, kFirst, kLast);
    ASSERT_EQ(source.size(), 40u);
    const auto whole = restoredRecord();
    const struct {
        const char* name;
        std::size_t offset;
        std::size_t size;
    } cases[] = {
        {"the whole record", 0, 40},
        {"from before byte 4 to inside 4..7", 2, 4},
        {"from before byte 4 to past byte 7", 1, 12},
        {"from inside 4..7 on", 5, 10},
        {"only byte 7", 7, 1},
        {"after byte 7", 8, 20},
        {"the last byte", 39, 1},
        {"nothing", 6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled with 0xee first, so any byte the read fails to write shows up as a mismatch.
        std::vector<std::uint8_t> read(c.size, 0xee);
        ASSERT_TRUE(source.read(c.offset, read));
        EXPECT_EQ(read,
                  std::vector<std::uint8_t>(whole.begin() + static_cast<std::ptrdiff_t>(c.offset),
                                            whole.begin() + static_cast<std::ptrdiff_t>(c.offset + c.size)));
    }
}

TEST_F(ArchiveRecord, ReadsPastTheRecordOrTheFileFailWithoutReadingOn) {
    const ArchiveRecordSource source(file_, kFirst, kLast);
    std::vector<std::uint8_t> read(8);
    // Offset 36 plus 8 bytes reaches 44, past the 40-byte record.
    EXPECT_FALSE(source.read(36, read)) << "past the record, though inside the file";
    // Starting at 41 fails even for an empty read, while an empty read at offset 6 succeeds.
    EXPECT_FALSE(source.read(41, std::span(read).first(0)));

    // The file now ends 10 bytes into the record: offsets 0 to 7 are still there, but 8 to 15 are
    // not.
    fs::resize_file(path_, kFirst + 10);
    EXPECT_TRUE(source.read(0, read)) << "before the new end";
    EXPECT_FALSE(source.read(8, read)) << "the file was cut short";

    // The source keeps reading through the handle it was given after the path is gone.
    fs::remove(path_);
    EXPECT_TRUE(source.read(0, read)) << "a removed file is still read";
}

TEST_F(ArchiveRecord, ARangeOutsideTheFileIsASubscriptError) {
    const struct {
        const char* name;
        std::int32_t first;
        std::int32_t last;
    } cases[] = {
        {"past the end", 150, 200},
        {"before the start", -1, 10},
        {"last before first", 20, 19},
    };
    // Byte 200 is one past a 200-byte file, -1 is before its start, and 19 comes before 20.
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf([&] { ArchiveRecordSource(file_, c.first, c.last); }),
                  ErrorNumber::SubscriptOutOfRange)
            << c.name;
    }
    // A one-byte record on the file's last byte is accepted.
    EXPECT_EQ(ArchiveRecordSource(file_, 199, 199).size(), 1u);
}
