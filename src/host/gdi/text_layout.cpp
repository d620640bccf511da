/*
 * Turns UTF-8 text into laid-out lines in two passes. splitParagraphs decodes the text, turns "&"
 * marks into underline flags, splits at line breaks and records each character's running pen
 * position from the font's advances. wrapParagraph then cuts a paragraph into lines using those
 * positions, preferring the break points that canBreakBetween allows. layoutText and wrapText
 * share both passes, so their lines agree.
 */
#include "host/gdi/text_layout.h"

#include "host/text/utf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace host::gdi {
namespace {

// The characters between two line breaks, and the pen position before each
// and after the last.
struct Paragraph {
    std::vector<TextCharacter> characters;
    // pen gains one entry per character, so pen[i] is the width of the first i characters and
    // pen[j] - pen[i] is the width of any run, with no re-measuring.
    std::vector<int> pen{0};
};

// CJK text may break between any two characters (half-width katakana aside).
bool isWide(char32_t c) {
    return c >= 0x2E80 && !(c >= 0xFF61 && c <= 0xFF9F);
}

// Characters of the Basic Multilingual Plane, each looked up in one step.
class CharacterSet {
  public:
    constexpr CharacterSet(std::initializer_list<std::u32string_view> members) {
        for (std::u32string_view list : members)
            for (char32_t c : list)
                bits_[c / 64] |= std::uint64_t{1} << (c % 64);
    }
    // Code points beyond the Basic Multilingual Plane are never members.
    constexpr bool contains(char32_t c) const { return c < kSize && ((bits_[c / 64] >> (c % 64)) & 1) != 0; }

  private:
    static constexpr char32_t kSize = 0x10000;
    std::array<std::uint64_t, kSize / 64> bits_{};
};

// Marks that never start a line: closing brackets and quotes, stops and
// commas, the middle dot, the long-vowel, iteration and sound marks, small
// kana, exclamation and question marks (full-width, half-width and ASCII).
bool mayNotStartLine(char32_t c) {
    static constexpr CharacterSet kMarks{U")]}’”〉》」』】〕〗〙）］｝｣",
                                         U"!?,.:;‼⁇⁈⁉、。・ー゛゜ゝゞヽヾ々〻！？，．：；｡､･ｰﾞﾟ",
                                         U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶｧｨｩｪｫｬｭｮｯ"};
    constexpr char32_t kSmallKatakanaExtFirst = 0x31F0, kSmallKatakanaExtLast = 0x31FF;
    return kMarks.contains(c) || (c >= kSmallKatakanaExtFirst && c <= kSmallKatakanaExtLast);
}

// Opening brackets and quotes never end a line.
bool mayNotEndLine(char32_t c) {
    static constexpr CharacterSet kOpening{U"([{‘“〈《「『【〔〖〘（［｛｢"};
    return kOpening.contains(c);
}

// The cheap test first: most pairs of Latin text end there.
bool canBreakBetween(char32_t before, char32_t after) {
    // A break needs a space before it or a wide character on either side, and must also pass the
    // bracket rules. So "a b" may break before "b", but "ab" never breaks.
    if (before != U' ' && !isWide(before) && !isWide(after)) return false;
    return !mayNotStartLine(after) && !mayNotEndLine(before);
}

std::vector<Paragraph> splitParagraphs(const Font& font, std::string_view text, bool singleLine) {
    std::vector<Paragraph> paragraphs(1);
    bool underlineNext = false;
    bool endsWithBreak = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        // ASCII bytes are taken directly; any other byte goes through the UTF-8 decoder, which
        // advances pos itself.
        const char32_t c = byte < 0x80 ? (++pos, char32_t{byte}) : text::nextCodePoint(text, pos);
        endsWithBreak = false;
        // In single-line mode, CR and LF stay in the text as characters and are measured like any
        // other.
        if (!singleLine && (c == U'\r' || c == U'\n')) {
            // CR LF counts as one break, so "a\r\nb" makes two paragraphs, not three.
            if (c == U'\r' && pos < text.size() && text[pos] == '\n') ++pos;
            paragraphs.emplace_back();
            // An "&" still pending at a line break underlines nothing.
            underlineNext = false;
            endsWithBreak = true;
            continue;
        }
        // The second "&" of "&&" reaches push_back as an ordinary character with no underline, so
        // "&&" draws one plain "&", while "&x" draws an underlined x.
        if (c == U'&' && !underlineNext) {
            underlineNext = true;
            continue;
        }
        Paragraph& p = paragraphs.back();
        p.characters.push_back({c, underlineNext && c != U'&'});
        p.pen.push_back(p.pen.back() + font.glyph(c).advance);
        underlineNext = false;
    }
    // A final break would leave an empty last paragraph, so "a\n" is one line and "\n\n" is two.
    // Empty text keeps the first paragraph and gives one empty line.
    if (endsWithBreak) paragraphs.pop_back();
    return paragraphs;
}

TextLine makeLine(const Paragraph& p, std::size_t begin, std::size_t end) {
    TextLine line;
    line.characters.assign(p.characters.begin() + static_cast<std::ptrdiff_t>(begin),
                           p.characters.begin() + static_cast<std::ptrdiff_t>(end));
    line.width = p.pen[end] - p.pen[begin];
    return line;
}

void wrapParagraph(const Paragraph& p, int wrapWidth, std::vector<TextLine>& out) {
    const std::vector<TextCharacter>& text = p.characters;
    std::size_t start = 0;
    // Because the body always runs once, an empty paragraph still yields one empty line.
    do {
        std::size_t i = start;
        std::size_t lastBreak = start;
        while (i < text.size()) {
            // The line's first character is always taken, even when it is wider than wrapWidth, so
            // every pass moves forward.
            if (i > start && p.pen[i + 1] - p.pen[start] > wrapWidth) break;
            ++i;
            if (i < text.size() && canBreakBetween(text[i - 1].code, text[i].code)) lastBreak = i;
        }
        // The rest fits, so it becomes the last line, trailing spaces included.
        if (i == text.size()) {
            out.push_back(makeLine(p, start, i));
            return;
        }
        std::size_t end = i;
        // Worked example: "hello world" at 10 px per character with wrapWidth 75 stops at i = 7
        // with lastBreak 6. End becomes 6, and trimming the space gives "hello", width 50; the
        // next line starts at "world".
        if (text[i].code != U' ' && lastBreak > start) end = lastBreak;
        std::size_t next = end;
        while (end > start && text[end - 1].code == U' ')
            --end;
        // Spaces after the break are skipped, so the next line does not start with them.
        while (next < text.size() && text[next].code == U' ')
            ++next;
        out.push_back(makeLine(p, start, end));
        start = next;
    } while (start < text.size());
}

} // namespace

std::vector<TextLine> layoutText(const Font& font, std::string_view text, const TextLayoutOptions& options) {
    std::vector<TextLine> lines;
    for (const Paragraph& p : splitParagraphs(font, text, options.singleLine)) {
        if (options.wordBreak && !options.singleLine)
            wrapParagraph(p, options.wrapWidth, lines);
        else
            lines.push_back(makeLine(p, 0, p.characters.size()));
    }
    return lines;
}

WrappedText wrapText(const Font& font, std::string_view text, int wrapWidth) {
    WrappedText wrapped;
    for (const Paragraph& p : splitParagraphs(font, text, false)) {
        // Each paragraph's full pen width counts here, trailing spaces included.
        wrapped.unwrappedWidth = std::max(wrapped.unwrappedWidth, p.pen.back());
        wrapParagraph(p, wrapWidth, wrapped.lines);
    }
    return wrapped;
}

} // namespace host::gdi
