/*
 * Wraps text for a message box that does not wrap by itself. breakIntoBoxLines splits the text at
 * its own line breaks, breaks each piece with breakLine, and joins the pieces again. breakLine
 * walks the text by code point, counting one column for ASCII and two for anything else, and cuts
 * at the last space, "/" or ":" within the width, or at the width when the piece has none.
 */
#include "app/shell/startup/box_lines.h"

#include "host/text/utf.h"

#include <cstddef>

namespace {

bool breaksAfter(char c) {
    return c == ' ' || c == '/' || c == ':';
}

// One line of the text (without its line break) broken to the width.
std::string breakLine(const std::string& line, std::size_t columns) {
    std::string result;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t width = 0;
        std::size_t at = start;
        std::size_t lastBreak = std::string::npos;
        while (at < line.size()) {
            std::size_t next = at;
            const char32_t c = host::text::nextCodePoint(line, next);
            const std::size_t taken = c < 0x80 ? 1 : 2;
            // The check on at > start lets a line take at least one character even when that
            // character is wider than the width, so the loop always advances (columns 1 with "あ").
            if (width + taken > columns && at > start) break;
            width += taken;
            // lastBreak points just past the break character, so the space or slash stays at the
            // end of the upper line.
            if (c < 0x80 && breaksAfter(static_cast<char>(c))) lastBreak = next;
            at = next;
        }
        // With columns 10 and "abc def ghij", the walk stops at "i" (width 11), and the last break
        // lies after the second space, so the lines are "abc def " and "ghij".
        const std::size_t end = at < line.size() && lastBreak != std::string::npos ? lastBreak : at;
        if (!result.empty()) result += '\n';
        result += line.substr(start, end - start);
        start = end;
    }
    return result;
}

} // namespace

std::string breakIntoBoxLines(const std::string& text, std::size_t columns) {
    std::string result;
    std::size_t start = 0;
    while (true) {
        // A text that ends in "\n" leaves an empty last piece, so the trailing line break is kept.
        const std::size_t end = text.find('\n', start);
        result += breakLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                            columns);
        if (end == std::string::npos) return result;
        result += '\n';
        start = end + 1;
    }
}
