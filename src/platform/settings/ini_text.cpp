/*
 * Splits INI-style text into a preamble and named blocks of raw lines, replaces one block by a
 * case-insensitive name, and writes everything back with CR LF endings. replaceSection and render
 * work on the blocks that parse built.
 */
#include "platform/settings/ini_text.h"

#include "host/text/case.h"

#include <algorithm>
#include <iterator>

namespace {

// Names match ignoring case, so "[Sound]" and "[SOUND]" are one section.
bool sameName(std::string_view a, std::string_view b) {
    return host::text::LCase(a) == host::text::LCase(b);
}

} // namespace

std::string trimBlank(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

IniText IniText::parse(std::string_view text) {
    IniText ini;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        // CR LF and bare LF input parse alike, and a trailing LF adds no empty line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::string trimmed = trimBlank(line);
        std::size_t close = trimmed.find(']');
        if (!trimmed.empty() && trimmed.front() == '[' && close != std::string::npos) {
            // The name is the trimmed text between '[' and the first ']', so "[ Sound ] x" opens
            // "Sound" and render drops the " x".
            ini.blocks.push_back({trimBlank(std::string_view(trimmed).substr(1, close - 1)), {}});
        } else if (ini.blocks.empty()) {
            // Lines before any header are kept untrimmed.
            ini.preamble.emplace_back(line);
        } else {
            ini.blocks.back().lines.emplace_back(line);
        }
    }
    return ini;
}

void IniText::replaceSection(const std::string& name, std::vector<std::string> lines) {
    const auto named = [&name](const Block& block) { return sameName(block.name, name); };
    const auto first = std::find_if(blocks.begin(), blocks.end(), named);
    if (first == blocks.end()) {
        blocks.push_back({name, std::move(lines)});
        return;
    }
    // The first match takes the caller's spelling and the new lines, and later blocks with the
    // same name are erased.
    first->name = name;
    first->lines = std::move(lines);
    blocks.erase(std::remove_if(std::next(first), blocks.end(), named), blocks.end());
}

std::string IniText::render() const {
    std::string out;
    for (const auto& line : preamble)
        out += line + "\r\n";
    for (const auto& block : blocks) {
        out += "[" + block.name + "]\r\n";
        for (const auto& line : block.lines)
            out += line + "\r\n";
    }
    return out;
}
