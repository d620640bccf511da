// The students as the screens see them: grid rows, detail grids and tips.
#include "students/roster/cls_mng_student.h"

#include "host/runtime/convert.h"
#include "host/runtime/saturate.h"
#include "host/runtime/strings.h"
#include "platform/rules/mdl_zrd_func.h"
#include "students/abilities.h"
#include "students/dissatisfaction.h"
#include "students/traits.h"

#include <vector>

using host::runtime::Collection;
using host::runtime::CStr;

namespace {

// The screens number abilities from 0; the records from 1.
std::int16_t abilityOf(std::int16_t n) {
    // The addition saturates, so 32767 stays 32767 instead of wrapping to a negative number.
    return host::runtime::saturate16(std::int64_t{n} + 1);
}

} // namespace

// Only characters 1 to 4 have labels; any other value gives the empty string.
std::string clsMngStudent::GetCharaName(std::int32_t character) {
    switch (character) {
    case 1:
        return "王様";
    case 2:
        return "軍人";
    case 3:
        return "学者";
    case 4:
        return "職人";
    default:
        return "";
    }
}

// This is the stage that studentRow puts in cell 7.
std::int16_t clsMngStudent::GetDissatisfactionStage(std::int16_t dissatisfaction) {
    return dissatisfaction::stage(dissatisfaction);
}

Collection<clsGetGridData> clsMngStudent::GetStudentData() const {
    Collection<clsGetGridData> rows;
    for (const auto& student : students_) {
        // Cells 0..7 come from studentRow; this list adds the physical ability in cell 8 and the
        // course name in cell 9. These rows are added without a key, unlike the character and
        // ability lists below, which are keyed by name.
        clsGetGridData row = studentRow(*student, 9);
        row.Data(8, CStr(student->GetAbility(ability::kPhysical)));
        row.Data(9, mdlZRDFunc::GetCourseName(student->Course()));
        rows.add(std::move(row));
    }
    return rows;
}

Collection<clsGetGridData> clsMngStudent::GetNewComer() const {
    Collection<clsGetGridData> rows;
    for (const auto& student : newComers_) {
        clsGetGridData row;
        // Six cells, 0..5: the same "0" first cell as studentRow, then name, origin, character,
        // age and physical ability.
        row.SetCols(5);
        row.Data(0, "0");
        row.Data(1, student->Name());
        row.Data(2, student->ComingFrom());
        row.Data(3, GetCharaName(student->Character()));
        row.Data(4, CStr(student->Age()));
        row.Data(5, CStr(student->GetAbility(ability::kPhysical)));
        rows.add(std::move(row));
    }
    return rows;
}

Collection<clsGetGridData> clsMngStudent::GetGraduateData() const {
    Collection<clsGetGridData> rows;
    for (const clsGraduate& graduate : *graduates_) {
        clsGetGridData row;
        row.SetCols(5);
        row.Data(0, mdlZRDFunc::GetCourseName(graduate.Course()));
        row.Data(1, graduate.Name());
        row.Data(2, CStr(graduate.Age()));
        row.Data(3, graduate.ComingFrom());
        // The graduation year gets the "年" suffix; for example, 3 becomes "3年".
        row.Data(4, CStr(graduate.GraduateYear()) + "年");
        row.Data(5, CStr(graduate.GetAbility(ability::kPhysical)));
        rows.add(std::move(row));
    }
    return rows;
}

Collection<clsGetGridData> clsMngStudent::GetStudentChara() const {
    Collection<clsGetGridData> rows;
    for (const auto& student : students_) {
        clsGetGridData row;
        row.SetCols(1);
        row.Data(0, student->Name());
        row.Data(1, GetCharaName(student->Character()));
        // Keyed by student name, as the ability lists are.
        rows.add(std::move(row), student->Name());
    }
    return rows;
}

Collection<clsGetGridData> clsMngStudent::GetStudentAbility(std::int16_t n) const {
    return abilityRows(students_, n);
}

Collection<clsGetGridData> clsMngStudent::GetNewStudnetAbility(std::int16_t n) const {
    return abilityRows(newComers_, n);
}

// GetStudentAbility and GetNewStudnetAbility both use this, and being static it reads only the
// list it is given. The screen's 0-based n becomes the 1-based ability number before the loop.
Collection<clsGetGridData> clsMngStudent::abilityRows(const StudentList& list, std::int16_t n) {
    const std::int16_t ability = abilityOf(n);
    Collection<clsGetGridData> rows;
    for (const auto& student : list) {
        clsGetGridData row;
        row.SetCols(1);
        row.Data(0, student->Name());
        row.Data(1, CStr(student->GetAbility(ability)));
        rows.add(std::move(row), student->Name());
    }
    return rows;
}

clsGetGridData clsMngStudent::GetStudentIndividual(const std::string& name, std::int16_t n) const {
    clsGetGridData row;
    if (name.empty()) return row;
    const clsStudent& student = *students_.item(name);
    // The common eight cells plus one: SetCols(8) leaves room for cell 8, which holds the ability
    // chosen by n.
    row = studentRow(student, 8);
    row.Data(8, CStr(student.GetAbility(abilityOf(n))));
    return row;
}

// Fills cells 0..7 only. lastCell is the caller's last index, so each caller must fill the cells
// from 8 up to lastCell itself.
clsGetGridData clsMngStudent::studentRow(const clsStudent& student, std::int16_t lastCell) {
    clsGetGridData row;
    row.SetCols(lastCell);
    row.Data(0, "0");
    row.Data(1, student.Name());
    row.Data(2, CStr(student.SchoolYear()));
    row.Data(3, CStr(student.Age()));
    row.Data(4, CStr(student.Physical()));
    row.Data(5, GetCharaName(student.Character()));
    row.Data(6, CStr(student.Condition()));
    row.Data(7, CStr(GetDissatisfactionStage(student.Dissatisfaction())));
    return row;
}

clsGetGridData clsMngStudent::GetGraduateDetail(const std::string& name) const {
    const clsGraduate& graduate = graduates_->item(name);
    clsGetGridData row;
    // One cell per ability: ability n goes to cell n-1, so SetCols gets kCount-1 as the last
    // index. This method has no empty-name check and passes the name straight to the lookup.
    row.SetCols(ability::kCount - 1);
    for (std::int16_t n = 1; n <= ability::kCount; ++n)
        row.Data(static_cast<std::int16_t>(n - 1), CStr(graduate.GetAbility(n)));
    return row;
}

clsGetGridData clsMngStudent::GetStudentDetail(const std::string& name) const {
    // An empty name gives an empty grid without a lookup.
    if (name.empty()) return {};
    return students_.item(name)->GetAbilityDetail();
}

clsGetGridData clsMngStudent::GetNewComerDetail(const std::string& name) const {
    return newComers_.item(name)->GetAbilityDetail();
}

std::string clsMngStudent::GetStudentCourse(const std::string& name) const {
    if (name.empty()) return "";
    return mdlZRDFunc::GetCourseName(students_.item(name)->Course());
}

std::int16_t clsMngStudent::GetMemberNum() const {
    // The count is clamped at 32767 if the roster is larger than int16 can hold.
    return host::runtime::saturate16(std::int64_t{students_.count()});
}

// The lines are joined by CRLF in this order: school year (only with withYear), origin, the traits
// or the no-traits line, injury days (only when above 0), the growth tip, and the growth phrase
// for this month.
std::string clsMngStudent::GetStudentTips(const std::string& name, std::int16_t month, bool withYear) const {
    if (name.empty()) return "";
    const clsStudent& student = *students_.item(name);
    std::vector<std::string> lines;
    if (withYear) lines.push_back(CStr(student.SchoolYear()) + "年生");
    lines.push_back("出身:" + student.ComingFrom());

    std::vector<std::string> traits;
    // Trait numbers 1..kCount are tested with HoldSkill, which is false outside 1..31. A held
    // trait whose name is empty is left out.
    for (std::int32_t n = 1; n <= trait::kCount; ++n) {
        if (!student.HoldSkill(n)) continue;
        std::string trait = mdlZRDFunc::GetCharacterName(static_cast<std::int16_t>(n));
        if (!trait.empty()) traits.push_back(std::move(trait));
    }
    if (traits.empty()) {
        lines.push_back("特に目立った特長はないようです");
    } else {
        lines.push_back("以下の特徴を持っているようです");
        lines.push_back(host::runtime::Join(traits, ","));
    }

    if (student.Injury() > 0) lines.push_back(CStr(student.Injury()) + "日間の怪我をしています");
    lines.push_back(mdlZRDFunc::GetGrowthTips(student.Growth()));
    // GetGrowthDetails turns growth type, age and month into a value and then into a phrase.
    lines.push_back(GetGrowthDetails(student.Growth(), student.Age(), month));
    return host::runtime::Join(lines, "\r\n");
}

// criticism has no effect; only the newcomer's growth tip is returned.
std::string clsMngStudent::GetNewComerTips(const std::string& name, std::int16_t /*criticism*/) const {
    return mdlZRDFunc::GetGrowthTips(newComers_.item(name)->Growth());
}

std::string clsMngStudent::GetGrowthDetails(const std::string& growth, std::int16_t age,
                                            std::int16_t month) const {
    const std::int16_t value = GetGrowthValue(growth, age, month);
    // The bands are below 2, 2..4, 5..6, 7..8, and 9 and above; for example, a value of 5 gives
    // the "それなりに" line.
    if (value < 2) return "今は伸び悩んでいるようです";
    if (value <= 4) return "今は低迷しています";
    if (value <= 6) return "それなりに理解はしているようです";
    if (value <= 8) return "今が伸び盛りのようです";
    return "あらゆることを吸収しています";
}

void clsMngStudent::UseConsumeItem(const std::string& name, const clsUseConsumeItem& item) {
    if (name.empty()) return;
    // The student is made current and the message is raised before the item is applied to the
    // student.
    makeCurrent(*students_.item(name));
    std::string message = name + "に" + item.ItemName() + "を使った";
    Report.raise(message);
    auto* entry = students_.find(name);
    // If no student has this name, the message has already gone out and the item is not applied.
    if (!entry) return;
    (*entry)->UseConsumeItem(item);
}
