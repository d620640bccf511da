/*
 * Checks that oggLength, reading through a MemorySource or a FailingSource, finds where the first
 * Ogg stream ends. The end falls after its last whole page, ignoring trailing padding or a second
 * stream. It gives nothing when no whole page can be read.
 */
#include "host/sound/ogg_length.h"
#include "host/sound/sample_audio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

using namespace host::sound;

namespace {

// Takes first by value, so the caller's vector is left as it was.
std::vector<std::uint8_t> joined(std::vector<std::uint8_t> first, const std::vector<std::uint8_t>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

} // namespace

TEST(OggLength, EndsAtTheLastPageOrBeforeWhatIsNotAWholePage) {
    const auto ogg = sound_test::makeOgg(0.5);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::optional<std::size_t> length;
    };
    const Case cases[] = {
        {"the stream alone", ogg, ogg.size()},
        {"zero padding after it", sound_test::padded(ogg, 100000), ogg.size()},
        {"another stream after it", joined(ogg, ogg), ogg.size()},
        {"not Ogg", std::vector<std::uint8_t>(4096, 0x5a), std::nullopt},
        {"the first page cut short", cut(ogg, 40), std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(oggLength(MemorySource(c.bytes)), c.length) << c.what;
    }
}

TEST(OggLength, AStreamCutInsideAPageEndsAtThePageBefore) {
    const auto ogg = sound_test::makeOgg(0.5);
    const auto broken = cut(ogg, ogg.size() - 10);
    const auto length = oggLength(MemorySource(broken));
    ASSERT_TRUE(length);
    EXPECT_LT(*length, ogg.size() - 10);
    // The original stream has a page start at the returned length, so the length stops on a page
    // boundary, just before the page the cut broke.
    EXPECT_EQ(std::memcmp(ogg.data() + *length, "OggS", 4), 0) << "the cut page starts there";
}

TEST(OggLength, AnUnreadableSourceHasNone) {
    const auto ogg = sound_test::makeOgg(0.5);
    EXPECT_EQ(oggLength(sound_test::FailingSource(ogg, 0)), std::nullopt);
}
