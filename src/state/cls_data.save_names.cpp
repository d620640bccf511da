#include "state/cls_data.h"
#include "state/owned_managers.h"

#include "host/runtime/runtime_error.h"

#include <functional>
#include <set>

namespace {

// The first name the catalogue does not know, or nullptr.
const std::string* firstUnknown(const std::set<std::string>& names,
                                const std::function<bool(const std::string&)>& known) {
    for (const std::string& name : names)
        if (!known(name)) return &name;
    return nullptr;
}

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

std::string clsData::brokenSavedReference() const {
    const auto refused = [](SavePart part, const std::string& reason) {
        return "「" + std::string(savePartLabel(part)) + "」の部分が読めません: " + reason;
    };
    const auto unknown = [](const char* kind, const std::string& name) {
        return std::string(kind) + "「" + name + "」はありません";
    };
    for (const std::string& item : cSystem->placedItems())
        if (!item.empty() && !cMngItem->HasItem(item))
            return refused(SavePart::System, unknown("アイテム", item));

    const clsMngStudent::SavedNames names = cMngStudent->savedNames();
    struct Check {
        const char* kind;
        const std::set<std::string>& names;
        std::function<bool(const std::string&)> known;
    };
    const Check checks[] = {
        {"授業", names.lessons, [this](const std::string& name) { return cMngClass->HasClass(name); }},
        {"アイテム", names.items, [this](const std::string& name) { return cMngItem->HasItem(name); }},
        {"陣形", names.formations,
         [this](const std::string& name) {
             return found([&] { static_cast<void>(cLines->GetLineData(name)); });
         }},
        {"クエスト", names.quests,
         [this](const std::string& name) {
             return name == tournamentOfToday(*cSystem, *cLines) ||
                    found([&] { static_cast<void>(cSystem->GetQuestRank(name)); });
         }},
    };
    for (const Check& check : checks)
        if (const std::string* name = firstUnknown(check.names, check.known))
            return refused(SavePart::Student, unknown(check.kind, *name));
    const std::string broken = cMngStudent->brokenReference();
    return broken.empty() ? "" : refused(SavePart::Student, broken);
}
