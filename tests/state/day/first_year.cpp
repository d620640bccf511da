/*
 * Plays a whole first year without a screen. HeadlessGame installs silent services and blank
 * lesson pictures, attaches the headless host to the game data and starts a test game.
 * FirstYearPlayer then steps the calendar one day at a time. Each day it tries to hire a teacher
 * until one is hired, enters a tournament or else sends a quest or takes a job on fixed days, and
 * records the new date and money. Its Report, NewYear and DayEnd handlers collect reports, the new
 * year's students and the ability sums before graduation. When asked to, it also checks the
 * school's invariants after each day into broken_.
 */
#include "state/day/first_year.h"

#include "economy/item_codes.h"
#include "host/runtime/convert.h"
#include "platform/graphics/images.h"
#include "platform/masterdata/game_data_sections.h"
#include "state/day/day_support.h"
#include "state/state_support.h"
#include "students/abilities.h"

using host::runtime::CInt;
using host::runtime::CLng;

namespace {

// The school menu's part-time job and quest entries (clsData::CheckSchoolMenu).
constexpr std::int16_t kJobMenu = 6;
constexpr std::int16_t kQuestMenu = 7;
// Days of the month, not of the week, that playDay compares GetDay against.
constexpr std::int16_t kQuestDay = 7;
constexpr std::int16_t kJobDay = 14;
// The largest student count that checkInvariants accepts.
constexpr std::int16_t kMostStudentsKept = 200;

} // namespace

// Members are built in their declaration order, so the services and images are installed before
// the host and data exist, and they are removed only after the data is destroyed.
HeadlessGame::HeadlessGame()
    : services_(installedServices, std::make_unique<SilentServices>()),
      images_(gImages, daytest::lessonPictures(SplitGameData(statetest::packedMasterData()))) {
    // The host gets its data pointer before any play can call back into it for a battle.
    host_.attach(data_);
    data_.SetGameData(statetest::packedMasterData());
    data_.TestPlay();
}

FirstYearPlayer::FirstYearPlayer(HeadlessGame& game, Checks checks) : data_(game.data()), checks_(checks) {
    data_.Report.subscribe([this](std::string& MSG) { reports_.push_back(MSG); });
    // Each new year replaces the list with the names admitted that time.
    data_.NewYear.subscribe([this] { newYearStudents_ = daytest::admitNewcomers(data_); });
    data_.DayEnd.subscribe([this] {
        // The snapshot is taken at the end of March 27, and a later recording overwrites an
        // earlier one.
        if (managers(data_).system().GetMonth() == 3 && managers(data_).system().GetDay() == 27)
            abilitiesBeforeGraduation_ = abilitySums();
    });
}

void FirstYearPlayer::playYear() {
    // Admitting first means that the starting sums include the newcomers.
    firstStudents_ = daytest::admitNewcomers(data_);
    abilitiesAtStart_ = abilitySums();
    // The loop tests the date only after a day is played, so a game that starts on April 1 still
    // runs a full year rather than stopping at once.
    do {
        playDay();
    } while (!(managers(data_).system().GetMonth() == 4 && managers(data_).system().GetDay() == 1));
}

void FirstYearPlayer::playDay() {
    if (!hiredTeacher_) hireTeacher();
    // A quest on the first Saturday of the month and a job on the second:
    // more wears the students out.
    const std::int16_t day = managers(data_).system().GetDay();
    // A tournament day uses the team, so on that day neither a quest nor a job is sent.
    if (!enterTournament()) {
        if (day == kQuestDay) sendQuest();
        if (day == kJobDay) takeJob();
    }
    // Recorded after the step, so each entry holds the new date and the money on that date.
    data_.DateForword(1);
    days_.push_back(
        {managers(data_).system().GetMonth(), managers(data_).system().GetDay(), data_.GetMoney()});
    if (checks_ == Checks::everyDay) checkInvariants();
}

// As the contract dialog: only when the money is there, paid, then contracted.
void FirstYearPlayer::hireTeacher() {
    if (!managers(data_).teachers().CheckIsMaxTeacher()) return;
    // The first affordable newcomer is hired, and dearer ones are passed over. A SubMoney that
    // fails ends today's attempt without a contract.
    for (const clsGetGridData& row : managers(data_).teachers().GetNewComer()) {
        const std::string name = row.Data(1);
        const std::int32_t price = managers(data_).teachers().GetContractMoney(name);
        if (!managers(data_).system().IsEnough(price)) continue;
        if (!managers(data_).system().SubMoney(price)) return;
        managers(data_).teachers().SetContract(name);
        hiredTeacher_ = true;
        return;
    }
}

bool FirstYearPlayer::enterTournament() {
    // A tournament needs both a battle day and an open quest menu.
    if (!managers(data_).system().CheckBattleGameDay() || !data_.CheckSchoolMenu(kQuestMenu)) return false;
    const clsGetGridData tournament =
        managers(data_).lines().GetBattleGame(managers(data_).system().GetMonth(), data_.GetRankAsNumber());
    const std::vector<std::string> members = teamMembers(CInt(tournament.Data(2)));
    // Without a full team, the day is still free for a quest or a job.
    if (members.empty()) return false;
    sendTeam(members, tournament.Data(1));
    return true;
}

bool FirstYearPlayer::sendQuest() {
    if (!data_.CheckSchoolMenu(kQuestMenu)) return false;
    const host::runtime::Collection<clsGetGridData> open =
        managers(data_).system().GetQuest(managers(data_).students().GetQuest(), false, clsGetGridData{});
    // The first open request that a full team can take is the one sent.
    for (const clsGetGridData& quest : open) {
        const std::vector<std::string> members = teamMembers(CInt(quest.Data(2)));
        if (members.empty()) continue;
        sendTeam(members, quest.Data(1));
        return true;
    }
    return false;
}

void FirstYearPlayer::takeJob() {
    if (!data_.CheckSchoolMenu(kJobMenu)) return;
    const host::runtime::Collection<clsGetGridData> jobs =
        managers(data_).arbeits().GetArbeitData(managers(data_).system().GetMonth());
    // The collection is 1-based, so item 1 is the month's first job.
    if (!jobs.empty()) managers(data_).arbeits().SetContractArbeit(jobs.item(1).Data(1));
}

std::vector<std::string> FirstYearPlayer::teamMembers(std::int16_t needPhysical) const {
    std::vector<std::string> members;
    for (const clsGetGridData& row : managers(data_).students().GetEnableUnitMember(needPhysical)) {
        members.push_back(row.Data(1));
        // The list is returned only once it is full. For example, with five positions and four
        // students able to go, the result is empty.
        if (members.size() == clsUnitData::Positions) return members;
    }
    return {};
}

void FirstYearPlayer::sendTeam(const std::vector<std::string>& members, const std::string& quest) {
    clsUnitData team;
    for (std::size_t k = 0; k < members.size(); ++k)
        team.Lines(static_cast<std::int16_t>(k + 1), members[k]);
    team.LineName(managers(data_).lines().GetLineName("").item(1));
    team.QuestName(quest);
    managers(data_).students().SetQuest(team);
}

FirstYearPlayer::AbilitySums FirstYearPlayer::abilitySums() const {
    AbilitySums sums;
    // Each student's levels are summed over every ability kind, keyed by the name in field 0.
    for (std::int16_t n = 0; n < ability::kCount; ++n)
        for (const clsGetGridData& row : managers(data_).students().GetStudentAbility(n))
            sums[row.Data(0)] += CLng(row.Data(1));
    return sums;
}

void FirstYearPlayer::checkInvariants() {
    // Each broken line starts with a prefix such as "5/14: ".
    const std::string date = host::runtime::CStr(managers(data_).system().GetMonth()) + "/" +
                             host::runtime::CStr(managers(data_).system().GetDay()) + ": ";
    if (data_.GetMoney() < 0) broken_.push_back(date + "money below 0");
    if (data_.GetKingdomPoint() < 0) broken_.push_back(date + "kingdom points below 0");
    const long students = managers(data_).students().GetALLStudentName().count();
    if (students > kMostStudentsKept) broken_.push_back(date + "too many students");
    if (managers(data_).teachers().GetContractTeacherCount() > clsMngTeacher::MaxTeachers)
        broken_.push_back(date + "too many teachers");
    // After a day has ended, a team still out or a job still running counts as broken.
    if (managers(data_).students().CheckQuest()) broken_.push_back(date + "a team stayed out overnight");
    if (managers(data_).arbeits().CheckArbeit()) broken_.push_back(date + "a job lasted overnight");
    for (const clsGetGridData& row : managers(data_).students().GetStudentData()) {
        const std::int16_t stage = CInt(row.Data(7));
        // The valid dissatisfaction stages are 0 to 4.
        if (stage < 0 || stage > 4)
            broken_.push_back(date + row.Data(1) + ": dissatisfaction stage " + row.Data(7));
        if (CInt(row.Data(4)) < 0) broken_.push_back(date + row.Data(1) + ": physical below 0");
    }
    for (const clsGetGridData& row : managers(data_).items().GetHoldItemData()) {
        const std::int16_t held = CInt(row.Data(3));
        // A held item must number from 1 up to the hold cap.
        if (held < 1 || held > item_rule::kHoldCap)
            broken_.push_back(date + row.Data(1) + ": " + row.Data(3) + " held");
    }
}
