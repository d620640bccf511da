#pragma once

#include <cstdint>
#include <string>

class clsData;

namespace monkeytest {

// Saves the running game to the slot through the facade and loads the slot
// back as the save/load screen does. What went wrong, or "" when the load
// was accepted and the nine save strings are those saved.
std::string saveAndLoadBack(clsData& data, std::int16_t slot);

} // namespace monkeytest
