/*
 * Checks toNarrow and toWide, which swap full-width ASCII and katakana for their half-width forms
 * and back. When the kana before a half-width voicing mark has a voiced form, the mark joins it.
 * Broken UTF-8 is replaced with U+FFFD.
 */
#include "host/text/utf.h"
#include "host/text/width.h"

#include <gtest/gtest.h>

using namespace host::text;

namespace {

std::string utf8Of(char32_t codePoint) {
    std::string s;
    appendUtf8(s, codePoint);
    return s;
}

// True only for a nonempty string whose every UTF-16 unit lies in U+FF61 to U+FF9F, the half-width
// katakana and punctuation block.
bool allHalfWidthKana(const std::string& s) {
    std::u16string units = utf8ToUtf16(s);
    for (char16_t u : units)
        if (u < 0xFF61 || u > 0xFF9F) return false;
    return !units.empty();
}

TEST(TextWidth, FullWidthAsciiRangeRoundTrips) {
    // Each full-width form sits 0xFEE0 above its ASCII character, so U+FF21 narrows to 0x41.
    // Full-width backslash and tilde stay as they are both ways.
    for (char32_t c = 0xFF01; c <= 0xFF5E; ++c) {
        std::string full = utf8Of(c);
        std::string narrow = toNarrow(full);
        if (c == U'＼' || c == U'～')
            EXPECT_EQ(narrow, full);
        else
            EXPECT_EQ(narrow, std::string(1, static_cast<char>(c - 0xFEE0))) << full;
        EXPECT_EQ(toWide(narrow), full) << full;
    }
}

TEST(TextWidth, KatakanaWithHalfWidthFormRoundTrips) {
    // Katakana in the tested range that have no half-width form; toNarrow leaves them unchanged.
    const std::u32string withoutHalfWidth = U"ヮヰヱヵヶヷヸヹヺ";
    for (char32_t c = U'ァ'; c <= U'ー'; ++c) {
        std::string full = utf8Of(c);
        std::string narrow = toNarrow(full);
        if (withoutHalfWidth.find(c) != std::u32string::npos) {
            EXPECT_EQ(narrow, full);
            continue;
        }
        EXPECT_TRUE(allHalfWidthKana(narrow)) << full << " -> " << narrow;
        EXPECT_EQ(toWide(narrow), full) << full;
    }
}

TEST(TextWidth, Narrow) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"ガパヴ", "ｶﾞﾊﾟｳﾞ"},
        {"ヂヅボポ", "ﾁﾞﾂﾞﾎﾞﾎﾟ"},
        {"。「」、・ー゛゜", "｡｢｣､･ｰﾞﾟ"},
        {"ァィゥェォャュョッヲン", "ｧｨｩｪｫｬｭｮｯｦﾝ"},
        {"ＡＢｃ１２３！　＠", "ABc123! @"},
        {"＼～￥¥\\~", "＼～￥¥\\~"},
        {"ひらがな漢字ヰヱヮヵヶ😀", "ひらがな漢字ヰヱヮヵヶ😀"},
        {"ｶﾞ abc", "ｶﾞ abc"},
        {std::string("Ａ\0Ｂ", 7), std::string("A\0B", 3)},
        {"\xE3\x82ア", "\uFFFDｱ"}, // a cut-off character is replaced, what follows kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(toNarrow(c.in), c.out) << c.in;
}

TEST(TextWidth, Wide) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"ｶﾞﾊﾟｳﾞ", "ガパヴ"},
        {"ﾎﾞﾎﾟﾁﾞ", "ボポヂ"},
        {"｡｢｣､･ｰﾞﾟ", "。「」、・ー゛゜"},
        {"ｱﾞｶﾟﾝﾞ", "ア゛カ゜ン゛"}, // the kana cannot take the mark
        {"ﾞｶﾞﾞ", "゛ガ゛"},         // only the first mark joins
        {"aﾞ カﾞ", "ａ゛　カ゛"},   // a full-width kana is not joined
        {"ABc123! @", "ＡＢｃ１２３！　＠"},
        {"\\~¥", "\\~¥"},
        {"ひらがな漢字", "ひらがな漢字"},
        {"ｶ\xEDﾞ", "カ\uFFFD゛"}, // a mark after a broken byte joins nothing
        {"Ａ\xFF😀ｶﾞ", "Ａ\uFFFD😀ガ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toWide(c.in), c.out) << c.in;
}

} // namespace
