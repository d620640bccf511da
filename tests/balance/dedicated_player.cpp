#include "balance/dedicated_player.h"
#include "balance/balance_calendar.h"
#include "support/facade_managers.h"

#include "host/runtime/convert.h"
#include "school/system/calendar_months.h"
#include "state/menu_keys.h"
#include "students/student/cls_student.h"

#include <algorithm>

using host::runtime::CInt;
using host::runtime::CLng;
using namespace balance_calendar;

namespace {

// Money kept back for the salaries of the months to come.
constexpr std::int32_t kReserve = 20000;
// The course with the most rank-up points that guidance offers.
const std::string kCourse = "軍師";
// The room guidance needs, built before every other work.
const std::string kGuidanceRoom = "進路指導室";
// The shop's books for the leavers guided into the course (one to meet its
// rule, one to keep in touch after graduation), and the one for the team.
const std::vector<std::string> kLeaverBooks = {"王佐の書", "女神の四つ葉"};
const std::string kTeamBook = "英雄の書";
// The item shop's view of its shelf (the toggle's caption names the view it opens).
const std::string kShelf = "所持品を表示する";
const std::string kBuy = "購入";

// The rows of the open menu's list; none when it has no list.
host::runtime::Collection<clsGetGridData> rowsOf(clsData& data, MenuKey menu, MenuKey subMenu) {
    data.SetMenu(menu);
    data.SetSubMenu(subMenu);
    return data.GetGridData("").value_or(host::runtime::Collection<clsGetGridData>{});
}

} // namespace

DedicatedPlayer::DedicatedPlayer(BalanceGame& game) : SensiblePlayer(game) {
    game.host().useSkills();
}

void DedicatedPlayer::beforeDay() {
    notePlacing();
    if (day() == 1) {
        buyPermits();
        build();
        if (month() >= kGuidanceFrom && month() <= kGuidanceTo) {
            guideLeavers();
            equipLeavers();
        }
        strengthenTeam();
        hireBestTeachers();
        contractScout();
        takeSponsors();
        if (month() == calendar_month::kTrainingCamp) bookCamp();
        fitTimetable();
    }
    if (enterTournament()) {
        tournamentMonth_ = month();
        return;
    }
    if (day() % kDaysPerWeek == 0) sendQuest(false);
    if (day() == 2 * kDaysPerWeek) takeJob();
}

void DedicatedPlayer::hireBestTeachers() {
    data().SetMenu(menu_key::kContract);
    data().SetSubMenu(menu_key::kTeacherOffers);
    while (managers(data()).teachers().CheckIsMaxTeacher()) {
        std::vector<std::pair<std::int32_t, std::string>> offers;
        for (const clsGetGridData& row : managers(data()).teachers().GetNewComer())
            offers.emplace_back(data().GetContractMoney(row.Data(1)), row.Data(1));
        std::sort(offers.rbegin(), offers.rend());
        bool hired = false;
        for (const auto& [price, name] : offers) {
            if (data().GetMoney() - price < kReserve || !data().SetContract(name)) continue;
            hired = true;
            break;
        }
        if (!hired) return;
    }
}

void DedicatedPlayer::buyPermits() {
    for (const clsGetGridData& row : rowsOf(data(), menu_key::kPointExchange, menu_key::kPointExchange)) {
        const std::string permit = row.Data(1);
        if (permit.find("チケット") != std::string::npos || !data().GetEnablePermit(permit)) continue;
        if (data().GetMoney() - CLng(row.Data(2)) >= kReserve)
            static_cast<void>(data().SetPermitChange(permit, 1));
    }
}

void DedicatedPlayer::build() {
    std::vector<clsGetGridData> rows;
    for (const clsGetGridData& row : rowsOf(data(), menu_key::kPermitOffice, menu_key::kPermitOffice))
        rows.push_back(row);
    std::stable_partition(rows.begin(), rows.end(),
                          [](const clsGetGridData& row) { return row.Data(1) == kGuidanceRoom; });
    for (const clsGetGridData& row : rows) {
        const std::string building = row.Data(1);
        if (!data().GetEnableBuild(building) || data().GetMoney() - CLng(row.Data(2)) < kReserve) continue;
        // One work at a time: the order taken, the others wait.
        if (data().SetBuild(building)) return;
    }
}

void DedicatedPlayer::contractScout() {
    if (managers(data()).scouts().CheckScout()) return;
    data().SetMenu(menu_key::kContract);
    data().SetSubMenu(menu_key::kScouts);
    for (const clsGetGridData& row : managers(data()).scouts().GetScoutData()) {
        const std::string scout = row.Data(1);
        if (data().GetMoney() - data().GetContractMoney(scout) < kReserve) continue;
        if (data().CheckContractMoney(scout) && data().SetContract(scout)) return;
    }
}

void DedicatedPlayer::takeSponsors() {
    for (const clsGetGridData& row : rowsOf(data(), menu_key::kNewSponsors, menu_key::kNewSponsors)) {
        if (data().GetSponsorCurrentContract() >= data().GetSponsorMaxContract()) return;
        data().SetSponsorContract(row.Data(1));
    }
}

void DedicatedPlayer::guideLeavers() {
    for (const std::string& student : studentNames())
        if (data().CheckCourse(student)) data().SetCourse(student, kCourse);
}

std::map<std::string, std::int32_t> DedicatedPlayer::shelf() {
    data().SetMenu(menu_key::kItemShop);
    std::map<std::string, std::int32_t> prices;
    for (const clsGetGridData& row :
         data().GetGridData(kShelf).value_or(host::runtime::Collection<clsGetGridData>{}))
        prices[row.Data(1)] = CLng(row.Data(2));
    return prices;
}

void DedicatedPlayer::give(const std::string& student, const std::string& item, std::int32_t price) {
    // A student whose medicine no longer works gets nothing.
    clsStudent* taker = nullptr;
    if (!managers(data()).students().GetStudent(student, taker) ||
        taker->MedicTolerance() >= taker->MedicUpper())
        return;
    if (data().GetMoney() - price < kReserve || !data().SetItemChange(item, kBuy, 1)) return;
    data().SetUseConsumeItem(student, item);
    noteBookGiven(item);
}

void DedicatedPlayer::equipLeavers() {
    const std::map<std::string, std::int32_t> prices = shelf();
    for (const std::string& student : studentNames()) {
        if (data().GetStudentCourse(student) != kCourse) continue;
        for (const std::string& book : kLeaverBooks)
            if (prices.count(book) && given_.insert(student + ":" + book).second)
                give(student, book, prices.at(book));
    }
}

void DedicatedPlayer::strengthenTeam() {
    const std::map<std::string, std::int32_t> prices = shelf();
    if (!prices.count(kTeamBook)) return;
    std::vector<std::string> team = strongestFirst(studentNames());
    team.resize(std::min(team.size(), std::size_t{clsUnitData::Positions}));
    for (const std::string& student : team)
        give(student, kTeamBook, prices.at(kTeamBook));
}

void DedicatedPlayer::bookCamp() {
    if (data().CheckCamp()) return;
    host::runtime::Collection<clsGetGridData> camps = rowsOf(data(), menu_key::kCamp, menu_key::kCamp);
    std::vector<std::pair<std::int32_t, std::string>> fees;
    for (const clsGetGridData& row : camps)
        fees.emplace_back(CLng(row.Data(2)), row.Data(1));
    std::sort(fees.rbegin(), fees.rend());
    for (const auto& [fee, camp] : fees)
        if (data().GetMoney() - fee >= kReserve && data().SetCamp(camp)) return;
}

std::vector<std::string> DedicatedPlayer::formationsByStrength(const std::vector<std::string>& members) {
    std::vector<std::pair<double, std::string>> strengths;
    for (const std::string& line : managers(data()).lines().GetLineName("")) {
        clsUnitData team;
        for (std::size_t k = 0; k < members.size(); ++k)
            team.Lines(static_cast<std::int16_t>(k + 1), members[k]);
        team.LineName(line);
        const std::shared_ptr<clsFixUnitData> sheet = data().GetUnitCalcData(team, "");
        const double strength =
            static_cast<double>(sheet->Physical()) * sheet->Offensive() * sheet->Defense() * sheet->Speed();
        strengths.emplace_back(-strength, line);
    }
    std::sort(strengths.begin(), strengths.end());
    std::vector<std::string> lines;
    for (const auto& [strength, line] : strengths)
        lines.push_back(line);
    return lines;
}

std::string DedicatedPlayer::formation(const std::vector<std::string>& members, const std::string& quest) {
    // The sheets are weighed once a month, for the first team sent out.
    if (strengthMonth_ != month()) {
        formations_ = formationsByStrength(members);
        strengthMonth_ = month();
    }
    const std::vector<std::string>& lines = formations_;
    const bool tournament =
        managers(data()).system().CheckBattleGameDay() &&
        managers(data()).lines().GetBattleGame(month(), data().GetRankAsNumber()).Data(1) == quest;
    if (!tournament) return lines.front();
    const Field& field = fields_[month()];
    tournamentFormation_ =
        !field.winner.empty() ? field.winner : lines[static_cast<std::size_t>(field.losses) % lines.size()];
    return tournamentFormation_;
}

void DedicatedPlayer::notePlacing() {
    if (places().size() == placesSeen_) return;
    placesSeen_ = places().size();
    Field& field = fields_[tournamentMonth_];
    if (places().back() == "1") {
        field.winner = tournamentFormation_;
    } else {
        field.winner.clear();
        ++field.losses;
    }
}

std::string DedicatedPlayer::battleItem(const std::string& quest) {
    if (!data().CheckBattleItem(quest)) return "";
    const host::runtime::Collection<clsGetGridData> items = data().GetBattleItemData();
    return items.empty() ? "" : items.item(1).Data(1);
}
