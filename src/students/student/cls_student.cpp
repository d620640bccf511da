/*
 * Implements the student record's save-text round trip, its copy, its yearly ageing, its skill
 * bits and the passing of timetable queries to its clsMngSchedule. Messages from the ability data
 * are passed on through the student's own Report with the name in front, so each constructor
 * installs that relay. SetSaveData parses every field into locals before changing the student, and
 * assigns them only once nothing left can fail.
 */
#include "students/student/cls_student.h"

#include "host/runtime/convert.h"
#include "host/runtime/saturate.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"
#include "platform/rules/cls_method.h"

#include <vector>

using host::runtime::CStr;

namespace {

// The number of fields in the "@"-joined save record; the last two are the ability and timetable
// texts.
constexpr std::size_t kSaveFields = 18;

std::int16_t bitNumber(std::int32_t n) {
    // Clamps skill numbers to the int16 range before they reach the shared bit helper.
    return host::runtime::saturate16(std::int64_t{n});
}

} // namespace

clsStudent::clsStudent() {
    // The relay captures this, so each new object subscribes for itself.
    relayAbilityReports();
}

clsStudent::clsStudent(const clsStudent& other)
    : name_(other.name_), age_(other.age_), schoolYear_(other.schoolYear_), character_(other.character_),
      growth_(other.growth_), comingFrom_(other.comingFrom_), condition_(other.condition_),
      physical_(other.physical_), dissatisfaction_(other.dissatisfaction_),
      medicTolerance_(other.medicTolerance_), medicUpper_(other.medicUpper_), injury_(other.injury_),
      courseFLG_(other.courseFLG_), course_(other.course_), conditionImproving_(other.conditionImproving_),
      skills_(other.skills_), cMngSchedule_(other.cMngSchedule_), cStudentData_(other.cStudentData_) {
    // The copy installs its own relay, bound to the copy and its name.
    relayAbilityReports();
}

void clsStudent::relayAbilityReports() {
    // name_ is read when each message arrives, not when subscribing, so a rename after
    // construction shows in later messages.
    cStudentData_.Report.subscribe([this](std::string& message) { report(name_ + "の" + message); });
}

void clsStudent::SetSaveData(std::string_view text) {
    using host::runtime::CBool;
    using host::runtime::CInt;
    using host::runtime::CLng;
    // Fields in save order: 0 name, 1 age, 2 school year, 3 character, 4 growth (kept as text), 5
    // origin, 6..11 condition through injury, 12 course flag, 13 course, 14 condition improving,
    // 15 skills, 16 abilities, 17 timetable.
    const auto f = host::runtime::SplitFieldViews(text, "@", kSaveFields, "student record");
    std::int16_t age = CInt(f[1]), schoolYear = CInt(f[2]);
    std::int32_t character = CLng(f[3]);
    std::int16_t condition = CInt(f[6]), physical = CInt(f[7]), dissatisfaction = CInt(f[8]);
    std::int16_t medicTolerance = CInt(f[9]), medicUpper = CInt(f[10]), injury = CInt(f[11]);
    bool courseFLG = CBool(f[12]);
    std::int32_t course = CLng(f[13]);
    bool conditionImproving = CBool(f[14]);
    std::int32_t skills = CLng(f[15]);
    // The abilities are parsed into a temporary, so a bad ability text fails before the student
    // changes.
    clsStudentData abilities;
    abilities.SetData(f[16]);
    std::string name = host::text::toWide(f[0]);
    std::string comingFrom = host::text::toWide(f[5]);
    // The timetable is read last: it changes nothing when it fails, and
    // nothing after it can fail, so a bad record changes nothing here.
    cMngSchedule_.SetSaveData(f[17]);

    name_ = std::move(name);
    age_ = age;
    schoolYear_ = schoolYear;
    character_ = character;
    growth_ = f[4];
    comingFrom_ = std::move(comingFrom);
    condition_ = condition;
    physical_ = physical;
    dissatisfaction_ = dissatisfaction;
    medicTolerance_ = medicTolerance;
    medicUpper_ = medicUpper;
    injury_ = injury;
    courseFLG_ = courseFLG;
    course_ = course;
    conditionImproving_ = conditionImproving;
    skills_ = skills;
    // The parsed abilities go in last, after every other field has been assigned.
    cStudentData_.SetData(abilities);
}

std::string clsStudent::GetSaveData() const {
    // Uses the same field order that SetSaveData reads, so the text written here is the text
    // SetSaveData expects.
    return host::runtime::Join({name_, CStr(age_), CStr(schoolYear_), CStr(character_), growth_, comingFrom_,
                                CStr(condition_), CStr(physical_), CStr(dissatisfaction_),
                                CStr(medicTolerance_), CStr(medicUpper_), CStr(injury_), CStr(courseFLG_),
                                CStr(course_), CStr(conditionImproving_), CStr(skills_),
                                cStudentData_.GetData(), cMngSchedule_.GetSaveData()},
                               "@");
}

bool clsStudent::CheckClassTeacher(const std::string& name) const {
    return cMngSchedule_.CheckClassTeacher(name);
}

bool clsStudent::CheckClass(std::int16_t ClassNum, const host::runtime::Collection<clsPassageData>& clTeacher,
                            const host::runtime::Collection<clsGetGridData>& clItem) {
    return cMngSchedule_.CheckClass(ClassNum, clTeacher, clItem);
}

std::vector<std::int16_t>
clsStudent::UnsetClassSlots(std::int16_t ClassNum,
                            const host::runtime::Collection<clsPassageData>& clTeacher) const {
    return cMngSchedule_.UnsetSlots(ClassNum, clTeacher);
}

void clsStudent::ForwordYear() {
    // Age and school year each go up by one, clamped at 32767.
    age_ = host::runtime::saturate16(std::int64_t{age_} + 1);
    schoolYear_ = host::runtime::saturate16(std::int64_t{schoolYear_} + 1);
}

std::shared_ptr<clsClassSchedule> clsStudent::GetSchedule(std::int16_t Number) const {
    // Uses the same slot-to-day mapping as the roster: the day is Number / Periods + 1 and the
    // period is Number % Periods + 1.
    const auto& slot =
        *cMngSchedule_.GetClassSchedule(static_cast<std::int16_t>(Number / clsMngSchedule::Periods + 1),
                                        static_cast<std::int16_t>(Number % clsMngSchedule::Periods + 1));
    auto copy = std::make_shared<clsClassSchedule>();
    copy->StudentName(name_);
    copy->ClassName(slot.ClassName());
    copy->ClassTeacher(slot.ClassTeacher());
    copy->UseItem(slot.UseItem());
    copy->Number(Number);
    return copy;
}

void clsStudent::GetSkill(std::int32_t n) {
    // Sets bit n of skills_ through Method's BitOn; HoldSkill reads these same bits.
    skills_ = Method().BitOn(skills_, bitNumber(n));
}

void clsStudent::LostSkill(std::int32_t n) {
    skills_ = Method().BitOff(skills_, bitNumber(n));
}
