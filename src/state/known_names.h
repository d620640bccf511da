#pragma once

#include "host/runtime/collection.h"
#include "platform/records/cls_get_grid_data.h"

#include <string>

class clsLines;
class clsMngArbeit;
class clsSystem;

// Whether a catalogue that answers a name it lacks with the missing-key
// error knows a name that a command or a save stores.
namespace known_name {
bool formation(const clsLines& lines, const std::string& name);
// A request of the catalogue, or today's tournament, the only day a team
// can be entered in it.
bool quest(const clsSystem& system, const clsLines& lines, const std::string& name);
bool job(const clsMngArbeit& jobs, const std::string& name);
// Whether a pick list's rows name it (in their first named cell).
bool listed(const host::runtime::Collection<clsGetGridData>& rows, const std::string& name);
// What the player reads of a name the catalogue of its kind lacks.
std::string missing(const std::string& kind, const std::string& name);
} // namespace known_name
