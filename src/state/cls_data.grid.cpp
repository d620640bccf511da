/*
 * Chooses the rows a list screen shows from the current menu, and for some menus from a mode word
 * or a sub-menu. It answers nullopt when the menu and word have no list. Opening the newcomer or
 * new-sponsor list also changes the game. requestRows builds the request list from the system, the
 * students and the lines.
 */
#include "state/cls_data.h"

#include "state/menu_keys.h"
#include "state/owned_managers.h"

#include "school/buildings/building_codes.h"

namespace {

using Rows = host::runtime::Collection<clsGetGridData>;

// The request list: the tournament heads it on a tournament day while no
// team of the school is entered yet; requests a team is already out on are left out.
Rows requestRows(const clsSystem& system, const clsMngStudent& students, const clsLines& lines) {
    // On a tournament day with no team entered, the system builds the list with the tournament
    // flag and the month's and rank's battle game. In every other case it gets an empty row.
    const bool tournamentDay = system.CheckBattleGameDay();
    const bool entered = students.CheckBattleGameDay();
    const Rows sent = students.GetQuest();
    if (tournamentDay && !entered)
        return system.GetQuest(sent, true, lines.GetBattleGame(system.GetMonth(), system.GetRankAsNumber()));
    return system.GetQuest(sent, false, clsGetGridData{});
}

} // namespace

std::optional<Rows> clsData::GetGridData(const std::string& pData) {
    // The menu and rank are read once, and several branches share them.
    const MenuKey menu = cMenu->GetMenu();
    const std::int16_t rank = cSystem->GetRankAsNumber();
    if (menu == menu_key::kProcessing) {
        if (pData == mode_word::kAllRecipes) return cMngItem->GetProcessItem(rank);
        if (pData == mode_word::kRecipesFromHeld) return cMngItem->GetEnableProcessItem(rank);
        // An unknown word in processing answers nullopt instead of falling through to later menus.
        return std::nullopt;
    }
    if (menu == menu_key::kTicketExchange) return cMngItem->GetTicketItem();
    // Both the point exchange and the permit office price with the company's construct discount.
    if (menu == menu_key::kPointExchange) return cSystem->GetPointChange(cMngCompany->GetConstDiscount());
    if (menu == menu_key::kPermitOffice) return cSystem->GetBuild(cMngCompany->GetConstDiscount());
    if (menu == menu_key::kItemShop) {
        // The toggle's caption names the view it opens.
        if (pData == mode_word::kShopGoods) return cMngItem->GetItemShopData(cMngCompany->GetItemShopFLG());
        if (pData == mode_word::kHeldItems) return cMngItem->GetItemSellData();
        return std::nullopt;
    }
    if (menu == menu_key::kArbeit) return cMngArbeit->GetArbeitData(cSystem->GetMonth());
    if (menu == menu_key::kQuest) return requestRows(*cSystem, *cMngStudent, *cLines);
    if (menu == menu_key::kBuildingData) {
        // Building data compares the word with menu-key names, not with mode words.
        if (pData == menu_key::kSchoolGrounds.name())
            return cSystem->GetConstData(building_work::kConstruction);
        if (pData == menu_key::kSchoolhouse.name()) return cSystem->GetConstData(building_work::kClassroom);
        if (pData == menu_key::kDormitory.name()) return cSystem->GetConstData(building_work::kFacility);
        return std::nullopt;
    }
    if (menu == menu_key::kSchoolData) {
        if (pData == menu_key::kItems.name()) return cMngItem->GetHoldItemData();
        if (pData == menu_key::kSponsors.name()) return cMngCompany->GetSponsorData();
        if (pData == menu_key::kMonsters.name()) return cLines->GetMonsterData();
        if (pData == menu_key::kGraduates.name()) return cMngStudent->GetGraduateData();
        if (pData == menu_key::kScouts.name()) return cMngScout->GetContract();
        return std::nullopt;
    }
    if (menu == menu_key::kTeachers) return cMngTeacher->GetContractTeacher();
    if (menu == menu_key::kStudents) return cMngStudent->GetStudentData();
    if (menu == menu_key::kContract) {
        // The contract list is chosen by the sub-menu, not by pData.
        const MenuKey sub = cMenu->GetSubMenu();
        if (sub == menu_key::kScouts) return cMngScout->GetScoutData();
        if (sub == menu_key::kTeacherOffers) return cMngTeacher->GetNewComer();
        return std::nullopt;
    }
    if (menu == menu_key::kNewcomers) {
        // This is not a pure query. Each opening clears the newcomers and creates a new batch
        // before returning it.
        cMngStudent->ClearNewComer();
        CreateStudent();
        return cMngStudent->GetNewComer();
    }
    if (menu == menu_key::kNewSponsors) {
        // One sponsor condition is taken, filled in by the students, and then used to filter the
        // sponsors offered.
        clsSponsorCondition snapshot = cSystem->GetSponsorCondition();
        cMngStudent->SetSponsorData(snapshot);
        return cMngCompany->GetEnableSponsor(snapshot);
    }
    // The camp list depends on the rank and the company's camp discount.
    if (menu == menu_key::kCamp) return cMngCountry->GetCountry(rank, cMngCompany->GetCampDiscount());
    // Any other menu has no list.
    return std::nullopt;
}
