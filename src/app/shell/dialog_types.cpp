/*
 * Keeps the dialog rows keyed by message type. A type can be added only once, and looking up an
 * unknown type returns null instead of throwing.
 */
#include "app/shell/dialog_types.h"

#include <stdexcept>
#include <string>
#include <utility>

void DialogTypes::add(std::int32_t messageType, DialogType row) {
    if (!rows_.emplace(messageType, std::move(row)).second)
        throw std::logic_error("message type " + std::to_string(messageType) + " registered twice");
}

const DialogType* DialogTypes::find(std::int32_t messageType) const {
    const auto found = rows_.find(messageType);
    return found == rows_.end() ? nullptr : &found->second;
}
