/*
 * Keeps one dialog row per message type in a std::map. find returns a pointer into the map, or
 * nullptr. checkComplete compares the registered keys with a given list in both directions and
 * collects every gap into a single logic_error, joined by semicolons.
 */
#include "app/shell/dialog/dialog_types.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

void DialogTypes::add(std::int32_t messageType, DialogType row) {
    // emplace leaves the existing row in place for a repeated key, so a false .second means a
    // duplicate.
    if (!rows_.emplace(messageType, std::move(row)).second)
        throw std::logic_error("message type " + std::to_string(messageType) + " registered twice");
}

const DialogType* DialogTypes::find(std::int32_t messageType) const {
    const auto found = rows_.find(messageType);
    return found == rows_.end() ? nullptr : &found->second;
}

void DialogTypes::checkComplete(std::span<const std::int32_t> messageTypes) const {
    std::string gaps;
    const auto tell = [&gaps](std::int32_t type, const char* what) {
        if (!gaps.empty()) gaps += "; ";
        gaps += "message type " + std::to_string(type) + what;
    };
    for (const std::int32_t type : messageTypes)
        if (!rows_.contains(type)) tell(type, " has no dialog row");
    for (const auto& [type, row] : rows_)
        if (std::ranges::find(messageTypes, type) == messageTypes.end())
            tell(type, " has a dialog row but is no message type");
    if (!gaps.empty()) throw std::logic_error(gaps);
}
