#include "app/shell/startup/box_lines.h"

#include <cstddef>

namespace {

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of the UTF-8 character at `at`.
std::size_t characterBytes(const std::string& text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && continuationByte(text[end]))
        ++end;
    return end - at;
}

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
            const std::size_t bytes = characterBytes(line, at);
            const std::size_t taken = bytes == 1 ? 1 : 2;
            if (width + taken > columns && at > start) break;
            width += taken;
            if (bytes == 1 && breaksAfter(line[at])) lastBreak = at + 1;
            at += bytes;
        }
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
        const std::size_t end = text.find('\n', start);
        result += breakLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                            columns);
        if (end == std::string::npos) return result;
        result += '\n';
        start = end + 1;
    }
}
