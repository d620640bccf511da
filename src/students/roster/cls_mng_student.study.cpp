/*
 * Applies lessons and direct effects to students. Study announces a school period and, for each
 * student in turn, makes that student current and passes the student's own slot and character to
 * the studyInfo_ provider. SetStudy applies one lesson to current_: it scales the effect points by
 * teacher compatibility, the item, and the teacher's and student's ability against the class need,
 * then draws whether the student learns or is injured. DirectEffect, PhysicalRecover and
 * CalcDissatisfaction change every student at once.
 */
#include "students/roster/cls_mng_student.h"

#include "host/runtime/convert.h"
#include "host/runtime/rounding.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/saturate.h"
#include "platform/rules/cls_method.h"
#include "platform/rules/mdl_zrd_func.h"
#include "platform/services/game_services.h"
#include "platform/sound/sound_names.h"
#include "students/abilities.h"
#include "students/traits.h"

#include <algorithm>
#include <cstdlib>

using host::runtime::saturate16;
using mdlZRDFunc::AddPercent;
using mdlZRDFunc::RandomInt;

namespace {

// Adds in 64 bits, then saturates to the 16-bit range.
std::int16_t sum16(std::int64_t a, std::int64_t b) {
    return saturate16(a + b);
}

// The dissatisfaction a teacher's compatibility causes: a method (add or
// subtract) and the amount drawn; method 0 for none.
std::pair<std::int32_t, std::int16_t> compatibilityDissatisfaction(std::int16_t teacherEffect) {
    // Effects 2..4 raise dissatisfaction by smaller amounts as the effect rises, 8 and up lower
    // it, and 0, 1, 5..7 and negative values leave it alone.
    switch (teacherEffect) {
    case 2:
        return {clsStudent::CalcAdd, RandomInt(5, 10)};
    case 3:
        return {clsStudent::CalcAdd, RandomInt(3, 6)};
    case 4:
        return {clsStudent::CalcAdd, RandomInt(1, 4)};
    case 8:
        return {clsStudent::CalcSubtract, RandomInt(1, 4)};
    case 9:
        return {clsStudent::CalcSubtract, RandomInt(3, 6)};
    default:
        if (teacherEffect >= 10) return {clsStudent::CalcSubtract, RandomInt(5, 10)};
        return {0, 0};
    }
}

} // namespace

void clsMngStudent::DirectEffect(std::int16_t UsePhysical, std::int32_t Effect, std::int16_t EffectPoint,
                                 std::int16_t Month) {
    forEachStudent([&](clsStudent& student) {
        makeCurrent(student);
        // Injured students, and students with less physical strength than the effect uses, get
        // nothing and lose no physical strength.
        if (student.Injury() != 0 || student.Physical() < UsePhysical) return;
        student.ClassEffect(Effect, EffectPoint, GetGrowthValue(student.Growth(), student.Age(), Month));
        student.CalcPhysical(clsStudent::CalcSubtract, UsePhysical);
    });
}

void clsMngStudent::SetStudy(const clsClassEffect& pInfo, std::int16_t Month, bool NurseOffice) {
    // Acts on whichever student was made current last.
    clsStudent& student = *current_;
    if (student.Injury() != 0 || student.Physical() < pInfo.ClassPhysical()) return;

    std::int16_t points = pInfo.ClassEffectPoint();
    // Compatibility shifts points by (effect-5)*10 percent, so an effect of 7 gives +20% and 3
    // gives -20%.
    points = AddPercent(points, saturate16((std::int64_t{pInfo.TeacherEffect()} - 5) * 10));
    switch (pInfo.ItemMethod()) {
    case 2:
        // Method 2 adds the item data as flat points; method 1 treats it as a percent, so 120
        // gives +20%.
        points = sum16(points, pInfo.ItemData());
        break;
    case 1:
        points = AddPercent(points, saturate16(std::int64_t{pInfo.ItemData()} - 100));
        break;
    default:
        break;
    }

    if (auto [method, amount] = compatibilityDissatisfaction(pInfo.TeacherEffect()); method != 0)
        student.CalcDissatisfaction(method, amount);

    std::int16_t risk = sum16(pInfo.ClassRisk(), pInfo.ItemRisk());
    // Formation lessons weigh every ability gap four times as heavily.
    const std::int64_t factor = ability::holdsFormation(pInfo.ClassEffect()) ? 4 : 1;

    // A teacher above the need adds at most +50%; a shortfall lowers points by the same percent,
    // raises any positive risk by its size, and adds 2..6 dissatisfaction.
    const std::int16_t teacherGap =
        saturate16((std::int64_t{pInfo.TeacherAbility()} - pInfo.ClassNeedPoint()) * factor);
    if (teacherGap >= 0) {
        points = AddPercent(points, std::min<std::int16_t>(teacherGap, 50));
    } else {
        if (risk > 0) risk = sum16(risk, -std::int64_t{teacherGap});
        points = AddPercent(points, teacherGap);
        student.CalcDissatisfaction(clsStudent::CalcAdd, RandomInt(2, 6));
    }

    const std::int16_t target = pInfo.ClassEffectAsBit();
    // A class with no target ability compares a level of 0 against the need.
    const std::int16_t level =
        target == 0 ? std::int16_t{0} : student.GetStudentData(clsStudentData::LevelBlock, target);
    const std::int16_t studentGap = saturate16((std::int64_t{level} - pInfo.ClassNeedPoint()) * factor);
    if (studentGap >= 0) {
        points = AddPercent(points, std::min<std::int16_t>(studentGap, 25));
    } else {
        // Risk rises by twice the gap only when it is already positive.
        if (risk > 0) risk = sum16(risk, -std::int64_t{studentGap} * 2);
        // A student shortfall costs 8% per point, capped at -98%: a gap of -3 gives -24%, while
        // -20 gives -160, clamped to -98.
        std::int16_t shortfall = saturate16(std::int64_t{studentGap} * 8);
        if (shortfall < -98) shortfall = -98;
        points = AddPercent(points, shortfall);
        student.CalcDissatisfaction(clsStudent::CalcAdd, RandomInt(5, 9));
    }

    if (student.HoldSkill(trait::kSturdy)) risk = static_cast<std::int16_t>(risk / 2);

    // The draw is compared against the final risk, after the sturdy trait may have halved it.
    bool learns = RandomInt(0, 100) >= risk;
    if (!learns) {
        const std::int16_t toughness =
            student.GetStudentData(clsStudentData::NatureLevelBlock, ability::kToughness);
        // The risk draw comes before the toughness draw.
        const std::int16_t hurt = RandomInt(risk, saturate16(std::int64_t{risk} * 2));
        const std::int16_t resisted = RandomInt(static_cast<std::int16_t>(toughness / 2), toughness);
        // For example, hurt 20 against resisted 8 gives 12 days, or 4 in the nurse's office.
        std::int16_t injury = saturate16(std::int64_t{hurt} - resisted);
        if (NurseOffice) {
            // With a nurse, a result that divides down to 0 lets the student learn after all;
            // without one, any failed draw costs at least 1 day.
            injury = injury > 0 ? static_cast<std::int16_t>(injury / 3) : std::int16_t{0};
            learns = injury == 0;
        } else if (injury <= 0) {
            injury = 1;
        }
        if (!learns) student.Injury(injury);
        if (student.Injury() > 0) {
            Services().SoundPlay(sound_name::kBoo);
            std::string message =
                student.Name() + "が" + host::runtime::CStr(student.Injury()) + "日間の怪我をしました";
            Report.raise(message);
        }
    }

    if (learns) {
        // The sub-effect gets a third of the points, and physical strength is spent only when the
        // student learns.
        const std::int16_t growth = GetGrowthValue(student.Growth(), student.Age(), Month);
        student.ClassEffect(pInfo.ClassEffect(), points, growth);
        student.ClassEffect(pInfo.ClassSubEffect(), static_cast<std::int16_t>(points / 3), growth);
        student.CalcPhysical(clsStudent::CalcSubtract, pInfo.ClassPhysical());
    }

    // The item-use event fires whenever an item was used, whether the student learned or not.
    if (pInfo.ItemMethod() != 0) {
        std::string item = pInfo.ClassItem();
        UseClassItem.raise(item);
    }
}

void clsMngStudent::Study(std::int16_t DayofWeek, std::int16_t Number) {
    // Study needs a provider; without one it throws before any event is raised.
    if (!studyInfo_)
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::ObjectNotSet, "no study-info provider");
    const clsClassSchedule& slot = schoolSlot(DayofWeek, Number);
    std::string image, message;
    // Only whole-class and individual periods are taught; any other type returns without raising
    // anything.
    switch (slot.ClassType()) {
    case clsClassSchedule::WholeClass:
        // Periods 5..8 stay unset until a timetable is set after the full-time permit.
        if (slot.ClassName().empty()) return;
        image = slot.ClassName();
        message = host::runtime::CStr(Number) + "時間目は" + slot.ClassName() + "です";
        break;
    case clsClassSchedule::Individual:
        image = "個別授業";
        message = host::runtime::CStr(Number) + "時間目は個別授業です";
        break;
    default:
        return;
    }
    // The image and the report are raised once, before the per-student loop.
    ClassImage.raise(image);
    Report.raise(message);
    forEachStudent([&](clsStudent& student) {
        makeCurrent(student);
        clsClassEffect info;
        // Each student is given its own slot for this weekday and period, not the school slot.
        info.Schedule(student.GetClassSchedule(DayofWeek, Number));
        info.Character(student.Character());
        studyInfo_->GetStudyInfo(info);
    });
}

// Neither reports nor waits, so the roster cannot change under the loop.
void clsMngStudent::PhysicalRecover(std::int32_t pMethod, std::int16_t Value) {
    students_.forEach([&](const auto& student) { student->CalcPhysical(pMethod, Value); });
}

void clsMngStudent::CalcDissatisfaction(std::int32_t pMethod, std::int16_t Value) {
    // Applies to every student without making any of them current.
    students_.forEach([&](const auto& student) { student->CalcDissatisfaction(pMethod, Value); });
}
