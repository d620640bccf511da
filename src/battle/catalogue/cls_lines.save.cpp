/*
 * Persists and restores the academy's monster defeat counts: a reset for a new game, a
 * "name:count" text joined by "/", and a positional snapshot. SetSaveData reads every entry before
 * it writes any count, so a bad text changes nothing. snapshot and restore pair up by catalogue
 * order only.
 */
#include "battle/catalogue/cls_lines.h"

#include "host/runtime/convert.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"

#include <utility>
#include <vector>

void clsLines::SetDataInit() {
    for (clsMonster& monster : clMonster)
        monster.Count(0);
}

std::string clsLines::GetSaveData() const {
    std::vector<std::string> entries;
    for (const clsMonster& monster : clMonster)
        entries.push_back(monster.MonsterName() + ":" + host::runtime::CStr(monster.Count()));
    return host::runtime::Join(entries, "/");
}

void clsLines::SetSaveData(std::string_view text) {
    // Entries are gathered first, so a wrong field count, an unknown name or a bad number throws
    // before any monster changes.
    std::vector<std::pair<clsMonster*, std::int16_t>> counts;
    for (const auto& entry : host::runtime::Split(text, "/")) {
        const auto f = host::runtime::SplitFields(entry, ":", 2, "defeat count \"" + entry + "\"");
        // The name is widened before the lookup to match the monster keys. If a name appears
        // twice, the later entry is applied last and wins.
        clsMonster& monster = clMonster.item(host::text::toWide(f[0]));
        counts.emplace_back(&monster, host::runtime::CInt(f[1]));
    }
    for (auto& [monster, count] : counts)
        monster->Count(count);
}

std::vector<std::int16_t> clsLines::snapshot() const {
    std::vector<std::int16_t> counts;
    counts.reserve(static_cast<std::size_t>(clMonster.count()));
    clMonster.forEach([&](const clsMonster& monster) { counts.push_back(monster.Count()); });
    return counts;
}

void clsLines::restore(const std::vector<std::int16_t>& counts) {
    // Precondition: counts comes from snapshot of this same catalogue, with one value per monster
    // in catalogue order.
    auto count = counts.begin();
    for (clsMonster& monster : clMonster)
        monster.Count(*count++);
}
