/*
 * Tests layoutText, which splits UTF-8 text into lines of characters, each line with its width.
 * Its options are given as {singleLine, wordBreak, width}. Helpers turn each laid-out line back
 * into UTF-8, so the cases compare plain strings. The cases cover hard line breaks, ampersand
 * underline marks, wrapping of CJK and Latin text, Japanese rules on which marks may start or end
 * a line, and the agreement between wrapText and layoutText.
 */
#include "host/gdi/text_layout.h"

#include "host/text/utf.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace host::gdi;

namespace {

// Rebuilds the shown text from each character's code point. Marks that the layout consumed, such
// as a single ampersand, do not come back.
std::string textOf(const TextLine& line) {
    std::string out;
    for (const auto& c : line.characters)
        host::text::appendUtf8(out, c.code);
    return out;
}

// Lays the text out with the given options and returns the text of each line.
std::vector<std::string> lines(const Font& font, const std::string& text, TextLayoutOptions options) {
    std::vector<std::string> out;
    for (const auto& line : layoutText(font, text, options))
        out.push_back(textOf(line));
    return out;
}

using Lines = std::vector<std::string>;

} // namespace

// Empty text still gives one empty line. CR, LF and CRLF each end a line once. A single break at
// the end adds no line, but two breaks at the end add one empty line.
TEST(TextLayout, LineBreaks) {
    const auto font = CreateFontIndirect({16, 0, ""});
    const struct {
        const char* text;
        bool singleLine;
        Lines expected;
    } cases[] = {
        {"", false, {""}},
        {"abc", false, {"abc"}},
        {"a\r\nb", false, {"a", "b"}},
        {"a\rb\nc", false, {"a", "b", "c"}},
        {"a\r\n", false, {"a"}}, // a break at the end adds no line
        {"a\r\n\r\n", false, {"a", ""}},
        {"\r\n", false, {""}},
        {"a\n\nb", false, {"a", "", "b"}},
        {"a\r\nb", true, {"a\r\nb"}}, // one line; CR and LF take no space
    };
    // With word break off and width 0, only the break characters split the text.
    for (const auto& c : cases)
        EXPECT_EQ(lines(*font, c.text, {c.singleLine, false, 0}), c.expected) << c.text;
}

// A single ampersand underlines the next shown character and does not appear itself. A doubled
// ampersand shows one literal ampersand. In "a&&&b", the "&&" gives "&", and then "&b" underlines
// b at index 2.
TEST(TextLayout, AmpersandUnderlinesTheNextCharacterAndDoubledIsLiteral) {
    const auto font = CreateFontIndirect({16, 0, ""});
    const struct {
        const char* text;
        const char* shown;
        int underlined; // index into the shown text, -1 for none
    } cases[] = {
        {"&File", "File", 0}, {"Save && Quit", "Save & Quit", -1}, {"a&&&b", "a&b", 2}, {"end&", "end", -1},
        {"&学園", "学園", 0},
    };
    // Default options give no wrapping, so each case stays on one line.
    for (const auto& c : cases) {
        const auto laid = layoutText(*font, c.text, {});
        ASSERT_EQ(laid.size(), 1u);
        EXPECT_EQ(textOf(laid[0]), c.shown) << c.text;
        // Keeps the index of the last underlined character, or -1 if none is underlined.
        int underlined = -1;
        for (std::size_t i = 0; i < laid[0].characters.size(); ++i)
            if (laid[0].characters[i].underlined) underlined = static_cast<int>(i);
        EXPECT_EQ(underlined, c.underlined) << c.text;
    }
    // Width counts only the shown characters: "&&" is as wide as one ampersand, and "&a" is as
    // wide as one a.
    EXPECT_EQ(layoutText(*font, "&&", {})[0].width, font->glyph(U'&').advance);
    EXPECT_EQ(layoutText(*font, "&a", {})[0].width, font->glyph(U'a').advance);
}

TEST(TextLayout, WordBreakWrapsCjkAnywhereLatinAtSpacesAndSplitsOverlongWords) {
    // The fixed face at an even em: a full-width character is two half-width ones wide.
    const auto font = CreateFontIndirect({-16, 0, "ＭＳ ゴシック"});
    // Wrap widths are given in half-width advances. With this face a full-width character takes
    // two of them.
    const int half = font->glyph(U'a').advance;
    // At 7 halves only three full-width characters fit (6 halves), because the one half left over
    // cannot take a fourth. That is why the results for 6 and 7 are the same.
    const struct {
        const char* text;
        int halves; // wrap width in half-width characters
        Lines expected;
    } cases[] = {
        {"日本語のテキスト", 6, {"日本語", "のテキ", "スト"}},
        {"日本語のテキスト", 7, {"日本語", "のテキ", "スト"}}, // no partial character
        {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 8, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 6, {"aaa", "bbb", "ccc"}},
        {"aaa    bbb", 5, {"aaa", "bbb"}}, // the spaces at a wrap are dropped
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"ab cdefghij", 4, {"ab", "cdef", "ghij"}},
        {"abc日本", 4, {"abc", "日本"}}, // a break next to a CJK character
        {"日abcdef", 4, {"日", "abcd", "ef"}},
        {"生徒Ａは、Quorvel学園へ", 8, {"生徒Ａ", "は、", "Quorvel", "学園へ"}},
        {"  indent", 20, {"  indent"}},
        {"学", 0, {"学"}}, // at least one character per line
        {"a\r\n\r\nbb cc", 3, {"a", "", "bb", "cc"}},
    };
    // A word with no space that is longer than the width is split at the width: "abcdefghij" at 4
    // halves gives abcd, efgh, ij.
    for (const auto& c : cases)
        EXPECT_EQ(lines(*font, c.text, {false, true, c.halves * half}), c.expected)
            << c.text << " in " << c.halves;
}

// "aaa bbb" at 5 halves breaks after "aaa ". The first line still measures 3 halves, because the
// space at the wrap is not counted.
TEST(TextLayout, WrappedLineWidthLeavesTrailingSpacesOut) {
    const auto font = CreateFontIndirect({16, 0, "ＭＳ ゴシック"});
    const int half = font->glyph(U'a').advance;
    const auto laid = layoutText(*font, "aaa bbb", {false, true, 5 * half});
    ASSERT_EQ(laid.size(), 2u);
    EXPECT_EQ(laid[0].width, 3 * half);
    EXPECT_EQ(laid[1].width, 3 * half);
}

// With single line set, even a width of 1 produces no wrap.
TEST(TextLayout, SingleLineIgnoresWordBreak) {
    const auto font = CreateFontIndirect({16, 0, ""});
    EXPECT_EQ(lines(*font, "aaa bbb ccc", {true, true, 1}), Lines{"aaa bbb ccc"});
}

// A mark that may not start a line pulls the character before it down. "あいう。えお" at 6 halves would
// break before "。", so "う" moves too, giving "あい", "う。え", "お". An opening bracket that would end a
// line moves to the next line instead. Where no allowed break exists, the text still wraps at the
// width.
TEST(TextLayout, JapaneseLinesStartWithNoClosingMarkAndEndWithNoOpeningBracket) {
    const auto font = CreateFontIndirect({-16, 0, "ＭＳ ゴシック"});
    const int half = font->glyph(U'a').advance;
    const struct {
        const char* what;
        const char* text;
        int halves; // wrap width in half-width characters
        Lines expected;
    } cases[] = {
        {"full stop", "あいう。えお", 6, {"あい", "う。え", "お"}},
        {"comma", "あいう、え", 6, {"あい", "う、え"}},
        {"closing bracket", "あいう」え", 6, {"あい", "う」え"}},
        {"closing double bracket", "あいう』え", 6, {"あい", "う』え"}},
        {"full-width closing parenthesis", "あいう）え", 6, {"あい", "う）え"}},
        {"middle dot", "アイウ・エ", 6, {"アイ", "ウ・エ"}},
        {"long-vowel mark", "アイウーエ", 6, {"アイ", "ウーエ"}},
        {"small tsu", "あいうっえ", 6, {"あい", "うっえ"}},
        {"small katakana ya", "アイウャエ", 6, {"アイ", "ウャエ"}},
        {"exclamation mark", "あいう！え", 6, {"あい", "う！え"}},
        {"question mark", "あいう？え", 6, {"あい", "う？え"}},
        {"half-width full stop", "あいう｡え", 6, {"あい", "う｡え"}},
        {"half-width closing bracket", "あいう｣え", 6, {"あい", "う｣え"}},
        {"ASCII exclamation mark", "あいう!え", 6, {"あい", "う!え"}},
        {"ASCII closing parenthesis", "あいう)え", 6, {"あい", "う)え"}},
        {"two closing marks in a row", "あいう」。え", 6, {"あい", "う」。", "え"}},
        {"opening bracket", "あい「うえ", 6, {"あい", "「うえ"}},
        {"full-width opening parenthesis", "あい（うえ", 6, {"あい", "（うえ"}},
        {"ASCII opening parenthesis", "あい(うえ", 6, {"あい", "(うえ"}},
        {"half-width opening bracket", "あい｢うえ", 6, {"あい", "｢うえ"}},
        {"marks of a quote kept with their neighbours", "彼は「はい。」と", 8, {"彼は「は", "い。」と"}},
        {"a run with no allowed break still wraps", "ーーーーー", 4, {"ーー", "ーー", "ー"}},
        {"ordinary characters still break anywhere", "あいうえお", 6, {"あいう", "えお"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines(*font, c.text, {false, true, c.halves * half}), c.expected) << c.what;
}

// Sweeps every width from 60 to 400 over a mixed Japanese report. At each width, no wrapped line
// after the first may start with a mark in noStart. No line before the last may end with a mark in
// noEnd. Every line must fit the width.
TEST(TextLayout, NoWrappedLineOfAReportStartsWithAClosingMarkAtAnyWidth) {
    const auto font = CreateFontIndirect({12, 0, "ＭＳ Ｐゴシック"});
    const std::string report = "本日の授業は「剣術基礎」でした。生徒たちは、よく頑張りました！"
                               "次回は（予定通り）ミルトナ騎士団との練習試合です。"
                               "チャレンジャー精神を忘れずに、しっかり準備しましょう？"
                               "ショップ・アイテム『ポーション』を買っておくこと。";
    const std::u32string noStart = U"。、」』）！？ーっゃャョッ・";
    const std::u32string noEnd = U"「『（";
    for (int width = 60; width <= 400; ++width) { // wider than the longest run without a break
        const auto laid = layoutText(*font, report, {false, true, width});
        // Even the widest width leaves the report on more than one line, so every width tests at
        // least one wrap.
        ASSERT_GT(laid.size(), 1u);
        std::string joined;
        for (std::size_t i = 0; i < laid.size(); ++i) {
            const auto& line = laid[i].characters;
            ASSERT_FALSE(line.empty()) << "width " << width;
            if (i > 0) {
                EXPECT_EQ(noStart.find(line.front().code), std::u32string::npos) << "width " << width;
            }
            if (i + 1 < laid.size()) {
                EXPECT_EQ(noEnd.find(line.back().code), std::u32string::npos) << "width " << width;
            }
            EXPECT_LE(laid[i].width, width) << "width " << width;
            joined += textOf(laid[i]);
        }
        EXPECT_EQ(joined, report) << "width " << width; // nothing lost or repeated
    }
}

// wrapText must return the same lines and widths that layoutText gives with word break at the same
// width. It also returns unwrappedWidth, the width of the widest line when the text is laid out
// with default options, split only at hard breaks.
TEST(TextLayout, WrapTextAnswersBothLayoutsOfTheText) {
    const auto font = CreateFontIndirect({16, 0, "ＭＳ ゴシック"});
    const int half = font->glyph(U'a').advance;
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"one short line", "abc"},
        {"spaces dropped at the wrap", "aaa   bbb ccc"},
        {"an over-long word", "abcdefghijklmnop"},
        {"line breaks of every kind", "aaa bbb\r\nc\rdd ee ff\n"},
        {"underline marks", "&Save && Quit now"},
        {"Japanese with marks", "彼は「はい。」と言った。"},
    };
    for (const auto& c : cases) {
        const WrappedText wrapped = wrapText(*font, c.text, 5 * half);
        const auto laid = layoutText(*font, c.text, {false, true, 5 * half});
        ASSERT_EQ(wrapped.lines.size(), laid.size()) << c.what;
        for (std::size_t i = 0; i < laid.size(); ++i) {
            EXPECT_EQ(wrapped.lines[i].characters, laid[i].characters) << c.what;
            EXPECT_EQ(wrapped.lines[i].width, laid[i].width) << c.what;
        }
        // The default layout has no wrapping, so this is the widest hard line. For "line breaks of
        // every kind" that is the widest of its four lines.
        int widest = 0;
        for (const TextLine& line : layoutText(*font, c.text, {}))
            widest = std::max(widest, line.width);
        EXPECT_EQ(wrapped.unwrappedWidth, widest) << c.what;
    }
}
