/*
 * Answers status and menu questions for the school screen, mostly by forwarding to one manager.
 * The class-setting checks apply only on day 1, school menu entries are opened or closed by the
 * system, the student count and the job or quest in progress, and tooltips are chosen by the
 * current menu and submenu.
 */
#include "state/cls_data.h"

#include "state/owned_managers.h"

#include "host/runtime/convert.h"

namespace {

// The school screen's entries for the part-time job and the quest.
constexpr std::int16_t kArbeitMenu = 6;
constexpr std::int16_t kQuestMenu = 7;

} // namespace

bool clsData::CheckClassSetting() const {
    // Any day other than 1 passes; on day 1 the students' classes are checked against the class
    // count, the contract teacher and the class item.
    if (cSystem->GetDay() != 1) return true;
    return cMngStudent->CheckClass(cSystem->GetClassNum(), cMngTeacher->GetContractTeacherName(),
                                   cMngItem->GetClassItemName());
}

std::vector<std::int16_t> clsData::GetUnsetClassSlots() const {
    // Gives no unset slots on any day other than 1.
    if (cSystem->GetDay() != 1) return {};
    return cMngStudent->GetUnsetClassSlots(cSystem->GetClassNum(), cMngTeacher->GetContractTeacherName());
}

bool clsData::CheckSchoolMenu(std::int16_t Index) const {
    // Each step runs only if the previous one left the entry open. For example, Index 6 closes
    // while cMngStudent->CheckQuest is true, and Index 7 closes while cMngArbeit->CheckArbeit is
    // true.
    bool open = cSystem->CheckSchoolMenu();
    if (open) open = cMngStudent->CheckStudentCount(true);
    if (open && Index == kArbeitMenu) open = !cMngStudent->CheckQuest();
    if (open && Index == kQuestMenu) open = !cMngArbeit->CheckArbeit();
    return open;
}

std::string clsData::GetMSGTips(const std::string& pMenu) const {
    // The building-data menu overrides every pMenu; the lesson command shows the current class
    // count as the period, and other commands fall back to clsMenu::GetMSGTips.
    if (cMenu->GetMenu() == menu_key::kBuildingData) return cSystem->GetSchoolConstructTips();
    if (pMenu == "授業をする") return host::runtime::CStr(cSystem->GetClassCount()) + "時間目の授業をします";
    return clsMenu::GetMSGTips(pMenu);
}

std::string clsData::GetSchoolMenuTips() const {
    const MenuKey menu = cMenu->GetMenu();
    if (menu == menu_key::kBuildingData) return cSystem->GetSchoolConstructTips();
    if (menu == menu_key::kNewSponsors) return cMngCompany->GetSponsorMenuTips(cSystem->GetSponsorMaxCount());
    if (menu == menu_key::kContract) {
        // Under the contract menu, an unmatched submenu gives an empty string, not the menu's
        // default tips.
        const MenuKey subMenu = cMenu->GetSubMenu();
        if (subMenu == menu_key::kTeacherOffers) return cMngTeacher->GetMenuNewComerTips();
        if (subMenu == menu_key::kScouts) return cMngScout->GetContractScoutTips();
        return "";
    }
    if (menu == menu_key::kTeachers) return cMngTeacher->GetMenuNewComerTips();
    if (menu == menu_key::kArbeit) return cMngArbeit->GetArbeitTips();
    return cMenu->GetSchoolMenuTips();
}

std::int32_t clsData::GetMoney() const {
    return cSystem->GetMoney();
}

std::int32_t clsData::GetKingdomPoint() const {
    return cSystem->GetKingdomPoint();
}

std::string clsData::GetRank() const {
    return cSystem->GetRank();
}

std::int16_t clsData::GetRankAsNumber() const {
    return cSystem->GetRankAsNumber();
}

std::string clsData::GetConstruct() const {
    return cSystem->GetConstruct(false);
}

std::string clsData::GetSoundName() const {
    return cSystem->GetSoundName();
}

void clsData::SetMenu(MenuKey pstrMenu) {
    cMenu->SetMenu(pstrMenu);
}

MenuKey clsData::GetMenu() const {
    return cMenu->GetMenu();
}

void clsData::SetSubMenu(MenuKey pstrSubMenu) {
    cMenu->SetSubMenu(pstrSubMenu);
}

MenuKey clsData::GetSubMenu() const {
    return cMenu->GetSubMenu();
}

std::string clsData::GetGGHeaderName() const {
    return cMenu->GetGGHeaderName();
}

bool clsData::CheckDateCommand(std::int16_t Index) const {
    return cSystem->CheckDateCommand(Index);
}

bool clsData::CheckCamp() const {
    return cMngCountry->CheckCamp();
}

bool clsData::CheckStudentCount() const {
    return cMngStudent->CheckStudentCount(true);
}
