/*
 * Plays the school all-out on top of SensiblePlayer. On day 1 of each month it buys permits and a
 * building, guides and equips leavers in the guidance months, buys a battle item, hires teachers,
 * contracts a scout, takes sponsors, and books camp and timetable. Each day it tops up the
 * tournament team's condition and enters a tournament or sends quests. Spending keeps kReserve
 * back throughout. Formations are ranked by their calculated sheets once a month. For a
 * tournament, formation() stores the rank and chosen type, and notePlacing later books the placing
 * under them in records_.
 */
#include "balance/dedicated_player.h"
#include "balance/balance_calendar.h"
#include "support/facade_managers.h"

#include "battle/battle_codes.h"
#include "host/runtime/convert.h"
#include "school/permits/permit_codes.h"
#include "school/system/calendar_months.h"
#include "state/menu_keys.h"
#include "students/abilities.h"
#include "students/student/cls_student.h"

#include <algorithm>
#include <tuple>

using host::runtime::CInt;
using host::runtime::CLng;
using namespace balance_calendar;

namespace {

// Money kept back for the salaries of the months to come.
constexpr std::int32_t kReserve = 20000;
// The courses whose graduates count for the school's rank, most points first.
const std::vector<std::string> kRankUpCourses = {"軍師", "騎士", "兵士長", "兵士"};
// The course with the most rank-up points that guidance offers.
const std::string& kCourse = kRankUpCourses.front();
// What the tactician's course asks of a leaver, besides the formations.
const std::vector<std::int16_t> kTacticianAbilities = {ability::kIntention, ability::kCharm,
                                                       ability::kPropriety, ability::kHistory};
// bookTimetable looks for one lesson that covers at least two of these four.
const std::vector<std::int16_t> kWeaponArts = {ability::kFencing, ability::kSpearmanship, ability::kToxophily,
                                               ability::kHorsemanship};
// The scouts' family classes, age classes and ability grades, the lowest first.
const std::vector<std::string> kFamilies = {"田舎", "中流", "高貴"};
const std::vector<std::string> kAges = {"低", "中", "高"};
// Kept lowest first so that indexOf turns a scout row's label into a rank.
const std::vector<std::string> kGrades = {"最低", "低", "普通", "高", "最高"};

// The position 1.. of the label in the list; past the end when it is missing.
long indexOf(const std::vector<std::string>& labels, const std::string& label) {
    // Returns the 1-based position, so the middle family gives 2. A missing label gives size plus
    // one, which ranks above every listed label.
    return std::find(labels.begin(), labels.end(), label) - labels.begin() + 1;
}
// The room guidance needs, built before every other work.
const std::string kGuidanceRoom = "進路指導室";
// The shop's books for the leavers guided into the course (one to meet its
// rule, one to keep in touch after graduation).
const std::vector<std::string> kLeaverBooks = {"王佐の書", "女神の四つ葉"};
// The share of a student's worth to a team that each step of poorer condition costs.
constexpr double kConditionStepShare = 0.04;
// What lifts a student's condition a step, and the medicine load it adds.
const std::string kPickMeUp = "気付け薬";
// refreshTeam adds this to the tolerance before comparing it with the upper bound.
constexpr std::int16_t kPickMeUpLoad = 1;
// The item shop's view of its shelf (the toggle's caption names the view it opens).
const std::string kShelf = "所持品を表示する";
// The action text SetItemChange is given for a purchase.
const std::string kBuy = "購入";

// The rows of the open menu's list; none when it has no list.
host::runtime::Collection<clsGetGridData> rowsOf(clsData& data, MenuKey menu, MenuKey subMenu) {
    data.SetMenu(menu);
    data.SetSubMenu(subMenu);
    // The menu and sub-menu are set first, since they pick the screen whose list GetGridData
    // returns; a missing list becomes an empty collection.
    return data.GetGridData("").value_or(host::runtime::Collection<clsGetGridData>{});
}

} // namespace

// The host is switched to skill use for every game this player runs.
DedicatedPlayer::DedicatedPlayer(BalanceGame& game) : SensiblePlayer(game) {
    game.host().useSkills();
}

void DedicatedPlayer::beforeDay() {
    // Runs before any new entry today, so a placing that arrived since yesterday is booked under
    // the rank and type stored when that tournament was entered.
    notePlacing();
    // The spending steps run once a month, on its first day, in this order; the guidance room is
    // built before leavers are guided.
    if (day() == 1) {
        buyPermits();
        build();
        if (month() >= kGuidanceFrom && month() <= kGuidanceTo) {
            guideLeavers();
            equipLeavers();
        }
        buyBattleItem();
        hireBestTeachers();
        contractScout();
        takeSponsors();
        if (month() == calendar_month::kTrainingCamp) bookCamp();
        bookTimetable();
    }
    refreshTeam();
    // A day spent entering a tournament sends no quest and takes no job.
    if (enterTournament()) return;
    // Quests go out on each day that is a multiple of the week's length.
    if (day() % kDaysPerWeek == 0) sendQuest(false);
    if (day() == 2 * kDaysPerWeek) takeJob();
}

// Keeps hiring while CheckIsMaxTeacher answers true. Each pass tries the offers dearest first and
// takes the first that leaves the reserve and that SetContract accepts. A pass that hires nobody
// ends the loop.
void DedicatedPlayer::hireBestTeachers() {
    data().SetMenu(menu_key::kContract);
    data().SetSubMenu(menu_key::kTeacherOffers);
    while (managers(data()).teachers().CheckIsMaxTeacher()) {
        std::vector<std::pair<std::int32_t, std::string>> offers;
        for (const clsGetGridData& row : managers(data()).teachers().GetNewComer())
            offers.emplace_back(data().GetContractMoney(row.Data(1)), row.Data(1));
        // Sorting through reverse iterators puts the pairs in descending order: highest price
        // first, ties by name descending.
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

// Buys one of each permit whose price, from column 2, leaves the reserve. It skips permits whose
// name holds that substring and any that GetEnablePermit refuses.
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
    // Moves the guidance room's rows to the front and keeps every other row in its listed order.
    std::stable_partition(rows.begin(), rows.end(),
                          [](const clsGetGridData& row) { return row.Data(1) == kGuidanceRoom; });
    for (const clsGetGridData& row : rows) {
        const std::string building = row.Data(1);
        if (!data().GetEnableBuild(building) || data().GetMoney() - CLng(row.Data(2)) < kReserve) continue;
        // One work at a time: the order taken, the others wait.
        if (data().SetBuild(building)) return;
    }
}

// Does nothing while CheckScout answers true; otherwise it takes the best affordable offer by the
// tuple order built below.
void DedicatedPlayer::contractScout() {
    if (managers(data()).scouts().CheckScout()) return;
    data().SetMenu(menu_key::kContract);
    data().SetSubMenu(menu_key::kScouts);
    // The families the school draws from now.
    const long reach = managers(data()).system().GetHiPlaceFLG()       ? 3
                       : managers(data()).system().GetMiddlePlaceFLG() ? 2
                                                                       : 1;
    // The best families within reach first; then the ablest students, the
    // youngest (who stay longest), and below the best families the shortest
    // contract, so a better scout can follow soon.
    std::vector<std::tuple<long, long, long, long, std::string>> offers;
    for (const clsGetGridData& row : managers(data()).scouts().GetScoutData()) {
        const long family = indexOf(kFamilies, row.Data(2));
        const long reached = std::min(family, reach);
        const long grade = indexOf(kGrades, row.Data(6));
        const long age = indexOf(kAges, row.Data(3));
        // The first three fields are negated where larger is better, so an ascending sort puts the
        // best first. A family beyond reach counts as reach: with reach 2, the highest family ties
        // with the middle one. The contract period counts only below the top family and is 0
        // there.
        offers.emplace_back(-reached, -grade, age, reached < 3 ? CLng(row.Data(5)) : 0, row.Data(1));
    }
    // Ties on all four numbers fall back to the scout's name.
    std::sort(offers.begin(), offers.end());
    for (const auto& [family, grade, age, period, scout] : offers) {
        if (data().GetMoney() - data().GetContractMoney(scout) < kReserve) continue;
        if (data().CheckContractMoney(scout) && data().SetContract(scout)) return;
    }
}

// Prefers sponsors whose tip names more battle items, and signs until the contract limit is
// reached.
void DedicatedPlayer::takeSponsors() {
    // The battle items each offer's tip names: the weapons a contract may bring.
    const host::runtime::Collection<std::string> battleItems = managers(data()).items().GetBattleItemName();
    std::vector<std::pair<long, std::string>> offers;
    for (const clsGetGridData& row : rowsOf(data(), menu_key::kNewSponsors, menu_key::kNewSponsors)) {
        const std::string tip = data().GetSchoolTips(row.Data(1));
        long named = 0;
        for (const std::string& item : battleItems)
            named += tip.find(item) != std::string::npos ? 1 : 0;
        offers.emplace_back(-named, row.Data(1));
    }
    std::stable_sort(offers.begin(), offers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [named, sponsor] : offers) {
        // The count is checked again before every contract, so a refused SetSponsorContract does
        // not end the loop.
        if (data().GetSponsorCurrentContract() >= data().GetSponsorMaxContract()) return;
        data().SetSponsorContract(sponsor);
    }
}

void DedicatedPlayer::guideLeavers() {
    for (const std::string& name : studentNames()) {
        clsStudent* student = nullptr;
        // Only students for whom CheckCourse answers true, and who can be found, are considered.
        if (!data().CheckCourse(name) || !managers(data()).students().GetStudent(name, student)) continue;
        const std::string course = courseToGuide(*student);
        if (!course.empty()) data().SetCourse(name, course);
    }
}

std::string DedicatedPlayer::courseToGuide(const clsStudent& student) const {
    for (std::size_t k = 0; k < kRankUpCourses.size(); ++k) {
        const std::int32_t course = courses_.CourseChangeBit(kRankUpCourses[k]);
        if (!courses_.Admits(student, course)) continue;
        // Stops at the first rank-up course the student is admitted to. It returns nothing if the
        // student is already in it, or if it is not the top course and the last guidance month has
        // not come, so lesser courses are set only in that month.
        if (course == student.Course() || (k > 0 && month() < kGuidanceTo)) return "";
        return kRankUpCourses[k];
    }
    return "";
}

void DedicatedPlayer::bookTimetable() {
    std::vector<std::string> lessons = battleLessons();
    // The weapon arts and the tactician's abilities each add at most one lesson to the battle
    // lessons.
    for (const std::vector<std::int16_t>* abilities : {&kWeaponArts, &kTacticianAbilities}) {
        const std::string lesson = widestLesson(*abilities);
        if (!lesson.empty()) lessons.push_back(lesson);
    }
    bookLessons(lessons);
}

std::string DedicatedPlayer::widestLesson(const std::vector<std::int16_t>& abilities) {
    std::pair<int, int> best{0, 0};
    std::string widest;
    for (const Lesson& lesson : bookableLessons()) {
        const std::int32_t effect = managers(data()).classes().GetClass(lesson.name).BigEffect();
        int covered = 0;
        for (std::int16_t a : abilities)
            covered += (effect & ability::bitOf(a)) != 0 ? 1 : 0;
        const std::pair<int, int> worth{covered, lesson.basePoint};
        // Lessons are ranked by abilities covered, then base points, so covering 3 with base 5
        // beats covering 2 with base 9. Fewer than two covered never qualifies; an equal pair
        // keeps the earlier lesson.
        if (covered < 2 || worth <= best) continue;
        best = worth;
        widest = lesson.name;
    }
    return widest;
}

std::map<std::string, std::int32_t> DedicatedPlayer::shelf() {
    data().SetMenu(menu_key::kItemShop);
    std::map<std::string, std::int32_t> prices;
    // Reads the shelf through the caption of the toggle, after the item shop menu is set; prices
    // come from column 2, keyed by name.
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
    // The item is bought and then used at once, and only when its price leaves the reserve and
    // SetItemChange succeeds.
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

void DedicatedPlayer::refreshTeam() {
    const std::vector<std::string> team = tournamentTeam();
    if (team.empty()) return;
    const std::map<std::string, std::int32_t> prices = shelf();
    if (!prices.count(kPickMeUp)) return;
    for (const std::string& name : team) {
        clsStudent* member = nullptr;
        if (!managers(data()).students().GetStudent(name, member)) continue;
        // Only while the medicine works without side effects.
        while (member->Condition() > 0 && member->MedicTolerance() + kPickMeUpLoad < member->MedicUpper() &&
               data().GetMoney() - prices.at(kPickMeUp) >= kReserve &&
               data().SetItemChange(kPickMeUp, kBuy, 1)) {
            data().SetUseConsumeItem(name, kPickMeUp);
            noteBookGiven(kPickMeUp);
        }
    }
}

void DedicatedPlayer::bookCamp() {
    // Nothing is booked while CheckCamp answers true; otherwise camps are tried dearest first
    // within the reserve.
    if (data().CheckCamp()) return;
    host::runtime::Collection<clsGetGridData> camps = rowsOf(data(), menu_key::kCamp, menu_key::kCamp);
    std::vector<std::pair<std::int32_t, std::string>> fees;
    for (const clsGetGridData& row : camps)
        fees.emplace_back(CLng(row.Data(2)), row.Data(1));
    std::sort(fees.rbegin(), fees.rend());
    for (const auto& [fee, camp] : fees)
        if (data().GetMoney() - fee >= kReserve && data().SetCamp(camp)) return;
}

double DedicatedPlayer::strength(const std::vector<std::string>& members, const std::string& line,
                                 const std::string& item) {
    clsUnitData team;
    for (std::size_t k = 0; k < members.size(); ++k)
        team.Lines(static_cast<std::int16_t>(k + 1), members[k]);
    team.LineName(line);
    const std::shared_ptr<clsFixUnitData> sheet = data().GetUnitCalcData(team, item);
    // Strength is the product of the four stats, so 10, 20, 30 and 40 give 240000; halving any one
    // halves the product.
    return static_cast<double>(sheet->Physical()) * sheet->Offensive() * sheet->Defense() * sheet->Speed();
}

std::vector<std::string> DedicatedPlayer::formationsByStrength(const std::vector<std::string>& members) {
    std::vector<std::pair<double, std::string>> strengths;
    for (const std::string& line : managers(data()).lines().GetLineName(""))
        strengths.emplace_back(-strength(members, line, ""), line);
    std::sort(strengths.begin(), strengths.end());
    std::vector<std::string> lines;
    for (const auto& [strength, line] : strengths)
        lines.push_back(line);
    return lines;
}

std::string DedicatedPlayer::strongestItem(const std::vector<std::string>& members, const std::string& line,
                                           const std::vector<std::string>& items) {
    std::string strongest;
    // The bare team sets the bar, so this returns an empty name unless some item strictly raises
    // the strength; on equal strength the earlier item stays.
    double most = strength(members, line, "");
    for (const std::string& item : items) {
        const double withItem = strength(members, line, item);
        if (withItem <= most) continue;
        most = withItem;
        strongest = item;
    }
    return strongest;
}

std::vector<std::string> DedicatedPlayer::heldBattleItems() {
    std::vector<std::string> held;
    for (const clsGetGridData& row : data().GetBattleItemData())
        held.push_back(row.Data(1));
    return held;
}

void DedicatedPlayer::buyBattleItem() {
    if (data().GetRankAsNumber() < school_rank::kC) return;
    std::vector<std::string> team = strongestFirst(studentNames());
    // Needs a full team of the strongest students; with fewer than clsUnitData::Positions nothing
    // is bought.
    if (team.size() < clsUnitData::Positions) return;
    team.resize(clsUnitData::Positions);
    const std::string line = formationsByStrength(team).front();
    const std::map<std::string, std::int32_t> prices = shelf();
    std::vector<std::string> sold;
    for (const std::string& item : managers(data()).items().GetBattleItemName())
        if (prices.count(item) && data().GetMoney() - prices.at(item) >= kReserve) sold.push_back(item);
    std::vector<std::string> candidates = heldBattleItems();
    const std::size_t held = candidates.size();
    candidates.insert(candidates.end(), sold.begin(), sold.end());
    const std::string strongest = strongestItem(team, line, candidates);
    const auto at = std::find(candidates.begin(), candidates.end(), strongest);
    // Held items come first in the list, so a purchase happens only when the strongest item is one
    // not yet held.
    if (at == candidates.end() || at - candidates.begin() < static_cast<long>(held)) return;
    static_cast<void>(data().SetItemChange(strongest, kBuy, 1));
}

bool DedicatedPlayer::isTournament(const std::string& quest) {
    // True only on a battle-game day, for the quest named by this month's battle game at the
    // school's rank.
    return managers(data()).system().CheckBattleGameDay() &&
           managers(data()).lines().GetBattleGame(month(), data().GetRankAsNumber()).Data(1) == quest;
}

std::string DedicatedPlayer::formation(const std::vector<std::string>& members, const std::string& quest) {
    // The sheets are weighed once a month, for the first team sent out.
    if (strengthMonth_ != month()) {
        formations_ = formationsByStrength(members);
        strengthMonth_ = month();
    }
    // The team and formation are kept for battleItem, which weighs items for the team that was
    // last sent.
    members_ = members;
    sentFormation_ = formations_.front();
    if (!isTournament(quest)) return sentFormation_;
    tournamentRank_ = data().GetRankAsNumber();
    tournamentType_ = tournamentType();
    for (const std::string& line : formations_)
        if (typeOf(line) == tournamentType_) return sentFormation_ = line;
    return sentFormation_;
}

std::string DedicatedPlayer::typeOf(const std::string& line) {
    // Returns the first type whose list holds the formation, or an empty string when none does.
    for (std::string_view type : formation_type::kAll)
        for (const std::string& name : managers(data()).lines().GetLineName(std::string(type)))
            if (name == line) return std::string(type);
    return "";
}

std::string DedicatedPlayer::tournamentType() {
    // Each type is tried once at a rank, the strongest first; then the type
    // that has gone furthest there on average.
    std::string best;
    double furthest = -1;
    for (const std::string& line : formations_) {
        const std::string type = typeOf(line);
        const Record& record = records_[{tournamentRank_, type}];
        // Formations are walked in strength order, so the first type never entered at this rank is
        // tried. Once all have entries, the highest mean wins; 3 rounds over 2 entries is 1.5, and
        // ties keep the earlier type.
        if (record.entered == 0) return type;
        const double mean = static_cast<double>(record.rounds) / record.entered;
        if (mean <= furthest) continue;
        furthest = mean;
        best = type;
    }
    return best;
}

void DedicatedPlayer::notePlacing() {
    // placesSeen_ makes each new placing count once; only the latest placing is booked.
    if (places().size() == placesSeen_) return;
    placesSeen_ = places().size();
    // The rounds a place shows won: the winner's three, the runner-up's two, the third's one.
    static const std::map<std::string, int, std::less<>> kRounds = {
        {std::string(tournament::kPlaceWon), 3},
        {std::string(tournament::kPlaceRunnerUp), 2},
        {std::string(tournament::kPlaceThird), 1}};
    const auto rounds = kRounds.find(places().back());
    Record& record = records_[{tournamentRank_, tournamentType_}];
    ++record.entered;
    // A placing outside the three still counts as an entry, with no rounds.
    record.rounds += rounds == kRounds.end() ? 0 : rounds->second;
}

double DedicatedPlayer::teamWorth(const clsStudent& student) const {
    // Each step of condition costs 4 per cent: a condition of 5 keeps 80 per cent of the worth.
    return BalancePlayer::teamWorth(student) * (1 - kConditionStepShare * student.Condition());
}

std::string DedicatedPlayer::battleItem(const std::string& quest) {
    if (!data().CheckBattleItem(quest)) return "";
    const std::vector<std::string> held = heldBattleItems();
    const std::string strongest = strongestItem(members_, sentFormation_, held);
    // A tournament gets the strongest held item, which may be empty when none beats going bare.
    if (isTournament(quest)) return strongest;
    // Quests spare the tournaments' item its wear.
    for (const std::string& item : held)
        if (item != strongest) return item;
    return "";
}
