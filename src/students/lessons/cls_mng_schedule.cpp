/*
 * Keeps a weekly timetable as forty shared slot records, placed weekday by weekday through
 * slotIndex. A default-built timetable makes its records at once. A copy holds only a snapshot of
 * values (values_) and builds its records in slots() on first use. values() hands back that
 * snapshot while every slot still carries the revision captured, and takes a fresh one through
 * currentValues otherwise. Loading parses all forty texts before writing any, then assigns into
 * the existing records, so every timetable sharing a record sees the load. The checks walk periods
 * 1..ClassNum of each weekday against the teacher and item collections.
 */
#include "students/lessons/cls_mng_schedule.h"

#include "host/runtime/runtime_error.h"
#include "host/runtime/strings.h"

#include <algorithm>
#include <utility>
#include <vector>

using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;

// Slot 9 gets weekday 9 / 8 + 1 = 2 and period 9 % 8 + 1 = 2. Filling slots_ here means slots()
// never rebuilds from values_, which stays null.
clsMngSchedule::clsMngSchedule() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        auto record = std::make_shared<clsClassSchedule>();
        record->DayofWeek(static_cast<std::int16_t>(slot / Periods + 1));
        record->Number(static_cast<std::int16_t>(slot % Periods + 1));
        slots_[slot] = std::move(record);
    }
}

// slots_ stays empty, so slots() will build records of its own from this snapshot rather than
// share the other's.
clsMngSchedule::clsMngSchedule(const clsMngSchedule& other) : values_(other.values()) {}

clsMngSchedule::Slots& clsMngSchedule::slots() const {
    // A non-null front slot stands for all forty. Both the constructor and the rebuild below set
    // all of them, and SetClassSchedule refuses null.
    if (slots_.front()) return slots_;
    // One allocation holds the forty records; each slot shares its ownership.
    auto records = std::make_shared<Values>(*values_);
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        slots_[slot] = std::shared_ptr<clsClassSchedule>(records, &(*records)[slot]);
    return slots_;
}

std::shared_ptr<const clsMngSchedule::Values> clsMngSchedule::values() const {
    // A copy not used yet holds just the values it was made from.
    if (!slots_.front()) return values_;
    // values_ is passed by reference and replaced there, so the next call can return the same
    // object while nothing has changed.
    return currentValues(slots_, values_);
}

std::shared_ptr<const clsMngSchedule::Values>
clsMngSchedule::currentValues(const Slots& slots, std::shared_ptr<const Values>& taken) {
    const auto same = [](const auto& slot, const clsClassSchedule& value) {
        return slot->sameRevision(value);
    };
    // Revisions, not values, are compared. A setter call on any record, even through a pointer a
    // caller got from GetClassSchedule, renews its revision. The snapshot then fails at that index
    // and is taken again.
    if (taken && std::equal(slots.begin(), slots.end(), taken->begin(), same)) return taken;
    auto values = std::make_shared<Values>();
    // Copying a record copies its revision too, so each element of the new snapshot matches its
    // slot until that slot changes.
    std::transform(slots.begin(), slots.end(), values->begin(), [](const auto& slot) { return *slot; });
    taken = std::move(values);
    return taken;
}

void clsMngSchedule::SetSaveData(std::string_view sData) {
    const auto parts = host::runtime::SplitViews(sData, "\\");
    if (parts.size() != SlotCount)
        throw RuntimeError(ErrorNumber::InvalidCall, "a timetable of " + std::to_string(parts.size()) +
                                                         " slots, not " + std::to_string(SlotCount));
    // Parsed into temporaries first: a bad slot text throws here, before any record has been
    // touched.
    std::vector<clsClassSchedule> parsed(SlotCount);
    for (int slot = 0; slot < SlotCount; ++slot)
        parsed[slot].SetSaveData(parts[slot]);
    // Into the records themselves: timetables sharing a slot see the load.
    Slots& records = slots();
    for (int slot = 0; slot < SlotCount; ++slot)
        *records[slot] = std::move(parsed[slot]);
}

std::string clsMngSchedule::GetSaveData() const {
    std::string text;
    const Slots& records = slots();
    for (const auto& slot : records) {
        // Addresses decide the separator: it goes before every slot but the first, so forty slots
        // give 39 backslashes.
        if (&slot != &records.front()) text += '\\';
        slot->AppendSaveData(text);
    }
    return text;
}

bool clsMngSchedule::CheckClassTeacher(const std::string& name) const {
    // Every slot counts, whatever its lesson kind. An empty name matches any slot whose teacher is
    // empty, as after ClearSchedule.
    for (const auto& slot : slots())
        if (slot->ClassTeacher() == name) return true;
    return false;
}

void clsMngSchedule::ClearSchedule() {
    for (const auto& slot : slots()) {
        // Goes through slots(), so records shared with other timetables are emptied for them as
        // well.
        slot->ClassName("");
        slot->ClassTeacher("");
    }
}

bool clsMngSchedule::CheckClass(std::int16_t ClassNum,
                                const host::runtime::Collection<clsPassageData>& clTeacher,
                                const host::runtime::Collection<clsGetGridData>& clItem) {
    if (ClassNum > Periods)
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange, "period " + std::to_string(ClassNum));
    // With no teacher under contract nothing is taught, and the days go on.
    if (clTeacher.empty()) return true;
    for (std::int16_t day = 1; day <= Weekdays; ++day) {
        for (std::int16_t period = 1; period <= ClassNum; ++period) {
            auto& slot = *slots()[slotIndex(day, period)];
            // Stops at the first unset slot in weekday-then-period order, so items in later slots
            // are not checked on that call.
            if (IsUnset(slot, clTeacher)) return false;
            if (slot.ClassType() == clsClassSchedule::NoLesson) continue;
            // An item counts as held when it equals column 0 of some grid row.
            if (!slot.UseItem().empty() && !IsItemListed(clItem, slot.UseItem())) slot.UseItem("");
        }
    }
    return true;
}

std::vector<std::int16_t>
clsMngSchedule::UnsetSlots(std::int16_t ClassNum,
                           const host::runtime::Collection<clsPassageData>& clTeacher) const {
    if (ClassNum > Periods)
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange, "period " + std::to_string(ClassNum));
    std::vector<std::int16_t> unset;
    // Uses the same test as CheckClass but keeps going past the first unset slot, and changes no
    // item.
    if (clTeacher.empty()) return unset;
    for (std::int16_t day = 1; day <= Weekdays; ++day)
        for (std::int16_t period = 1; period <= ClassNum; ++period) {
            const int index = slotIndex(day, period);
            // Weekday 3, period 2 is recorded as index 17.
            if (IsUnset(*slots()[index], clTeacher)) unset.push_back(static_cast<std::int16_t>(index));
        }
    return unset;
}

bool clsMngSchedule::IsUnset(const clsClassSchedule& slot,
                             const host::runtime::Collection<clsPassageData>& clTeacher) {
    // A no-lesson slot never counts as unset, whatever its teacher or lesson.
    if (slot.ClassType() == clsClassSchedule::NoLesson) return false;
    return slot.ClassTeacher().empty() || slot.ClassName().empty() ||
           !IsTeacherListed(clTeacher, slot.ClassTeacher());
}

std::shared_ptr<clsClassSchedule> clsMngSchedule::GetClassSchedule(std::int16_t DayofWeek,
                                                                   std::int16_t Number) const {
    return slots()[slotIndex(DayofWeek, Number)];
}

void clsMngSchedule::SetClassSchedule(std::int16_t DayofWeek, std::int16_t Number,
                                      std::shared_ptr<clsClassSchedule> pSchedule) {
    int index = slotIndex(DayofWeek, Number);
    // The index is computed first, so a bad position raises the subscript error even when the
    // record is null.
    if (!pSchedule) throw RuntimeError(ErrorNumber::ObjectNotSet, "no timetable slot given");
    // The old record lives on for anyone else holding it. In a copy, this slot also drops its
    // share of the records array.
    slots()[index] = std::move(pSchedule);
}

int clsMngSchedule::slotIndex(std::int16_t DayofWeek, std::int16_t Number) {
    if (DayofWeek < 1 || DayofWeek > Weekdays || Number < 1 || Number > Periods)
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange,
                           "timetable slot " + std::to_string(DayofWeek) + "/" + std::to_string(Number));
    // Weekday 3, period 2 gives 2 * 8 + 1 = 17; weekday 5, period 8 gives 39.
    return (DayofWeek - 1) * Periods + (Number - 1);
}

bool clsMngSchedule::IsTeacherListed(const host::runtime::Collection<clsPassageData>& clTeacher,
                                     const std::string& name) {
    for (const auto& teacher : clTeacher)
        if (teacher.Name() == name) return true;
    return false;
}

bool clsMngSchedule::IsItemListed(const host::runtime::Collection<clsGetGridData>& clItem,
                                  const std::string& name) {
    for (const auto& row : clItem)
        if (row.Data(0) == name) return true;
    return false;
}
