/*
 * Manages the roster: the school timetable, active students, newcomers, graduates, quest teams and
 * growth tables. The school timetable is built once in the constructor and lends copies of its
 * whole-class slots to each student made by CreateStudent. Every student passes through attach,
 * which forwards its Report events only while it is current_. placeholder_ stands in when no
 * student is picked, and each clear points current_ back at it before students are dropped.
 * SetDataInit resets all of this and restores the default lessons.
 */
#include "students/roster/cls_mng_student.h"

#include "host/runtime/runtime_error.h"
#include "host/runtime/saturate.h"
#include "host/runtime/strings.h"
#include "students/courses.h"

#include <utility>

namespace {

// The default lessons of periods 1..4 and their teachers.
struct DefaultLesson {
    const char* lesson;
    const char* teacher;
};
constexpr std::array<DefaultLesson, 4> kDefaultLessons = {{
    {"ウォーキング", "マリオン"},
    {"初等攻撃陣形", "ロスコウ"},
    {"走りこみ", "ロスコウ"},
    {"素振り", "マリオン"},
}};

// A graduate's points in the rank evaluation, by course.
std::int16_t rankUpPoints(std::int32_t course) {
    switch (course) {
    case course::kTactician:
        return 5;
    case course::kKnight:
        return 4;
    case course::kSoldierCaptain:
        return 2;
    case course::kSoldier:
        return 1;
    case course::kChancellor:
        return 20;
    case course::kPolitician:
        return 10;
    case course::kGeneral:
        return 12;
    case course::kKnightCommander:
        return 8;
    default:
        return 0;
    }
}

} // namespace

clsMngStudent::clsMngStudent() {
    for (std::int16_t day = 1; day <= clsMngSchedule::Weekdays; ++day) {
        for (std::int16_t period = 1; period <= clsMngSchedule::Periods; ++period) {
            auto slot = std::make_shared<clsClassSchedule>();
            slot->DayofWeek(day);
            slot->Number(period);
            // Every slot starts as a whole-class lesson. ClassInit fills periods 1..4, and periods
            // 5..8 keep empty lessons until set.
            slot->ClassType(clsClassSchedule::WholeClass);
            schedule_[static_cast<std::size_t>(slotIndex(day, period))] = std::move(slot);
        }
    }
    // current_ always needs a live student, and the placeholder is that student whenever no real
    // one is picked.
    placeholder_ = attach(std::make_unique<clsStudent>());
    current_ = placeholder_.get();
    ClassInit();
}

std::int16_t clsMngStudent::RankUpCondition() const {
    // Summed in 64 bits and narrowed through saturate16. Graduates of the chancellor course, the
    // knight course and an unlisted course score 20 + 4 + 0 = 24.
    std::int64_t sum = 0;
    for (const clsGraduate& graduate : *graduates_)
        sum += rankUpPoints(graduate.Course());
    return host::runtime::saturate16(sum);
}

void clsMngStudent::SetDataInit() {
    // Newcomers are not touched here; ClearNewComer does that.
    for (clsUnitData& unit : units_)
        unit.Clear();
    ClearStudent();
    ClearGraduates();
    SetQuestClear();
    ClassInit();
}

void clsMngStudent::ClassInit() {
    for (std::int16_t day = 1; day <= clsMngSchedule::Weekdays; ++day) {
        // Only periods 1..4 get default lessons; periods 5..8 are left as they are.
        for (std::int16_t period = 1; period <= static_cast<std::int16_t>(kDefaultLessons.size()); ++period) {
            clsClassSchedule& slot = schoolSlot(day, period);
            const DefaultLesson& lesson = kDefaultLessons[static_cast<std::size_t>(period - 1)];
            slot.ClassType(clsClassSchedule::WholeClass);
            slot.ClassName(lesson.lesson);
            slot.ClassTeacher(lesson.teacher);
            slot.UseItem("");
        }
    }
}

void clsMngStudent::SetQuestClear() {
    questTeams_.clear();
}

void clsMngStudent::AddNewStudent(std::unique_ptr<clsStudent> pStudent) {
    // The name is taken before the pointer is moved into attach.
    const std::string name = pStudent->Name();
    newComers_.add(attach(std::move(pStudent)), name);
}

host::runtime::Collection<std::string> clsMngStudent::GetALLStudentName() const {
    host::runtime::Collection<std::string> names;
    for (const auto& student : students_)
        names.add(student->Name());
    return names;
}

bool clsMngStudent::GetStudent(const std::string& pName, clsStudent*& pStudent) {
    // pStudent is written only on success; an empty name returns false without a lookup.
    if (pName.empty()) return false;
    auto* found = students_.find(pName);
    if (!found) return false;
    pStudent = found->get();
    return true;
}

void clsMngStudent::CreateStudent(const clsCreateStudentData& cData) {
    auto student = generator_.GetStudent(cData);
    for (const auto& slot : schedule_) {
        // Only whole-class slots are copied to the student. Any other slot keeps what GetStudent
        // gave it.
        if (slot->ClassType() != clsClassSchedule::WholeClass) continue;
        // A fresh record, not the school's, so later changes to the school timetable never reach
        // this student.
        auto own = std::make_shared<clsClassSchedule>();
        own->ClassName(slot->ClassName());
        own->ClassTeacher(slot->ClassTeacher());
        own->UseItem(slot->UseItem());
        student->SetClassSchedule(slot->DayofWeek(), slot->Number(), std::move(own));
    }
    AddNewStudent(std::move(student));
}

void clsMngStudent::SetNewStudent(const std::string& name) {
    auto& entry = newComers_.item(name);
    // The clash is checked before anything moves, so a duplicate name leaves the newcomer in
    // place.
    if (students_.contains(name))
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::DuplicateKey, "student " + name);
    // Moved out of the newcomer entry before that entry is removed.
    auto student = std::move(entry);
    newComers_.remove(name);
    students_.add(std::move(student), name);
}

bool clsMngStudent::CheckStudentCount(bool WithoutInjury) const {
    // With WithoutInjury set, any student counts; without it, only an uninjured one does. An empty
    // roster gives false.
    for (const auto& student : students_)
        if (WithoutInjury || student->Injury() == 0) return true;
    return false;
}

bool clsMngStudent::DoubleName(const std::string& strName) const {
    // True means the name is free among students, newcomers and graduates. An empty name also
    // gives true.
    if (strName.empty()) return true;
    return !students_.contains(strName) && !newComers_.contains(strName) && !graduates_->contains(strName);
}

void clsMngStudent::ClearNewComer() {
    // current_ is reset first, so it never points at a student that clear() frees.
    current_ = placeholder_.get();
    newComers_.clear();
}

void clsMngStudent::ClearStudent() {
    current_ = placeholder_.get();
    students_.clear();
}

void clsMngStudent::ClearGraduates() {
    // A fresh list rather than a cleared one: anyone still holding the old shared list keeps its
    // contents.
    graduates_ = std::make_shared<GraduateList>();
}

void clsMngStudent::SetGrowth(std::string_view strData) {
    std::vector<clsGrowth> rows;
    for (const auto& line : host::runtime::Split(strData, "\r\n")) {
        if (line.empty()) continue;
        // All lines are parsed before any is filed. Empty lines, such as the one after a final
        // line break, are skipped.
        rows.emplace_back().SetData(line);
    }
    for (clsGrowth& row : rows)
        growthByType_[row.GrowthType()].push_back(std::move(row));
}

int clsMngStudent::slotIndex(std::int16_t DayofWeek, std::int16_t Number) {
    if (DayofWeek < 1 || DayofWeek > clsMngSchedule::Weekdays || Number < 1 ||
        Number > clsMngSchedule::Periods)
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::SubscriptOutOfRange,
                                          "timetable slot " + std::to_string(DayofWeek) + "/" +
                                              std::to_string(Number));
    // Weekday 2, period 3 gives 1 * 8 + 2 = 10.
    return (DayofWeek - 1) * clsMngSchedule::Periods + (Number - 1);
}

clsClassSchedule& clsMngStudent::schoolSlot(std::int16_t DayofWeek, std::int16_t Number) const {
    return *schedule_[static_cast<std::size_t>(slotIndex(DayofWeek, Number))];
}

void clsMngStudent::makeCurrent(clsStudent& student) {
    current_ = &student;
}

std::unique_ptr<clsStudent> clsMngStudent::attach(std::unique_ptr<clsStudent> student) {
    const clsStudent* self = student.get();
    // self is kept as a raw address for comparison only. Reports from any student but the current
    // one are dropped.
    student->Report.subscribe([this, self](std::string& message) {
        if (current_ == self) Report.raise(message);
    });
    return student;
}

std::int16_t clsMngStudent::GetGrowthValue(const std::string& growthType, std::int16_t age,
                                           std::int16_t month) const {
    const auto rows = growthByType_.find(growthType);
    // An unknown growth type, or an age with no row, gives 0.
    if (rows == growthByType_.end()) return 0;
    for (const clsGrowth& row : rows->second)
        if (row.Age() == age) return row.Value(month);
    return 0;
}

std::vector<std::string> clsMngStudent::rosterNames() const {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(students_.count()));
    // Names follow the order in which forEach visits the roster.
    students_.forEach([&](const auto& student) { names.push_back(student->Name()); });
    return names;
}
