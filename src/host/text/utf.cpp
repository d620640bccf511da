/*
 * Converts between UTF-8, UTF-16 units and UTF-16 little-endian bytes one code point at a time: a
 * nextCodePoint reader decodes and advances pos past what it consumed, then appendUtf8,
 * appendUtf16 or a local writer encodes. Ill-formed input reads as U+FFFD, so every loop makes
 * progress and no conversion fails.
 */
#include "host/text/utf.h"

namespace host::text {

namespace {

bool isHighSurrogate(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLowSurrogate(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

void appendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    // Beyond the BMP a code point splits into two surrogates; e.g. U+1F600 less 0x10000 is 0xF600,
    // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

// Reads one code point from UTF-16 units; a lone surrogate gives U+FFFD.
char32_t nextCodePoint(std::u16string_view units, std::size_t& pos) {
    char32_t unit = units[pos++];
    // A high surrogate pairs only with a low one right after it; otherwise it stands alone and the
    // next unit is read afresh.
    if (isHighSurrogate(unit) && pos < units.size() && isLowSurrogate(units[pos])) {
        char32_t low = units[pos++];
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    if (isHighSurrogate(unit) || isLowSurrogate(unit)) return kReplacementCharacter;
    return unit;
}

} // namespace

// One U+FFFD per maximal ill-formed subpart, as Unicode recommends.
char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
    auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;
    int trailing = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out since they could only give overlong ASCII; F5 and above and stray
    // continuation bytes 80..BF fall to the else branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;  // overlong
        if (lead == 0xF4) high = 0x8F; // beyond U+10FFFF
    } else {
        return kReplacementCharacter;
    }
    for (int i = 0; i < trailing; ++i) {
        // On a missing or out-of-range trailing byte pos stays on it, so the bytes taken so far
        // make one U+FFFD and that byte starts the next read; e.g. E2 82 41 gives U+FFFD then 'A'.
        if (pos >= s.size()) return kReplacementCharacter;
        auto byte = static_cast<unsigned char>(s[pos]);
        if (byte < low || byte > high) return kReplacementCharacter;
        codePoint = (codePoint << 6) | (byte & 0x3F);
        // Only the first trailing byte has the narrowed range; later ones may be any continuation
        // byte.
        low = 0x80;
        high = 0xBF;
        ++pos;
    }
    return codePoint;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
        return;
    }
    char bytes[4];
    std::size_t count = 0;
    const auto put = [&](char32_t byte) { bytes[count++] = static_cast<char>(byte); };
    // The lead byte holds the top bits and each continuation byte six more; e.g. U+00E9 gives
    // 0xC0|0x03 = C3, then 0x80|0x29 = A9.
    if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
    }
    put(0x80 | (codePoint & 0x3F));
    out.append(bytes, count);
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // One unit per byte is the most UTF-8 can need: a 4-byte sequence gives only two units.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();)
        appendUtf16(out, nextCodePoint(utf8, pos));
    return out;
}

std::string utf16ToUtf8(std::u16string_view units) {
    std::string out;
    // At most three bytes per unit: a BMP character takes up to three, and a surrogate pair's four
    // bytes come from two units.
    out.reserve(units.size() * 3);
    for (std::size_t pos = 0; pos < units.size();)
        appendUtf8(out, nextCodePoint(units, pos));
    return out;
}

char32_t nextCodePointUtf16le(std::span<const std::uint8_t> bytes, std::size_t& pos) {
    const auto unitAt = [&bytes](std::size_t at) {
        return static_cast<char32_t>(bytes[at] | (bytes[at + 1] << 8));
    };
    // With under two bytes left, the odd last byte is taken whole as one U+FFFD, so the loop ends.
    if (pos + 1 >= bytes.size()) {
        pos = bytes.size();
        return kReplacementCharacter;
    }
    const char32_t unit = unitAt(pos);
    pos += 2;
    // pos + 1 < size makes sure a whole second unit is there before it is peeked at.
    if (isHighSurrogate(unit) && pos + 1 < bytes.size() && isLowSurrogate(unitAt(pos))) {
        const char32_t low = unitAt(pos);
        pos += 2;
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    if (isHighSurrogate(unit) || isLowSurrogate(unit)) return kReplacementCharacter;
    return unit;
}

// Both without a copy in UTF-16 units: a saved game goes through them whole.
std::vector<std::uint8_t> utf8ToUtf16le(std::string_view utf8) {
    // No more units than UTF-8 bytes.
    std::vector<std::uint8_t> bytes(utf8.size() * 2);
    std::size_t size = 0;
    const auto put = [&](char32_t unit) {
        // Low byte first; e.g. unit 0x00E9 is written E9 00.
        bytes[size++] = static_cast<std::uint8_t>(unit & 0xFF);
        bytes[size++] = static_cast<std::uint8_t>(unit >> 8);
    };
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t codePoint = nextCodePoint(utf8, pos);
        if (codePoint < 0x10000) {
            put(codePoint);
            continue;
        }
        codePoint -= 0x10000;
        put(0xD800 + (codePoint >> 10));
        put(0xDC00 + (codePoint & 0x3FF));
    }
    bytes.resize(size);
    return bytes;
}

std::string utf16leToUtf8(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Two bytes make one unit, and one unit gives at most three UTF-8 bytes.
    out.reserve(bytes.size() / 2 * 3);
    for (std::size_t pos = 0; pos < bytes.size();)
        appendUtf8(out, nextCodePointUtf16le(bytes, pos));
    return out;
}

} // namespace host::text
