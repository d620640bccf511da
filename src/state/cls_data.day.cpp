/*
 * Advances the game by days or by single lesson periods. DateForword and ClassForword do their
 * work inside guardedCommand, which snapshots the save managers, the country manager, the menu and
 * the winner name, and puts them back if anything throws. Each raises its end event only when the
 * work finishes. runDay takes one day through lessons, then camp or after-school and teacher work,
 * then day events, recovery and graduation, and finally the date count and the month-start
 * departures.
 */
#include "state/cls_data.h"

#include "state/owned_managers.h"

#include "host/runtime/convert.h"
#include "platform/services/game_services.h"
#include "school/system/calendar_months.h"
#include "state/game_snapshot.h"
#include "students/student/cls_student.h"

namespace {

// Camp ends after the effect of its day-27 run. Graduation falls on day 28 of the school year's
// last month. Retirement and withdrawal follow a date count that lands on day 1.
constexpr std::int16_t kCampLastDay = 27;
constexpr std::int16_t kGraduationDay = 28;
constexpr std::int16_t kFirstDay = 1;

} // namespace

void clsData::guardedCommand(const std::function<void()>& command) {
    // The snapshot is taken before the command runs, so a throw anywhere inside can roll the whole
    // command back.
    GameSnapshot::Game game{saveManagers(), *cMngCountry, *cMenu, WinnerUnit};
    GameSnapshot before(game);
    try {
        command();
    } catch (...) {
        before.restore(game);
        // The error is rethrown after the restore, so the caller still sees it and the end events
        // are never raised.
        throw;
    }
}

void clsData::DateForword(std::int16_t pDateForword) {
    guardedCommand([&] {
        // GetDateForword turns the request into a number of days, and a result of 0 runs none. For
        // example, a result of 3 calls runDay three times, and each run advances the date once
        // through DateCount.
        const std::int16_t days = cSystem->GetDateForword(pDateForword);
        for (std::int16_t day = 0; day < days; ++day)
            runDay();
    });
    // ForwordEnd is raised once after all the days, whereas DayEnd is raised inside each runDay.
    ForwordEnd.raise();
}

void clsData::ClassForword() {
    guardedCommand([&] {
        // Only the current period is taught. Study reads the counter before ClassCount advances
        // it, and then the after-class recovery follows.
        cMngStudent->Study(cSystem->GetWeekAsNumber(), cSystem->GetClassCount());
        cSystem->ClassCount();
        cMngStudent->PhysicalRecover(clsStudent::CalcAdd, cSystem->GetAfterClass());
    });
    ClassEnd.raise();
}

void clsData::runDay() {
    // These values are read before any lesson runs. lessonDay is reused below even though the
    // counter changes in the loop.
    const bool lessonDay = cSystem->CheckClassToday();
    const std::int16_t counter = cSystem->GetClassCount();
    const std::int16_t periods = cSystem->GetClassNum();
    const bool camp = cMngCountry->CheckCamp();
    const bool students = cMngStudent->CheckStudentCount(true);

    if (counter <= periods && students && !camp && lessonDay) {
        cMenu->SetMenu(menu_key::kDuringLessons);
        const std::int16_t weekday = cSystem->GetWeekAsNumber();
        // The loop teaches every period from the counter through the last one. For example, with a
        // counter of 3 and 5 periods, periods 3, 4 and 5 are taught. Study takes the live counter
        // from GetClassCount, which ClassCount advances on each pass. If ClassForword has already
        // passed the last period, nothing is taught.
        for (std::int16_t period = counter; period <= periods; ++period) {
            cMngStudent->Study(weekday, cSystem->GetClassCount());
            cSystem->ClassCount();
            cMngStudent->PhysicalRecover(clsStudent::CalcAdd, cSystem->GetAfterClass());
        }
    }

    // A camp day replaces after-school and teacher work. Camp ends on day 27 after that day's
    // effect, and this check happens before DateCount, so GetDay is still today.
    if (cMngCountry->CheckCamp()) {
        RunCampDay();
        if (cSystem->GetDay() == kCampLastDay) cMngCountry->EndCamp();
    } else if (lessonDay) {
        RunAfterSchool();
        RunTeacherDay();
    }

    ProcessDayEvents();

    // The gym runs only outside camp. Afterwards, recovery is added, a share is recovered, and
    // dissatisfaction is subtracted, in that order, on every day.
    if (cSystem->CheckGym() && !cMngCountry->CheckCamp()) cMngStudent->SetDormitoryGym(cSystem->GetMonth());
    cMngStudent->PhysicalRecover(clsStudent::CalcAdd, cSystem->GetAfternoon());
    cMngStudent->PhysicalRecover(clsStudent::CalcRecoverShare, cSystem->GetDormitoryPhysicalRecover());
    cMngStudent->CalcDissatisfaction(clsStudent::CalcSubtract, cSystem->GetDormitoryDissatisfaction());
    // Graduation is checked on today's date, before DateCount moves it on.
    if (cSystem->GetMonth() == calendar_month::kSchoolYearEnd && cSystem->GetDay() == kGraduationDay)
        cMngStudent->Graduate(cSystem->GetSchoolYear(), cSystem->GetKingdomYear());
    // DayEnd is raised before the date advances, so listeners see the day that just ran.
    DayEnd.raise();

    cSystem->DateCount();
    // The music is compared after DateCount, and the system's sound is played only when the
    // current BGM differs.
    if (GetSoundName() != Services().GetBGMName()) Services().SoundPlay(cSystem->GetSoundName());
    cMngStudent->ForwordDay(cSystem->GetCondition());
    // Because this runs after DateCount, day 1 means a new month has just begun.
    if (cSystem->GetDay() == kFirstDay) {
        cMngTeacher->Retirement();
        cMngStudent->Withdrawal();
    }
}

void clsData::RunCampDay() {
    // The report names the camp and the current day number.
    std::string message =
        cMngCountry->GetCampName() + "での合宿" + host::runtime::CStr(cSystem->GetDay()) + "日目";
    Report.raise(message);
    cMngStudent->GetCampEffect(cMngCountry->GetCampEffect());
}

void clsData::RunAfterSchool() {
    host::runtime::Collection<clsGetGridData> rows = cSystem->GetAfterSchool();
    // When there are no rows, no item effects or after-school work are applied.
    if (rows.empty()) return;
    cMngItem->SetConstructItemEffect(rows);
    cMngStudent->SetAfterSchool(rows, cSystem->GetMonth());
    // Effects are applied first. Afterwards, any item named in column 1 that CheckItem no longer
    // finds marks the construct item of column 0's building as broken.
    for (const clsGetGridData& row : rows) {
        const std::string item = row.Data(1);
        if (!item.empty() && !cMngItem->CheckItem(item)) cSystem->SetBrokenConstructItem(row.Data(0));
    }
}

void clsData::RunTeacherDay() {
    // The same rows feed the students' teacher count and then the teachers' dissatisfaction,
    // before the faculty office heals the teachers.
    host::runtime::Collection<clsGetGridData> rows = cMngTeacher->GetTeacherDissatisfaction();
    cMngStudent->SetTeacherCount(rows, cSystem->GetClassNum(), cSystem->GetWeekAsNumber());
    cMngTeacher->SetTeacherDissatisfaction(rows);
    cMngTeacher->TeacherHealing(cSystem->GetFacultyOffice());
}
