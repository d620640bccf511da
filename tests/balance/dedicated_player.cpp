#include "balance/dedicated_player.h"
#include "support/facade_managers.h"

#include "host/runtime/convert.h"
#include "school/system/calendar_months.h"
#include "state/menu_keys.h"

#include <algorithm>

using host::runtime::CInt;
using host::runtime::CLng;

namespace {

// Money kept back for the salaries of the months to come.
constexpr std::int32_t kReserve = 20000;
constexpr std::int16_t kWeek = 7;
constexpr std::int16_t kGuidanceFrom = 1;
constexpr std::int16_t kGuidanceTo = 3;
// The course with the most rank-up points that guidance offers.
const std::string kCourse = "軍師";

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
        hireBestTeachers();
        contractScout();
        takeSponsors();
        if (month() >= kGuidanceFrom && month() <= kGuidanceTo) guideLeavers();
        if (month() == calendar_month::kTrainingCamp) bookCamp();
        fitTimetable();
    }
    if (enterTournament()) {
        tournamentMonth_ = month();
        return;
    }
    if (day() % kWeek == 0) sendQuest(false);
    if (day() == 2 * kWeek) takeJob();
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
    for (const clsGetGridData& row : rowsOf(data(), menu_key::kPermitOffice, menu_key::kPermitOffice)) {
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
    for (const clsGetGridData& row : managers(data()).students().GetStudentData())
        if (data().CheckCourse(row.Data(1))) data().SetCourse(row.Data(1), kCourse);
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
