#pragma once

#include "host/runtime/collection.h"
#include "platform/records/cls_get_grid_data.h"
#include "platform/records/cls_passage_data.h"
#include "students/lessons/cls_class_schedule.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A student's weekly timetable: weekdays 1 (Monday) to 5 by periods 1 to 8.
// Slot number = (weekday - 1) * 8 + (period - 1).
class clsMngSchedule {
  public:
    static constexpr int Weekdays = 5;
    static constexpr int Periods = 8;
    static constexpr int SlotCount = Weekdays * Periods;
    using Slots = std::array<std::shared_ptr<clsClassSchedule>, SlotCount>;
    using Values = std::array<clsClassSchedule, SlotCount>;

    // The values the slots hold now: taken itself while every slot still
    // holds the revision taken, else a fresh copy that replaces it.
    static std::shared_ptr<const Values> currentValues(const Slots& slots,
                                                       std::shared_ptr<const Values>& taken);

    clsMngSchedule();
    // A timetable of its own with the same slot values: it shares no record
    // with this one, and makes its records from the values when first used.
    clsMngSchedule(const clsMngSchedule& other);
    clsMngSchedule& operator=(const clsMngSchedule&) = delete;

    // The forty slot texts joined by "\". A text of any other number of
    // parts or a bad slot text fails with the runtime's error and leaves
    // every slot unchanged.
    void SetSaveData(std::string_view sData);
    std::string GetSaveData() const;

    bool CheckClassTeacher(const std::string& name) const;
    // Empties the lesson and teacher of every slot; items, types and student
    // names stay.
    void ClearSchedule();
    // Before a month of lessons: every period 1..ClassNum of every weekday
    // booked with a lesson and a contracted teacher, or marked no-lesson; with
    // no teacher under contract at all it passes (nothing is taught). A
    // booked item that is no longer held is dropped on the way. ClassNum above 8 raises the
    // subscript error.
    bool CheckClass(std::int16_t ClassNum, const host::runtime::Collection<clsPassageData>& clTeacher,
                    const host::runtime::Collection<clsGetGridData>& clItem);
    // The slots (0 to 39, weekday by weekday) among periods 1..ClassNum that
    // fail CheckClass; none with no teacher under contract.
    std::vector<std::int16_t> UnsetSlots(std::int16_t ClassNum,
                                         const host::runtime::Collection<clsPassageData>& clTeacher) const;

    // The slot record itself, shared with the caller. A weekday outside 1..5
    // or a period outside 1..8 raises the subscript error.
    std::shared_ptr<clsClassSchedule> GetClassSchedule(std::int16_t DayofWeek, std::int16_t Number) const;
    // Puts the record itself in that place; the caller keeps sharing it.
    void SetClassSchedule(std::int16_t DayofWeek, std::int16_t Number,
                          std::shared_ptr<clsClassSchedule> pSchedule);

  private:
    // The slots, made from the copied values on first use.
    Slots& slots() const;
    // The slot values as they are now, never changed once taken; the same
    // object again while every slot still holds them.
    std::shared_ptr<const Values> values() const;
    static int slotIndex(std::int16_t DayofWeek, std::int16_t Number);
    // A slot to be taught that lacks its lesson or a contracted teacher.
    static bool IsUnset(const clsClassSchedule& slot,
                        const host::runtime::Collection<clsPassageData>& clTeacher);
    static bool IsTeacherListed(const host::runtime::Collection<clsPassageData>& clTeacher,
                                const std::string& name);
    static bool IsItemListed(const host::runtime::Collection<clsGetGridData>& clItem,
                             const std::string& name);

    // Empty until made from values_ in a copy.
    mutable Slots slots_;
    mutable std::shared_ptr<const Values> values_;
};
