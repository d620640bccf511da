/*
 * Converts text between full-width and half-width forms of ASCII, the ideographic space and
 * katakana, reading UTF-8 or UTF-16LE and always writing UTF-8. Two lookup tables are built at
 * compile time from kKana: kNarrowOf is indexed by offset from U+3000, and kWideOf by half-width
 * kana and sound-mark column. appendNarrow maps one code point for both toNarrow overloads. toWide
 * reads one code point ahead so that a kana and a following mark merge into one character.
 */
#include "host/text/width.h"

#include "host/text/utf.h"

#include <array>
#include <string>

namespace host::text {

namespace {

// The half-width sound marks that follow a base kana in the narrow form of a voiced or semi-voiced
// character.
constexpr char16_t kVoiced = u'ﾞ';
constexpr char16_t kSemiVoiced = u'ﾟ';

// One full-width character and its narrow form; a nonzero mark means the narrow form is two
// characters, half then mark.
struct KanaWidth {
    char16_t full;
    char16_t half;
    char16_t mark; // kVoiced, kSemiVoiced or 0
};

// Every full-width character in U+3000..U+30FF that has a half-width form.
constexpr KanaWidth kKana[] = {
    {u'。', u'｡', 0},           {u'「', u'｢', 0},           {u'」', u'｣', 0},
    {u'、', u'､', 0},           {u'・', u'･', 0},           {u'ヲ', u'ｦ', 0},
    {u'ァ', u'ｧ', 0},           {u'ィ', u'ｨ', 0},           {u'ゥ', u'ｩ', 0},
    {u'ェ', u'ｪ', 0},           {u'ォ', u'ｫ', 0},           {u'ャ', u'ｬ', 0},
    {u'ュ', u'ｭ', 0},           {u'ョ', u'ｮ', 0},           {u'ッ', u'ｯ', 0},
    {u'ー', u'ｰ', 0},           {u'ア', u'ｱ', 0},           {u'イ', u'ｲ', 0},
    {u'ウ', u'ｳ', 0},           {u'エ', u'ｴ', 0},           {u'オ', u'ｵ', 0},
    {u'カ', u'ｶ', 0},           {u'キ', u'ｷ', 0},           {u'ク', u'ｸ', 0},
    {u'ケ', u'ｹ', 0},           {u'コ', u'ｺ', 0},           {u'サ', u'ｻ', 0},
    {u'シ', u'ｼ', 0},           {u'ス', u'ｽ', 0},           {u'セ', u'ｾ', 0},
    {u'ソ', u'ｿ', 0},           {u'タ', u'ﾀ', 0},           {u'チ', u'ﾁ', 0},
    {u'ツ', u'ﾂ', 0},           {u'テ', u'ﾃ', 0},           {u'ト', u'ﾄ', 0},
    {u'ナ', u'ﾅ', 0},           {u'ニ', u'ﾆ', 0},           {u'ヌ', u'ﾇ', 0},
    {u'ネ', u'ﾈ', 0},           {u'ノ', u'ﾉ', 0},           {u'ハ', u'ﾊ', 0},
    {u'ヒ', u'ﾋ', 0},           {u'フ', u'ﾌ', 0},           {u'ヘ', u'ﾍ', 0},
    {u'ホ', u'ﾎ', 0},           {u'マ', u'ﾏ', 0},           {u'ミ', u'ﾐ', 0},
    {u'ム', u'ﾑ', 0},           {u'メ', u'ﾒ', 0},           {u'モ', u'ﾓ', 0},
    {u'ヤ', u'ﾔ', 0},           {u'ユ', u'ﾕ', 0},           {u'ヨ', u'ﾖ', 0},
    {u'ラ', u'ﾗ', 0},           {u'リ', u'ﾘ', 0},           {u'ル', u'ﾙ', 0},
    {u'レ', u'ﾚ', 0},           {u'ロ', u'ﾛ', 0},           {u'ワ', u'ﾜ', 0},
    {u'ン', u'ﾝ', 0},           {u'゛', u'ﾞ', 0},           {u'゜', u'ﾟ', 0},

    {u'ガ', u'ｶ', kVoiced},     {u'ギ', u'ｷ', kVoiced},     {u'グ', u'ｸ', kVoiced},
    {u'ゲ', u'ｹ', kVoiced},     {u'ゴ', u'ｺ', kVoiced},     {u'ザ', u'ｻ', kVoiced},
    {u'ジ', u'ｼ', kVoiced},     {u'ズ', u'ｽ', kVoiced},     {u'ゼ', u'ｾ', kVoiced},
    {u'ゾ', u'ｿ', kVoiced},     {u'ダ', u'ﾀ', kVoiced},     {u'ヂ', u'ﾁ', kVoiced},
    {u'ヅ', u'ﾂ', kVoiced},     {u'デ', u'ﾃ', kVoiced},     {u'ド', u'ﾄ', kVoiced},
    {u'バ', u'ﾊ', kVoiced},     {u'ビ', u'ﾋ', kVoiced},     {u'ブ', u'ﾌ', kVoiced},
    {u'ベ', u'ﾍ', kVoiced},     {u'ボ', u'ﾎ', kVoiced},     {u'ヴ', u'ｳ', kVoiced},

    {u'パ', u'ﾊ', kSemiVoiced}, {u'ピ', u'ﾋ', kSemiVoiced}, {u'プ', u'ﾌ', kSemiVoiced},
    {u'ペ', u'ﾍ', kSemiVoiced}, {u'ポ', u'ﾎ', kSemiVoiced},
};

// Start of the 0x100-entry block that kNarrowOf covers, U+3000..U+30FF; every full character in
// kKana lies in it.
constexpr char16_t kFullBase = 0x3000;
// kHalfFirst..kHalfLast bounds kWideOf; every half character in kKana lies between them.
constexpr char16_t kHalfFirst = u'｡';
constexpr char16_t kHalfLast = u'ﾟ';
// Full-width ASCII sits at a fixed distance from 0x21..0x7E: 'A' (0x41) plus this gives U+FF21.
constexpr char16_t kAsciiToFullWidth = 0xFF01 - 0x21;

// half == 0 marks a character with no half-width form.
struct Narrowed {
    char16_t half = 0;
    char16_t mark = 0;
};

// Slots with no kKana row keep half == 0, which narrowedKana takes as no entry.
constexpr auto kNarrowOf = [] {
    std::array<Narrowed, 0x100> table{};
    for (const KanaWidth& row : kKana)
        table[row.full - kFullBase] = {row.half, row.mark};
    return table;
}();

// The column in kWideOf: 0 for no mark, 1 for ﾞ, 2 for ﾟ.
constexpr int markIndex(char32_t mark) {
    return mark == kVoiced ? 1 : mark == kSemiVoiced ? 2 : 0;
}

// Full-width form of a half-width kana with no mark, ﾞ or ﾟ.
constexpr auto kWideOf = [] {
    // Each half-width character in the range has a row with no mark, so column 0 is always filled;
    // columns 1 and 2 are zero where the kana takes no such mark.
    std::array<std::array<char16_t, 3>, kHalfLast - kHalfFirst + 1> table{};
    for (const KanaWidth& row : kKana)
        table[row.half - kHalfFirst][markIndex(row.mark)] = row.full;
    return table;
}();

// Null outside U+3000..U+30FF or where no row exists; 'ガ' gives {ｶ, ﾞ}.
const Narrowed* narrowedKana(char32_t c) {
    if (c < kFullBase || c - kFullBase >= kNarrowOf.size() || kNarrowOf[c - kFullBase].half == 0)
        return nullptr;
    return &kNarrowOf[c - kFullBase];
}

// Backslash and tilde keep their width both ways: their full-width forms are not narrowed and the
// ASCII ones are not widened.
bool leftAsIs(char32_t c) {
    return c == U'\\' || c == U'~';
}

// Counts leading bytes below 0x80, stopping at the first lead or continuation byte of a multibyte
// sequence.
std::size_t asciiRunLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && static_cast<unsigned char>(text[length]) < 0x80)
        ++length;
    return length;
}

// Cases are tried in order: ASCII, full-width ASCII (Ａ U+FF21 to 'A'), ideographic space, kana
// table, and anything else re-encoded unchanged.
void appendNarrow(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c >= 0xFF01 && c <= 0xFF5E && !leftAsIs(c - kAsciiToFullWidth)) {
        out.push_back(static_cast<char>(c - kAsciiToFullWidth));
    } else if (c == U'　') {
        out.push_back(' ');
    } else if (const Narrowed* n = narrowedKana(c)) {
        appendUtf8(out, n->half);
        if (n->mark != 0) appendUtf8(out, n->mark);
    } else {
        appendUtf8(out, c);
    }
}

} // namespace

// Each maps a character at a time, with no copy in UTF-16 units between:
// a saved game goes through them whole.
std::string toNarrow(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        // ASCII is its own narrow form: a saved game is mostly digits and separators.
        const std::size_t ascii = asciiRunLength(utf8.substr(pos));
        out.append(utf8.substr(pos, ascii));
        pos += ascii;
        // The run may reach the end of the input, and nextCodePoint needs pos < size.
        if (pos < utf8.size()) appendNarrow(out, nextCodePoint(utf8, pos));
    }
    return out;
}

std::string toNarrow(std::span<const std::uint8_t> utf16le) {
    std::string out;
    // Sizes for about three UTF-8 bytes per UTF-16 unit; it is a hint, since a voiced kana narrows
    // to two characters.
    out.reserve(utf16le.size() / 2 * 3);
    for (std::size_t pos = 0; pos < utf16le.size();)
        appendNarrow(out, nextCodePointUtf16le(utf16le, pos));
    return out;
}

std::string toWide(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 3);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, pos);
        // Printable ASCII other than backslash and tilde widens; control characters fall to the
        // last case unchanged.
        if (c >= 0x21 && c <= 0x7E && !leftAsIs(c)) {
            appendUtf8(out, c + kAsciiToFullWidth);
        } else if (c == U' ') {
            appendUtf8(out, U'　');
        } else if (c >= kHalfFirst && c <= kHalfLast) {
            // afterMark is a copy so that pos only moves past the mark when it merges.
            const auto& forms = kWideOf[c - kHalfFirst];
            std::size_t afterMark = pos;
            // The pos < size guard keeps nextCodePoint within its precondition when the kana ends
            // the text.
            const int mark = pos < utf8.size() ? markIndex(nextCodePoint(utf8, afterMark)) : 0;
            // "ｶﾞ" finds ガ in column 1 and consumes both; "ｱﾞ" finds 0, writes ア, and the ﾞ is
            // then read alone and becomes ゛ from its own column 0.
            if (mark != 0 && forms[mark] != 0) {
                appendUtf8(out, forms[mark]);
                pos = afterMark;
            } else {
                appendUtf8(out, forms[0]);
            }
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

} // namespace host::text
