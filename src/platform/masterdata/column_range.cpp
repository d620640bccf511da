/*
 * Refuses a value outside the inclusive range first..last by throwing the runtime's invalid-call
 * error, whose message gives the row, column, value and both bounds.
 */
#include "platform/masterdata/column_range.h"

#include "host/runtime/runtime_error.h"

#include <string>

void requireColumnIn(std::string_view row, std::string_view column, std::int64_t value, std::int64_t first,
                     std::int64_t last) {
    if (value >= first && value <= last) return;
    throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall,
                                      std::string(row) + ": " + std::string(column) + " " +
                                          std::to_string(value) + " is outside " + std::to_string(first) +
                                          " to " + std::to_string(last));
}
