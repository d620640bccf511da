#pragma once

// The error log beside the program. The facade's developer appender, a
// refused load and the form runtime's report of a failed event handler
// append to it.
inline constexpr const char* kErrorLogPath = "\\error.log";
