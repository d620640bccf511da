/*
 * Checks that every name a staged save refers to exists in the loaded data. Placed items come
 * first, then the student part's lessons, items, formations and quests, then the student manager's
 * own check. The first miss becomes a message naming the save part, and an empty string means all
 * were found.
 */
#include "state/cls_data.h"
#include "state/known_names.h"
#include "state/owned_managers.h"

#include <functional>
#include <set>

namespace {

// The first name the catalogue does not know, or nullptr.
const std::string* firstUnknown(const std::set<std::string>& names,
                                const std::function<bool(const std::string&)>& known) {
    // A std::set is walked in its sorted order, so the first unknown name reported is the smallest
    // one in that order.
    for (const std::string& name : names)
        if (!known(name)) return &name;
    return nullptr;
}

} // namespace

std::string clsData::brokenSavedReference() const {
    const auto refused = [](SavePart part, const std::string& reason) {
        return "「" + std::string(savePartLabel(part)) + "」の部分が読めません: " + reason;
    };
    for (const std::string& item : cSystem->placedItems())
        if (!item.empty() && !cMngItem->HasItem(item))
            return refused(SavePart::System, known_name::missing("アイテム", item));

    const clsMngStudent::SavedNames names = cMngStudent->savedNames();
    struct Check {
        const char* kind;
        const std::set<std::string>& names;
        std::function<bool(const std::string&)> known;
    };
    // The order of this array decides which kind is reported when several are missing.
    const Check checks[] = {
        {"授業", names.lessons, [this](const std::string& name) { return cMngClass->HasClass(name); }},
        {"アイテム", names.items, [this](const std::string& name) { return cMngItem->HasItem(name); }},
        {"陣形", names.formations,
         [this](const std::string& name) { return known_name::formation(*cLines, name); }},
        {"クエスト", names.quests,
         [this](const std::string& name) { return known_name::quest(*cSystem, *cLines, name); }},
    };
    for (const Check& check : checks)
        if (const std::string* name = firstUnknown(check.names, check.known))
            return refused(SavePart::Student, known_name::missing(check.kind, *name));
    const std::string broken = cMngStudent->brokenReference();
    return broken.empty() ? "" : refused(SavePart::Student, broken);
}
