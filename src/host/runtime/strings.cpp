/*
 * Splits delimited text into owned strings or views, joins parts back, matches wildcard patterns
 * and trims spaces. The four split calls share one template that counts the parts to reserve room
 * and then cuts them; the Fields forms throw when too few parts come back. Like recurses over text
 * and pattern one UTF-8 sequence at a time, so '?' and '*' count code points, not bytes.
 */
#include "host/runtime/strings.h"

#include "host/runtime/runtime_error.h"

namespace host::runtime {

namespace {

template <class Part>
std::vector<Part> splitInto(std::string_view text, std::string_view delimiter, int limit) {
    std::vector<Part> parts;
    // Empty text gives no parts, so a Fields call on it fails for any minimum above zero.
    if (text.empty() || limit == 0) return parts;
    if (delimiter.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    // Most records cut at one character, which memchr finds fastest.
    const auto next = [&](std::size_t from) {
        return delimiter.size() == 1 ? text.find(delimiter.front(), from) : text.find(delimiter, from);
    };
    // Counting first, capped at the limit, lets the vector be reserved once.
    std::size_t count = 1;
    for (std::size_t at = next(0);
         at != std::string_view::npos && (limit < 0 || count < static_cast<std::size_t>(limit));
         at = next(at + delimiter.size()))
        ++count;
    parts.reserve(count);
    std::size_t start = 0;
    // Cuts at most limit - 1 times so the last part keeps the rest: "a,b,c" with "," and limit 2
    // gives "a" and "b,c". A trailing delimiter leaves an empty last part.
    while (limit < 0 || static_cast<int>(parts.size()) < limit - 1) {
        std::size_t at = next(start);
        if (at == std::string_view::npos) break;
        parts.emplace_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

template <class Part>
std::vector<Part> splitFieldsInto(std::string_view text, std::string_view delimiter, std::size_t minimum,
                                  std::string_view what, int limit) {
    auto parts = splitInto<Part>(text, delimiter, limit);
    if (parts.size() < minimum)
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange,
                           std::string(what) + " has fewer than " + std::to_string(minimum) + " fields");
    return parts;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view delimiter, int limit) {
    return splitInto<std::string>(text, delimiter, limit);
}

std::vector<std::string> SplitFields(std::string_view text, std::string_view delimiter, std::size_t minimum,
                                     std::string_view what, int limit) {
    return splitFieldsInto<std::string>(text, delimiter, minimum, what, limit);
}

std::vector<std::string_view> SplitViews(std::string_view text, std::string_view delimiter, int limit) {
    return splitInto<std::string_view>(text, delimiter, limit);
}

std::vector<std::string_view> SplitFieldViews(std::string_view text, std::string_view delimiter,
                                              std::size_t minimum, std::string_view what, int limit) {
    return splitFieldsInto<std::string_view>(text, delimiter, minimum, what, limit);
}

std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
    std::string out;
    // An empty list skips the delimiter term, because its part count minus one would wrap around.
    std::size_t size = parts.empty() ? 0 : delimiter.size() * (parts.size() - 1);
    for (const std::string& part : parts)
        size += part.size();
    out.reserve(size);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += delimiter;
        out += parts[i];
    }
    return out;
}

namespace {

// Length of the UTF-8 sequence that starts with this byte.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // Continuation bytes and invalid bytes count as one, so a stray byte is stepped over alone.
    return 1;
}

bool likeFrom(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return text.empty();
    if (pattern.front() == '*') {
        std::string_view rest = pattern.substr(1);
        // Tries each code-point boundary, from none of the text to all of it, for the rest of the
        // pattern. std::min clamps a start that lies past a cut-short last sequence, and "*"
        // matches empty text.
        for (std::size_t i = 0;; i += sequenceLength(static_cast<unsigned char>(text[i]))) {
            if (likeFrom(text.substr(std::min(i, text.size())), rest)) return true;
            if (i >= text.size()) return false;
        }
    }
    if (text.empty()) return false;
    std::size_t textStep = sequenceLength(static_cast<unsigned char>(text.front()));
    if (pattern.front() == '?')
        return likeFrom(text.substr(std::min(textStep, text.size())), pattern.substr(1));
    std::size_t patternStep = sequenceLength(static_cast<unsigned char>(pattern.front()));
    // Literals compare byte for byte, sequence against sequence, so matching is case-sensitive and
    // '*' or '?' can never be matched literally.
    if (text.substr(0, textStep) != pattern.substr(0, patternStep)) return false;
    return likeFrom(text.substr(std::min(textStep, text.size())),
                    pattern.substr(std::min(patternStep, pattern.size())));
}

} // namespace

bool Like(std::string_view text, std::string_view pattern) {
    return likeFrom(text, pattern);
}

std::string Trim(std::string_view text) {
    // "  ab " trims to "ab" (first 2, last 3); all-space or empty text gives "".
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace host::runtime
