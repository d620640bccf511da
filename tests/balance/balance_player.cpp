/*
 * Plays a balance game day by day for a given number of school years and gathers what happens into
 * a BalanceRun. play subscribes to the game's report, new-year, ending, date and day-end events
 * and admits the first intake. It then loops: on each month's first day it repairs a timetable
 * broken by teachers who left, and it passes the date through the game's hooks around DateForword.
 * Each April 1 closes a year. Team, teacher and lesson choices go by ability sums and levels read
 * through the student managers. The timetable is kept in timetable_ and pushed whole to every
 * student by applyTimetable.
 */
#include "balance/balance_player.h"
#include "balance/balance_calendar.h"
#include "support/facade_managers.h"

#include "host/runtime/convert.h"
#include "host/runtime/strings.h"
#include "school/system/cls_date_details.h"
#include "state/day/day_support.h"
#include "state/menu_keys.h"
#include "students/abilities.h"
#include "students/lessons/cls_class_schedule.h"
#include "students/student/cls_student.h"
#include "students/student/cls_student_data.h"

#include <algorithm>
#include <stdexcept>

using host::runtime::CInt;
using namespace balance_calendar;

namespace {

// The school menu's part-time job and quest entries (clsData::CheckSchoolMenu).
constexpr std::int16_t kJobMenu = 6;
// Also gates tournament entry in tournamentTeam, besides sending quests.
constexpr std::int16_t kQuestMenu = 7;
// GetClassData's pick lists.
constexpr std::int16_t kLessonList = 0;
constexpr std::int16_t kTeacherList = 1;
// The date commands: one day, or to the week's end.
constexpr std::int16_t kOneDay = 1;
constexpr std::int16_t kToWeekEnd = 2;

// An empty pick list handed to every GetClassData call here.
const host::runtime::Collection<clsGetGridData> kNonePicked;

// False when the tail is longer than the text, so compare never starts before the text's first
// character; an empty tail matches any text.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

BalancePlayer::BalancePlayer(BalanceGame& game) : game_(game), data_(game.data()) {}

std::int16_t BalancePlayer::month() const {
    return managers(data_).system().GetMonth();
}

std::int16_t BalancePlayer::day() const {
    return managers(data_).system().GetDay();
}

// Returns the tallies gathered in run_. The loop ends early, with stuck set, when the timetable
// still fails CheckClassSetting after the repair.
BalanceRun BalancePlayer::play(int years) {
    const std::string withdrew = "が退学しました";
    // A message ending in the withdrawal suffix names the student before it: for "Xが退学しました" the
    // name is "X". Only members of the first intake who leave before the first year closes also
    // count toward withdrawnFirstYear.
    data_.Report.subscribe([this, withdrew](std::string& MSG) {
        if (!endsWith(MSG, withdrew)) return;
        ++run_.withdrawn;
        const std::string name = MSG.substr(0, MSG.size() - withdrew.size());
        if (yearsDone_ == 0 && std::count(firstStudents_.begin(), firstStudents_.end(), name) > 0)
            ++run_.withdrawnFirstYear;
    });
    // Each new year's intake adds to admitted, on top of the first intake counted before the loop.
    data_.NewYear.subscribe(
        [this] { run_.admitted += static_cast<int>(daytest::admitNewcomers(data_).size()); });
    // yearsDone_ counts finished years, so an ending during the first year is recorded as year 1.
    data_.Ending.subscribe([this] { run_.endingYear = yearsDone_ + 1; });
    data_.Ending2.subscribe([this] { run_.secondEndingYear = yearsDone_ + 1; });
    // The day's fights are over when the date turns, and the April 1
    // evaluation that clears the battle points comes after it.
    data_.DateChenge.subscribe([this](clsDateDetails& date) {
        // Only the April 1 turn matters: the battle points and rank-up count are captured here,
        // and noteYear records them once DateForword returns.
        if (date.Month != 4 || date.Day != 1) return;
        yearPoints_ = battlePoints();
        yearGraduates_ = managers(data_).students().RankUpCondition();
    });
    // Samples the mean level only on the graduation eve, so levelBeforeGraduation gets at most one
    // entry per year.
    data_.DayEnd.subscribe([this] {
        ++run_.daysPlayed;
        countInjured();
        if (month() == kGraduationEveMonth && day() == kGraduationEveDay)
            run_.levelBeforeGraduation.push_back(meanLevel());
    });

    // The first intake is admitted before any start figure is read, so those figures include it.
    firstStudents_ = daytest::admitNewcomers(data_);
    run_.admitted = static_cast<int>(firstStudents_.size());
    run_.rankAtStart = data_.GetRankAsNumber();
    run_.highestRank = run_.rankAtStart;
    run_.moneyAtStart = data_.GetMoney();
    run_.levelAtStart = meanLevel();
    // Seeds timetable_ from the game's schedule before anything is pushed, so later partial
    // changes keep the existing slots.
    readTimetable();

    std::int16_t rank = run_.rankAtStart;
    while (yearsDone_ < years) {
        beforeDay();
        noteQuestRanks();
        // The setting is checked only on the month's first day. A bad setting is repaired once,
        // and the run stops if it is still bad.
        if (day() == 1 && !data_.CheckClassSetting()) {
            // The one thing every player must do: a period whose teacher left
            // becomes a no-lesson period.
            cancelLessonsWithoutTeacher();
            if (!data_.CheckClassSetting()) {
                run_.stuck = true;
                break;
            }
        }
        // places gains an entry for each tournament fought. A new last entry of "1" after this
        // step is a win, and only the first win sets firstTournamentWinYear.
        const std::size_t places = game_.host().places().size();
        game_.beforeDayPasses();
        data_.DateForword(forward());
        game_.afterDayPassed();
        const std::vector<std::string>& after = game_.host().places();
        if (after.size() > places && after.back() == "1" && run_.firstTournamentWinYear == 0)
            run_.firstTournamentWinYear = schoolYear();
        // rank holds the rank from before this step, so only a rise counts, and firstRankUpYear
        // keeps the first rise.
        if (data_.GetRankAsNumber() > rank && run_.firstRankUpYear == 0) run_.firstRankUpYear = schoolYear();
        rank = data_.GetRankAsNumber();
        // The April 1 turn closes a school year with the figures that the DateChenge handler
        // captured.
        if (month() == 4 && day() == 1) {
            noteYear(yearPoints_, yearGraduates_);
            ++yearsDone_;
        }
    }

    run_.rankAtEnd = data_.GetRankAsNumber();
    run_.moneyAtEnd = data_.GetMoney();
    // Whole-run totals: each quest winner is one quest fought, and each tournament place is one
    // entry.
    for (const std::string& winner : game_.host().questWinners()) {
        ++run_.questsFought;
        if (winner == clsData::AcademyUnitName) ++run_.questsWon;
    }
    for (const std::string& place : game_.host().places()) {
        ++run_.tournamentsEntered;
        if (place == "1") ++run_.tournamentsWon;
    }
    return run_;
}

// On day 28, the month's last, a single day passes; on any other day the command jumps to the
// week's end.
std::int16_t BalancePlayer::forward() const {
    return day() == kLastDay ? kOneDay : kToWeekEnd;
}

// Keeps hiring until wanted teachers are under contract, CheckIsMaxTeacher turns false, or no
// offer qualifies. Each pass hires the first offer whose fee leaves at least reserve money and
// whose contract the game accepts. With 1000 money and a 300 reserve, an 800 fee is skipped and a
// 600 fee is hired.
void BalancePlayer::hireTeachers(long wanted, std::int32_t reserve) {
    // The contract screen's teacher offers, as the school screen opens them.
    data_.SetMenu(menu_key::kContract);
    data_.SetSubMenu(menu_key::kTeacherOffers);
    while (managers(data_).teachers().GetContractTeacherCount() < wanted &&
           managers(data_).teachers().CheckIsMaxTeacher()) {
        bool hired = false;
        for (const clsGetGridData& row : managers(data_).teachers().GetNewComer()) {
            const std::string name = row.Data(1);
            if (data_.GetMoney() - data_.GetContractMoney(name) < reserve || !data_.SetContract(name))
                continue;
            hired = true;
            break;
        }
        // Nothing qualified this pass, so the loop stops instead of scanning the same offers
        // again.
        if (!hired) return;
    }
}

// Empty unless today is a tournament day and the quest menu is open. The tournament's column-2
// value is the physical need handed to strongestTeam.
std::vector<std::string> BalancePlayer::tournamentTeam() const {
    if (!managers(data_).system().CheckBattleGameDay() || !data_.CheckSchoolMenu(kQuestMenu)) return {};
    const clsGetGridData tournament = managers(data_).lines().GetBattleGame(month(), data_.GetRankAsNumber());
    return strongestTeam(CInt(tournament.Data(2)));
}

// Returns false, with nothing sent, when no team is available. Otherwise the tournament is looked
// up again for its name in column 1.
bool BalancePlayer::enterTournament() {
    const std::vector<std::string> members = tournamentTeam();
    if (members.empty()) return false;
    sendTeam(members, managers(data_).lines().GetBattleGame(month(), data_.GetRankAsNumber()).Data(1));
    return true;
}

// Sorts the open quests by their column-2 level, hardest or easiest first. The sort is stable, so
// equal levels keep the game's order. It sends the first quest a full team can meet and returns
// false if none can be met.
bool BalancePlayer::sendQuest(bool hardest) {
    if (!data_.CheckSchoolMenu(kQuestMenu)) return false;
    const host::runtime::Collection<clsGetGridData> open =
        managers(data_).system().GetQuest(managers(data_).students().GetQuest(), false, clsGetGridData{});
    std::vector<clsGetGridData> quests;
    for (const clsGetGridData& quest : open)
        quests.push_back(quest);
    std::stable_sort(quests.begin(), quests.end(), [&](const clsGetGridData& a, const clsGetGridData& b) {
        const int levelA = CInt(a.Data(2)), levelB = CInt(b.Data(2));
        return hardest ? levelA > levelB : levelA < levelB;
    });
    for (const clsGetGridData& quest : quests) {
        const std::vector<std::string> members = strongestTeam(CInt(quest.Data(2)));
        if (members.empty()) continue;
        sendTeam(members, quest.Data(1));
        return true;
    }
    return false;
}

// Takes the first job listed for the month; the Collection's first item is index 1. A listed job
// that SetArbeit refuses throws, which ends the run.
void BalancePlayer::takeJob() {
    if (!data_.CheckSchoolMenu(kJobMenu)) return;
    const host::runtime::Collection<clsGetGridData> jobs = managers(data_).arbeits().GetArbeitData(month());
    if (!jobs.empty() && !data_.SetArbeit(jobs.item(1).Data(1)))
        throw std::logic_error("a listed job refused");
}

// Fills each weekday's periods in turn, cycling through the lessons. With lessons A and B and
// three periods, Monday gets A, B, A and Tuesday gets B, A, B. Each period goes to the lesson's
// best teacher. If a lesson has no teacher, booking stops there, and only the slots filled so far
// change before the timetable is applied. Slots past GetClassNum's periods keep their entries.
void BalancePlayer::bookLessons(const std::vector<std::string>& lessons) {
    if (lessons.empty()) return;
    const std::int16_t periods = managers(data_).system().GetClassNum();
    std::size_t next = 0;
    for (std::int16_t weekday = 0; weekday < clsMngSchedule::Weekdays; ++weekday) {
        for (std::int16_t period = 0; period < periods; ++period) {
            const std::string& lesson = lessons[next++ % lessons.size()];
            const Teacher best = bestTeacher(lesson);
            if (best.name.empty()) return applyTimetable();
            timetable_[static_cast<std::size_t>(weekday * clsMngSchedule::Periods + period)] = {
                clsClassSchedule::WholeClass, lesson, best.name};
        }
    }
    applyTimetable();
}

// Keeps the teacher with the highest column-4 level. Only a strictly higher level replaces the
// current pick, so ties go to the earlier row. An empty name means no teacher was listed for the
// lesson.
BalancePlayer::Teacher BalancePlayer::bestTeacher(const std::string& lesson) const {
    Teacher best;
    const auto teachers =
        data_.GetClassData(kTeacherList, clsClassSchedule::WholeClass, kNonePicked, lesson).value();
    for (const clsGetGridData& row : teachers) {
        if (!best.name.empty() && CInt(row.Data(4)) <= best.level) continue;
        best = {row.Data(1), CInt(row.Data(4))};
    }
    return best;
}

// Every slot whose teacher CheckContractTeacher rejects becomes a no-lesson slot. The whole
// timetable is then pushed again.
void BalancePlayer::cancelLessonsWithoutTeacher() {
    for (std::int16_t slot = 0; slot < clsMngSchedule::SlotCount; ++slot)
        if (!data_.CheckContractTeacher(timetable_[static_cast<std::size_t>(slot)].teacher))
            timetable_[static_cast<std::size_t>(slot)] = {clsClassSchedule::NoLesson, "", ""};
    applyTimetable();
}

// Slot types come from the game. Lessons and teachers come only from the first student's schedule,
// so with no students only the types are read.
void BalancePlayer::readTimetable() {
    const std::vector<std::string> names = studentNames();
    for (std::int16_t slot = 0; slot < clsMngSchedule::SlotCount; ++slot) {
        Slot& mine = timetable_[static_cast<std::size_t>(slot)];
        mine.type = data_.GetClassTypeAsNumber(slot);
        if (names.empty()) continue;
        const std::shared_ptr<clsClassSchedule> record = data_.GetSchedule(names.front(), slot);
        mine.lesson = record->ClassName();
        mine.teacher = record->ClassTeacher();
    }
}

// Writes each slot's type to the game and builds one record per slot. That one record is added for
// every student under the key "name:slot". If Periods were 6, slot 8 would be weekday 2, number 3.
void BalancePlayer::applyTimetable() {
    const std::vector<std::string> names = studentNames();
    host::runtime::Collection<std::shared_ptr<clsClassSchedule>> records;
    for (std::int16_t slot = 0; slot < clsMngSchedule::SlotCount; ++slot) {
        const Slot& mine = timetable_[static_cast<std::size_t>(slot)];
        data_.SetClassTypeAsNumber(slot, mine.type, mine.lesson, mine.teacher, "");
        auto record = std::make_shared<clsClassSchedule>();
        record->DayofWeek(static_cast<std::int16_t>(slot / clsMngSchedule::Periods + 1));
        record->Number(static_cast<std::int16_t>(slot % clsMngSchedule::Periods + 1));
        record->ClassType(mine.type);
        record->ClassName(mine.lesson);
        record->ClassTeacher(mine.teacher);
        for (const std::string& name : names)
            records.add(record, name + ":" + std::to_string(slot));
    }
    data_.SetStudentSchedule(records);
}

// Lists every bookable lesson with its column-4 level, target ability and base point.
std::vector<BalancePlayer::Lesson> BalancePlayer::bookableLessons() const {
    std::vector<Lesson> lessons;
    const auto rows = data_.GetClassData(kLessonList, clsClassSchedule::WholeClass, kNonePicked, "").value();
    for (const clsGetGridData& row : rows)
        lessons.push_back({row.Data(1), CInt(row.Data(4)),
                           managers(data_).classes().GetClassTargetAbility(row.Data(1)),
                           managers(data_).classes().GetClass(row.Data(1)).BasePoint()});
    return lessons;
}

std::int16_t BalancePlayer::medianLevel(std::int16_t ability) const {
    return levelAt(ability, 0.5);
}

// Picks the level at the given share of the ordered levels, rounded to the nearest index. With
// four students and share 0.5 the index is 3×0.5+0.5 = 2, the third lowest. nth_element places it
// without a full sort. Returns 0 with no students.
std::int16_t BalancePlayer::levelAt(std::int16_t ability, double share) const {
    std::vector<std::int16_t> levels;
    for (const std::string& name : studentNames()) {
        clsStudent* student = nullptr;
        if (managers(data_).students().GetStudent(name, student))
            levels.push_back(student->GetStudentData(clsStudentData::LevelBlock, ability));
    }
    if (levels.empty()) return 0;
    const auto at = static_cast<std::size_t>(static_cast<double>(levels.size() - 1) * share + 0.5);
    std::nth_element(levels.begin(), levels.begin() + static_cast<long>(at), levels.end());
    return levels[at];
}

// Empty unless at least Positions students meet the physical need. Otherwise it returns up to
// Positions of them with the largest ability sums, strongest first. Worths are negated so the
// ascending sort puts the strongest first, with equal worths ordered by name.
std::vector<std::string> BalancePlayer::strongestTeam(std::int16_t needPhysical) const {
    std::vector<std::string> fit;
    for (const clsGetGridData& row : managers(data_).students().GetEnableUnitMember(needPhysical))
        fit.push_back(row.Data(1));
    if (fit.size() < clsUnitData::Positions) return {};
    std::vector<std::pair<double, std::string>> worths;
    for (const std::string& name : fit) {
        clsStudent* student = nullptr;
        if (managers(data_).students().GetStudent(name, student))
            worths.emplace_back(-teamWorth(*student), name);
    }
    std::sort(worths.begin(), worths.end());
    std::vector<std::string> team;
    for (const auto& [worth, name] : worths)
        team.push_back(name);
    team.resize(std::min(team.size(), std::size_t{clsUnitData::Positions}));
    return team;
}

// The sum of abilities 1 to kCount.
double BalancePlayer::teamWorth(const clsStudent& student) const {
    long strength = 0;
    for (std::int16_t n = 1; n <= ability::kCount; ++n)
        strength += student.GetAbility(n);
    return static_cast<double>(strength);
}

// The same order as strongestTeam without the cut. Names not found are dropped, and equal sums go
// by name.
std::vector<std::string> BalancePlayer::strongestFirst(const std::vector<std::string>& names) const {
    std::vector<std::pair<long, std::string>> strengths;
    for (const std::string& name : names) {
        clsStudent* student = nullptr;
        if (!managers(data_).students().GetStudent(name, student)) continue;
        long strength = 0;
        for (std::int16_t n = 1; n <= ability::kCount; ++n)
            strength += student->GetAbility(n);
        strengths.emplace_back(-strength, name);
    }
    std::sort(strengths.begin(), strengths.end());
    std::vector<std::string> ordered;
    for (const auto& [strength, name] : strengths)
        ordered.push_back(name);
    return ordered;
}

// Members fill positions from 1 in the order given. A refusal from SetQuest throws with the game's
// reason.
void BalancePlayer::sendTeam(const std::vector<std::string>& members, const std::string& quest) {
    clsUnitData team;
    for (std::size_t k = 0; k < members.size(); ++k)
        team.Lines(static_cast<std::int16_t>(k + 1), members[k]);
    team.LineName(formation(members, quest));
    team.QuestName(quest);
    team.ItemName(battleItem(quest));
    const CommandResult sent = data_.SetQuest(team);
    if (!sent) throw std::logic_error("the player sent a team the game refused: " + sent.reason());
}

// Always the first entry of GetLineName's list, whatever the team or quest.
std::string BalancePlayer::formation(const std::vector<std::string>&, const std::string&) {
    return managers(data_).lines().GetLineName("").item(1);
}

// No item goes with any team.
std::string BalancePlayer::battleItem(const std::string&) {
    return "";
}

const std::vector<std::string>& BalancePlayer::places() const {
    return game_.host().places();
}

std::vector<std::string> BalancePlayer::studentNames() const {
    std::vector<std::string> names;
    for (const std::string& name : managers(data_).students().GetALLStudentName())
        names.push_back(name);
    return names;
}

// The sum of every student's levels over all abilities, divided by the number of names; 0 with no
// students.
double BalancePlayer::meanLevel() const {
    const std::vector<std::string> names = studentNames();
    if (names.empty()) return 0;
    long sum = 0;
    for (const std::string& name : names) {
        clsStudent* student = nullptr;
        if (!managers(data_).students().GetStudent(name, student)) continue;
        for (std::int16_t n = 1; n <= ability::kCount; ++n)
            sum += student->GetStudentData(clsStudentData::LevelBlock, n);
    }
    return static_cast<double>(sum) / static_cast<double>(names.size());
}

// Averages each student's levels over the abilities, then takes the mean of the best Positions of
// those averages; 0 with no students.
double BalancePlayer::bestFiveLevel() const {
    std::vector<double> levels;
    for (const std::string& name : studentNames()) {
        clsStudent* student = nullptr;
        if (!managers(data_).students().GetStudent(name, student)) continue;
        long sum = 0;
        for (std::int16_t n = 1; n <= ability::kCount; ++n)
            sum += student->GetStudentData(clsStudentData::LevelBlock, n);
        levels.push_back(static_cast<double>(sum) / ability::kCount);
    }
    std::sort(levels.rbegin(), levels.rend());
    levels.resize(std::min(levels.size(), std::size_t{clsUnitData::Positions}));
    double sum = 0;
    for (double level : levels)
        sum += level;
    return levels.empty() ? 0.0 : sum / static_cast<double>(levels.size());
}

// Splits the save string on "/"; at() throws if there are fewer than six fields.
int BalancePlayer::battlePoints() const {
    // The system record's sixth field.
    constexpr std::size_t kBattlePointField = 5;
    return CInt(host::runtime::Split(managers(data_).system().GetSaveData(), "/").at(kBattlePointField));
}

// places holds every tournament so far, so earlier years' entries and wins are subtracted to leave
// this year's: seven places, five of them in past years, give two.
void BalancePlayer::noteYear(int battlePoints, int rankUpPoints) {
    int won = 0, entered = 0;
    for (const BalanceYear& year : run_.years) {
        won += year.tournamentsWon;
        entered += year.tournamentsEntered;
    }
    BalanceYear year;
    for (const std::string& place : game_.host().places()) {
        ++year.tournamentsEntered;
        if (place == "1") ++year.tournamentsWon;
    }
    year.tournamentsEntered -= entered;
    year.tournamentsWon -= won;
    year.rank = data_.GetRankAsNumber();
    year.battlePoints = battlePoints;
    year.rankUpPoints = rankUpPoints;
    year.money = data_.GetMoney();
    year.students = static_cast<int>(studentNames().size());
    year.bestFiveLevel = bestFiveLevel();
    run_.years.push_back(year);
}

// Counts a student-day for each student found, and an injured student-day when Injury is above 0.
void BalancePlayer::countInjured() {
    for (const std::string& name : studentNames()) {
        clsStudent* student = nullptr;
        if (!managers(data_).students().GetStudent(name, student)) continue;
        ++run_.studentDays;
        if (student->Injury() > 0) ++run_.injuredStudentDays;
    }
}

// On each step, records the highest rank reached and adds the rank of every open quest to
// questRanksOffered.
void BalancePlayer::noteQuestRanks() {
    run_.highestRank = std::max(run_.highestRank, data_.GetRankAsNumber());
    for (const clsGetGridData& quest :
         managers(data_).system().GetQuest(managers(data_).students().GetQuest(), false, clsGetGridData{}))
        run_.questRanksOffered.insert(managers(data_).system().GetQuestRank(quest.Data(1)));
}
