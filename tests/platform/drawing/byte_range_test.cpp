/*
 * Tests how archive records are cut out and decoded. GetByteRange returns a view into the caller's
 * own array from first to last inclusive and, when asked, restores the record's bytes 4 to 7 in
 * place by subtracting each byte's index. CreatePictureFromBytes restores the same way, then
 * decodes, giving null for bytes that are no picture or a picture larger than the size passed.
 * Out-of-range bounds raise a subscript error and change nothing.
 */
#include "platform/drawing/byte_range.h"

#include "host/gdi/picture.h"

#include "support/error_of.h"

#include <gtest/gtest.h>

using Bytes = std::vector<std::uint8_t>;
// Upper bound passed wherever the picture size is not what is checked.
constexpr host::gdi::PictureSize kLargest{800, 600};
using host::runtime::ErrorNumber;
using testsupport::errorOf;

namespace {

Bytes copyOf(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace

TEST(GetByteRange, RestoresBytesFourToSevenOfTheRecordInTheSourceArray) {
    // A record at index 2: its bytes 4..7 are stored as 3, 5, 6, 200.
    Bytes archive{9, 9, 10, 11, 12, 13, 3, 5, 6, 200, 14, 15, 9};
    // The record spans indices 2..11, so its bytes 4..7 sit at 6..9; restoring subtracts the index
    // modulo 256: 3-4 gives 255, 5-5 and 6-6 give 0, 200-7 gives 193.
    const auto record = GetByteRange(archive, 2, 11, true);
    EXPECT_EQ(copyOf(record), (Bytes{10, 11, 12, 13, 255, 0, 0, 193, 14, 15}));
    EXPECT_EQ(archive, (Bytes{9, 9, 10, 11, 12, 13, 255, 0, 0, 193, 14, 15, 9}));
    // The record is the array's own bytes, not a copy.
    EXPECT_EQ(record.data(), archive.data() + 2);

    // Without restoring the bytes are exact and the array unchanged.
    Bytes plain{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(copyOf(GetByteRange(plain, 3, 8, false)), (Bytes{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(plain, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(GetByteRange, ShortRecordRestoresOnlyItsOwnBytes) {
    // Bytes past the record's end belong to the next record.
    Bytes archive{0, 0, 0, 0, 4, 5, 6, 7, 8, 9};
    // The record is indices 0..5, so only its bytes 4 and 5 are restored (4-4 and 5-5 give 0); the
    // 6 and 7 past last are left.
    EXPECT_EQ(copyOf(GetByteRange(archive, 0, 5, true)), (Bytes{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(archive, (Bytes{0, 0, 0, 0, 0, 0, 6, 7, 8, 9}));
}

TEST(GetByteRange, RangeOutsideTheArrayIsSubscriptErrorAndChangesNothing) {
    // Cases are a negative first, a last equal to the size, first after last, a first equal to the
    // size and a negative last.
    const struct { std::int32_t first, last; } cases[] = {{-1, 5}, {0, 10}, {5, 3}, {10, 10}, {0, -1}};
    for (const auto& c : cases) {
        Bytes archive{1, 2, 3, 4, 10, 11, 12, 13, 5, 6};
        const Bytes before = archive;
        EXPECT_EQ(errorOf([&] { GetByteRange(archive, c.first, c.last, true); }),
                  ErrorNumber::SubscriptOutOfRange)
            << c.first << ".." << c.last;
        EXPECT_EQ(errorOf([&] { CreatePictureFromBytes(archive, c.first, c.last, true, kLargest); }),
                  ErrorNumber::SubscriptOutOfRange);
        EXPECT_EQ(archive, before);
    }
}

TEST(CreatePictureFromBytes, DecodesAScrambledRecordInsideAnArchive) {
    host::gdi::Bitmap picture(3, 2);
    picture.setPixel(1, 1, host::gdi::RGB(200, 10, 30));
    const Bytes png = host::gdi::EncodePng(picture);
    Bytes stored = png;
    // Scrambles the PNG as the archive holds it: bytes 4..7 raised by their index, which restoring
    // takes back off.
    for (int i = 4; i <= 7; ++i)
        stored[i] = static_cast<std::uint8_t>(stored[i] + i);

    Bytes archive{7, 7, 7};
    archive.insert(archive.end(), stored.begin(), stored.end());
    archive.push_back(7);
    // First is 3, so a last of 2 + size makes the inclusive range exactly the PNG's length.
    const auto last = static_cast<std::int32_t>(2 + png.size());

    Bytes untouched = archive;
    EXPECT_EQ(CreatePictureFromBytes(untouched, 3, last, false, kLargest), nullptr); // still scrambled

    // Bigger than the caller expects: refused, though restored all the same.
    Bytes tooBig = archive;
    // An expected height of 1 is below the decoded 2, so the picture is refused, yet the array
    // already holds the restored PNG.
    EXPECT_EQ(CreatePictureFromBytes(tooBig, 3, last, true, {3, 1}), nullptr);
    EXPECT_TRUE(std::equal(png.begin(), png.end(), tooBig.begin() + 3));

    const auto decoded = CreatePictureFromBytes(archive, 3, last, true, {3, 2});
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->pixel(1, 1), host::gdi::RGB(200, 10, 30));
    EXPECT_TRUE(std::equal(png.begin(), png.end(), archive.begin() + 3));
}

TEST(CreatePictureFromBytes, BytesThatAreNoPictureGiveNone) {
    Bytes junk(100, 0x5A);
    EXPECT_EQ(CreatePictureFromBytes(junk, 0, 99, true, kLargest), nullptr);
    EXPECT_EQ(CreatePictureFromBytes(junk, 10, 10, false, kLargest), nullptr);
}
