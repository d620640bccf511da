/*
 * Implements the timetable half of clsTMPData. Entries live in entries_ under "student:slot" keys,
 * and per-slot types live in classTypes_ across 40 slots, read as five days of eight periods. It
 * builds the class screen's grid rows, summarises whole-class slots from their first entry and
 * checks a slot's rules before the commit. Teacher and item validity come from the TimetableFacts
 * the caller passes. SetClass and GetClass clear an item no longer held, so reading a slot can
 * change its entries.
 */
#include "app/shell/scratch/cls_tmp_data.h"

#include "host/runtime/runtime_error.h"

#include <algorithm>
#include <utility>
#include <vector>

using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;

namespace {

// Day names, indexed by slot divided by 8.
constexpr const char* kWeekNames[] = {"月", "火", "水", "木", "金"};

// For example, keyOf("S", 12) gives "S:12".
std::string keyOf(const std::string& student, std::int32_t number) {
    return student + ":" + std::to_string(number);
}

} // namespace

std::size_t clsTMPData::slot(std::int32_t Number) {
    if (Number < 0 || Number > 39)
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange, "timetable slot " + std::to_string(Number));
    return static_cast<std::size_t>(Number);
}

void clsTMPData::SetClass(std::shared_ptr<clsClassSchedule> cClass, const TimetableFacts& facts) {
    // An empty item is left alone. An item the facts no longer hold is cleared before the entry is
    // stored.
    if (!cClass->UseItem().empty() && !facts.CheckItem(cClass->UseItem())) cClass->UseItem("");
    std::string key = keyOf(cClass->StudentName(), cClass->Number());
    // A key already held makes the collection's add raise the duplicate-key error.
    entries_.add(std::move(cClass), std::move(key));
}

void clsTMPData::SetSchedule(std::int16_t Number, const std::string& Student, const std::string& ClassName,
                             const std::string& Teacher, const std::string& UseItem) {
    clsClassSchedule& entry = *entries_.item(keyOf(Student, Number));
    entry.StudentName(Student);
    entry.ClassTeacher(Teacher);
    entry.ClassName(ClassName);
    // The entry's type is refreshed from the slot's current type on every rewrite.
    entry.ClassType(GetClassType(Number));
    entry.UseItem(UseItem);
}

void clsTMPData::SetClassCopy(const std::string& Student, std::int16_t Dest, std::int16_t Source) {
    clsClassSchedule& dest = *entries_.item(keyOf(Student, Dest));
    const clsClassSchedule& source = *entries_.item(keyOf(Student, Source));
    dest.ClassName(source.ClassName());
    dest.ClassTeacher(source.ClassTeacher());
    dest.UseItem(source.UseItem());
}

host::runtime::Collection<clsGetGridData> clsTMPData::GetClass(std::int16_t Number,
                                                               const TimetableFacts& facts) {
    // Every row of a whole-class slot gets "1" in column 0, and every other slot's rows get "0".
    const bool wholeClass = GetClassType(Number) == clsClassSchedule::WholeClass;
    host::runtime::Collection<clsGetGridData> rows;
    for (const std::shared_ptr<clsClassSchedule>& entry : entries_) {
        if (entry->Number() != Number) continue;
        if (!facts.CheckItem(entry->UseItem())) entry->UseItem("");
        clsGetGridData row;
        row.SetCols(6);
        row.Data(0, wholeClass ? "1" : "0");
        row.Data(1, entry->StudentName());
        row.Data(2, entry->ClassName());
        // Column 3 stays empty when the teacher is no longer under contract. Column 5 is never
        // written.
        if (facts.CheckContractTeacher(entry->ClassTeacher())) row.Data(3, entry->ClassTeacher());
        row.Data(4, entry->UseItem());
        rows.add(std::move(row));
    }
    return rows;
}

// Returns the first entry in collection order for that slot, or null if the slot has none.
const clsClassSchedule* clsTMPData::firstOf(std::int16_t Number) const {
    for (const std::shared_ptr<clsClassSchedule>& entry : entries_)
        if (entry->Number() == Number) return entry.get();
    return nullptr;
}

std::string clsTMPData::GetClassName(std::int16_t Number) const {
    // Any slot that is not whole-class reports the fixed individual-lesson caption. A whole-class
    // slot with no entries gives an empty string.
    if (GetClassType(Number) != clsClassSchedule::WholeClass) return "個別授業";
    const clsClassSchedule* first = firstOf(Number);
    return first ? first->ClassName() : std::string();
}

std::string clsTMPData::GetClassTeacher(std::int16_t Number) const {
    if (GetClassType(Number) != clsClassSchedule::WholeClass) return {};
    const clsClassSchedule* first = firstOf(Number);
    return first ? first->ClassTeacher() : std::string();
}

std::string clsTMPData::GetUseItem(std::int16_t Number) const {
    if (GetClassType(Number) != clsClassSchedule::WholeClass) return {};
    const clsClassSchedule* first = firstOf(Number);
    return first ? first->UseItem() : std::string();
}

std::string clsTMPData::GetClassTips() const {
    // An edited slot outside 0 to 39 makes slot() raise the subscript error. For example, slot 13
    // gives day index 13 / 8 = 1 and period 13 % 8 + 1 = 6.
    const std::int32_t t = GetDataSingle(scratch_key::kEditedSlot);
    const std::size_t at = slot(t);
    std::string text =
        std::string(kWeekNames[at / 8]) + "曜日" + std::to_string(at % 8 + 1) + "時間目の授業を設定します";
    if (classTypes_[at] == clsClassSchedule::Individual)
        text += "\r\n個別授業は五人まで同じ授業を受けられます";
    return text;
}

bool clsTMPData::CheckClass(std::int16_t Number, std::string& ErrMSG, const TimetableFacts& facts) const {
    const std::int32_t type = GetClassType(Number);
    // A slot with no lesson passes without looking at its entries.
    if (type == clsClassSchedule::NoLesson) return true;
    std::string refLesson;
    std::string refTeacher;
    std::vector<std::pair<std::string, int>> tally;
    for (const std::shared_ptr<clsClassSchedule>& entry : entries_) {
        if (entry->Number() != Number) continue;
        const std::string& lesson = entry->ClassName();
        const std::string& teacher = entry->ClassTeacher();
        // For a whole-class slot the first entry becomes the reference. If that entry's lesson is
        // empty, the missing-field check below fails on it anyway.
        if (refLesson.empty() && type == clsClassSchedule::WholeClass) {
            refLesson = lesson;
            refTeacher = teacher;
        }
        // Checks on each entry run in a fixed order, so the first broken rule met is the message
        // reported: missing field, whole-class mismatch, teacher not under contract, then item not
        // held.
        if (teacher.empty() || lesson.empty()) {
            ErrMSG = "授業、担当教師が設定されていません";
            return false;
        }
        if (type == clsClassSchedule::WholeClass && (teacher != refTeacher || lesson != refLesson)) {
            ErrMSG = "全体授業に、複数の授業が設定されています";
            return false;
        }
        // Individual slots count entries per lesson name. A linear search keeps the tally small
        // and in first-seen order.
        if (type == clsClassSchedule::Individual) {
            auto found = std::find_if(tally.begin(), tally.end(),
                                      [&](const auto& pair) { return pair.first == lesson; });
            if (found != tally.end())
                ++found->second;
            else
                tally.emplace_back(lesson, 1);
        }
        if (!facts.CheckContractTeacher(teacher)) {
            ErrMSG = "教師が存在しません";
            return false;
        }
        if (!entry->UseItem().empty() && !facts.CheckItem(entry->UseItem())) {
            ErrMSG = "アイテムが存在しません";
            return false;
        }
    }
    // The per-lesson limit is checked only after every entry has passed. For example, six entries
    // of one lesson give a count of 6 and fail, while five pass.
    for (const auto& [lesson, count] : tally) {
        if (count > 5) {
            ErrMSG = "個別授業に6人以上が同じ授業を設定しています";
            return false;
        }
    }
    return true;
}
