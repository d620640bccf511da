// Teachers' dissatisfaction: the load of a lesson day, rest, bonuses and the
// monthly resignation check.
#include "students/teachers/cls_mng_teacher.h"

#include "host/runtime/convert.h"
#include "host/runtime/saturate.h"
#include "platform/rules/mdl_zrd_func.h"
#include "students/dissatisfaction.h"

#include <algorithm>

using host::runtime::Collection;
using mdlZRDFunc::RandomInt;

namespace {

struct Bonus {
    const char* cost;
    const char* word;
    std::int16_t relief;
};
// Each bonus pairs its cost, kept as text for the grid cells and for GetBonusCost, with the word
// that names it and the dissatisfaction it takes away.
constexpr Bonus kBonuses[] = {
    {"1000", "極小", 5}, {"2000", "小", 10}, {"4000", "普通", 20}, {"8000", "大", 50}, {"15000", "極大", 100},
};

// The rise of a day on which a teacher gave that many periods.
std::int16_t loadOf(std::int16_t periods) {
    // Only 5 to 8 periods raise dissatisfaction, a longer day by a larger random range; any other
    // count, fewer periods or more, adds 0.
    switch (periods) {
    case 5:
        return RandomInt(3, 5);
    case 6:
        return RandomInt(5, 7);
    case 7:
        return RandomInt(7, 11);
    case 8:
        return RandomInt(10, 14);
    default:
        return 0;
    }
}

} // namespace

// One grid row per bonus: cell 0 starts at "0", cell 1 holds the cost and cell 2 the word.
void clsMngTeacher::InitBonusTable() {
    for (const Bonus& bonus : kBonuses) {
        clsGetGridData row;
        row.SetCols(2);
        row.Data(0, "0");
        row.Data(1, bonus.cost);
        row.Data(2, bonus.word);
        bonus_.add(std::move(row));
    }
}

void clsMngTeacher::ChangeDissatisfaction(clsPassageData& entry, Change mode, std::int64_t amount) {
    // The sum is taken in 64 bits and then clamped to 0..kMax, so a large amount cannot wrap the
    // 16-bit value; for example 3 minus 8 stores 0.
    const std::int64_t value = entry.Dissatisfaction() + (mode == Change::Add ? amount : -amount);
    entry.Dissatisfaction(
        static_cast<std::int16_t>(std::clamp<std::int64_t>(value, 0, dissatisfaction::kMax)));
}

std::optional<std::int32_t> clsMngTeacher::GetBonusCost(const std::string& word) const {
    for (const Bonus& bonus : kBonuses)
        if (word == bonus.word) return host::runtime::CLng(bonus.cost);
    return std::nullopt;
}

// A word that matches no bonus relieves nothing, yet the teacher's current stage is still
// returned.
std::int16_t clsMngTeacher::SetTeacherBonus(const std::string& name, const std::string& word) {
    clsPassageData& entry = contracts_.item(name);
    for (const Bonus& bonus : kBonuses)
        if (word == bonus.word) ChangeDissatisfaction(entry, Change::Subtract, bonus.relief);
    return dissatisfaction::stage(entry.Dissatisfaction());
}

void clsMngTeacher::Retirement() {
    // Reports may pump messages: go by name, never hold an entry across one.
    for (const std::string& name : contractNames()) {
        // Each name is looked up again, and a name whose contract is already gone is skipped.
        const clsPassageData* entry = contracts_.find(name);
        if (!entry) continue;
        const std::int16_t d = entry->Dissatisfaction();
        // A dissatisfaction of 50 or less is passed over silently; from 51 to 74 no draw is made,
        // so only the warning is said.
        if (d <= 50) continue;
        bool resigns = false;
        // At 90 or more a draw above 75 makes the teacher resign, and from 75 to 89 only a draw
        // above 90 does.
        if (d >= 90)
            resigns = RandomInt(0, 100) > 75;
        else if (d >= 75)
            resigns = RandomInt(0, 100) > 90;
        if (resigns) {
            // The contract is removed before the report is said.
            contracts_.remove(name);
            say(name + "が退職しました");
        } else {
            say(name + "の不満が高まっています");
        }
    }
}

// Each contracted teacher loses 8 with a faculty office and 2 without, never going below 0.
void clsMngTeacher::TeacherHealing(bool hasFacultyOffice) {
    for (clsPassageData& entry : contracts_)
        ChangeDissatisfaction(entry, Change::Subtract, hasFacultyOffice ? 8 : 2);
}

// Each row gives a teacher name in cell 0 and that day's period count in cell 1, and one load is
// drawn for each row.
void clsMngTeacher::SetTeacherDissatisfaction(const Collection<clsGetGridData>& rows) {
    for (const clsGetGridData& row : rows) {
        clsPassageData& entry = contracts_.item(row.Data(0));
        ChangeDissatisfaction(entry, Change::Add, loadOf(host::runtime::CInt(row.Data(1))));
    }
}

// One row per contract, keyed by name, in the shape SetTeacherDissatisfaction reads, with the
// period count left at 0.
Collection<clsGetGridData> clsMngTeacher::GetTeacherDissatisfaction() const {
    Collection<clsGetGridData> rows;
    for (const clsPassageData& entry : contracts_) {
        clsGetGridData row;
        row.SetCols(1);
        row.Data(0, entry.Name());
        row.Data(1, "0");
        rows.add(std::move(row), entry.Name());
    }
    return rows;
}
