/*
 * Answers the menu checks and carries out the contract, bonus, camp, course, student and job
 * commands for the data facade. The Check and Get members only query the owned managers and the
 * system. The Set members change the game through checkedCommand, which checks money and points
 * first and turns a refusal into a full rollback. Commands that cost nothing run under kNoCharge
 * and ignore the result. Which manager acts often depends on the current menu or sub-menu.
 */
#include "state/cls_data.h"

#include "state/known_names.h"
#include "state/owned_managers.h"

#include "economy/companies/company_codes.h"
#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"

#include <optional>
#include <string_view>

namespace {

using host::runtime::CLng;
using host::runtime::ErrorNumber;
using host::runtime::IsNumeric;
using host::runtime::RuntimeError;

// The member count at which GetEnoughMember reports the school full.
constexpr std::int16_t kFullSchool = 5;

// A numeric text as a 32-bit amount; none when it does not fit.
std::optional<std::int32_t> amountOf(std::string_view text) {
    try {
        return CLng(text);
    } catch (const RuntimeError& e) {
        // Only overflow is swallowed; any other conversion error still propagates.
        if (e.number() != ErrorNumber::Overflow) throw;
        return std::nullopt;
    }
}

} // namespace

bool clsData::CheckCommand(std::int16_t Index, const std::string& pData) const {
    const MenuKey menu = cMenu->GetMenu();
    // Only building entry 2 depends on having a dormitory; every other building entry is allowed.
    if (menu == menu_key::kBuildingData) return Index != 2 || cSystem->CheckDormitory();
    if (menu == menu_key::kSchoolData) {
        switch (Index) {
        case 0:
            return cMngItem->CheckItemData();
        case 1:
            return cMngCompany->CheckCompanyData();
        case 2:
            return cMngScout->CheckScout();
        case 3:
            return cLines->CheckMonsterData();
        case 4:
            return cMngStudent->CheckEnableGraduate();
        default:
            return false;
        }
    }
    if (menu == menu_key::kContract) {
        if (Index == 0) return cMngScout->CheckNewScout();
        if (Index == 1) return cMngTeacher->CheckNewTeacher();
        return false;
    }
    if (menu == menu_key::kStudents) {
        if (Index == 0) return cMngItem->GetIsConsumeItem();
        if (Index == 1) return CheckCourse(pData);
        return false;
    }
    return false;
}

bool clsData::IsEnoughMoney(const std::string& pData) const {
    const bool numeric = IsNumeric(pData);
    // On the stocks menu, text that is not a number is a stock name.
    if (cMenu->GetMenu() == menu_key::kStocks && !numeric) {
        // A stock already held at the cap is refused whatever the price.
        if (GetHoldStock(pData) >= share_rule::kHoldCap) return false;
        return cSystem->IsEnough(CLng(GetStockPrice(pData)));
    }
    if (!numeric) return false;
    // Beyond 32 bits: more than any purse holds, or a debt any purse covers.
    const std::optional<std::int32_t> amount = amountOf(pData);
    // An amount beyond 32 bits is covered only when it is a debt, so "-99999999999" gives true and
    // "99999999999" gives false.
    if (!amount) return pData.find('-') != std::string::npos;
    return cSystem->IsEnough(*amount);
}

std::int32_t clsData::GetContractMoney(const std::string& pData) const {
    const MenuKey subMenu = cMenu->GetSubMenu();
    if (subMenu == menu_key::kTeacherOffers) return cMngTeacher->GetContractMoney(pData);
    if (subMenu == menu_key::kScouts) return cMngScout->GetContractMoney(pData);
    // 0 outside the teacher-offer and scout sub-menus.
    return 0;
}

bool clsData::CheckContractMoney(const std::string& pOfferName) const {
    const MenuKey subMenu = cMenu->GetSubMenu();
    if (subMenu == menu_key::kTeacherOffers) {
        const bool room = cMngTeacher->CheckIsMaxTeacher();
        const bool money = cSystem->IsEnough(cMngTeacher->GetContractMoney(pOfferName));
        // A teacher offer needs both a free teacher slot and enough money.
        return room && money;
    }
    if (subMenu == menu_key::kScouts) return cSystem->IsEnough(cMngScout->GetContractMoney(pOfferName));
    return false;
}

CommandResult clsData::SetContract(const std::string& pOfferName) {
    const MenuKey subMenu = cMenu->GetSubMenu();
    if (subMenu != menu_key::kTeacherOffers && subMenu != menu_key::kScouts)
        return CommandResult::refused("ここでは契約できません");
    // The contract money is taken before the manager acts, and checkedCommand refuses the contract
    // when the purse cannot cover it.
    return checkedCommand({.money = GetContractMoney(pOfferName)}, [&] {
        if (subMenu == menu_key::kTeacherOffers)
            cMngTeacher->SetContract(pOfferName);
        else
            cMngScout->ScoutDecide(pOfferName);
        return CommandResult::done();
    });
}

CommandResult clsData::SetBonus(const std::string& pBonusTeacher, const std::string& BonusEffect) {
    const std::optional<std::int32_t> bonus = cMngTeacher->GetBonusCost(BonusEffect);
    // An unknown bonus is refused before any money is checked.
    if (!bonus) return CommandResult::refused("「" + BonusEffect + "」という賞与はありません");
    return checkedCommand({.money = *bonus}, [&] {
        // The command's answer is whatever SetTeacherBonus reports.
        return CommandResult::done(cMngTeacher->SetTeacherBonus(pBonusTeacher, BonusEffect));
    });
}

CommandResult clsData::SetCamp(const std::string& pData) {
    // The camp fee includes the company camp discount, which is applied before the money check.
    return checkedCommand({.money = cMngCountry->GetCampFee(pData, cMngCompany->GetCampDiscount())}, [&] {
        cMngCountry->SetContract(pData);
        return CommandResult::done();
    });
}

bool clsData::CheckCourse(const std::string& pTargetStudent) const {
    if (!cSystem->CheckCourse()) return false;
    return cMngStudent->CheckCourse(pTargetStudent, cSystem->GetSchoolYear());
}

bool clsData::GetEnoughMember(std::int16_t NewMember) const {
    // The school counts as full once new plus current members reach 5; 2 new with 3 current gives
    // true.
    return NewMember + cMngStudent->GetMemberNum() >= kFullSchool;
}

bool clsData::CheckArbeit() const {
    // With no students counted, the check passes without asking the job manager.
    if (!cMngStudent->CheckStudentCount(false)) return true;
    return cMngArbeit->CheckArbeit();
}

bool clsData::CheckContractTeacher(const std::string& pData) const {
    return cMngTeacher->CheckContractTeacher(pData);
}

bool clsData::CheckTeacherCanceled() const {
    return cMngTeacher->CheckIsMinTeacher();
}

void clsData::SetTeacherCanceled(const std::string& pData) {
    // A free command; its result is always done, so it is discarded.
    static_cast<void>(checkedCommand(kNoCharge, [&] {
        cMngTeacher->SetCanceled(pData);
        return CommandResult::done();
    }));
}

const host::runtime::Collection<clsGetGridData>& clsData::GetBonusData() const {
    return cMngTeacher->GetBonusData();
}

const host::runtime::Collection<clsGetGridData>& clsData::GetCourse() const {
    return cMngStudent->GetCourse();
}

void clsData::SetCourse(const std::string& pTargetStudent, const std::string& Course) {
    static_cast<void>(checkedCommand(kNoCharge, [&] {
        cMngStudent->SetCourse(pTargetStudent, Course);
        return CommandResult::done();
    }));
}

std::string clsData::GetStudentCourse(const std::string& pTargetStudent) const {
    return cMngStudent->GetStudentCourse(pTargetStudent);
}

void clsData::SetNewStudent(const std::string& pData) {
    static_cast<void>(checkedCommand(kNoCharge, [&] {
        cMngStudent->SetNewStudent(pData);
        return CommandResult::done();
    }));
}

// The day's events look the chosen job up; "" chooses none.
CommandResult clsData::SetArbeit(const std::string& pData) {
    return checkedCommand(kNoCharge, [&] {
        // An unknown job is refused inside the command, so checkedCommand rolls the game back; an
        // empty name passes and clears the choice.
        if (!pData.empty() && !known_name::job(*cMngArbeit, pData))
            return CommandResult::refused(known_name::missing("アルバイト", pData));
        cMngArbeit->SetContractArbeit(pData);
        return CommandResult::done();
    });
}

const std::string& clsData::winnerUnit() const {
    return WinnerUnit;
}
