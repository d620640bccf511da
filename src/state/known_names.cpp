#include "state/known_names.h"

#include "state/owned_managers.h"

#include "host/runtime/runtime_error.h"

#include <functional>

namespace {

// Whether a catalogue lookup finds the name: it raises the missing-key error
// for a name it lacks.
bool found(const std::function<void()>& lookup) {
    try {
        lookup();
        return true;
    } catch (const host::runtime::RuntimeError& error) {
        if (error.number() == host::runtime::ErrorNumber::InvalidCall) return false;
        throw;
    }
}

// The name a team entered in today's tournament goes under, as the request
// list offers it on that day only; "" on any other day.
std::string tournamentOfToday(const clsSystem& system, const clsLines& lines) {
    if (!system.CheckBattleGameDay()) return "";
    return lines.GetBattleGame(system.GetMonth(), system.GetRankAsNumber()).Data(1);
}

} // namespace

namespace known_name {

bool formation(const clsLines& lines, const std::string& name) {
    return found([&] { static_cast<void>(lines.GetLineData(name)); });
}

bool quest(const clsSystem& system, const clsLines& lines, const std::string& name) {
    const std::string tournament = tournamentOfToday(system, lines);
    return (!tournament.empty() && name == tournament) ||
           found([&] { static_cast<void>(system.GetQuestRank(name)); });
}

bool job(const clsMngArbeit& jobs, const std::string& name) {
    return found([&] { static_cast<void>(jobs.GetArbeit(name)); });
}

bool listed(const host::runtime::Collection<clsGetGridData>& rows, const std::string& name) {
    for (const clsGetGridData& row : rows)
        if (row.Data(1) == name) return true;
    return false;
}

std::string missing(const std::string& kind, const std::string& name) {
    return kind + "「" + name + "」はありません";
}

} // namespace known_name
